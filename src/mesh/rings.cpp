/*
 * Writes rings of vertices and builds faces over them purely from indices. The vertex functions
 * append one ring at a time, and the caller keeps track of which indices it received. The face
 * functions take those indices and close each ring by going from its last vertex back to its
 * first. Caps are split into three arcs that `fillArc` then halves, while walls and fans go round
 * vertex by vertex.
 */
#include "mesh/rings.hpp"

#include "mesh/shape_vertices.hpp"

namespace velzar::GUtilsMesh {
namespace {

constexpr float fullTurn = 2 * pi;

/// The vertex `k` of `count` steps round.
void ringVertex(Appender& appender, int k, int count, float y, float adelta, float radius, bool uvs, float v,
                float udelta) {
    const float angle = static_cast<float>(k) * (fullTurn / static_cast<float>(count));
    const float u = angle / fullTurn + udelta;
    // Corrects by one turn at most, so `udelta` should lie between -1 and 1. Vertex 3 of 4 with a
    // `udelta` of 0.5 gets 1.25, which becomes 0.25.
    const float wrappedU = u < 0 ? u + 1 : u >= 1 ? u - 1 : u;
    const Vec3 position(std::cos(angle + adelta) * radius, y, std::sin(angle + adelta) * radius);
    generatedVertex(appender, position, uvs, {wrappedU, v});
}

/// Fills an arc of two edges or more from its chord inward. `last` is where the arc ends if the indices ran on, and
/// `lastVertex` the vertex that stands there.
Appender& fillArc(Appender& appender, int first, int last, int lastVertex, bool roundUp, bool invert) {
    // Recursion takes the first half and the loop goes on with the second. An arc from 0 to 4,
    // rounding down, gives (0, 4, 2), (0, 2, 1) and (2, 4, 3): one triangle fewer than its edges.
    // Flipping `roundUp` at each level keeps odd arcs from always leaning the same way.
    while (last - first >= 2) {
        const int middle = first + (last - first + (roundUp ? 1 : 0)) / 2;
        _face(appender, first, lastVertex, middle, invert);
        roundUp = !roundUp;
        // The first half ends at a real vertex, so `middle` serves as both position and index;
        // only the second half carries `lastVertex` on.
        fillArc(appender, first, middle, middle, roundUp, invert);
        first = middle;
    }
    return appender;
}

}  // namespace

Appender& ringVertices(Appender& appender, int count, float y, float adelta, float radius, bool /*wrap*/, bool uvs,
                       float v, float udelta) {
    for (int k = 0; k < count; ++k) ringVertex(appender, k, count, y, adelta, radius, uvs, v, udelta);
    return appender;
}

Appender& invertedRingVertices(Appender& appender, int count, float y, float adelta, float radius, bool /*wrap*/,
                               bool uvs, float v, float udelta) {
    // Each vertex keeps the angle and u of its own `k`; only the order of writing changes, which
    // reverses the winding of faces built by index.
    for (int k = count; k > 0; --k) ringVertex(appender, k - 1, count, y, adelta, radius, uvs, v, udelta);
    return appender;
}

Appender& ringVertices(bool uvs, float v, Appender& appender, int count, float y, float udelta) {
    return ringVertices(appender, count, y, 0, 0.5f, false, uvs, v, udelta);
}

Appender& invertedRingVertices(bool uvs, float v, Appender& appender, int count, float y, float udelta) {
    return invertedRingVertices(appender, count, y, 0, 0.5f, false, uvs, v, udelta);
}

// For a ring from 0 to 11 the span is 11 and the corners are 0, 4 and 8. The middle triangle and
// three arcs of four edges give 1 + 3 * 3 = 10 triangles.
Appender& ringFacesSplit(Appender& appender, int beginVertex, int endVertex, bool invert) {
    const auto span = static_cast<float>(endVertex - beginVertex);
    const int oneThird = beginVertex + ceilToInt(span / 3);
    const int twoThirds = beginVertex + ceilToInt(span / 1.5f);
    _face(appender, beginVertex, twoThirds, oneThird, invert);
    ringFacesReSplit(appender, beginVertex, oneThird, false, invert);
    ringFacesReSplit(appender, oneThird, twoThirds, false, invert);
    return ringFacesReSplitWrap(appender, twoThirds, endVertex, beginVertex, false, invert);
}

Appender& ringFacesReSplit(Appender& appender, int beginVertex, int endVertex, bool ceil, bool invert) {
    return fillArc(appender, beginVertex, endVertex, endVertex, ceil, invert);
}

Appender& ringFacesReSplitWrap(Appender& appender, int beginVertex, int endVertex, int wrapVertex, bool ceil,
                               bool invert) {
    // `endVertex + 1` counts the closing edge in the arc's length but is never used as an index,
    // because `wrapVertex` takes its place.
    return fillArc(appender, beginVertex, endVertex + 1, wrapVertex, ceil, invert);
}

Appender& ringFacesSide(Appender& appender, int beginVertexTop, int endVertexTop, int beginVertexBottom,
                        int endVertexBottom, bool invert, bool /*wrap*/) {
    const auto panel = [&](int top, int bottom, int nextTop, int nextBottom) {
        _face(appender, top, bottom, nextBottom, invert);
        _face(appender, top, nextBottom, nextTop, invert);
    };
    // Both rings need the same number of vertices, since the loop stops at the end of the shorter
    // one.
    for (int top = beginVertexTop, bottom = beginVertexBottom; top < endVertexTop && bottom < endVertexBottom;
         ++top, ++bottom) {
        panel(top, bottom, top + 1, bottom + 1);
    }
    // Joins the last vertices to the first. Rings 0 to 3 and 4 to 7 get three panels from the loop
    // and this one from 3 and 7 to 0 and 4.
    panel(endVertexTop, endVertexBottom, beginVertexTop, beginVertexBottom);
    return appender;
}

Appender& ringFacesFan(Appender& appender, int beginVertex, int endVertex, int centerVertex, bool invert,
                       bool /*wrap*/) {
    if (centerVertex < 0) {
        // Read before the vertex is written, so that it is the index the new centre receives.
        centerVertex = appender.verticesOffset;
        generatedVertex(appender, Vec3(), false);
    }
    for (int k = beginVertex; k < endVertex; ++k) _face(appender, k, k + 1, centerVertex, invert);
    return _face(appender, endVertex, beginVertex, centerVertex, invert);
}

}  // namespace velzar::GUtilsMesh
