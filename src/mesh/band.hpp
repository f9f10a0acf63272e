// A strip of triangles between two rows of vertices, of which every generated road segment is made.
//
// The extra vertices of a longer row are closed with a fan. A band with an empty row counts and writes nothing.
#pragma once

#include "mesh/appender.hpp"

namespace velzar::GUtilsMesh {

using Row = std::span<const Vec3>;
using UVRow = std::span<const Vec2>;

Appender& prepBand(Appender& appender, Row bandVertices0, Row bandVertices1, bool uvs);

/// Row 1 is moved and then turned about the origin. Unless both UV rows fit their rows, u runs from 0 to 1 along each
/// and v is the row's number. Rows along +x, with row 1 further along z, face up when `invert` is clear.
Appender& band(Appender& appender, Row bandVertices0, UVRow bandUVs0, Row bandVertices1, UVRow bandUVs1,
               Vec3 band1Position, Quat band1Rotation, bool invert, bool uvs);
/// Inverted, with row 1 moved one unit along z.
Appender& band(Appender& appender, Row bandVertices0, Row bandVertices1, bool uvs);

// A whole build of one inverted band. Without a pose, row 1 is moved one unit along z; without a row 1, it is row 0.

AppenderPtr allocBand(Row bandVertices0, UVRow bandUVs0, Row bandVertices1, UVRow bandUVs1, Vec3 band1Position,
                      Quat band1Rotation, AppenderPtr appender);
AppenderPtr allocBand(Row bandVertices0, UVRow bandUVs0, Row bandVertices1, UVRow bandUVs1, AppenderPtr appender);
AppenderPtr allocBand(Row bandVertices0, UVRow bandUVs0, AppenderPtr appender);
AppenderPtr allocBand(Row bandVertices0, Row bandVertices1, bool uvs, AppenderPtr appender);
AppenderPtr allocBand(Row bandVertices0, bool uvs, AppenderPtr appender);

}  // namespace velzar::GUtilsMesh
