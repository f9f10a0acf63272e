/*
 * Looks for the face of a mesh nearest to a point in two ways. The iterating search measures face
 * centres a few at a time and keeps its whole progress in the caller's variables. The walk
 * projects the point on the current face, picks the edge it lies beyond and looks for another face
 * with that edge, by vertex indices or by positions. Both work on the caller's fetched copies,
 * filled one submesh at a time, so the walk finds neighbours only in submeshes that have been
 * fetched.
 */
#include "mesh/face_search.hpp"

#include <algorithm>

#include "core/interpolation.hpp"
#include "engine/random.hpp"
#include "mesh/face_corners.hpp"

namespace velzar::GUtilsMesh {
namespace {

// As `except` it leaves no face out, and it also keeps a neighbour search within one submesh.
constexpr int noFace = -1;
constexpr int randomStepAttempts = 64;

struct Edge {
    int from;  ///< Corners of a face, 0..2.
    int to;
};

bool hasSubmesh(const Mesh& mesh, int submesh) {
    return submesh >= 0 && submesh < std::ssize(mesh.submeshes);
}

// May return the number of submeshes, which callers read as the end.
int nextSubmeshOfTriangles(const Mesh& mesh, int submesh) {
    ++submesh;
    while (hasSubmesh(mesh, submesh) && mesh.submeshes[submesh].topology != Topology::triangles) ++submesh;
    return submesh;
}

void fetch(const Mesh& mesh, int submesh, FetchedIndices& indices, FetchedVertices& vertices) {
    // Only a changed number of submeshes drops the old lists. After any other change to the mesh,
    // the copies stay as they are until the caller empties them.
    if (indices.size() != mesh.submeshes.size()) indices.assign(mesh.submeshes.size(), std::nullopt);
    if (hasSubmesh(mesh, submesh) && !indices[submesh]) indices[submesh] = mesh.submeshes[submesh].indices;
    if (!vertices) vertices = mesh.vertices;
}

/// Empty for a list that is not there.
std::span<const int> listOf(const FetchedIndices& indices, int submesh) {
    const bool fetched = submesh >= 0 && submesh < std::ssize(indices) && indices[submesh];
    return fetched ? *indices[submesh] : std::span<const int>();
}

/// Moves `index` to the first sound face that `matches` by its place and its corners.
template <class Matches>
bool findFace(int& index, std::span<const int> list, std::span<const Vec3> vertices, int except, Matches matches) {
    // `index` is written only on success, so a failed search leaves the caller's face in place.
    for (int at = 0; holdsFaceAt(list, at); at += 3) {
        const auto corners = cornersAt(list, at, vertices);
        if (at != except && corners && matches(at, *corners)) {
            index = at;
            return true;
        }
    }
    return false;
}

/// Moves `submesh` to the first other one in which `search` succeeds.
template <class Search>
bool findInOtherSubmeshes(int& submesh, const FetchedIndices& indices, Search search) {
    for (int other = 0; other < std::ssize(indices); ++other) {
        if (other != submesh && search(other)) {
            submesh = other;
            return true;
        }
    }
    return false;
}

/// The first corner that is the edge's start decides: one of the other two must be its end.
template <class IsStart, class IsEnd>
bool hasEdge(IsStart isStart, IsEnd isEnd) {
    // The direction of the edge does not matter. For a face 5, 7, 9 and the edge from 7 to 5,
    // corner 1 is the start, and corners 2 and 0 are tried as the end.
    for (int corner = 0; corner < 3; ++corner) {
        if (isStart(corner)) return isEnd((corner + 1) % 3) || isEnd((corner + 2) % 3);
    }
    return false;
}

/// The edge beyond which a point lies, by its coordinates along the edges from corner 0; none over the face.
std::optional<Edge> edgeToward(float u, float v) {
    // `u`, `v` and `f` are the weights of corners 1, 2 and 0, and a negative one puts the point
    // beyond the edge opposite its corner. If two are negative, the lower decides: `u` 1.5 and `v`
    // -0.2 give `f` -0.3, hence the edge from 1 to 2. With `u` and `v` both negative, `f` is above
    // 1 and needs no test.
    const float f = 1 - u - v;
    if (u < 0 && v < 0) return u < v ? Edge{0, 2} : Edge{0, 1};
    if (v < 0) return f < v ? Edge{1, 2} : Edge{0, 1};
    if (u < 0) return f < u ? Edge{1, 2} : Edge{0, 2};
    if (f < 0) return Edge{1, 2};
    return std::nullopt;
}

Edge randomEdge() {
    const float draw = randomValue();
    return draw < 0.33333f ? Edge{0, 1} : draw < 0.66666f ? Edge{0, 2} : Edge{1, 2};
}

}  // namespace

bool iterateNearerFaceImpl(int& index, float& mindist, int& mindist_submesh, int& mindist_index,
                           std::span<const int> list, std::span<const Vec3> vertices, const Mesh* /*mesh*/, Vec3 point,
                           int submesh) {
    if (!holdsFaceAt(list, index)) return true;
    if (const auto corners = cornersAt(list, index, vertices)) {
        const auto& [a, b, c] = *corners;
        // The strict comparison keeps the first of equally near faces. `mindist` has to start
        // large, or nothing is recorded.
        if (const float away = distance((a + b + c) / 3.0f, point); away < mindist) {
            mindist = away;
            mindist_submesh = submesh;
            mindist_index = index;
        }
    }
    // Moves on past an unsound face too, so that the search cannot get stuck on it.
    index += 3;
    return !holdsFaceAt(list, index);
}

bool iterateNearerFace(int& submesh, int& index, float& mindist, int& mindist_submesh, int& mindist_index,
                       FetchedIndices& indices, FetchedVertices& vertices, const Mesh* mesh, Vec3 point, int count,
                       bool /*log*/) {
    if (!mesh) return false;
    // A finished search leaves `submesh` past the end, and this is what makes the next call start
    // over.
    if (index < 0 || !hasSubmesh(*mesh, submesh)) submesh = index = 0;
    fetch(*mesh, submesh, indices, vertices);
    // With submeshes of 2 and 3 faces and a `count` of 4, the first call measures four faces and
    // returns false; the second measures the last one and returns true. A submesh without faces
    // also uses up a step.
    for (int step = 0; step < count; ++step) {
        const bool submeshDone = iterateNearerFaceImpl(index, mindist, mindist_submesh, mindist_index,
                                                       listOf(indices, submesh), *vertices, mesh, point, submesh);
        if (!submeshDone) continue;
        index = 0;
        submesh = nextSubmeshOfTriangles(*mesh, submesh);
        if (!hasSubmesh(*mesh, submesh)) return true;
        fetch(*mesh, submesh, indices, vertices);
    }
    return false;
}

bool findNearerFaceIndices(int& submesh, int& index, const FetchedIndices& indices, const FetchedVertices& vertices,
                           int except, int a, int b, bool ifFailsUseVertex) {
    // Both indices are used further down to look up positions, so they must name vertices.
    if (!vertices || std::min(a, b) < 0 || std::max(a, b) >= std::ssize(*vertices)) return false;
    const std::span<const int> list = listOf(indices, submesh);
    const auto sharesIndices = [&](int at, const Corners&) {
        return hasEdge([&](int corner) { return list[at + corner] == a; },
                       [&](int corner) { return list[at + corner] == b; });
    };
    const auto searchOther = [&](int other) {
        // `noFace` is passed because an index into one list means a different face in another, and
        // because it stops the search from recursing into further submeshes.
        return findNearerFaceIndices(other, index, indices, vertices, noFace, a, b, ifFailsUseVertex);
    };
    // Only a squared distance of zero is below the smallest positive float.
    constexpr float exactly = std::numeric_limits<float>::denorm_min();
    // Indices come first. The search by position finds neighbours across seams, where vertices are
    // doubled. Each other submesh is tried by both means before this submesh is tried by position.
    return findFace(index, list, *vertices, except, sharesIndices) ||
           (except >= 0 && findInOtherSubmeshes(submesh, indices, searchOther)) ||
           findNearerFaceIndicesImpl(submesh, index, indices, vertices, except, (*vertices)[a], (*vertices)[b],
                                     exactly);
}

bool findNearerFaceIndicesImpl(int& submesh, int& index, const FetchedIndices& indices, const FetchedVertices& vertices,
                               int except, Vec3 a, Vec3 b, float epsilon) {
    if (!vertices) return false;
    const auto sharesPositions = [&](int, const Corners& corners) {
        return hasEdge([&](int corner) { return squaredLength(corners[corner] - a) < epsilon; },
                       [&](int corner) { return squaredLength(corners[corner] - b) < epsilon; });
    };
    const auto searchOther = [&](int other) {
        return findFace(index, listOf(indices, other), *vertices, noFace, sharesPositions);
    };
    return findFace(index, listOf(indices, submesh), *vertices, except, sharesPositions) ||
           (except >= 0 && findInOtherSubmeshes(submesh, indices, searchOther));
}

bool incrementalNearerFace(int& submesh, int& index, FetchedIndices& indices, FetchedVertices& vertices,
                           const Mesh* mesh, Vec3 point) {
    if (!mesh) return false;
    fetch(*mesh, submesh, indices, vertices);
    const std::span<const int> list = listOf(indices, submesh);
    const auto corners = cornersAt(list, index, *vertices);
    if (!corners) return false;

    const auto stepAcross = [&](Edge edge) {
        // `index` goes in twice: by reference for the result, and by value as the face to leave
        // out. Without the latter, the search could return the face it started from, which has the
        // edge as well.
        return findNearerFaceIndices(submesh, index, indices, vertices, index, list[index + edge.from],
                                     list[index + edge.to], true);
    };
    const auto& [a, b, c] = *corners;
    Vec3 normal;
    const Vec3 within = GUtils::toTriangle(point, a, b, c, normal);
    // Beyond an edge, the answer is that of this one search, even if the point is also behind the
    // face.
    if (const auto edge = edgeToward(within.x, within.y)) return stepAcross(*edge);

    const bool behind = within.z < 0;
    // Over the face there is no edge to prefer. A draw may hit an edge without a neighbour, hence
    // the repeated attempts; failed ones leave `index` valid for the next. The new face is not
    // checked for being nearer.
    for (int attempt = 0; behind && attempt < randomStepAttempts; ++attempt) {
        if (stepAcross(randomEdge())) return true;
    }
    return false;
}

}  // namespace velzar::GUtilsMesh
