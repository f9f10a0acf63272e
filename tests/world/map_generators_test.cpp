/*
 * Runs the map generators on dictated random draws, so that node places, link order and the number
 * of draws can be compared exactly. Links are read back from records(), the store that the
 * generators fill, so a test that compares links after several runs has to empty it in between.
 * The later tests join sectors and plot them into a grid, then look up the marks that nodes and
 * paths left in its cells.
 */
#include <gtest/gtest.h>

#include "map_rig.hpp"
#include "support/log_capture.hpp"
#include "support/near.hpp"
#include "world/scene_grid.hpp"

namespace velzar::GUtilsMap {
namespace {

/// "begin>end" by the nodes' numbers, in the order in which the paths were made.
std::string links() {
    std::string text;
    for (const Path& path : records().paths) {
        text += (text.empty() ? "" : " ") + std::to_string(path.begin->i) + ">" + std::to_string(path.end->i);
    }
    return text;
}

int markAt(const GUtilsScene::Grid& grid, Vec2 point) {
    return GUtilsScene::findCell(grid, GUtilsScene::indexFromPosition(grid, onGround(point)))->props;
}

void expectMarked(const GUtilsScene::Grid& grid, const Sector& sector) {
    ASSERT_FALSE(sector.nodes.empty());
    for (const Node* node : sector.nodes) {
        ASSERT_EQ(markAt(grid, node->point()), nodeProps) << node->toString();
        for (const Path* path : node->paths) {
            // Only samples are sure to be marked: the line can clip the corner of a cell between two.
            const Vec2 span = path->end->point() - path->begin->point();
            const float steps =
                std::ceil(6 * std::max(grid.scale.x, grid.scale.z) * length(span / Vec2(grid.scale.x, grid.scale.z)));
            // With 7 steps this takes sample 3, at 3/7 of the way, because the true middle falls
            // between samples 3 and 4.
            const Vec2 midway = path->begin->point() + span * std::floor(steps / 2) / steps;
            ASSERT_GE(markAt(grid, midway), pathProps) << path->toString();
        }
    }
}

TEST(NetMap, LinksEachPointBackToItsNeighbours) {
    showMaps();
    // Only node 0 gets draws other than 0.5. With a separation of 2 and a noise of 0.25, the draw
    // 1 moves it from -2 to -1.5 and 0.25 moves it from -2 to -2.25.
    const auto draws = dictateDraws({1, 0.25f});
    const Sector& net = generateNetMap(0, 0, 2, 2, 2, 0.25f, nullptr);
    EXPECT_EQ(*draws, 8);
    const Vec2 points[] = {{-1.5f, -2.25f}, {-2, 0}, {0, -2}, {0, 0}};
    for (int i = 0; i < 4; ++i) {
        const Node& node = *net.nodes.at(i);
        EXPECT_TRUE(isNear(node.visual->object().position(), onGround(points[i])));
        EXPECT_EQ(node.visual->text->text, std::to_string(i));
        EXPECT_EQ(node.sector, &net);
    }
    EXPECT_EQ(links(), "1>0 2>0 3>1 3>2");
    EXPECT_EQ(records().paths.back().visual->object().name, "2-3");
}

TEST(NetMap, ImpossibleSizesAreRefusedBeforeAnythingChanges) {
    const auto draws = dictateDraws({});
    const auto grid = GUtilsScene::grid();
    // Two negative sizes have a positive product, and 65536 times 65536 is 2^32, too much for a
    // 32-bit int, so a check of the plain product would miss both.
    for (const auto& [width, height] : {std::pair(-1, 2), {2, -1}, {-2, -2}, {65536, 65536}}) {
        EXPECT_THROW(generateNetMap(0, 0, width, height, 1, 0, grid.get()), std::invalid_argument);
        EXPECT_THROW(generateBrokenNetMap(0, 0, width, height, 1, 0.5f, 0, grid.get()), std::invalid_argument);
    }
    EXPECT_EQ(*draws, 0);
    EXPECT_TRUE(grid->cells.empty());
}

TEST(BrokenNetMap, KeepsTheFirstOfTheLargestParts) {
    // Twelve draws place six nodes, and five decide the links between neighbours, where only a
    // draw above 0.6 makes one. The parts are then {0,1}, {2,3,4} and {5}.
    std::vector<float> values(12, 0.5f);
    values.insert(values.end(), {0.9f, 0.6f, 0.9f, 0.9f, 0.1f});
    dictateDraws(values);
    const Sector* row = generateBrokenNetMap(3, 0, 6, 1, 1, 0.6f, 0, nullptr);
    EXPECT_EQ(row->nodes.front()->x, 2);
    // Each link hands the next two numbers to its ends: 0 and 1 in the small part, then 2 and 3,
    // then 4 and 5. The node shared by the last two links keeps the later number, 4.
    EXPECT_EQ(links(), "2>4 4>5") << "numbered by link ends, and the smaller part is freed";
    EXPECT_EQ(state().nodeUUID, 6);

    values.resize(8);
    values.insert(values.end(), {0.9f, 0.1f, 0.9f});
    dictateDraws(values);
    EXPECT_EQ(generateBrokenNetMap(2, 0, 4, 1, 1, 0.6f, 0, nullptr)->nodes.front()->x, 0);
    EXPECT_EQ(generateBrokenNetMap(0, 0, 3, 3, 1, 0.6f, 0, nullptr), nullptr);
}

TEST(BrokenNetMap, ADiagonalTakesItsPointsFromTheVisitedRowAndColumn) {
    const struct {
        float choice;
        Vec2 begin, end;
    } cases[] = {{0.5f, {-1.2f, -0.9f}, {0.2f, 0.3f}}, {0.4f, {-1.2f, 0.3f}, {0.2f, -0.9f}}};
    for (const auto& [choice, begin, end] : cases) {
        // Eight draws place the nodes, four zeros leave out the straight links, and the last three
        // settle the diagonal, the middle one choosing its direction. Node 3 lies at (0.2, 0.3),
        // its neighbour in x at x -1.2 and its neighbour in y at y -0.9, and both ends are
        // combined from these coordinates.
        const auto draws = dictateDraws({0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0, 0, 0, 0, 1, choice, 1});
        const Path& diagonal = *generateBrokenNetMap(0, 0, 2, 2, 1, 0.5f, 1, nullptr)->nodes[0]->paths[0];
        EXPECT_EQ(*draws, 15);
        EXPECT_TRUE(isNear(diagonal.begin->point(), begin));
        EXPECT_TRUE(isNear(diagonal.end->point(), end));
    }
}

TEST(BrokenNetMap, ALongNetStaysInOnePiece) {
    EXPECT_EQ(generateBrokenNetMap(0, 0, 1500, 1, 1, -1, 0, nullptr)->nodes.size(), 1500u);
}

TEST(BrokenNetMap, TheScanGoesDepthFirstAsFarAsItMay) {
    const Sector& net = generateNetMap(0, 0, 2, 2, 1, 0, nullptr);
    // The depth counts nodes, the start included: 2 reaches just the neighbours 1 and 2, while 3
    // goes on from 1 to 3 before it comes back for 2.
    for (const auto& [maxDepth, expected] : {std::pair(0, ""), {2, "012"}, {3, "0132"}}) {
        std::vector<Node*> list;
        std::unordered_set<int> already;
        generateBrokenNetMapScan(list, already, *net.nodes[0], maxDepth);
        std::string order;
        for (const Node* node : list) order += std::to_string(node->i);
        EXPECT_EQ(order, expected);
    }
}

TEST(ScatterMap, GivesUpOnANodeAfterTwentyTries) {
    // The first pair puts node 0 at (1, 2), and the next 40 draws are node 1's tries on that same
    // point. For node 2, 0.74 lands 3.84 away, under the minimum of 4, and 0.75 lands exactly 4
    // away, which is enough.
    std::vector<float> values(42, 0.5f);
    values.insert(values.end(), {0.74f, 0.5f, 0.75f, 0.5f});
    const auto draws = dictateDraws(values);
    const Sector& sector = generateChaosMap(1, 2, 3, 16, 16, 4, 0, nullptr);
    EXPECT_EQ(*draws, 46);
    EXPECT_EQ(sector.nodes.back()->point(), Vec2(5, 2));
    EXPECT_EQ(links(), "0>2");
}

TEST(ScatterMap, LinksTheNearestInEachDirectionThatIsNotBlocked) {
    const struct {
        const char* name;
        std::vector<Vec2> points;
        const char* links;
        int tests;
    } cases[] = {
        {"past a third node", {{0, 0}, {10, 1}, {5, 0}}, "0>2", 43},
        {"behind a nearer node of that direction", {{0, 0}, {20, 8}, {10, 1}}, "0>2", 43},
        {"across an earlier link", {{0, 0}, {20, 21}, {20, 1}, {1, 20}}, "0>2 0>1 0>3 1>3", 146},
        {"round a hub",
         {{3, 4}, {-20, 9}, {14, -17}, {25, 12}, {-6, -22}, {-9, 27}, {-27, -8}, {12, 21}},
         "0>3 0>7 0>5 0>1 0>6 0>4 0>2 1>6 2>3 3>7",
         2563},
    };
    for (const auto& expected : cases) {
        // links() reads all recorded paths, so those of the former case must go. The counter needs
        // no reset here: two cases in a row expect 43, so generating starts it anew.
        records() = {};
        std::vector<float> values;
        for (const Vec2& point : expected.points)
            values.insert(values.end(), {point.x / 64 + 0.5f, point.y / 64 + 0.5f});
        dictateDraws(values);
        generateChaosMap(0, 0, static_cast<int>(expected.points.size()), 64, 64, 0, 0, nullptr);
        EXPECT_EQ(links(), expected.links) << expected.name;
        EXPECT_EQ(state().intersectslinecount, expected.tests) << expected.name;
    }
}

TEST(Joins, PairTheFacingBorders) {
    // Depth 1 admits the facing borders, and depth 2 the nodes one unit behind them too. Limits
    // are strict: the nodes of 1>1 are 5 apart, and 4 apart along the border, so a limit of 5 or 4
    // drops that link. With depth 2, node 0 takes node 2 straight opposite at distance 4, not node
    // 0 at about 3.16.
    const struct {
        float maxdist, along, depth;
        const char* links;
    } cases[] = {{9, 9, 1, "0>0 1>1"}, {9, 9, 2, "0>2 1>1 2>1"}, {5, 9, 1, "0>0"}, {9, 4, 1, "0>0"}, {9, 9, 0, ""}};
    for (const bool vertical : {true, false}) {
        const auto at = [&](float along, float across) { return vertical ? Vec2(along, across) : Vec2(across, along); };
        for (const auto& [maxdist, along, depth, expected] : cases) {
            records() = {};
            Sector& first = sectorAt({at(0, 0), at(5, 0), at(3, -1)});
            Sector& second = sectorAt({at(-1, 3), at(1, 3), at(0, 4)});
            if (vertical) {
                combineSectorsV(&first, &second, maxdist, along, depth, nullptr);
            } else {
                // The two bounds trade places, because the border runs along x in one join and
                // along y in the other.
                combineSectorsH(&first, &second, maxdist, depth, along, nullptr);
            }
            EXPECT_EQ(links(), expected) << maxdist << ", " << along << ", " << depth << ", " << vertical;
        }
    }
}

TEST(Joins, ADemonstrationReplacesTheFormerMapAndMarksBothSectors) {
    const PlainProvider& provider = showMaps();
    for (const auto generate : {generatecombinedv, generatecombinedh}) {
        const Handle<SceneObject> former = newInstance();
        const auto grid = GUtilsScene::grid();
        for (const Sector* sector : generate(0.3f, grid.get())) expectMarked(*grid, *sector);
        scene().finishDestruction();
        EXPECT_FALSE(former);
    }
    EXPECT_EQ(provider.resets, 2);

    dictateDraws({}, 0);
    EXPECT_EQ(generatecombinedh(0, nullptr), (std::array<Sector*, 2>{}));
}

TEST(PlotMap, MeasuresAndMarksEverySector) {
    showMaps();
    const std::array<Sector*, 3> sectors{&generateNetMap(-20, 0, 2, 2, 5, 0, nullptr), nullptr,
                                         &generateNetMap(20, 10, 2, 2, 5, 0, nullptr)};
    // A null node and a null sector must both be skipped without an error. The node is taken out
    // again before expectMarked, which follows every pointer.
    sectors[0]->nodes.push_back(nullptr);
    const LogCapture log;
    const SharedGrid grid = plot(sectors, nullptr, 1, 2);
    sectors[0]->nodes.pop_back();
    // The outermost nodes lie at (-25, -5) and (20, 10), and a margin of 2 is added on both sides.
    EXPECT_EQ(grid->boundsmin, Vec3(-27, 0, -7));
    EXPECT_EQ(grid->boundsmax, Vec3(22, 0, 12));
    EXPECT_TRUE(log.errors.empty());
    expectMarked(*grid, *sectors[0]);
    expectMarked(*grid, *sectors[2]);
    EXPECT_EQ(markAt(*grid, {0, 0}), 0);

    destroyVisualFromNodes(sectors[2]->nodes);
    plot(sectors[2], grid, 1, 2);
    EXPECT_TRUE(std::ranges::all_of(grid->cells, [](const auto& cell) { return cell->props == 0; }));
}

TEST(PlotMap, BoundsThatWereNeverGatheredCountAsZero) {
    showMaps();
    const SharedGrid empty = plot(&sectorAt({}), nullptr, 1, 1);
    EXPECT_EQ(empty->cells.size(), 1u);
    EXPECT_EQ(GUtilsScene::toPosition(*empty, 0, 0, 0), Vec3());

    Sector& net = generateNetMap(0, 0, 2, 2, 5, 0, nullptr);
    const SharedGrid own = plot(&net, preplot(&net, GUtilsScene::grid(), 1, 2), 1, 2);
    EXPECT_EQ(GUtilsScene::toPosition(*own, 0, 0, 0), Vec3(-7, 0, -7));
    expectMarked(*own, net);
}

}  // namespace
}  // namespace velzar::GUtilsMap
