/*
 * Checks lookup tables that map positions to cells, and grids that map cell indices to the plane
 * and back. A table divides the space between its lowest and highest corner; its cells are
 * numbered along rows, then along layers. Windows and bounds grow to take in what is added.
 */
#include <gtest/gtest.h>

#include "core/grid.hpp"
#include "core/sample_tables.hpp"
#include "support/near.hpp"

namespace velzar {
namespace {

using namespace GUtilsData;
using namespace GUtilsGrid;

TEST(SampleTable, CellsStandAtTheirLowCornerButOnlyTheFarEdgeReachesTheLast) {
    T2<int> table{.width = 4, .height = 2};
    table.setMinMax({2, 3}, {6, 5});
    // Past either end the column wraps while the row stays in range: 8 gives column 0 of the last
    // row, -1 column 3 of the first.
    const std::pair<int, Vec2> positions[] = {{0, {2, 3}}, {3, {5, 3}}, {5, {3, 4}}, {8, {2, 4}}, {-1, {5, 3}}};
    for (const auto& [cell, position] : positions) EXPECT_EQ(table.pos(cell), position) << cell;

    // Lookup scales by the number of cells less one: 3.9 / 4 * 3 = 2.9 gives column 2, and 1.9 / 2
    // gives row 0. So pos and index are not exact inverses.
    EXPECT_EQ(table.index({5.9f, 4.9f}), 2);
    EXPECT_EQ(table.index({6, 5}), 7);
    EXPECT_EQ(table.index({-99, 99}), 4);
}

TEST(SampleTable, LayersFollowRows) {
    T3<int> table{.width = 4, .height = 2, .depth = 4, .data = std::vector<int>(32)};
    EXPECT_EQ(table.pos(21), Vec3(0.25f, 0.5f, 0.5f));
    EXPECT_EQ(table.pos(80), Vec3(0, 0, 1));
    // Column 0.4 * 3, row 1 and layer 0.7 * 3 round down to 1, 1 and 2: 1 + 4 + 2 * 8 = 21.
    table.set({0.4f, 1, 0.7f}, 9);
    EXPECT_EQ(table.data[21], 9);
    EXPECT_EQ(table.get({0.5f, 1, 0.9f}), 9);
}

TEST(SampleTable, AnAxisWithoutCellsOrExtentHasOnlyCellZero) {
    EXPECT_EQ(pos3(5, 0, 0, 0, Vec3(7), Vec3(1)), Vec3(7));
    EXPECT_EQ(index3(Vec3(1), Vec3(0), Vec3(1), 0, 0, 0), 0);
    // The x axis has no extent and gives column 0; y lies on the far edge, row 1, which starts at
    // cell 4.
    EXPECT_EQ(index2({3, 1}, {0, 0}, {0, 1}, 4, 2), 4);
    EXPECT_EQ(index2({notANumber, 0}, {0, 0}, {1, 1}, 4, 2), 0);
    EXPECT_THROW(T2<int>().get({}), std::out_of_range);
    EXPECT_THROW(T3<int>().set({}, 1), std::out_of_range);
}

TEST(Grid, EachShapeMapsThereAndBack) {
    Transformer<int, int> grid;
    // The four factors from cell to plane, followed by those of the inverse.
    EXPECT_EQ(display(setAsTrapezoidal(grid)), "[1, 0, 0.5, 0.8660254]-[1, -0.5773503, 0, 1.154701]   ");
    EXPECT_EQ(display(setAsOrthogonal(grid), "> "), "> [1, 0, 0, 1]-[1, 0, 0, 1]   ");

    Vec2 point;
    ij2xy(setAsRomboidal(grid), 1, 0, point.x, point.y);
    EXPECT_EQ(point, Vec2(0.5f, -0.86602545f));
    EXPECT_TRUE(isNear(xy2bound(grid, point.x, point.y), Rect{1, 0, 0, 0}));
}

TEST(Grid, BoundsGrowOnlyAtTheEdgesThatThePointCrosses) {
    Rect bounds{0, 0, 1, 1};
    xy2bounds(Mapping(), 2, -1, bounds);
    // In x the far edge moves out to 2; in y the near edge moves to -1 and the far one stays at 1,
    // so both sizes become 2.
    EXPECT_EQ(bounds, (Rect{0, -1, 2, 2}));
}

TEST(Grid, AWindowGrowsFromCellZeroAndKeepsNoPayloads) {
    Window<int, float> window;
    addwindow(window, {2, 3, 4, 2});
    EXPECT_EQ(std::tuple(window.i, window.j, window.w, window.h), std::tuple(0, 0, 6, 5));
    addwindow(window, {-2.9f, -0.5f, 1, 7.4f});
    // Edges are cut towards zero, not sizes: -2.9 gives -2, and the lower end -0.5 + 7.4 = 6.9
    // gives 6.
    EXPECT_EQ(std::tuple(window.i, window.j, window.w, window.h), std::tuple(-2, 0, 8, 6));
    EXPECT_EQ(window.window.size(), 48u);

    EXPECT_EQ(setL(window, 1, 1, 5) + getL(window, 1, 1), 0);
    EXPECT_EQ(setH(window, 1, 1, 5.0f) + getH(window, 1, 1), 0);
}

}  // namespace
}  // namespace velzar
