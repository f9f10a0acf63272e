/*
 * Joins two rows of vertices with triangles, in a counting step and a writing step that must be
 * given the same rows. Row 0 is written first and row 1 directly after it, and the faces are then
 * laid over both by index. The shorter overloads fill in defaults and end in the full `band`, and
 * the `allocBand` forms run both steps as one build.
 */
#include "mesh/band.hpp"

#include <algorithm>

#include "mesh/shape_vertices.hpp"

namespace velzar::GUtilsMesh {
namespace {

// Vertex 1 in a row of 5 gets u = 1 / 4 = 0.25. A row of one vertex makes the divisor 0, which is
// left to `ratioOrZero`.
Vec2 generatedUV(std::size_t k, std::size_t count, float v) {
    return {ratioOrZero(static_cast<float>(k), static_cast<float>(count - 1)), v};
}

/// Turning a face over by its last two indices keeps the first, which the fans pivot on.
void faceKeepingFirst(Appender& appender, int v1, int v2, int v3, bool invert) {
    if (invert) std::swap(v2, v3);
    _face(appender, v1, v2, v3);
}

// For rows of 4 and 2 starting at vertex 0, `first1` is 4 and `last` is 1. Without `invert` the
// paired part gives (1, 0, 4) and (1, 4, 5), and the fan around vertex 5 adds (5, 2, 1) and (5, 3,
// 2).
void writeFaces(Appender& appender, int first0, int count0, int count1, bool invert) {
    const int first1 = first0 + count0;
    const int last = std::min(count0, count1) - 1;
    for (int k = 0; k < last; ++k) {
        _face(appender, first0 + k + 1, first0 + k, first1 + k, invert);
        faceKeepingFirst(appender, first0 + k + 1, first1 + k, first1 + k + 1, invert);
    }
    // At most one of the two fan loops runs, the one for the longer row. It pivots on the last
    // vertex of the shorter row.
    for (int k = last; k < count1 - 1; ++k) {
        faceKeepingFirst(appender, first0 + last, first1 + k, first1 + k + 1, invert);
    }
    for (int k = last; k < count0 - 1; ++k) {
        faceKeepingFirst(appender, first1 + last, first0 + k + 1, first0 + k, invert);
    }
}

}  // namespace

Appender& prepBand(Appender& appender, Row bandVertices0, Row bandVertices1, bool /*uvs*/) {
    if (bandVertices0.empty() || bandVertices1.empty()) return appender;
    const auto vertices = static_cast<int>(bandVertices0.size() + bandVertices1.size());
    appender.verticesOffset += vertices;
    // The paired part has two triangles per step and the fan one per extra vertex, which always
    // adds up to the vertices less 2. Rows of 5 and 3 give 4 + 2 = 6 triangles, or 18 indices.
    appender.facesOffset += 3 * (vertices - 2);
    return appender;
}

Appender& band(Appender& appender, Row bandVertices0, UVRow bandUVs0, Row bandVertices1, UVRow bandUVs1,
               Vec3 band1Position, Quat band1Rotation, bool invert, bool uvs) {
    if (bandVertices0.empty() || bandVertices1.empty()) return appender;
    const bool givenUVs = bandUVs0.size() == bandVertices0.size() && bandUVs1.size() == bandVertices1.size();
    const auto writeRow = [&](Row row, UVRow rowUVs, float v, auto place) {
        for (std::size_t k = 0; k < row.size(); ++k) {
            givenVertex(appender, place(row[k]), uvs, givenUVs ? rowUVs[k] : generatedUV(k, row.size(), v));
        }
    };

    // Taken before the rows are written, so that the faces refer to this band's own vertices when
    // earlier bands already fill part of the arrays.
    const int first = appender.verticesOffset;
    writeRow(bandVertices0, bandUVs0, 0, [](Vec3 point) { return point; });
    // The offset is added inside the turn, so the rotation swings it around as well.
    writeRow(bandVertices1, bandUVs1, 1, [&](Vec3 point) { return band1Rotation * (point + band1Position); });
    writeFaces(appender, first, static_cast<int>(bandVertices0.size()), static_cast<int>(bandVertices1.size()), invert);
    return appender;
}

Appender& band(Appender& appender, Row bandVertices0, Row bandVertices1, bool uvs) {
    // Empty UV rows cannot match filled vertex rows, so this form always falls back to generated
    // UVs.
    return band(appender, bandVertices0, {}, bandVertices1, {}, axisForward, Quat(), true, uvs);
}

AppenderPtr allocBand(Row bandVertices0, UVRow bandUVs0, Row bandVertices1, UVRow bandUVs1, Vec3 band1Position,
                      Quat band1Rotation, AppenderPtr appender) {
    return buildShape(
        std::move(appender), true, [&](Appender& into) { prepBand(into, bandVertices0, bandVertices1, true); },
        [&](Appender& into) {
            band(into, bandVertices0, bandUVs0, bandVertices1, bandUVs1, band1Position, band1Rotation, true, true);
        });
}

AppenderPtr allocBand(Row bandVertices0, UVRow bandUVs0, Row bandVertices1, UVRow bandUVs1, AppenderPtr appender) {
    return allocBand(bandVertices0, bandUVs0, bandVertices1, bandUVs1, axisForward, Quat(), std::move(appender));
}

AppenderPtr allocBand(Row bandVertices0, UVRow bandUVs0, AppenderPtr appender) {
    return allocBand(bandVertices0, bandUVs0, bandVertices0, bandUVs0, std::move(appender));
}

AppenderPtr allocBand(Row bandVertices0, Row bandVertices1, bool uvs, AppenderPtr appender) {
    return buildShape(
        std::move(appender), uvs, [&](Appender& into) { prepBand(into, bandVertices0, bandVertices1, uvs); },
        [&](Appender& into) { band(into, bandVertices0, bandVertices1, uvs); });
}

AppenderPtr allocBand(Row bandVertices0, bool uvs, AppenderPtr appender) {
    return allocBand(bandVertices0, bandVertices0, uvs, std::move(appender));
}

}  // namespace velzar::GUtilsMesh
