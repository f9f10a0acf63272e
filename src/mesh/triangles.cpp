/*
 * Writes triangles as rows of points that widen from one corner to the opposite edge. The three
 * subdivided shapes share `writeRows`, which makes the indices, and differ in the ramps they give
 * it and in the function that turns the ramps' values into a point. Ramps step once per point, so
 * positions, radii and weights stay together. `prepTriangle` counts what a full write of any of
 * these shapes adds, and must be kept in step with `writeRows`.
 */
#include "mesh/triangles.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "mesh/shape_vertices.hpp"

namespace velzar::GUtilsMesh {
namespace {

int segmentsPerEdge(int sub) {
    if (sub > largestSubdivision) throw std::invalid_argument("too many subdivisions: " + std::to_string(sub));
    // A `sub` of -2 or 0 gives 1 segment, 2 gives 4, and 14 gives 16384.
    return 1 << std::max(sub, 0);
}

float segmentShare(int sub) {
    // The divisor is a power of two, so the share is exact in a float.
    return 1 / static_cast<float>(segmentsPerEdge(sub));
}

/// A value that changes evenly from row to row, and from point to point within a row.
template <class T>
class Ramp {
public:
    Ramp(T apex, T perRow, T perPoint) : value_(apex), rowStart_(apex), perRow_(perRow), perPoint_(perPoint) {}

    T value() const { return value_; }
    // A new row starts from the last row's start, not from its end. With apex 0, 1 per row and 10
    // per point the values run 0, then 1 and 11, then 2, 12 and 22.
    void advance(bool newRow) { value_ = newRow ? rowStart_ += perRow_ : value_ + perPoint_; }

private:
    T value_;
    T rowStart_;
    T perRow_;
    T perPoint_;
};

struct Layout {
    int sub;
    bool uvs;
    int rendermask;
    bool rowAboveLast = false;  ///< The same faces, each listed from its next corner.
};

void writeFace(Appender& appender, const Layout& layout, int above, int second, int third) {
    // Moving the first corner to the end keeps the winding; only the corner that leads the face
    // changes.
    if (layout.rowAboveLast) {
        _face(appender, second, third, above);
    } else {
        _face(appender, above, second, third);
    }
}

/// Row j has j + 1 points, each at `place` of the ramps' values there.
template <class Place, class... Ramps>
Appender& writeRows(Appender& appender, const Layout& layout, Place place, Ramps... ramps) {
    const int segments = segmentsPerEdge(layout.sub);
    int rowStart = appender.verticesOffset;
    for (int row = 0; row <= segments; ++row) {
        // Leaves `above` at the start of the previous row and `rowStart` at this one's. In row 0
        // they are equal, but that row has no faces.
        int above = std::exchange(rowStart, appender.verticesOffset);
        for (int i = 0; i <= row; ++i) {
            const int index = appender.verticesOffset;
            if (layout.rendermask & RENDER_VERTICES) generatedVertex(appender, place(ramps.value()...), layout.uvs);
            if (i > 0 && (layout.rendermask & RENDER_FACES)) {
                writeFace(appender, layout, above, index - 1, index);
                // Fills the gap between two upright triangles, which the last point of a row does
                // not have. With `sub` 1 from index 0 the rows are 0, then 1 and 2, then 3 to 5,
                // and the faces (0, 1, 2), (1, 3, 4), (1, 4, 2) and (2, 4, 5).
                if (i < row) writeFace(appender, layout, above, index, above + 1);
                ++above;
            }
            (ramps.advance(i == row), ...);
        }
    }
    appender.appended = true;
    return appender;
}

/// Minus the edge, laid into the plane that touches the surface at the edge's start.
Vec3 tangentTerm(Vec3 from, Vec3 normal, Vec3 to) {
    // The normal must have length 1, or the result grows with the square of its length. For the
    // normal (0, 1, 0) and the edge (1, 1, 0) it is (-1, 0, 0).
    return cross(normal, cross(normal, to - from));
}

template <class Write>
AppenderPtr buildSubdivided(AppenderPtr appender, int sub, bool uvs, Write write) {
    return buildShape(
        std::move(appender), uvs, [&](Appender& into) { prepTriangle(into, sub, uvs); }, write);
}

}  // namespace

Appender& prepTriangle(Appender& appender, bool uvs) {
    return prepTriangle(appender, 0, uvs);
}

Appender& triangle(Appender& appender, Vec3 p1, Vec3 p2, Vec3 p3, bool uvs) {
    // Kept from before the corners are written, which moves the offset.
    const int first = appender.verticesOffset;
    for (const Vec3& corner : {p1, p2, p3}) generatedVertex(appender, corner, uvs);
    _face(appender, first, first + 1, first + 2);
    appender.appended = true;
    return appender;
}

AppenderPtr allocTriangle(Vec3 p1, Vec3 p2, Vec3 p3, bool uvs, AppenderPtr appender) {
    return buildSubdivided(std::move(appender), 0, uvs, [&](Appender& into) { triangle(into, p1, p2, p3, uvs); });
}

Appender& prepTriangle(Appender& appender, int sub, bool /*uvs*/) {
    const int segments = segmentsPerEdge(sub);
    appender.verticesOffset += (segments + 1) * (segments + 2) / 2;
    // Row j adds 2j - 1 triangles, which sum to the square of the segments: with 2 segments 1 + 3
    // = 4 triangles, so 12 indices on 6 vertices. With `sub` 14 it is 805306368 indices.
    appender.facesOffset += 3 * segments * segments;
    return appender;
}

Appender& triangle(Appender& appender, Vec3 p1, Vec3 p2, Vec3 p3, int sub, bool uvs) {
    // Rows start along the edge from `p1` to `p2` and run towards `p3`, so the last row goes from
    // `p2` to `p3`.
    const float step = segmentShare(sub);
    return writeRows(
        appender, {sub, uvs, appender.rendermask}, [](Vec3 point) { return point; },
        Ramp(p1, (p2 - p1) * step, (p3 - p2) * step));
}

AppenderPtr allocTriangle(Vec3 p1, Vec3 p2, Vec3 p3, int sub, bool uvs, AppenderPtr appender) {
    return buildSubdivided(std::move(appender), sub, uvs,
                           [&](Appender& into) { triangle(into, p1, p2, p3, sub, uvs); });
}

Appender& triangle(Appender& appender, Vec3 p1, Vec3 p2, Vec3 p3, Vec3 n1, Vec3 n2, Vec3 n3, int sub, bool uvs) {
    const float step = segmentShare(sub);
    const Vec3 t12 = tangentTerm(p1, n1, p2);
    const Vec3 t13 = tangentTerm(p1, n1, p3);
    const Vec3 t21 = tangentTerm(p2, n2, p1);
    const Vec3 t23 = tangentTerm(p2, n2, p3);
    const Vec3 t31 = tangentTerm(p3, n3, p1);
    const Vec3 t32 = tangentTerm(p3, n3, p2);

    // The surface blends the three corners' tangent planes, each by the nearness of its corner.
    const Ramp plane1(p1 - t12, t12 * step, -t13 * step);
    // The apex is `p2` here, and the last row runs from `p1` to `p3`. Each ramp follows one
    // corner's plane over the whole triangle and meets that corner exactly where its weight is 1.
    const Ramp plane2(p2, -t21 * step, (t21 - t23) * step);
    const Ramp plane3(p3 - t32, (t32 - t31) * step, t31 * step);
    const Ramp progress(Vec2(), Vec2(step, 0), Vec2(0, step));
    // `at.x` is the share of rows done and `at.y` that of points along the edge. The weights add
    // up to 1: at (0, 0) only `b` counts, at (1, 0) only `a`, at (1, 1) only `c`. If all normals
    // stand upright on the triangle, the three planes agree and it stays flat.
    const auto blend = [](Vec3 a, Vec3 b, Vec3 c, Vec2 at) { return a * (at.x - at.y) + b * (1 - at.x) + c * at.y; };
    return writeRows(appender, {sub, uvs, appender.rendermask}, blend, plane1, plane2, plane3, progress);
}

AppenderPtr allocTriangle(Vec3 p1, Vec3 p2, Vec3 p3, Vec3 n1, Vec3 n2, Vec3 n3, int sub, bool uvs,
                          AppenderPtr appender) {
    return buildSubdivided(std::move(appender), sub, uvs,
                           [&](Appender& into) { triangle(into, p1, p2, p3, n1, n2, n3, sub, uvs); });
}

Appender& triangle(Appender& appender, Vec3 p1, Vec3 p2, Vec3 p3, int sub, Vec3 center, Vec3 offset,
                   Displacements /*displacements*/, bool uvs) {
    const float step = segmentShare(sub);
    const float r1 = distance(p1, center);
    const float r2 = distance(p2, center);
    const float r3 = distance(p3, center);
    const auto pushOut = [&](Vec3 flat, float radius) {
        const Vec3 outward = flat - center;
        // With the centre at the origin and corners (1, 0, 0) and (0, 1, 0), the middle of their
        // edge is 0.7071 away and is pushed out to the blended radius 1. A point on the centre has
        // length 0, which a plain division could not take.
        return outward * ratioOrZero(radius, length(outward)) + offset;
    };
    // The apex is `p3`, with `p1` and `p2` ending the last row. Listing the apex last gives an
    // undivided face as (`p1`, `p2`, `p3`), wound like the flat one.
    return writeRows(appender, {.sub = sub, .uvs = uvs, .rendermask = RENDER_ALL, .rowAboveLast = true}, pushOut,
                     Ramp(p3, (p1 - p3) * step, (p2 - p1) * step), Ramp(r3, (r1 - r3) * step, (r2 - r1) * step));
}

AppenderPtr allocTriangle(Vec3 p1, Vec3 p2, Vec3 p3, int sub, Vec3 center, Vec3 offset, Displacements displacements,
                          bool uvs, AppenderPtr appender) {
    return buildSubdivided(std::move(appender), sub, uvs, [&](Appender& into) {
        triangle(into, p1, p2, p3, sub, center, offset, displacements, uvs);
    });
}

}  // namespace velzar::GUtilsMesh
