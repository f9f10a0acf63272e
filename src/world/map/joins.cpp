/*
 * Links two neighbouring sectors by collecting the nodes on their facing borders, pairing them by
 * their offset along the border, and showing a path for each pair that is close enough. One
 * routine serves both directions, with the axes passed in as member pointers. The demonstrations
 * build two maps, restore the first one's marks and then join them, in that order.
 */
#include "world/map/joins.hpp"

#include "world/map/building.hpp"
#include "world/map/generators.hpp"
#include "world/map/routes.hpp"
#include "world/map/visuals.hpp"

namespace velzar::GUtilsMap {
namespace {

/// One of the two axes of a join, and the tolerance that holds along it.
struct Axis {
    float Node::*coordinate;
    float tolerance;
};

enum class Side { low = -1, high = 1 };

std::vector<Node*> borderOf(const Sector& sector, Axis across, Side side) {
    // The sign makes the outer edge the maximum on either side. For the low side, y values 1, 2
    // and 6 become -1, -2 and -6, so the edge is -1 and a tolerance of 3 keeps the nodes at 1 and
    // 2.
    const auto outward = [&](const Node* node) { return static_cast<float>(side) * node->*across.coordinate; };
    float edge = lowestFloat;
    for (const Node* node : sector.nodes) edge = std::max(edge, outward(node));

    std::vector<Node*> border;
    for (Node* node : sector.nodes) {
        if (std::abs(outward(node) - edge) < across.tolerance) border.push_back(node);
    }
    return border;
}

Node* partnerOf(const Node& node, const std::vector<Node*>& border, Axis along) {
    Node* partner = nullptr;
    // Starting at the tolerance rules out offsets that reach it. Of equal offsets the first in the
    // border wins.
    float smallestOffset = along.tolerance;
    for (Node* other : border) {
        const float offset = std::abs(node.*along.coordinate - other->*along.coordinate);
        if (offset < smallestOffset) {
            partner = other;
            smallestOffset = offset;
        }
    }
    return partner;
}

void join(const Sector* first, const Sector* second, float maxdist, Axis across, Axis along, GUtilsScene::Grid* grid) {
    if (!first || !second) return;
    const std::vector<Node*> facing = borderOf(*second, across, Side::low);
    for (Node* node : borderOf(*first, across, Side::high)) {
        Node* partner = partnerOf(*node, facing, along);
        // The distance is compared with the square of `maxdist`, 30.25 for 5.5. A node whose
        // partner is too far gets no second choice, while one partner may serve several nodes.
        if (partner && calculateSectorDistance(*node, *partner) < maxdist * maxdist) {
            building::show(building::link(*node, *partner), grid);
        }
    }
}

void beginDemonstration(GUtilsScene::Grid* grid, Vec2 size) {
    resetTargets();
    clean();
    building::coverRectangle(grid, {}, size);
}

/// A generator sizes the grid anew, which erases the marks of the map before it.
void markAgain(const Sector* sector, GUtilsScene::Grid* grid) {
    if (!sector) return;
    for (const Node* node : sector->nodes) {
        building::mark(*node, grid);
        for (const Path* path : node->paths) {
            // Both ends list a path, so only its beginning marks it, or it would be marked twice.
            if (path->begin == node) building::mark(*path, grid);
        }
    }
}

}  // namespace

void combineSectorsV(Sector* sector1, Sector* sector2, float maxdist, float xtol, float ytol, GUtilsScene::Grid* grid) {
    join(sector1, sector2, maxdist, {&Node::y, ytol}, {&Node::x, xtol}, grid);
}

void combineSectorsH(Sector* sector1, Sector* sector2, float maxdist, float xtol, float ytol, GUtilsScene::Grid* grid) {
    join(sector1, sector2, maxdist, {&Node::x, xtol}, {&Node::y, ytol}, grid);
}

std::array<Sector*, 2> generatecombinedv(float noise, GUtilsScene::Grid* grid) {
    constexpr float side = 37.5f;
    constexpr float mindist = 2.5f;
    // The maps reach from -37.75 to -0.25 and from 0.25 to 37.75, which is 75.5 in all with a gap
    // of 0.5.
    beginDemonstration(grid, {side, 75.5f});
    Sector* lower = &generateChaosMap(0, -19, 49, side, side, mindist, noise, grid);
    Sector* upper = &generateChaosMap(0, 19, 25, side, side, mindist, noise, grid);
    markAgain(lower, grid);
    combineSectorsV(lower, upper, 5.5f, 10, 3, grid);
    return {lower, upper};
}

std::array<Sector*, 2> generatecombinedh(float noise, GUtilsScene::Grid* grid) {
    constexpr int points = 15;
    constexpr float separation = 2.5f;
    constexpr float pbroken = 0.6f;
    beginDemonstration(grid, {75.5f, 15});
    Sector* left = generateBrokenNetMap(-19, 0, points, points, separation, pbroken, noise, grid);
    Sector* right = generateBrokenNetMap(19, 0, points, points, separation, pbroken, noise, grid);
    // Either net may be null here, which both the marking and the join accept.
    markAgain(left, grid);
    combineSectorsH(left, right, 3.5f, 2, 10, grid);
    return {left, right};
}

}  // namespace velzar::GUtilsMap
