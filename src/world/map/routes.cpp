/*
 * Works out, for each path of a node, what it costs to reach a destination by it, and for each
 * node which path is the cheapest start. The initial pass enters direct neighbours; incremental
 * passes then extend what the paths at the far end know, until nothing improves. Both run through
 * `Pass::visit` and write through `offerRoute`, which keeps costs and best paths in step. The form
 * for several sectors keeps its position in the shared map state, so one sweep can be spread over
 * several calls.
 */
#include "world/map/routes.hpp"

#include <stdexcept>

#include <fmt/core.h>

#include "core/dump.hpp"
#include "engine/log.hpp"
#include "world/map/helpers.hpp"
#include "world/map/state.hpp"

namespace velzar::GUtilsMap {
namespace {

constexpr int unbounded = -1;

// The pattern is checked only when the line is logged, so its placeholders must be matched to the
// values by hand: one too many throws.
template <class... Values>
void logLine(fmt::string_view pattern, const Values&... values) {
    Log::info(fmt::format(fmt::runtime(pattern), GUtils::textOf(values)...));
}

// The bound itself is still allowed: with a bound of 5, a count of 5 passes and 6 exceeds it.
bool exceeds(int count, int bound) {
    return bound > 0 && count > bound;
}

// Routes to nodes and routes into sectors follow the same rules, each in their own tables.

auto& costs(Path& path, const Node& /*destination*/) {
    // The destination serves only to pick the overload, which lets one template fill either kind
    // of table.
    return path.costByNode;
}
auto& costs(Path& path, const Sector& /*destination*/) {
    return path.costBySector;
}
auto& bestPaths(Node& node, const Node& /*destination*/) {
    return node.bestPathByNode;
}
auto& bestPaths(Node& node, const Sector& /*destination*/) {
    return node.bestPathBySector;
}

template <class Destination>
bool beats(float cost, Path& path, const Destination& destination) {
    const Cost* known = costs(path, destination).find(&destination);
    // An unknown destination counts as beaten. The comparison is strict, so an equal route is no
    // gain; otherwise the passes could rewrite equal costs and not come to rest.
    return !known || cost < known->distance;
}

enum class Gain { nothing, cost, costAndBestPath };

/// Takes note of a route that leaves `source` by `path`.
template <class Destination>
Gain offerRoute(Node& source, Path& path, Destination& destination, float cost) {
    if (!beats(cost, path, destination)) return Gain::nothing;
    costs(path, destination).put(destination, {cost});

    Path* const* best = bestPaths(source, destination).find(&destination);
    // The best path changes only for a strictly cheaper one. If the best costs 9 and this path
    // improves from 14 to 12, just the cost is noted; at 8 this path takes over. If it is the best
    // already, its lower cost needs no comparison.
    if (best && *best != &path && !beats(cost, **best, destination)) return Gain::cost;
    bestPaths(source, destination).put(destination, &path);
    return Gain::costAndBestPath;
}

/// One path of one node, learning from the paths at its far end.
struct Extension {
    const Sector& sector;
    Node& source;
    Node& target;
    Path& path;
    bool log;
    // Computed from `source` and `target`, so it must stay declared after them. The initializer
    // list leaves it out.
    float pathCost = calculateSectorDistance(source, target);

    int learnNodesFrom(const Path& onward) const {
        int added = 0;
        for (const auto& [destination, rest] : onward.costByNode) {
            // With 9 for this path and 16 known from the far end onward, the offer is 25. Offers
            // write to the tables of `path` while those of `onward` are being read, so the two
            // must be different paths.
            const float cost = pathCost + rest.distance;
            const Gain gain = offerRoute(source, path, *destination, cost);
            if (gain == Gain::nothing) continue;
            ++added;
            if (!log) continue;
            logLine("\t ...add node dist {} -[{}]-> {} -...-> {} dist={} (sector={})", source, path, target,
                    destination, cost, sector);
            if (gain != Gain::costAndBestPath) continue;
            logLine("\t ...add best node dist {} -[{}]-...-> {} dist={} (sector={})", source, path, destination, cost,
                    sector);
        }
        return added;
    }

    int learnSectorsFrom(const Path& onward) const {
        int added = 0;
        for (const auto& [destination, rest] : onward.costBySector) {
            const float cost = pathCost + rest.distance;
            // A node needs no route into its own sector. That test stands first so that
            // `offerRoute`, which writes, is not even called.
            if (destination == source.sector || offerRoute(source, path, *destination, cost) == Gain::nothing) continue;
            ++added;
            if (!log) continue;
            logLine("\t ...add sector dist {} -[{}]-> {} -...-> {} dist={} (sector={})", source.sector, path,
                    target.sector, destination, cost, sector);
        }
        return added;
    }
};

/// The initial and the incremental pass differ in what they do for one path.
struct Pass {
    std::string_view name;
    int (*step)(const Sector&, Node&, Node&, Path&, bool);

    int visit(const Sector& sector, Node& node, bool log) const {
        if (log) logLine("{} sector.nodes for node: {} for paths: {}", name, node, GUtils::dump(node.paths));
        int added = 0;
        for (Path* path : node.paths) {
            // Checked before `farEnd` is dereferenced. Costs from the paths visited earlier stay
            // in the tables when this throws.
            if (!path->begin || !path->end) throw std::invalid_argument(path->toString() + " has a missing end");
            added += step(sector, node, *path->farEnd(node), *path, log);
        }
        return added;
    }
};

constexpr Pass initialPass{"calculateInitialSectorDistances", calculateInitialSectorDistancesFromTo};
constexpr Pass incrementalPass{"calculateIncrementalSectorDistances", calculateIncrementalSectorDistancesFromTo};

/// A failed pass must not make the next one, perhaps on another sector, skip nodes.
struct RewindOnExit {
    int& cursor;
    ~RewindOnExit() { cursor = 0; }
};

int incrementalPassesAllowed(const Sector& sector, int limit) {
    // A sector of 10 nodes connected to one of 6 allows 16 passes, or 5 with a limit of 5. The
    // connected sectors must not be null.
    int total = GUtils::len(sector.nodes);
    for (const Sector* connected : sector.connectedSectors) total += GUtils::len(connected->nodes);
    return exceeds(total, limit) ? limit : total;
}

}  // namespace

float calculateSectorDistance(const Node& source, const Node& target) {
    // No root is taken: from (0, 0) to (3, 4) costs 25. Two hops of half that length cost 6.25
    // each, so 12.5 together.
    return dist2(target.x - source.x, target.y - source.y);
}

int calculateInitialSectorDistancesFromTo(const Sector& sector, Node& source, Node& target, Path& path, bool log) {
    const float cost = calculateSectorDistance(source, target);
    int added = 0;
    if (offerRoute(source, path, target, cost) != Gain::nothing) {
        ++added;
        if (log) logLine("\t ...add node dist {} -[{}]-> {} dist=1 (sector={})", source, path, target, sector);
    }
    if (source.sector != target.sector) {
        if (state().ENABLE_LOG) {
            logLine("calculateInitialSectorDistancesFromTo: target.sector: {}, target: {}", GUtils::dump(target.sector),
                    target);
        }
        // Crossing a border enters a second route at the same cost, so one call adds up to 2. A
        // target without a sector gets only the node route.
        if (target.sector && offerRoute(source, path, *target.sector, cost) != Gain::nothing) {
            ++added;
            if (log) logLine("\t ...add sector dist {} -> {} dist=1 (sector={})", source.sector, target.sector, sector);
        }
    }
    if (state().ENABLE_LOG) {
        logLine(
            "calculateInitialSectorDistancesFromTo(sector: {}, source: {}, target: {}, path: {}, log: {}) added = {}",
            sector, source, target, path, log, added);
    }
    return added;
}

int calculateInitialSectorDistances(Sector& sector, int limit, bool log) {
    int& cursor = state().calculateInitialSectorDistancesi;
    const RewindOnExit rewind{cursor};
    int added = 0;
    for (int i = std::max(cursor, 0); i < std::ssize(sector.nodes); ++i) {
        cursor = i + 1;
        added += initialPass.visit(sector, *sector.nodes[i], log);
    }
    if (log) {
        logLine("calculateInitialSectorDistances(sector: {}, limit: {}, log: {}) count = {}, added = {}", sector, limit,
                log, sector.nodes.size(), added);
    }
    return added;
}

int calculateIncrementalSectorDistancesFromTo(const Sector& sector, Node& source, Node& target, Path& path, bool log) {
    const Extension extension{sector, source, target, path, log};
    int added = 0;
    for (const Path* onward : target.paths) {
        // Going on by the same path would lead straight back, and would read the very tables that
        // are being written.
        if (onward == &path) continue;
        added += extension.learnNodesFrom(*onward);
        added += extension.learnSectorsFrom(*onward);
    }
    return added;
}

int calculateIncrementalSectorDistances(Sector& sector, bool log) {
    int added = 0;
    // Updates happen in place, so nodes later in the list already see what earlier ones gained in
    // this pass, and a route can grow by several paths at once.
    for (Node* node : sector.nodes) added += incrementalPass.visit(sector, *node, log);
    if (log) logLine("calculateIncrementalSectorDistances(sector: {}, log: {}) added = {}", sector, log, added);
    return added;
}

int calculateSectorDistances(Sector& sector, int limit, int addedlimit, bool log) {
    int added = calculateInitialSectorDistances(sector, limit, log);
    for (int left = incrementalPassesAllowed(sector, limit); left > 0; --left) {
        // Tested between passes, so the total can overshoot by what a whole pass adds. If the
        // initial pass alone exceeds the limit, no incremental one runs.
        if (exceeds(added, addedlimit)) return added;
        const int gained = calculateIncrementalSectorDistances(sector, log);
        // Without a write the next pass would read the same tables and gain nothing either.
        if (gained == 0) break;
        added += gained;
    }
    if (log) {
        logLine("calculateSectorDistances(sector: {}, limit: {}, addedlimit: {}, log: {}) added = {}", sector, limit,
                addedlimit, log, added);
    }
    return added;
}

int calculateSectorDistances(Sector& sector, bool log) {
    return calculateSectorDistances(sector, unbounded, unbounded, log);
}

int calculateSectorDistances(std::span<Sector* const> sectors, int sectorlimit, int limit, int addedlimit,
                             bool /*log*/) {
    int& cursor = state().calculateSectorDistancesi;
    int added = 0;
    int done = 0;
    for (int i = std::max(cursor, 0); i < std::ssize(sectors); ++i) {
        // Moved on before the work starts, so after an exception the next call continues with the
        // following sector.
        cursor = i + 1;
        if (sectors[i]) added += calculateSectorDistances(*sectors[i], limit, addedlimit, state().ENABLE_LOG);
        // Missing sectors count as done too. With a `sectorlimit` of 2 the stop comes after the
        // third. If that was the last of the array, the next call finds nothing left, rewinds the
        // cursor and returns 0.
        if (exceeds(++done, sectorlimit) || exceeds(added, addedlimit)) return added;
    }
    cursor = 0;
    return added;
}

int calculateSectorDistances(std::span<Sector* const> sectors, bool /*log*/) {
    return calculateSectorDistances(sectors, unbounded, unbounded, unbounded, false);
}

void resetTargets() {
    if (state().provider) state().provider->reset();
    // The tables are left alone, so a fresh sweep over settled sectors writes nothing.
    state().calculateInitialSectorDistancesi = 0;
    state().calculateSectorDistancesi = 0;
}

}  // namespace velzar::GUtilsMap
