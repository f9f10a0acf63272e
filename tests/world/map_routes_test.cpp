/*
 * Checks the route tables, which tell a node where to go next for a given target. The tests build
 * graphs by hand or with the generators, let the passes fill the tables, then follow the hops and
 * compare the cost of the walk with an independent search. A path costs its squared length, so
 * several short hops can beat one long one. After a link is added the passes must run again, as
 * they are what spreads it.
 */
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "map_rig.hpp"
#include "support/log_capture.hpp"

namespace velzar::GUtilsMap {
namespace {

using building::link;

/// a - b - c along x, one unit apart.
struct Chain {
    // The references lead into records(), so Chain().sector can still be used when the temporary
    // Chain itself is gone.
    Sector& sector = sectorAt({{0, 0}, {1, 0}, {2, 0}});
    Node& a = *sector.nodes[0];
    Node& b = *sector.nodes[1];
    Node& c = *sector.nodes[2];
    Path& ab = link(a, b);
    Path& bc = link(b, c);
};

Node* nextHop(const Node& current, const Node& target) {
    Node* next = nullptr;
    Path* path = nullptr;
    findNextNodeAndPath(current, target, next, path);
    return next;
}

double squaredLengthOf(const Path& path) {
    return squaredLength(path.begin->point() - path.end->point());
}

/// Dijkstra's search, which knows nothing of the route tables.
std::map<const Node*, double> cheapestCosts(const Node& start) {
    std::map<const Node*, double> costs;
    // The set serves as a priority queue, since pairs are ordered by cost first.
    std::set<std::pair<double, const Node*>> frontier{{0, &start}};
    while (!frontier.empty()) {
        const auto [cost, node] = frontier.extract(frontier.begin()).value();
        // The first entry taken out for a node is its cheapest. Later ones are dropped here, as is
        // the entry that a path makes for the node it is searched from.
        if (!costs.emplace(node, cost).second) continue;
        for (const Path* path : node->paths) {
            for (const Node* end : {path->begin, path->end}) frontier.emplace(cost + squaredLengthOf(*path), end);
        }
    }
    return costs;
}

void expectCheapestWalksFrom(const Node& start) {
    const auto costs = cheapestCosts(start);
    for (const auto& [target, cheapest] : costs) {
        double walked = 0;
        const Node* at = &start;
        // A walk without loops has fewer hops than there are reachable nodes, so a loop in the
        // tables fails the test and does not hang it.
        for (std::size_t hops = 0; at != target; ++hops) {
            Node* next = nullptr;
            Path* path = nullptr;
            ASSERT_TRUE(hops < costs.size() && findNextNodeAndPath(*at, *target, next, path))
                << start.toString() << " never reaches " << target->toString();
            walked += squaredLengthOf(*path);
            at = next;
        }
        ASSERT_NEAR(walked, cheapest, cheapest * 1e-5) << start.toString() << " to " << target->toString();
    }
}

TEST(Routes, NextHopsAreCheapestOnGeneratedMaps) {
    for (const int seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        seedRandom(seed);
        for (Sector* sector :
             {&generateNetMap(0, 0, 7, 6, 2, 0.4f, nullptr), &generateNetMap(0, 0, 5, 5, 1, 0, nullptr),
              generateBrokenNetMap(0, 0, 8, 8, 2.5f, 0.35f, 0.8f, nullptr),
              &generateChaosMap(0, 0, 40, 37.5f, 37.5f, 2.5f, 0, nullptr)}) {
            ASSERT_GT(sector->nodes.size(), 20u);
            calculateSectorDistances(*sector, false);
            EXPECT_EQ(calculateSectorDistances(*sector, false), 0);
            for (const Node* node : sector->nodes) expectCheapestWalksFrom(*node);
        }
    }
}

TEST(Routes, NextHopsAreCheapestAcrossJoinedSectors) {
    const std::array sectors{&generateNetMap(-10, 0, 5, 5, 4, 0.3f, nullptr),
                             &generateChaosMap(10, 0, 20, 20, 20, 3, 0, nullptr)};
    // The tables are filled before the join, so the new links have to spread through entries that
    // already exist.
    calculateSectorDistances(sectors, false);
    combineSectorsH(sectors[0], sectors[1], 12, 4, 5, nullptr);
    // The first sector has 25 nodes, so more than 30 proves that the join made a link.
    ASSERT_GT(cheapestCosts(*sectors[0]->nodes[0]).size(), 30u);
    for (int round = 0; calculateSectorDistances(sectors, false) > 0; ++round) ASSERT_LT(round, 20);
    for (const Sector* sector : sectors) {
        for (const Node* node : sector->nodes) expectCheapestWalksFrom(*node);
    }
}

TEST(Routes, APassCountsItsEntriesAndHeedsItsBounds) {
    // Direct links give 4 entries, and an incremental pass adds a to c and c to a, which makes 6.
    // Without bounds a second pass finds nothing and ends the work. An addedlimit of 3 is already
    // exceeded by the first 4, so no pass follows; a limit of 4 is not, so one pass runs.
    const struct {
        int limit, addedlimit, added, incrementalPasses, summaries;
    } cases[] = {{-1, -1, 6, 2, 1}, {1, -1, 6, 1, 1}, {-1, 3, 4, 0, 0}, {-1, 4, 6, 1, 0}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(testing::Message() << expected.limit << ", " << expected.addedlimit);
        const LogCapture log;
        EXPECT_EQ(calculateSectorDistances(Chain().sector, expected.limit, expected.addedlimit, true), expected.added);
        EXPECT_EQ(log.count("calculateIncrementalSectorDistances(sector: "), expected.incrementalPasses);
        EXPECT_EQ(log.count("calculateSectorDistances(sector: "), expected.summaries);
    }
}

// Their patterns are checked only when they are written.
TEST(Routes, TheLogLinesNameWhatWasLearned) {
    showMaps();
    const Chain chain;
    // The border is 0.5 long and costs 0.25, so the logged distance from a to its far node is 1 +
    // 1 + 0.25 = 2.25, and from b to the second sector 1.25.
    Path& border = link(chain.c, *sectorAt({{2.5f, 0}}).nodes[0]);
    for (Path* path : {&chain.ab, &chain.bc, &border}) path->visual = newPath(0, 0, 0, 0);
    state().ENABLE_LOG = true;
    const LogCapture log;
    calculateSectorDistances(chain.sector, true);
    for (const char* line : {
             "\t ...add sector dist Sector[uuid:1] -> Sector[uuid:2] dist=1 (sector=Sector[uuid:1])",
             "target.sector: (Sector[uuid:2]), target: Node[uuid:4, i:0]",
             "target: Node[uuid:4, i:0], path: Path[visual:Path], log: True) added = 2",
             "InitialSectorDistances sector.nodes for node: Node[uuid:1, i:0] for paths: [(Path[visual:Path])]",
             "\t ...add best node dist Node[uuid:1, i:0] -[Path[visual:Path]]-...-> Node[uuid:4, i:0] dist=2.25 (",
             "-[Path[visual:Path]]-> Sector[uuid:1] -...-> Sector[uuid:2] dist=1.25 (sector=Sector[uuid:1])",
         }) {
        EXPECT_EQ(log.count(line), 1) << line;
    }
}

TEST(Routes, ThePassOverSectorsResumesWhereItStopped) {
    const std::array<Sector*, 4> sectors{&Chain().sector, &Chain().sector, &Chain().sector, nullptr};
    // The first call stops after two chains of 6 entries and notes where to go on. The second does
    // the third chain, passes over the null and returns the index to 0.
    EXPECT_EQ(calculateSectorDistances(std::span(sectors).first(3), 1, -1, -1, false), 12);
    EXPECT_EQ(state().calculateSectorDistancesi, 2);
    EXPECT_EQ(calculateSectorDistances(sectors, false), 6);
    EXPECT_EQ(state().calculateSectorDistancesi, 0);
}

TEST(Routes, ANewDirectPathDoesNotDisplaceACheaperRoute) {
    const Chain chain;
    calculateSectorDistances(chain.sector, false);
    // The direct path costs 4, but the way over b costs 1 + 1 = 2.
    link(chain.a, chain.c);
    calculateSectorDistances(chain.sector, false);
    EXPECT_EQ(nextHop(chain.a, chain.c), &chain.b);
}

TEST(Routes, TheCheapestWayIntoASectorServesItsUnknownNodes) {
    const Chain chain;
    const Sector& abroad = sectorAt({{3, 0}, {0, 5}, {9, 9}});
    link(chain.c, *abroad.nodes[0]);
    link(chain.c, *abroad.nodes[1]);
    calculateSectorDistances(chain.sector, false);
    // The last node has no path at all and is known only through its sector. From c, entering at
    // nodes[0] costs 1 and entering at nodes[1] costs 4 + 25 = 29.
    EXPECT_EQ(nextHop(chain.a, *abroad.nodes[2]), &chain.b);
    EXPECT_EQ(nextHop(chain.c, *abroad.nodes[2]), abroad.nodes[0]);
    EXPECT_EQ(chain.ab.costBySector.find(&abroad)->distance, 3);
}

TEST(Routes, ANodeWithoutASectorIsReachedOnlyAsANode) {
    const Chain chain;
    Node linked(3, 0);
    link(chain.c, linked);
    calculateSectorDistances(chain.sector, false);
    EXPECT_TRUE(chain.c.bestPathBySector.empty());
    EXPECT_EQ(nextHop(chain.a, linked), &chain.b);
    EXPECT_EQ(nextHop(chain.a, Node()), nullptr);
}

TEST(Routes, APathWithAMissingEndFailsOnlyItsOwnPass) {
    const Chain broken;
    broken.bc.end = nullptr;
    EXPECT_THROW(calculateSectorDistances(broken.sector, false), std::invalid_argument);
    EXPECT_EQ(calculateInitialSectorDistances(Chain().sector, -1, false), 4);
}

TEST(NextHop, FallsBackOnTheMiddleTargetAndThenOnceOnACloserNode) {
    const Chain chain;
    calculateSectorDistances(chain.sector, false);
    const Node unreached(5, 0);
    NodeSet scanned;
    using Answer = std::tuple<bool, Node*, Node*, Path*>;
    Answer answer;
    const auto ask = [&](const Node* target, Node* middle) {
        // The answer is kept from one question to the next, so a value that the call fails to
        // clear would show up in the following comparison.
        auto& [found, standIn, next, path] = answer;
        found = findNextOrCloserNodeAndPath(chain.a, target, middle, standIn, next, path, scanned);
        return answer;
    };
    EXPECT_EQ(ask(&unreached, &chain.b), Answer(true, &chain.b, &chain.b, &chain.ab));
    EXPECT_EQ(ask(&chain.c, &chain.b), Answer(true, nullptr, &chain.b, &chain.ab));
    const LogCapture log;
    EXPECT_EQ(ask(nullptr, &chain.b), Answer());
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_TRUE(scanned.empty());

    // With no middle target, the known node nearest to the target stands in, here c. Both known
    // nodes then count as scanned, so the same question finds nothing until the set is cleared.
    EXPECT_EQ(ask(&unreached, nullptr), Answer(true, &chain.c, &chain.b, &chain.ab));
    EXPECT_EQ(scanned, (NodeSet{&chain.b, &chain.c}));
    EXPECT_EQ(ask(&unreached, nullptr), Answer());

    scanned.clear();
    EXPECT_EQ(findCloserNodeAndPath(chain.a, Node(1.5f, 4), scanned), &chain.b) << "a tie goes to the earlier entry";
}

}  // namespace
}  // namespace velzar::GUtilsMap
