/*
 * Counts and writes planes, quads and regular polygons. Planes and quads share one grid, described
 * by `Cells` and laid flat or upright by `Lying`; polygons are built from a ring. Each shape has a
 * counting and a writing function, and the alloc functions hand both to `buildShape`. What is
 * counted must cover what is written, so a change to one side needs the same on the other.
 */
#include "mesh/flat_shapes.hpp"

#include "mesh/rings.hpp"
#include "mesh/shape_vertices.hpp"

namespace velzar::GUtilsMesh {
namespace {

/// The cells of a plane or a quad. Columns run along x.
struct Cells {
    int columns;
    int rows;

    // Without this test, two negative sizes would give positive counts: -3 by -3 would ask for 4
    // vertices.
    bool empty() const { return columns < 1 || rows < 1; }
    // Cells share their corners, so 2 by 3 cells need 3 * 4 = 12 vertices, and 36 indices.
    int vertexCount() const { return empty() ? 0 : (columns + 1) * (rows + 1); }
    int indexCount() const { return empty() ? 0 : 6 * columns * rows; }
};

enum class Lying { flat, upright };

Appender& countGrid(Appender& appender, Cells cells) {
    appender.verticesOffset += cells.vertexCount();
    appender.facesOffset += cells.indexCount();
    return appender;
}

bool hasRoom(const Appender& appender, Cells cells) {
    // The signed sizes matter: an offset past the end gives a negative remainder, not a huge one.
    return std::ssize(appender.verticesTemp) - appender.verticesOffset >= cells.vertexCount() &&
           std::ssize(appender.facesTemp) - appender.facesOffset >= cells.indexCount();
}

void writeGridVertices(Appender& appender, Cells cells, Lying lying, bool uvs) {
    const Vec2 step = 1.0f / Vec2(cells.columns, cells.rows);
    for (int row = 0; row <= cells.rows; ++row) {
        for (int column = 0; column <= cells.columns; ++column) {
            // Two columns give x = -0.5, 0 and 0.5, and adding the half back gives UVs from 0 to
            // 1. Columns run fastest, an order on which the faces rely.
            const Vec2 point = -0.5f + Vec2(column, row) * step;
            const Vec3 position = lying == Lying::flat ? Vec3(point.x, 0, point.y) : Vec3(point, 0);
            generatedVertex(appender, position, uvs, point + 0.5f);
        }
    }
}

void writeGridFaces(Appender& appender, Cells cells, int first) {
    const int rowLength = cells.columns + 1;
    for (int row = 0; row < cells.rows; ++row) {
        for (int column = 0; column < cells.columns; ++column) {
            const int corner = first + row * rowLength + column;
            const int beyond = corner + rowLength;
            // A single cell gives the triangles 0, 2, 1 and 3, 1, 2. This one winding faces up
            // when the grid lies flat and towards -z when it is upright.
            _face(appender, corner, beyond, corner + 1);
            _face(appender, beyond + 1, corner + 1, beyond);
        }
    }
}

Appender& writeGrid(Appender& appender, Cells cells, Lying lying, int nextCount, bool uvs) {
    if (cells.empty()) return appender;
    // Checked before anything is written, so a grid is never split between two appenders.
    if (!hasRoom(appender, cells)) {
        return nextCount >= 1 && appender.next ? writeGrid(*appender.next, cells, lying, nextCount - 1, uvs) : appender;
    }
    // Taken before the vertices are written, since the faces count from the grid's first vertex.
    const int first = appender.verticesOffset;
    writeGridVertices(appender, cells, lying, uvs);
    writeGridFaces(appender, cells, first);
    appender.appended = true;
    return appender;
}

AppenderPtr buildGrid(AppenderPtr appender, Cells cells, Lying lying, bool uvs) {
    return buildShape(
        std::move(appender), uvs, [&](Appender& into) { countGrid(into, cells); },
        [&](Appender& into) { writeGrid(into, cells, lying, 0, uvs); });
}

}  // namespace

Appender& prepPlane(Appender& appender, int xsub, int zsub, bool /*uvs*/) {
    return countGrid(appender, {xsub, zsub});
}

Appender& plane(Appender& appender, int xsub, int zsub, int nextCount, bool uvs) {
    return writeGrid(appender, {xsub, zsub}, Lying::flat, nextCount, uvs);
}

AppenderPtr allocPlane(int xsub, int zsub, bool uvs, AppenderPtr appender) {
    return buildGrid(std::move(appender), {xsub, zsub}, Lying::flat, uvs);
}

Appender& prepQuad(Appender& appender, int xsub, int ysub) {
    return countGrid(appender, {xsub, ysub});
}

Appender& quad(Appender& appender, int xsub, int ysub, int nextCount, bool uvs) {
    return writeGrid(appender, {xsub, ysub}, Lying::upright, nextCount, uvs);
}

Appender& quad(Appender& appender, int xsub, int ysub) {
    return quad(appender, xsub, ysub, 0, true);
}

AppenderPtr allocQuad(int xsub, int ysub, bool uvs, AppenderPtr appender) {
    return buildGrid(std::move(appender), {xsub, ysub}, Lying::upright, uvs);
}

Appender& prepPoly(Appender& appender, int count, bool /*uvs*/) {
    if (count < 1) return appender;
    // A hexagon counts 7 vertices and 18 indices, of which its ring and 4 triangles use 6 and 12.
    appender.verticesOffset += count + 1;
    appender.facesOffset += 3 * count;
    return appender;
}

Appender& poly(Appender& appender, int count, bool uvs) {
    if (count < 1) return appender;
    const int first = appender.verticesOffset;
    ringVertices(uvs, 0, appender, count, 0, 0);
    // The last argument but one is the ring's last vertex, not one past it. Unlike a grid, a
    // polygon is not handed on to `next`, so its room must have been counted beforehand.
    ringFacesSplit(appender, first, first + count - 1, false);
    appender.appended = true;
    return appender;
}

AppenderPtr allocPoly(int count, bool uvs, AppenderPtr appender) {
    return buildShape(
        std::move(appender), uvs, [&](Appender& into) { prepPoly(into, count, uvs); },
        [&](Appender& into) { poly(into, count, uvs); });
}

}  // namespace velzar::GUtilsMesh
