// The generator of maps whose nodes are scattered at random.

#include <array>

#include <fmt/core.h>

#include "core/type_names.hpp"
#include "core/wraps.hpp"
#include "engine/log.hpp"
#include "engine/random.hpp"
#include "world/map/building.hpp"
#include "world/map/generators.hpp"
#include "world/map/helpers.hpp"
#include "world/map/routes.hpp"
#include "world/map/state.hpp"

namespace velzar::GUtilsMap {
namespace {

// When the tries run out the node is given up, so a crowded area ends up with fewer nodes than
// asked for.
constexpr int triesForEachNode = 20;
constexpr int directionCount = 12;
constexpr float clearance = 0.9f;  ///< How far a link keeps from the nodes that it passes.

/// A diamond and a square about a node, in units of `clearance`.
constexpr std::array<std::array<Vec2, 4>, 2> fences{{
    {{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}},
    {{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}},
}};

std::optional<Vec2> drawFreePoint(const Sector& sector, Vec2 centre, Vec2 size, float mindist) {
    for (int tries = 0; tries < triesForEachNode; ++tries) {
        // Two statements fix the order of the draws. As arguments of one call they could be
        // evaluated in either order, and the same random sequence could give another map.
        const float drawX = randomValue();
        const float drawY = randomValue();
        // Shifts the draw to lie around the centre: with a centre of 10, a size of 4 and a draw of
        // 0.75, the coordinate is 10 + 0.25 * 4 = 11.
        const Vec2 point = centre + (Vec2(drawX, drawY) - 0.5f) * size;
        const auto isTooNear = [&](const Node* node) {
            // Both sides are squared to spare a root. A node at exactly `mindist` is not too near.
            return dist2(point.x - node->x, point.y - node->y) < mindist * mindist;
        };
        if (std::ranges::none_of(sector.nodes, isTooNear)) return point;
    }
    return std::nullopt;
}

void addNode(Sector& sector, int number, Vec2 point, GUtilsScene::Grid* grid) {
    Node& node = records().nodes.emplace_back(number, point);
    node.sector = &sector;
    sector.nodes.push_back(&node);
    building::show(node, grid);
    if (state().ENABLE_LOG && state().ENABLE_VERBOSE_LOG) {
        Log::info(fmt::format("generateChaosMap: add node {} with visual {} with node.sector {}", node.toString(),
                              GUtils::textOf(node.visual), sector.toString()));
    }
}

/// Links the nodes of a sector, one after the other. Nodes go by their places in its list.
class Linker {
public:
    Linker(const Sector& sector, GUtilsScene::Grid* grid) : nodes_(sector.nodes), grid_(grid) {}

    void linkFrom(int place) {
        // All candidates are chosen before the first link is made, so the links of one round are
        // tested against those of earlier rounds, not against each other. A direction without a
        // candidate has a null node.
        for (const Candidate& nearest : nearestByDirection(place)) {
            if (!nearest.node) continue;
            Path& path = building::link(*nodes_[place], *nearest.node);
            add(links_, nearest.key, &path);
            building::show(path, grid_);
        }
    }

private:
    struct Candidate {
        Node* node = nullptr;
        float squaredDistance = largestFloat;
        std::string key;
    };

    std::array<Candidate, directionCount> nearestByDirection(int place) const {
        std::array<Candidate, directionCount> nearest;
        for (int other = 0; other < std::ssize(nodes_); ++other) {
            // A pair is always looked at from its later node, whichever of the two is being linked.
            const auto [earlier, later] = std::minmax(place, other);
            const Node& from = *nodes_[later];
            const Node& to = *nodes_[earlier];
            // Places 3 and 7 give "7/3" from either side, so a link made in the turn of 3 is
            // recognised in the turn of 7.
            std::string key = fmt::format("{}/{}", later, earlier);
            // The crossing tests come last because they are costly and counted; the node itself
            // and linked pairs never reach them.
            if (other == place || links_.contains(key) || isBlocked(from, to)) continue;

            const int direction = floorToInt(directionCount * angle2(to.x - from.x, to.y - from.y));
            // Wrapping keeps a direction of 12 or a negative one inside the array.
            Candidate& best = nearest[GUtils::wrapi(direction, directionCount)];
            const float squaredDistance = calculateSectorDistance(from, to);
            // Stores `nodes_[other]` and not `to`, which is the node being linked whenever `other`
            // is the later place. On equal distances the one found first stays.
            if (squaredDistance < best.squaredDistance) best = {nodes_[other], squaredDistance, std::move(key)};
        }
        return nearest;
    }

    /// Makes every test even after a hit: the statistics count them all.
    bool isBlocked(const Node& from, const Node& to) const {
        bool blocked = false;
        const auto test = [&](Vec2 a, Vec2 b) {
            blocked |= intersectsline(from.x, from.y, to.x, to.y, a.x, a.y, b.x, b.y);
        };
        for (const auto& [key, link] : links_) test(link->begin->point(), link->end->point());
        for (const Node* third : nodes_) {
            if (third == &from || third == &to) continue;
            for (const auto& corners : fences) {
                for (std::size_t side = 0; side < corners.size(); ++side) {
                    // The remainder closes the fence by joining corner 3 to corner 0. Each third
                    // node costs 8 tests, so a pair among 50 nodes takes 48 * 8 = 384 besides
                    // those against links.
                    test(third->point() + corners[side] * clearance,
                         third->point() + corners[(side + 1) % corners.size()] * clearance);
                }
            }
        }
        return blocked;
    }

    const std::vector<Node*>& nodes_;
    GUtilsScene::Grid* grid_;
    OrderedMap<std::string, Path*> links_;
};

}  // namespace

Sector& generateChaosMap(float offsetx, float offsety, int ammount, float width, float height, float mindist,
                         float /*noise*/, GUtilsScene::Grid* grid) {
    state().intersectslinecount = 0;
    state().intersectslinefullcount = 0;
    Sector& sector = records().sectors.emplace_back();
    const Vec2 centre(offsetx, offsety);
    const Vec2 size(width, height);
    building::coverRectangle(grid, centre, size);

    for (int attempt = 0; attempt < ammount; ++attempt) {
        // The attempt becomes the node's number, so failures leave gaps: if attempt 1 of 0 to 2
        // fails, numbers 0 and 2 stand at places 0 and 1. That is why the linker goes by places.
        if (const auto point = drawFreePoint(sector, centre, size, mindist)) addNode(sector, attempt, *point, grid);
    }
    Linker linker(sector, grid);
    // Linking waits until all nodes are placed, since a link must keep clear of every other node.
    // A sector without nodes is returned as it is.
    for (int place = 0; place < std::ssize(sector.nodes); ++place) linker.linkFrom(place);

    if (state().ENABLE_LOG) {
        Log::info(fmt::format("Checklinecount:{} // whose strong checks are: {}", state().intersectslinecount,
                              state().intersectslinefullcount));
    }
    return sector;
}

}  // namespace velzar::GUtilsMap
