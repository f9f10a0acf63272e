// Flat shapes, one unit across and centred on the origin: planes, quads and regular polygons.
//
// The appender's transform acts twice on them. One without cells or corners counts and writes nothing.
#pragma once

#include "mesh/appender.hpp"

namespace velzar::GUtilsMesh {

// A plane or a quad that does not fit the work arrays is handed down the chain of `next`, at most `nextCount` times.
// The result is the appender at which that stopped, which has written nothing if it had no room either.

/// In the xz plane, facing up.
Appender& prepPlane(Appender& appender, int xsub, int zsub, bool uvs);
Appender& plane(Appender& appender, int xsub, int zsub, int nextCount, bool uvs);
AppenderPtr allocPlane(int xsub, int zsub, bool uvs, AppenderPtr appender);

/// In the xy plane, facing -z.
Appender& prepQuad(Appender& appender, int xsub, int ysub);
Appender& quad(Appender& appender, int xsub, int ysub, int nextCount, bool uvs);
Appender& quad(Appender& appender, int xsub, int ysub);
AppenderPtr allocQuad(int xsub, int ysub, bool uvs, AppenderPtr appender);

/// In the xz plane, facing up. The count leaves room for a fan: one vertex and two triangles, which stay zero.
Appender& prepPoly(Appender& appender, int count, bool uvs);
Appender& poly(Appender& appender, int count, bool uvs);
AppenderPtr allocPoly(int count, bool uvs, AppenderPtr appender);

}  // namespace velzar::GUtilsMesh
