// Rings of vertices round the y axis, and the faces that cap, join and fan them. The shape that uses them counts.
//
// A ring is named by the indices of its first and last vertex. No seam vertex is repeated, whatever `wrap` says.
#pragma once

#include "mesh/appender.hpp"

namespace velzar::GUtilsMesh {

/// Runs from +x toward +z. `adelta` (radians) turns the ring with its UVs, and `udelta` shifts u alone. The appender's
/// transform acts twice.
Appender& ringVertices(Appender& appender, int count, float y, float adelta, float radius, bool wrap, bool uvs, float v,
                       float udelta);
/// The same vertices, last first.
Appender& invertedRingVertices(Appender& appender, int count, float y, float adelta, float radius, bool wrap, bool uvs,
                               float v, float udelta);

/// Both unturned, and one unit across.
Appender& ringVertices(bool uvs, float v, Appender& appender, int count, float y, float udelta);
Appender& invertedRingVertices(bool uvs, float v, Appender& appender, int count, float y, float udelta);

/// Caps the ring with two triangles fewer than it has vertices, by halving, which avoids the slivers of a fan. The cap
/// of `ringVertices` faces up unless inverted.
Appender& ringFacesSplit(Appender& appender, int beginVertex, int endVertex, bool invert);
/// Fills the space between an arc and its chord. `ceil` gives the larger half of an odd arc to its beginning.
Appender& ringFacesReSplit(Appender& appender, int beginVertex, int endVertex, bool ceil, bool invert);
/// The same for an arc that goes on from `endVertex` to `wrapVertex`.
Appender& ringFacesReSplitWrap(Appender& appender, int beginVertex, int endVertex, int wrapVertex, bool ceil,
                               bool invert);

/// A closed wall between two rings: two triangles for each vertex of one.
Appender& ringFacesSide(Appender& appender, int beginVertexTop, int endVertexTop, int beginVertexBottom,
                        int endVertexBottom, bool invert, bool wrap);

/// One triangle for each vertex. For a negative `centerVertex` it first writes one at the origin.
Appender& ringFacesFan(Appender& appender, int beginVertex, int endVertex, int centerVertex, bool invert, bool wrap);

}  // namespace velzar::GUtilsMesh
