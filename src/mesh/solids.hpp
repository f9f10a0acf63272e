// Closed shapes about the origin: cylinders and icosahedra. They face outward unless inverted; `wrap` has no effect.
#pragma once

#include "mesh/appender.hpp"

namespace velzar::GUtilsMesh {

/// Capped, with `count` sides, radius 0.5 and y from -1 to 1. With fewer than 3 sides it counts and writes nothing.
/// The appender's transform acts twice.
Appender& prepCylinder(Appender& appender, int count, bool invert, bool wrap, bool uvs);
Appender& cylinder(Appender& appender, int count, bool invert, bool wrap, bool uvs);
AppenderPtr allocCylinder(int count, bool invert, bool uvs, bool wrap, AppenderPtr appender);
AppenderPtr allocCylinder(int count, bool uvs, bool wrap, AppenderPtr appender);
/// With UVs.
AppenderPtr allocCylinder(int count, AppenderPtr appender);

/// Two rings of five at radius 0.5 and y = -0.25 and 0.25, then the poles at y = -0.5 and 0.5. The appender's transform
/// acts twice on the rings and once on the poles.
Appender& prepIcosaedra(Appender& appender, bool invert, bool wrap, bool uvs);
Appender& icosaedra(Appender& appender, bool invert, bool wrap, bool uvs);
AppenderPtr allocIcosaedra(bool invert, bool uvs, bool wrap, AppenderPtr appender);
AppenderPtr allocIcosaedra(AppenderPtr appender);

/// One mesh of an icosahedron and a plane through its middle.
AppenderPtr allocIcosaedraAndPlane(int xsub, int zsub, bool invert, bool uvs, AppenderPtr appender);
AppenderPtr allocIcosaedraAndPlane(int xsub, int zsub, AppenderPtr appender);

}  // namespace velzar::GUtilsMesh
