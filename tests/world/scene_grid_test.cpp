/*
 * Checks how a grid is sized, indexed, filled with marks and turned into scene objects. A grid
 * gets its cells from given counts or bounds, or gathers points through prexy and prexyz until
 * predone fixes the bounds. A cell stays null until something writes to it, and many checks turn
 * on the difference between such a cell and one that holds zero. The grid functions hand back the
 * grid they were given, which is why calls nest. Instances live in a scene, and the counters in
 * state(), outside the grid, so the tests read both to see what a call left behind.
 */
#include "world/scene_grid.hpp"

#include <functional>

#include <gtest/gtest.h>

#include "engine/scene.hpp"
#include "support/log_capture.hpp"
#include "support/near.hpp"
#include "world/map/plot.hpp"

namespace velzar::GUtilsScene {
namespace {

Vec3 countsOf(const Grid& sized) {
    return {sized.width, sized.height, sized.depth};
}

/// Cells of size 1, with cell (0, 0, 0) at the origin.
std::shared_ptr<Grid> unitGrid(int width, int height, int depth) {
    return grid(width, height, depth, 0, 0, 0, 1);
}

/// A character for each cell, "." for one never written; a word for each i.
std::string marksOf(const Grid& marked) {
    std::string text;
    for (int ii = 0; ii < std::ssize(marked.cells); ++ii) {
        // Depth varies fastest in storage, then height, then width, so height * depth cells belong
        // to one i. Nothing separates the marks within a word, so the text is clear only for
        // values of one digit.
        if (ii > 0 && ii % (marked.height * marked.depth) == 0) text += ' ';
        text += marked.cells[ii] ? std::to_string(marked.cells[ii]->props) : ".";
    }
    return text;
}

TEST(GridSizing, CellsFillTheirBounds) {
    // The count is not simply extent / separation: 10 at 3 apart needs 4 cells. Huge extents stop
    // at 65536 cells and negative ones still get one.
    const struct {
        float extent, separation;
        int count;
    } cases[] = {{10, 2, 6}, {10, 3, 4}, {40, 1, 40}, {1e7f, 1, 65536}, {-3, 1, 1}};
    for (const auto& [extent, separation, count] : cases) {
        const auto sized = grid(Vec3(1, 0, 0), Vec3(1 + extent, 0.5f, 0.5f), Vec3(separation));
        EXPECT_EQ(countsOf(*sized), Vec3(count, 1, 1)) << extent;
        EXPECT_EQ(std::ssize(sized->cells), count);
        // Cells stretch to fit, so the index one past the last lands on the upper bound: with 6
        // cells over an extent of 10, each step is 10 / 6, not the 2 asked for.
        EXPECT_TRUE(isNear(toPosition(*sized, count, 1, 1), {1 + extent, 0.5f, 0.5f})) << extent;
    }
    // By default the grid is centred on the origin, so zero is minus half of each size. With a
    // cell named, here (1, 0, 5) at size 2, zero is -2 times its indices, which puts that cell at
    // the origin.
    EXPECT_EQ(grid(4, 2, 6)->zero, Vec3(-2, -1, -3));
    EXPECT_EQ(grid(4, 2, 6, 1, 0, 5, 2)->zero, Vec3(-2, 0, -10));
}

TEST(GridSizing, GatheredBoundsMoveOnlyForAPointBeyondThem) {
    const auto gathering = grid();
    EXPECT_TRUE(predone(gathering.get())->cells.empty());
    // Each point claims a margin of 1 around it. The first reaches 9 to 11, and 10.5 lies inside
    // that, so the maximum stays 11; 11.5 lies beyond and moves it to 12.5.
    prexy(prexy(gathering.get(), {10, 0}), {10.5f, 0});
    EXPECT_EQ(gathering->boundsmax, Vec3(11, 1, 1));
    predone(prexy(gathering.get(), {11.5f, 0}));
    EXPECT_EQ(gathering->zero, Vec3(9, -1, -1));
    EXPECT_EQ(countsOf(*gathering), Vec3(4, 3, 3));
    EXPECT_EQ(getprops(*gathering, 3, 2, 2, -1), 0);

    gathering->boundslocked = true;
    // With the bounds locked, predone must keep the cells as well as the bounds, so the 7 written
    // here has to survive a point far outside.
    setprops(*gathering, 0, 7);
    predone(prexyz(gathering.get(), 50, 50, 50));
    EXPECT_EQ(gathering->boundsmax, Vec3(12.5f, 1, 1));
    EXPECT_EQ(getprops(*gathering, 0, 0, 0, -1), 7);
}

TEST(GridSizing, ImpossibleCountsLeaveTheGridAsItWas) {
    const auto sized = unitGrid(2, 1, 1);
    setprops(*sized, 1, 7);
    // 65536 * 65536 is 2^32, which wraps to 0 in 32 bits, and -2 * -2 gives a plausible 4 cells.
    // Checking the product alone would miss both.
    EXPECT_THROW(initCells(*sized, 65536, 65536, 1, 2, {}), std::length_error);
    EXPECT_THROW(initCells(*sized, -2, -2, 1, 2, {}), std::length_error);
    EXPECT_THROW(initCells(sized, {}, Vec3(1), {1, 0, 1}, 0, 100), std::length_error);
    EXPECT_THROW(initCells(grid().get()), std::length_error);
    EXPECT_EQ(sized->scale, Vec3(1));
    sized->scale.y = 0;
    EXPECT_THROW(predone(prexy(sized.get(), {})), std::length_error);
    EXPECT_EQ(countsOf(*sized), Vec3(2, 1, 1));
    EXPECT_EQ(marksOf(*sized), ". 7");
}

TEST(GridSizing, DroppingCellsDestroysTheirInstances) {
    const std::function<void(const std::shared_ptr<Grid>&)> ways[] = {
        [](const auto& filled) { clean(*filled); },
        [](const auto& filled) { initCells(*filled, 1, 1, 1, 1, {}); },
        [](const auto& filled) { initCells(filled, {}, Vec3(1), Vec3(1), 0, 9); },
        [](const auto& filled) { predone(prexy(filled.get(), {})); },
        [](const auto& filled) { GUtilsMap::preplot(nullptr, filled, 1, 0); },
    };
    for (const auto& drop : ways) {
        const auto filled = unitGrid(2, 1, 1);
        createinstance(*filled, 1, 0, 0);
        // The cell now holds a created instance and an added one. The grid owns both, so each way
        // of dropping cells must leave the scene empty.
        addinstance(addinstance(*filled, 1, 0, 0, nullptr), 1, 0, 0, &scene().create("Further"));
        drop(filled);
        scene().finishDestruction();
        // The loop variable is a reference into the array, so this subtraction gives the number of
        // the way that failed; a copy would break it.
        EXPECT_EQ(scene().objectCount(), 0u) << &drop - ways;
    }
}

TEST(GridGeometry, PositionsRoundToTheEvenCell) {
    const auto sized = grid(4, 3, 5, 0, 0, 0, 2);
    // At size 2 the position becomes (0.5, 1.5, 2.5), and halves round to the even neighbour: (0,
    // 2, 2). With 15 cells for each i and 5 for each j, that is 0 + 2 * 5 + 2 = 12.
    EXPECT_EQ(indexFromPosition(*sized, {1, 3, 5}), 12);
    EXPECT_EQ(index(*sized, 3, 2, 4), 59);
    // index does no range check of its own: k = 5 simply runs on into the next j.
    EXPECT_EQ(index(*sized, 0, 0, 5), index(*sized, 0, 1, 0));
    EXPECT_EQ(indexFromPosition(*sized, {0, notANumber, 0}), -1);
    sized->scale.y = 0;
    EXPECT_EQ(indexFromPosition(*sized, {0, 0, 2}), 1);
    EXPECT_EQ(indexFromPosition(*sized, {0, 1, 2}), -1);
}

TEST(GridGeometry, TheTriangleLatticeConvertsBothWays) {
    const auto sized = grid(4, 2, 6, 2.0f);
    const Vec3 position = triPosition(*sized, 1, 2, 4, 0);
    EXPECT_TRUE(isNear(position, {-2 + 2 * TRIv, 2, 2 * TRIh}));
    EXPECT_TRUE(isNear(triIndices(*sized, position), {1, 2, 4}));

    Vec2 point;
    ij2xy(0, 1, point.x, point.y);
    EXPECT_TRUE(isNear(point, {0.5f, 0.8660254f}));

    int i = 0;
    int j = 0;
    // 1, 3, 6 and 2,096,128 = 2047 * 2048 / 2 are triangular numbers. When pairs are counted row
    // by row, rows start at these and end just before them, where rounding slips would show first.
    for (const int number : {0, 1, 2, 3, 5, 6, 2'096'127, 2'096'128}) {
        tri_indexes(*sized, number, i, j);
        EXPECT_TRUE(i >= 0 && i <= j) << number;
        EXPECT_EQ(tri_index(*sized, i, j), number);
    }
    EXPECT_THROW(tri_indexes(*sized, -1, i, j), std::invalid_argument);

    for (int subtri = 0; subtri < 8; ++subtri) EXPECT_EQ(subIndice(subPosition(subtri)), subtri);
    EXPECT_EQ(subPosition(8), subPosition(0));
    EXPECT_EQ(subIndice({0.5f, 9, 0}), 3);
    EXPECT_EQ(subIndice({1, 9, 0}), 5);
}

TEST(GridCells, OnlyACellThatWasNeverWrittenGivesTheFallback) {
    const auto sized = unitGrid(1, 1, 2);
    SceneObject& fallback = scene().create("Fallback");
    // -5 is not more than the 0 a new cell starts with, so the value stays 0, yet the cell now
    // exists. That alone stops the fallbacks below.
    ifmore_setprops(*sized, 1, -5);
    EXPECT_EQ(getinstance(*sized, 0, 0, 0, &fallback), &fallback);
    EXPECT_EQ(getinstance(*sized, 0, 0, 1, &fallback), nullptr);
    EXPECT_EQ(gettext(*sized, 0, 0, 0, "none"), "none");
    EXPECT_EQ(gettext(*sized, 0, 0, 1, "none"), std::nullopt);
    EXPECT_EQ(getinstances(*sized, 0, 0, 1, nullptr), nullptr);
    EXPECT_EQ(marksOf(*sized), ".0");

    // Innermost first: 0 | 14 = 14, 14 & 7 = 6, 6 ^ 3 = 5. In the next check, ~(-7) = 6 goes into
    // the cell before it.
    EXPECT_EQ(marksOf(xorprops(andprops(orprops(*sized, 1, 0b1110), 1, 0b0111), 1, 0b0011)), ".5");
    EXPECT_EQ(marksOf(notprops(ifless_setprops(*sized, 0, -7), 0)), "65");
}

TEST(GridCells, ACellOutsideTheGridThrowsAndLeavesNothingBehind) {
    const auto sized = unitGrid(1, 1, 1);
    SceneObject& object = scene().create("Object");
    EXPECT_THROW(set(*sized, 0, 0, 0, &object), std::invalid_argument);
    const auto parent = std::make_shared<Node>();
    parent->gameObject = object;
    sized->parent = parent;
    EXPECT_THROW(set(*sized, 0, 0, 0, nullptr), std::invalid_argument);
    EXPECT_THROW(set(*sized, 1, 0, 0, &object), std::out_of_range);
    EXPECT_THROW(createinstance(*sized, -1, 0, 0), std::out_of_range);
    EXPECT_THROW(prepareinstance(*sized, 0, 0, 1, &object), std::out_of_range);
    EXPECT_THROW(getprops(clean(*sized), 0, 0, 0, 0), std::out_of_range);
    EXPECT_EQ(scene().objectCount(), 1u);
    EXPECT_EQ(object.name, "Object");
    EXPECT_EQ(state().createinstancenonnullcount, 0);
}

TEST(GridInstances, SetPlacesItsCopyRelativeToTheParent) {
    const auto sized = unitGrid(3, 1, 1);
    const auto parent = std::make_shared<Node>();
    parent->gameObject = scene().create("Parent");
    parent->gameObject->setPose({0, 5, 0}, fromEuler(0, 90, 0));
    sized->parent = parent;
    const SceneObject* copy = getinstance(set(*sized, 2, 0, 0, &scene().createTemplate("Hut")), 2, 0, 0, nullptr);
    // Cell 2 lies at (2, 0, 0) from the parent. The quarter turn about y carries that to (0, 0,
    // -2), and the parent's height adds 5.
    EXPECT_TRUE(isNear(copy->position(), {0, 5, -2}));
    EXPECT_TRUE(isNear(copy->localRotation(), Quat()));
}

TEST(GridInstances, ANumberOutranksANameInTheRegistry) {
    const auto sized = grid();
    SceneObject& sand = scene().createTemplate("Sand");
    SceneObject& rock = scene().createTemplate("Rock");
    registerobjects(sized.get(), SceneObjects{sand, nullptr, rock});
    auto& provider = dynamic_cast<PrefabProviderImpl&>(*getprovider(*sized));
    EXPECT_EQ(provider.getPrefabFor(0, "Rock"), &sand);
    // Number 1 is the empty slot, so the lookup goes on to the name.
    EXPECT_EQ(provider.getPrefabFor(1, "Rock"), &rock);
    // Slot 2 holds Rock, not Sand, so the inner call removes nothing. The outer one drops only the
    // name and leaves the number registered.
    unregisterobject(unregisterobject(sized.get(), 2, &sand), "Rock", &rock);
    EXPECT_EQ(provider.getPrefabFor(2, std::nullopt), &rock);
    EXPECT_EQ(provider.getPrefabFor(1, "Rock"), nullptr);

    scene().destroy(&rock);
    scene().finishDestruction();
    EXPECT_EQ(provider.getInstanceFor(2, "Sand"), nullptr);
}

TEST(GridPlotting, MarksFollowThePathAndTheLargerValueWins) {
    const auto sized = unitGrid(4, 1, 5);
    plotpath(sized.get(), Vec2(1, 1), Vec2(1, 1), 1, 3);
    plotpath(sized.get(), Vec2(0, 4), Vec2(3, 0), 1, 0);
    plotnode(sized.get(), Vec2(1, 2), 2);
    plotpath(sized.get(), Vec2(0, 0), Vec2(3, 4), 1, 1);
    // Words are x and characters y. The line from (0, 0) to (3, 4) runs through (1, 2), where the
    // earlier 2 stays.
    EXPECT_EQ(marksOf(*sized), "1.... .12.. ..11. ....1");

    const LogCapture log;
    // The temporary pointer owns the grid until the statement ends, so the call must stay one
    // expression.
    plotdump(setprops(*unitGrid(1, 1, 2), 0, 2));
    EXPECT_EQ(log.lines.back(), "plotdump: 0, null count: 0, grid dump: 2 - ");
}

TEST(GridPlotting, WhatLiesOutsideIsReportedAndMarksNoOtherCell) {
    const auto sized = unitGrid(2, 2, 2);
    LogCapture log;
    // (0, 0, 2) and (1, -1, 0) both work out to offset 2, a real cell, so each axis has to be
    // checked by itself.
    for (const Vec3& outside : {Vec3(0, 0, 2), Vec3(1, -1, 0), Vec3(infinity, 0, 0), Vec3(0, notANumber, 0)}) {
        plotnode(sized.get(), outside, 2);
    }
    ASSERT_EQ(log.errors.size(), 4u);
    EXPECT_EQ(log.lines[0], "plotnode: node (0.0, 0.0, 2.0)[2][(0.0, 0.0, 2.0)] as 2");
    EXPECT_EQ(log.errors[0], "plotnode: node[2] as 2 (0,0,2) out of valid range! [1] 2x2x2 [0..8)");

    for (const float end : {notANumber, infinity, 1e12f}) plotpath(sized.get(), Vec3(1, 0, 0), Vec3(1, 0, end), 1, 3);
    plotpath(sized.get(), Vec3(0, 0, -2), Vec3(0, 0, 5), 1, 3);
    EXPECT_EQ(log.count("[2a]"), 1);
    // The tallies match the one start and the four ends that lie outside.
    EXPECT_EQ(log.count("[2b]"), 4);
    EXPECT_EQ(marksOf(*sized), "11.. ....");

    log.clear();
    registerobject(&clean(*sized), 0, &scene().createTemplate("Tile"));
    plotdone(plotnode(sized.get(), Vec3(), 2));
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_TRUE(scene().roots().empty());
}

TEST(GridPlotting, FillingPutsACopyOfTheTemplateInEachMarkedCell) {
    const auto sized = unitGrid(2, 1, 2);
    const LogCapture log;
    plotdone(sized.get());
    EXPECT_EQ(log.warnings.size(), 4u);

    SceneObject& root = scene().create("Root");
    root.setPosition({9, 9, 9});
    registerobjects(setroot(sized.get(), &root), SceneObjects{nullptr, scene().createTemplate("Tile")});
    settext(setprops(*sized, 0, 0, 1, 1), 1, 0, 0, "Tile");
    plotdone(sized.get());
    ASSERT_EQ(root.children().size(), 2u);
    // (1, 0, 0) comes first although (0, 0, 1) is stored before it: filling steps along the width
    // before the depth.
    EXPECT_EQ(root.children()[0]->name, "GUtilsScene.createinstance_1_0_0_");
    EXPECT_EQ(root.children()[1], getinstance(*sized, 0, 0, 1, nullptr));
    EXPECT_TRUE(isNear(root.children()[1]->position(), {0, 0, 1}));
    EXPECT_EQ(state().createinstancenonnullcount, 2);
    EXPECT_EQ(state().createinstancenullcount, 2);
}

}  // namespace
}  // namespace velzar::GUtilsScene
