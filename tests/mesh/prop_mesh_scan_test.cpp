/*
 * Checks a tool that inspects a mesh and reports what it finds through the log. The static
 * functions are tried first on small lists of vertices and triangles, and their results or log
 * lines compared. The last test drives the component itself, frame by frame, on a real plane.
 */
#include "mesh/prop_mesh_scan.hpp"

#include "engine/renderers.hpp"
#include "engine/scene.hpp"
#include "mesh/flat_shapes.hpp"
#include "support/log_capture.hpp"
#include "support/near.hpp"

namespace velzar {
namespace {

using Lines = std::vector<std::string>;
using Indices = PropMeshScan::Indices;

const std::vector<Vec3> corners{{-1, 0, 0}, {1, 2, 0}, {0, 0, 3}, {-2, 0, 0}};

TEST(MeshScan, MatchesEachPointWithTheFirstVertexNearestInX) {
    const LogCapture log;
    const std::vector<Vec3> vertices{{-1, 0, 0}, {1, 2, 3}};
    const std::vector<Vec2> uvs{{0.25f, 0.5f}};
    std::vector<Vec2> points{{0, 9}, {100, 9}};
    // Point 0 is as far from one vertex as from the other, and the first wins. The index replaces
    // the point's y, and a vertex without a UV is logged with zeros.
    PropMeshScan::match(vertices, uvs, points);
    // Without vertices the index is -1, which overwrites the 0 from the call before.
    PropMeshScan::match({}, uvs, std::span(points).first(1));

    ASSERT_EQ(log.lines.size(), 4U);
    EXPECT_EQ(log.lines[0], "x=(-1..1) eq (-149.7722..149.7722), y=(0..2), z=(0..3); matches: [ (0, 0), (100, 1) ]");
    EXPECT_EQ(log.lines[1], "u = { Vec2(0.25, 0.5), Vec2(0, 0) }");
    EXPECT_EQ(points[0].y, -1);
    EXPECT_EQ(log.lines[3], "u = { Vec2(0, 0) }");
}

TEST(MeshScan, MarksTheVerticesStrictlyWithinReachOfThePlane) {
    SceneObject& object = scene().create("Prop");
    SceneObject& plane = scene().create("Plane");
    object.setPosition({0, 0, 10});
    plane.setPosition({50, 0, 13});
    // In the world the corners lie at z 10, 10, 13 and 10. A distance of exactly 3 is outside, and
    // the plane's x of 50 does not matter.
    EXPECT_EQ(PropMeshScan::markonplane(object, corners, plane, 3), Indices{2});
    EXPECT_EQ(PropMeshScan::markonplane(object, corners, plane, 3.1f), (Indices{0, 1, 2, 3}));
    EXPECT_EQ(PropMeshScan::toVertices({2}, corners, &object).at(0), Vec3(0, 0, 13));
    EXPECT_EQ(PropMeshScan::toVertices({2}, corners, nullptr).at(0), Vec3(0, 0, 3));
}

TEST(MeshScan, WalkGoesToTheNearestListedVertexThatFollowsInATriangle) {
    const LogCapture log;
    // The log gives places in the list. Vertex 0 is followed by 1 and by 3, and 3 is nearer, at 1
    // against 2.83, so the walk goes to place 2. Vertices 3 and 1 are followed by the unlisted 2,
    // hence -1.
    EXPECT_EQ(PropMeshScan::toLoops({0, 1, 3}, {0, 1, 2, 3, 2, 0}, corners), Indices(3));
    EXPECT_EQ(log.lines, (Lines{"toLoop begin:0-next:2 (count:10)", "toLoop begin:2-next:-1 (count:9)",
                                "toLoop begin:1-next:-1 (count:8)"}));
}

TEST(MeshScan, WalkAlwaysEnds) {
    // A closed triangle would go round for ever and is stopped at 1000 steps. Twenty entries of a
    // vertex that is in no triangle stop at 10.
    const struct {
        Indices list;
        std::size_t steps;
    } cases[] = {{{0, 1, 2}, 1000}, {Indices(20, 3), 10}, {{}, 0}};
    for (const auto& c : cases) {
        const LogCapture log;
        PropMeshScan::toLoops(c.list, {0, 1, 2}, corners);
        EXPECT_EQ(log.lines.size(), c.steps);
    }
}

TEST(MeshScan, MarkAsksForOneScanOfTheChosenKind) {
    SceneObject& object = scene().create("Prop");
    GUtilsMesh::allocPlane(1, 1, true, GUtilsMesh::prepareFrom(&object, nullptr));
    auto& tool = object.addComponent<PropMeshScan>();
    tool.plane2 = scene().create("Far end");
    tool.plane2->setPosition({0, 0, 0.5f});

    const std::pair<PropMeshScan::ScanMode, const char*> cases[] = {
        {PropMeshScan::ScanMode::basic, "faces: 0, 2, 1 / 3, 1, 2"},
        {PropMeshScan::ScanMode::originalVelzarProfile, "(-4.994517, 0), (4.988215, 1)"},
        {PropMeshScan::ScanMode::markPlane1and2, "Far end: (-0.5, 0, 0.5), (0.5, 0, 0.5)"},
    };
    for (const auto& [mode, text] : cases) {
        const LogCapture log;
        tool.scanMode = mode;
        tool.markToScanMesh = true;
        // The first frame clears the mark, so the second adds no scan.
        tool.onFrame();
        tool.onFrame();
        EXPECT_EQ(log.count(text), 1) << text;
    }
}

}  // namespace
}  // namespace velzar
