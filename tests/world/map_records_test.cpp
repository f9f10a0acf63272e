/*
 * Checks what the map generators build on: how nodes and paths describe themselves, how segments
 * are tested for crossing, and where visuals are put, named and destroyed. The tests work through
 * state(), which holds the provider, the parent of the visuals, the log switch and the counters.
 * Without a provider no node visual is made, so tests that need visuals call showMaps() first.
 */
#include <gtest/gtest.h>

#include "engine/application.hpp"
#include "map_rig.hpp"
#include "support/log_capture.hpp"
#include "support/near.hpp"

namespace velzar::GUtilsMap {
namespace {

TEST(MapRecords, AreNumberedAndDescribedByWhatTheyHave) {
    showMaps();
    state().ENABLE_LOG = true;
    const LogCapture log;
    Path path(0, 0, 3, 4);
    EXPECT_EQ(log.lines, (std::vector<std::string>{" --- created Node[uuid:1]", " --- created Node[uuid:2]",
                                                   "Este modo para crear paths quiza no se debería de usar!"}));
    EXPECT_EQ(NodeVector3Getter().get(path.end), Vec3(3, 4, 0));
    EXPECT_EQ(Path(path.begin, nullptr).toString(), "Path[uuid:2]");

    // 0 is a proper number, unlike the unset one that begin leaves out. While a visual is there
    // its name is shown instead, and the number appears once the visual is destroyed.
    path.end->i = 0;
    path.end->visual = newNode(3, 4);
    EXPECT_EQ(path.toString(), "Path[begin:Node[uuid:1]-end:Node[uuid:2, visual:Node]]");
    destroyInstance(&path.end->visual->object());
    scene().finishDestruction();
    EXPECT_EQ(path.end->toString(), "Node[uuid:2, i:0]");
    path.visual = newPath(0, 0, 3, 4);
    EXPECT_EQ(path.toString(), "Path[visual:Path]");
}

TEST(MapHelpers, SegmentsCrossTouchAndMiss) {
    // A touch by the end of q counts as a crossing and one by its beginning does not, so the same
    // contact at (0, 0) gives true or false by q's direction. Segments whose extents are apart are
    // dismissed before the full test, hence the zeros.
    const struct {
        const char* name;
        Vec4 p, q;
        bool crosses;
        int fullTests;
    } cases[] = {
        {"crossing", {0, 0, 2, 2}, {0, 2, 2, 0}, true, 1},
        {"apart along x", {1, 0, 0, 0}, {5, -1, 6, 1}, false, 0},
        {"apart along y", {0, 0, 1, 1}, {0, -3, 1, -2}, false, 0},
        {"overlapping on a line", {0, 0, 2, 0}, {1, 0, 3, 0}, false, 1},
        {"touched by an end", {0, 0, 1, 0}, {0, 1, 0, 0}, true, 1},
        {"touched by a beginning", {0, 0, 1, 0}, {0, 0, 0, 1}, false, 1},
    };
    for (const auto& [name, p, q, crosses, fullTests] : cases) {
        state() = {};
        EXPECT_EQ(intersectsline(p.x, p.y, p.z, p.w, q.x, q.y, q.z, q.w), crosses) << name;
        EXPECT_EQ(state().intersectslinecount, 1) << name;
        EXPECT_EQ(state().intersectslinefullcount, fullTests) << name;
    }
    // The angle is a fraction of a turn that starts at the negative x axis: straight up is 0.75,
    // and on that axis the sign of a zero y decides between 1 and 0.
    EXPECT_EQ(angle2(0, 1), 0.75f);
    EXPECT_EQ(angle2(-1, 0), 1);
    EXPECT_EQ(angle2(-1, -0.0f), 0);
}

TEST(MapHelpers, AddReplacesAndAddIfNotKeeps) {
    OrderedMap<std::string, int> table;
    EXPECT_FALSE(add(table, "a", 1));
    EXPECT_TRUE(add(table, "a", 2));
    EXPECT_EQ(addifnot(table, "a", 3), 2);
    EXPECT_EQ(addifnot(table, "b", 4), 4);
    EXPECT_EQ(table.size(), 2u);

    Node node;
    std::array<Node*, 2> slots{&node, &node};
    EXPECT_EQ(nulls(slots), (std::array<Node*, 2>{}));
}

TEST(MapVisuals, LieOnTheGroundWhereverTheirParentIs) {
    EXPECT_EQ(newNode(3, 4), nullptr);
    showMaps();
    state().mapParent->setPose({7, 1, 2}, fromEuler(0, 30, 0));
    EXPECT_TRUE(isNear(newNode(3, 4)->object().position(), {3, 0, 4}));

    const SceneObject& bar = newPath(0, 0, 0, 2)->object();
    EXPECT_EQ(bar.parent(), state().mapParent.get());
    EXPECT_TRUE(isNear(bar.position(), {0, 0, 1}));
    EXPECT_TRUE(isNear(bar.localScale(), {0.25f, 2, 1}));
    EXPECT_TRUE(isNear(bar.up(), {0, 0, -1}));
    EXPECT_TRUE(isNear(bar.forward(), {0, -1, 0}));

    VisualTransit& marker = *newTransit({0, 0, 1}, {0, 0, 5});
    EXPECT_TRUE(isNear(marker.object().position(), {0, 0, 5}));
    EXPECT_TRUE(isNear(marker.object().up(), {0, 0, 1}));
    // The fraction runs from the second point given towards the first: 1 + 0.25 * 4 = 2.
    placeTransit(marker, {0, 0, 5}, {0, 0, 1}, 0.25f);
    EXPECT_TRUE(isNear(marker.object().position(), {0, 0, 2}));
    EXPECT_TRUE(isNear(marker.object().up(), {0, 0, 1}));
    EXPECT_NO_THROW(changeText(marker, "it has no label"));
}

TEST(MapVisuals, APathIsNamedAfterItsEnds) {
    showMaps();
    Node begin(3, 0, 0);
    Node end;
    Path path(newPath(0, 0, 1, 1), &begin, &end);
    const auto name = [&] { return autoname(&path)->visual->object().name; };
    EXPECT_EQ(name(), "path");
    end.i = 8;
    EXPECT_EQ(name(), "8-3");
    begin.visual = newNode(0, 0);
    end.visual = newNode(1, 1);
    end.visual->object().name = "Harbour";
    EXPECT_EQ(name(), "Harbour-Node");
}

TEST(MapVisuals, AreDestroyedByNodeOrAllAtOnce) {
    showMaps();
    application().isPlaying = false;
    const Sector& row = generateNetMap(0, 0, 4, 1, 1, 0, nullptr);
    destroyVisualFromNodes(std::span(row.nodes).first(2));
    // Of seven visuals, four nodes and three paths, the two nodes take along the paths that touch
    // them, which leaves two nodes and one path. Outside play they are gone at once, without
    // finishDestruction().
    EXPECT_EQ(state().mapParent->children().size(), 3u);
    EXPECT_TRUE(row.nodes[2]->visual);
    clean();
    EXPECT_TRUE(state().mapParent->children().empty());
}

}  // namespace
}  // namespace velzar::GUtilsMap
