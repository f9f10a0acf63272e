/*
 * Checks the builders of triangles, rings, planes, solids and extrusions. Each writes vertices,
 * UVs and face indices into an appender, starting at its offsets, and the tests compare these
 * buffers with values worked out by hand. The alloc functions return an appender of their own or
 * fill the one they are given; the others write into the caller's and may hand back a later one in
 * its chain.
 */
#include "mesh/builds.hpp"
#include "mesh/extrusion.hpp"
#include "mesh/flat_shapes.hpp"
#include "mesh/rings.hpp"
#include "mesh/solids.hpp"
#include "mesh/triangles.hpp"

namespace velzar {
namespace {

using namespace GUtilsMesh;

constexpr Vec3 p1{0, 0, 0};
constexpr Vec3 p2{0, 0, 2};
constexpr Vec3 p3{2, 0, 0};

TEST(Triangles, FlatOneIsLaidOutInRowsFromItsFirstCorner) {
    // One subdivision halves the edges: rows of one, two and three vertices from p1 to the far
    // edge, and four faces.
    const AppenderPtr built = allocTriangle(p1, p2, p3, 1, false, nullptr);
    EXPECT_TRUE(startsWith(built->verticesTemp, {p1, {0, 0, 1}, {1, 0, 0}, p2, {1, 0, 1}, p3}));
    EXPECT_EQ(writtenFaces(*built), "0, 1, 2 / 1, 3, 4 / 1, 4, 2 / 2, 4, 5");
    EXPECT_TRUE(built->appended);

    // The indices count from the vertices already there, so the same faces come out 10 higher.
    Appender later = roomyAppender(10);
    EXPECT_EQ(writtenFaces(triangle(later, p1, p2, p3, 1, false)), "10, 11, 12 / 11, 13, 14 / 11, 14, 12 / 12, 14, 15");
}

TEST(Triangles, RenderMaskChoosesVerticesOrFaces) {
    for (const int mask : {RENDER_VERTICES, RENDER_FACES}) {
        Appender appender = roomyAppender();
        appender.rendermask = mask;
        triangle(appender, p1, p2, p3, 1, false);
        EXPECT_EQ(appender.verticesOffset, mask == RENDER_VERTICES ? 6 : 0);
        EXPECT_EQ(appender.facesOffset, mask == RENDER_FACES ? 12 : 0);
    }
}

TEST(Triangles, NormalsBendTheEdges) {
    const AppenderPtr level = allocTriangle(p1, p2, p3, axisUp, axisUp, axisUp, 2, false, nullptr);
    // Normals at right angles to the edges bend nothing. This form starts its rows at the second
    // corner, so the flat triangle needs p1 and p2 swapped to match.
    EXPECT_TRUE(startsWith(level->verticesTemp, allocTriangle(p2, p1, p3, 2, false, nullptr)->verticesTemp));

    constexpr Vec3 x = axisRight;
    constexpr Vec3 y = axisUp;
    constexpr Vec3 z = axisForward;
    const AppenderPtr domed = allocTriangle(x, y, z, x, y, z, 1, false, nullptr);
    // The flat middle of an edge would be (x + y) * 0.5. The normals lift it to 0.75, a length of
    // 1.06, a little outside the unit sphere through the corners.
    EXPECT_TRUE(startsWith(domed->verticesTemp, {y, (x + y) * 0.75f, (y + z) * 0.75f, x, (x + z) * 0.75f, z}));
}

TEST(Triangles, OnASphereTheRadiusBlendsBetweenTheCorners) {
    const Vec3 centre(5, 0, 0);
    const Vec3 offset(0, 10, 0);
    const Vec3 a(1, 0, 0);
    const Vec3 b(0, 3, 0);
    const Vec3 c(0, 0, 2);
    // The corners are 1, 3 and 2 away from the centre. A middle point keeps its direction from the
    // centre and takes the mean of its two radii, as 1.5 between a and c. The result is laid
    // around the offset instead of the centre, and the rows start at the third corner.
    const AppenderPtr built = allocTriangle(centre + a, centre + b, centre + c, 1, centre, offset, {}, false, nullptr);
    for (Vec3& point : built->verticesTemp) point -= offset;
    EXPECT_TRUE(startsWith(built->verticesTemp,
                           {c, normalized(a + c) * 1.5f, normalized(b + c) * 2.5f, a, normalized(a + b) * 2.0f, b}));
    EXPECT_EQ(writtenFaces(*built), "1, 2, 0 / 3, 4, 1 / 4, 2, 1 / 4, 5, 2");

    // The middle between a and -a has no direction. It falls on the offset itself instead of
    // becoming not a number.
    EXPECT_EQ(allocTriangle(a, -a, c, 1, Vec3(), offset, {}, false, nullptr)->verticesTemp[4], offset);
}

TEST(Triangles, TooManySubdivisionsAreRefused) {
    Appender appender;
    // A triangle takes 3 * 4^n indices: 805306368 for 14 still fits an int, but 3221225472 for 15
    // does not.
    EXPECT_EQ(prepTriangle(appender, 14, false).facesOffset, 805306368);
    EXPECT_THROW(prepTriangle(appender, 15, false), std::invalid_argument);
    EXPECT_THROW(triangle(appender, p1, p2, p3, 40, false), std::invalid_argument);
}

TEST(Rings, RunEitherWayWithUWrappedIntoOneTurn) {
    Appender appender = roomyAppender();
    // U starts at -0.1, wrapped to 0.9, and goes up by a quarter for each point, so the second has
    // 0.15.
    ringVertices(appender, 4, 0, 0, 1, true, true, 0.5f, -0.1f);
    // The inverted ring is written from its last point back to its first. The last lies half a
    // turn past pi / 2, at z -2, and its u of 0.5 + 0.5 wraps to 0.
    invertedRingVertices(appender, 2, 3, pi / 2, 2, false, true, 1, 0.5f);
    EXPECT_EQ(appender.verticesOffset, 6);
    EXPECT_TRUE(
        startsWith(appender.verticesTemp, {{1, 0, 0}, {0, 0, 1}, {-1, 0, 0}, {0, 0, -1}, {0, 3, -2}, {0, 3, 2}}));
    EXPECT_TRUE(
        startsWith(appender.uvsTemp, {{0.9f, 0.5f}, {0.15f, 0.5f}, {0.4f, 0.5f}, {0.65f, 0.5f}, {0, 1}, {0.5f, 1}}));
}

TEST(Rings, CapsAreSplitIntoBalancedTriangles) {
    // A cap of n points takes n - 2 triangles. With 8, a chord from 0 to 5 is split at 3, and the
    // two parts again, which keeps the triangles from all meeting in one corner; 5, 6, 7 and 0
    // follow as the rest.
    const std::pair<int, const char*> cases[] = {
        {3, "0, 2, 1"},
        {5, "0, 3, 2 / 0, 2, 1 / 3, 0, 4"},
        {6, "0, 4, 2 / 0, 2, 1 / 2, 4, 3 / 4, 0, 5"},
        {8, "0, 5, 3 / 0, 3, 1 / 1, 3, 2 / 3, 5, 4 / 5, 0, 6 / 6, 0, 7"},
    };
    for (const auto& [count, faces] : cases) {
        Appender appender = roomyAppender();
        EXPECT_EQ(writtenFaces(ringFacesSplit(appender, 0, count - 1, false)), faces);
    }
    Appender appender = roomyAppender();
    // This is the first part of the cap of 8 above by itself.
    EXPECT_EQ(writtenFaces(ringFacesReSplit(appender, 0, 5, true, false)), "0, 5, 3 / 0, 3, 1 / 1, 3, 2 / 3, 5, 4");
}

TEST(Rings, FanWritesAMissingCentre) {
    Appender appender = roomyAppender(3);
    // A centre of -1 has one added after the three ring points, at index 3.
    EXPECT_EQ(writtenFaces(ringFacesFan(appender, 0, 2, -1, false, false)), "0, 1, 3 / 1, 2, 3 / 2, 0, 3");
    EXPECT_EQ(appender.verticesOffset, 4);
}

TEST(Planes, SpanOneUnitWithUVsFromCornerToCorner) {
    const AppenderPtr flat = allocPlane(1, 1, true, nullptr);
    EXPECT_TRUE(
        startsWith(flat->verticesTemp, {{-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}}));
    EXPECT_EQ(writtenFaces(*flat), "0, 2, 1 / 3, 1, 2");

    // More segments divide the unit and do not enlarge it: with two, x goes up in steps of 0.5.
    const AppenderPtr upright = allocQuad(2, 1, true, nullptr);
    EXPECT_TRUE(
        startsWith(upright->verticesTemp, {{-0.5f, -0.5f, 0}, {0, -0.5f, 0}, {0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}}));
    EXPECT_EQ(logVector2(upright->uvsTemp), "(0, 0), (0.5, 0), (1, 0), (0, 1), (0.5, 1), (1, 1)");
}

TEST(Planes, OneWithoutRoomGoesDownTheChainAsFarAsItMay) {
    Appender full = roomyAppender(97);
    full.next = std::make_shared<Appender>();
    full.next->next = std::make_shared<Appender>(roomyAppender());
    // The fourth argument is how many links may be followed. When none within reach has room, the
    // last one tried is returned with nothing written, so a caller has to look at appended to
    // know.
    EXPECT_EQ(&plane(full, 1, 1, 0, false), &full);
    EXPECT_EQ(&plane(full, 1, 1, 1, false), full.next.get());
    EXPECT_FALSE(full.appended || full.next->appended || full.next->next->appended);
    EXPECT_EQ(&quad(full, 1, 1, 5, false), full.next->next.get());
    EXPECT_EQ(full.next->next->verticesOffset, 4);
    EXPECT_EQ(full.verticesOffset, 97);
}

TEST(Solids, CylinderIsOneUnitAcrossAndTwoHigh) {
    const AppenderPtr built = allocCylinder(4, appenderWithMesh());
    EXPECT_TRUE(isNear(built->mesh->bounds.min, {-0.5f, -1, -0.5f}));
    EXPECT_TRUE(isNear(built->mesh->bounds.max, {0.5f, 1, 0.5f}));
    EXPECT_TRUE(startsWith(built->uvsTemp, {{0.75f, 0}, {0.5f, 0}, {0.25f, 0}, {0, 0}, {0.75f, 1}}));
}

TEST(Solids, IcosahedronHasTwelveVerticesAndTwentyFaces) {
    const AppenderPtr built = allocIcosaedra(nullptr);
    // Vertices 0 to 4 form the lower ring, 5 to 9 the upper one, 10 and 11 the poles. Five faces
    // close each end and ten lie between the rings.
    EXPECT_EQ(logInt3(built->facesTemp),
              "1, 0, 10 / 2, 1, 10 / 3, 2, 10 / 4, 3, 10 / 0, 4, 10 / 5, 6, 11 / 6, 7, 11 / 7, 8, 11 / 8, 9, 11 / "
              "9, 5, 11 / 5, 0, 6 / 6, 0, 1 / 6, 1, 7 / 7, 1, 2 / 7, 2, 8 / 8, 2, 3 / 8, 3, 9 / 9, 3, 4 / 9, 4, 5 / "
              "5, 4, 0");
    ASSERT_EQ(built->verticesTemp.size(), 12U);
    const struct {
        int index;
        Vec3 position;
        Vec2 uv;
    } samples[] = {
        {4, {0.40451f, -0.25f, -0.29389f}, {0, 0.333333f}},
        {9, {0.5f, 0.25f, 0}, {0.9f, 0.666666f}},
        {10, {0, -0.5f, 0}, {0.5f, 0}},
        {11, {0, 0.5f, 0}, {0.5f, 1}},
    };
    for (const auto& sample : samples) {
        EXPECT_TRUE(isNear(built->verticesTemp[sample.index], sample.position));
        EXPECT_TRUE(isNear(built->uvsTemp[sample.index], sample.uv));
    }
    EXPECT_EQ(built->transform, Mat4(1));
}

TEST(Extrusion, SweepsTheOutlineAlongThePath) {
    const std::vector<Vec2> outline{{1, 0}, {0, 2}};
    const std::vector<Vec3> path{{0, 0, 0}, {0, 0, 3}};
    // Looking along +z with y up, the outline's x points to -x. The outline is closed, so its two
    // points give two sides of two faces. UVs divide by the number of points, so they stop at 0.5.
    const AppenderPtr built = allocExtrude(outline, path, nullptr);
    EXPECT_TRUE(startsWith(built->verticesTemp, {{-1, 0, 0}, {0, 2, 0}, {-1, 0, 3}, {0, 2, 3}}));
    EXPECT_EQ(logVector2(built->uvsTemp), "(0, 0), (0.5, 0), (0, 0.5), (0.5, 0.5)");
    EXPECT_EQ(logInt3(built->facesTemp), "0, 1, 3 / 3, 2, 0 / 1, 0, 2 / 2, 3, 1");

    allocExtrude(outline, path, true, false, true, built);
    EXPECT_EQ(built->facesOffset, 24);
    EXPECT_EQ(allocExtrude(std::nullopt, path, built)->facesTemp.size(), 24U);
}

TEST(Extrusion, CutKeepsTheInsideOfABendFromFoldingBack) {
    const std::vector<Vec2> outline{{-3, 0}};
    const std::vector<Vec3> path{{0, 0, 0}, {0, 0, 1}, {1, 0, 1}};
    for (const bool cut : {true, false}) {
        Appender appender = roomyAppender();
        // The point lies 3 inside the bend. On the mitre it would land at z -1.12, behind the
        // first ring at z 0; the cut holds it at the first ring's place.
        extrude(appender, outline, path, false, false, axisUp, cut, 0.1f);
        EXPECT_TRUE(isNear(appender.verticesTemp[1], cut ? Vec3(3, 0, 0) : Vec3(2.12132f, 0, -1.12132f)));
    }
}

TEST(Extrusion, CutShortensASuddenLongStepAndSurvivesStandingStill) {
    const std::vector<Vec2> centre{{0, 0}};
    const std::vector<Vec3> leaping{{0, 0, 0}, {0, 0, 1}, {0, 0, 11}};
    // After a step of 1, the step of 10 counts as nine tenths of 1.5 and one tenth of itself, 2.35
    // in all.
    EXPECT_TRUE(isNear(allocExtrude(centre, leaping, nullptr)->verticesTemp[2], {0, 0, 1 + 0.9f * 1.5f + 0.1f * 10}));

    // Steps of no length have no direction, yet the points must come out unchanged.
    const std::vector<Vec3> standing(4, Vec3(1, 2, 3));
    EXPECT_EQ(allocExtrude(centre, standing, nullptr)->verticesTemp, standing);
}

}  // namespace
}  // namespace velzar
