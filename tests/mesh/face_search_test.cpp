/*
 * Checks two ways to find the face nearest to a point, and the visitor that goes through the
 * faces. The search compares faces in portions over several calls, while the walk moves to one
 * neighbour per call. Both keep their position in a submesh and an index that the caller passes
 * back in.
 */
#include "mesh/face_search.hpp"

#include "engine/random.hpp"
#include "mesh/builds.hpp"
#include "mesh/face_visitor.hpp"
#include "mesh/flat_shapes.hpp"

namespace velzar {
namespace {

using namespace GUtilsMesh;
using Place = std::pair<int, int>;  ///< A submesh and an index.

class FaceSearch : public testing::Test {
protected:
    /// A face 0, 1, 2 that looks up, and beyond its edges the vertices 3 (opposite 0), 4 and 5. 6 and 7 repeat 1 and 2.
    FaceSearch() {
        mesh.vertices = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {1, 0, 1}, {1, 0, -1}, {-1, 0, 1}, {0, 0, 1}, {1, 0, 0}};
    }

    // True once the last face has been compared; count limits the steps of this one call.
    bool search(Vec3 point, int count) {
        return iterateNearerFace(at.first, at.second, mindist, nearest.first, nearest.second, indices, vertices, &mesh,
                                 point, count, false);
    }
    bool walk(Vec3 point) { return incrementalNearerFace(at.first, at.second, indices, vertices, &mesh, point); }

    Mesh mesh;
    FetchedIndices indices;
    FetchedVertices vertices;
    Place at{0, 0};
    Place nearest{-1, -1};
    float mindist = largestFloat;
};

TEST_F(FaceSearch, GoesOnInPortionsAndPassesOverWhatIsNoTriangle) {
    mesh.submeshes = {{{0, 1, 2, 3, 3, 99, 3, 3}}, {{3, 3, 3, 3}, Topology::quads}, {{0, 2, 4, 2, 1, 3, 7, 6, 3}}};
    const Vec3 point(1, 0, 1);
    EXPECT_FALSE(search(point, 0));
    EXPECT_FALSE(search(point, 3));
    EXPECT_EQ(nearest, Place(0, 0));
    EXPECT_TRUE(search(point, 2));
    // Nearness is measured to the centre of a face. That of 2, 1, 3 is (2/3, 0, 2/3), and 7, 6, 3
    // lies in the same place, so the earlier one stays.
    EXPECT_EQ(nearest, Place(2, 3)) << "the first of two equally near faces";
    EXPECT_NEAR(mindist, std::sqrt(2.0f) / 3, 1e-6f);

    EXPECT_FALSE(search(point, 1));
    EXPECT_EQ(at, Place(0, 3)) << "a finished search starts over";
}

TEST_F(FaceSearch, MeshWithoutFacesIsSearchedAtOnce) {
    EXPECT_TRUE(search({}, 1));
    EXPECT_EQ(nearest, Place(-1, -1));
}

TEST_F(FaceSearch, WalkCrossesTheEdgeThatThePointIsFurthestBeyond) {
    mesh.submeshes = {{{0, 1, 2, 2, 1, 3, 0, 2, 4, 0, 5, 1}}};
    // Where a point is beyond two edges, the larger distance wins. (-1, 4) lies 1 beyond x = 0 and
    // about 1.41 beyond the diagonal, which gives 3; for (-2, 4) these are 2 and 0.71, which gives
    // 9.
    const struct {
        float x, z;
        int index;
    } cases[] = {{1, 1, 3},  {0.5f, -1, 6}, {-1, 0.5f, 9}, {-1, -2, 6}, {-2, -1, 9},
                 {-1, 4, 3}, {-2, 4, 9},    {4, -1, 3},    {4, -2, 6},  {0.5f, 0.5f, 0}};
    for (const auto& c : cases) {
        at = {0, 0};
        EXPECT_EQ(walk({c.x, 1, c.z}), c.index != 0);
        EXPECT_EQ(at.second, c.index) << c.x << ", " << c.z;
    }
}

TEST_F(FaceSearch, WalkEndsUnderThePointOrAtTheBorder) {
    const AppenderPtr grid = allocPlane(4, 4, false, nullptr);
    mesh.vertices = grid->verticesTemp;
    mesh.submeshes = {{grid->facesTemp}};
    for (const Vec3& point : {Vec3(0.45f, 1, 0.45f), Vec3(9, 1, 0.4f)}) {
        // The second point starts from the face where the first walk ended. The limit catches a
        // walk that goes round in circles.
        for (int steps = 0; walk(point); ++steps) ASSERT_LT(steps, 32);
        EXPECT_EQ(at.second, 3 * 31);
    }
}

TEST_F(FaceSearch, WalkFindsANeighbourWithVerticesOfItsOwnButNotABrokenOne) {
    // Vertices 7 and 6 match 2 and 1 by position, not by index, and the face with -1 is passed
    // over.
    mesh.submeshes = {{{0, 1, 2, 2, 1, -1, 7, 6, 3}}};
    EXPECT_TRUE(walk({1, 1, 1}));
    EXPECT_EQ(at, Place(0, 6));
}

TEST_F(FaceSearch, NeighbourInAnotherSubmeshIsReportedWithIt) {
    mesh.submeshes = {{{0, 1, 2}}, {{0, 2, 4, 7, 6, 3}}};
    EXPECT_FALSE(walk({1, 1, 1})) << "only fetched lists are searched";
    indices[1] = mesh.submeshes[1].indices;
    EXPECT_TRUE(walk({1, 1, 1}));
    EXPECT_EQ(at, Place(1, 3));

    // The point is 0.05 away from vertex 1 and still within the limit of 0.01, because the squared
    // distance, 0.0025, is what counts.
    EXPECT_TRUE(findNearerFaceIndicesImpl(at.first, at.second, indices, vertices, 3, {0, 0, 1.05f}, {1, 0, 0}, 0.01f));
    EXPECT_EQ(at, Place(0, 0));
}

TEST_F(FaceSearch, PointBehindTheFaceSendsTheWalkAcrossARandomEdge) {
    mesh.submeshes = {{{0, 1, 2, 0, 2, 4}}};
    int draws = 0;
    // A draw of 0.9 picks an edge without a neighbour, and the third draw, 0.5, picks the shared
    // one. With 0.9 alone the second walk gives up after 64 draws.
    replaceRandom([&] { return ++draws == 3 ? 0.5f : 0.9f; });
    EXPECT_TRUE(walk({0.2f, -1, 0.2f}));
    EXPECT_EQ(at, Place(0, 3));
    at = {0, 0};
    EXPECT_FALSE(walk({0.2f, -1, 0.2f}));
    EXPECT_EQ(draws, 3 + 64);
}

TEST_F(FaceSearch, WalkRefusesAPlaceThatNamesNoFace) {
    mesh.submeshes = {{{0, 1, 2, 0, 1, 99, 2, 1}}};
    // In turn: a negative index, a triangle with the unknown vertex 99, one that is cut short, and
    // submeshes beyond either end.
    for (const Place& place : {Place(0, -3), Place(0, 3), Place(0, 6), Place(1, 0), Place(-1, 0)}) {
        at = place;
        EXPECT_FALSE(walk({5, 1, 5}));
        EXPECT_FALSE(findNearerFaceIndices(at.first, at.second, indices, vertices, 0, 0, 99, true));
        EXPECT_EQ(at, place);
    }
    EXPECT_FALSE(incrementalNearerFace(at.first, at.second, indices, vertices, nullptr, {}));
}

TEST_F(FaceSearch, VisitorGetsEverySoundTriangleWithItsNumber) {
    struct Recorder : MeshIteratorInterface<std::string*> {
        int iterateMesh(std::string* seen, int i, int n, Vec3 v1, Vec3 v2, Vec3 v3) override {
            *seen += logVector3(std::vector{v1, v2, v3}, std::to_string(i) + " of " + std::to_string(n) + " ", ";");
            return 0;
        }
    } recorder;
    mesh.submeshes = {{{0, 1, 99, 0, 1, 2, 0}}, {{0, 1, 2}, Topology::points}, {{3, 4, 5}}};
    std::string seen;
    EXPECT_TRUE(iterateMesh(mesh, &seen, &recorder));
    // The broken triangle is number 0 and part of the total of 3, so the visits begin at 1. The
    // submesh of points adds nothing.
    EXPECT_EQ(seen, "1 of 3 (0, 0, 0), (0, 0, 1), (1, 0, 0);2 of 3 (1, 0, 1), (1, 0, -1), (-1, 0, 1);");

    int total = 0;
    iterateMesh(*allocQuad(2, 1, false, nullptr), 10,
                [&](int each, int, int, Vec3, Vec3, Vec3) { return total += each; });
    EXPECT_EQ(total, 40);
    EXPECT_TRUE(iterateMesh(mesh, 0, nullptr));
}

}  // namespace
}  // namespace velzar
