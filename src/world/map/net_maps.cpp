// The generators of whole and broken nets.

#include <ranges>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/random.hpp"
#include "world/map/building.hpp"
#include "world/map/generators.hpp"
#include "world/map/helpers.hpp"

namespace velzar::GUtilsMap {
namespace {

/// The shaken points of a net, column by column.
class Lattice {
public:
    /// Sizes the grid, then draws x and y for every point. A point moves by up to half of `spread` x `separation`.
    Lattice(Vec2 centre, int width, int height, float separation, float spread, GUtilsScene::Grid* grid)
        : height_(height) {
        if (width < 0 || height < 0 || std::int64_t{width} * height > std::numeric_limits<int>::max()) {
            throw std::invalid_argument(fmt::format("a net cannot have {}x{} points", width, height));
        }
        const Vec2 counts(width, height);
        building::coverRectangle(grid, centre, counts * separation);

        const Vec2 first = centre + counts * -0.5f * separation;
        float x = first.x;
        for (int column = 0; column < width; ++column, x += separation) {
            float y = first.y;
            for (int row = 0; row < height; ++row, y += separation) {
                const float drawX = randomValue();
                const float drawY = randomValue();
                points_.push_back(Vec2(x, y) + (Vec2(drawX, drawY) - 0.5f) * spread * separation);
            }
        }
    }

    int number(int column, int row) const { return column * height_ + row; }
    Vec2 at(int column, int row) const { return points_[number(column, row)]; }

private:
    int height_;
    std::vector<Vec2> points_;
};

/// Draws which links of a lattice hold.
class BrokenLinks {
public:
    BrokenLinks(const Lattice& lattice, float pbroken) : lattice_(lattice), pbroken_(pbroken) {}

    /// The links that lead back from this cell, and the diagonal of the square behind it.
    void visit(int i, int j) {
        const auto link = [&](int i1, int j1, int i2, int j2) {
            // A neighbour takes its x from the visited row and its y from the visited column, not its own point.
            generateBrokenNetMapPathWithoutVisual(nodes_, i1, j1, i2, j2, lattice_.at(i1, j).x, lattice_.at(i, j1).y,
                                                  lattice_.at(i2, j).x, lattice_.at(i, j2).y, linkEnds_);
        };
        if (i > 0 && holds()) link(i - 1, j, i, j);
        if (j > 0 && holds()) link(i, j - 1, i, j);
        if (i == 0 || j == 0 || !holds()) return;

        const bool rising = randomValue() >= 0.5f;
        if (!holds()) return;
        if (rising) {
            link(i - 1, j - 1, i, j);
        } else {
            link(i - 1, j, i, j - 1);
        }
    }

    const NodesByCell& nodes() const { return nodes_; }

private:
    bool holds() const { return randomValue() > pbroken_; }

    const Lattice& lattice_;
    float pbroken_;
    NodesByCell nodes_;
    int linkEnds_ = -1;
};

Node& linkEnd(NodesByCell& any, int i, int j, Vec2 point, int& nodes) {
    // Made even for a cell that has its node, so every link end uses up an identifier.
    Node fresh(point);
    Node*& entry = any[fmt::format("{},{}", i, j)];
    if (!entry) entry = &records().nodes.emplace_back(std::move(fresh));
    entry->i = ++nodes;
    return *entry;
}

/// Of equal parts the earliest. The records of the others are freed.
std::vector<Node*> keepLargestPart(const NodesByCell& any) {
    std::unordered_set<int> already;
    std::vector<Node*> largest;
    std::vector<Node*> others;
    for (const auto& [cell, node] : any) {
        std::vector<Node*> part;
        generateBrokenNetMapScan(part, already, *node, std::numeric_limits<int>::max());
        if (part.size() > largest.size()) swap(part, largest);
        others.insert(others.end(), part.begin(), part.end());
    }
    records().discard(others);
    return largest;
}

}  // namespace

Sector& generateNetMap(float offsetx, float offsety, int width, int height, float separation, float noise,
                       GUtilsScene::Grid* grid) {
    const Lattice lattice({offsetx, offsety}, width, height, separation, noise + noise, grid);
    Sector& sector = records().sectors.emplace_back();
    for (int column = 0; column < width; ++column) {
        for (int row = 0; row < height; ++row) {
            Node& node = records().nodes.emplace_back(lattice.number(column, row), lattice.at(column, row));
            node.sector = &sector;
            building::show(node, grid);
            if (column > 0) building::show(building::link(node, *sector.nodes[lattice.number(column - 1, row)]), grid);
            if (row > 0) building::show(building::link(node, *sector.nodes.back()), grid);
            sector.nodes.push_back(&node);
        }
    }
    return sector;
}

Sector* generateBrokenNetMap(float offsetx, float offsety, int width, int height, float separation, float pbroken,
                             float noise, GUtilsScene::Grid* grid) {
    const Lattice lattice({offsetx, offsety}, width, height, separation, noise, grid);
    BrokenLinks links(lattice, pbroken);
    for (int i = 0; i < width; ++i) {
        for (int j = 0; j < height; ++j) links.visit(i, j);
    }
    if (links.nodes().empty()) return nullptr;

    Sector& sector = records().sectors.emplace_back();
    sector.nodes = keepLargestPart(links.nodes());
    for (Node* node : sector.nodes) {
        node->sector = &sector;
        generateBrokenNetMapPathVisual(*node, grid);
    }
    return &sector;
}

void generateBrokenNetMapPathWithoutVisual(NodesByCell& any, int i1, int j1, int i2, int j2, float x1, float y1,
                                           float x2, float y2, int& nodes) {
    Node& begin = linkEnd(any, i1, j1, {x1, y1}, nodes);
    Node& end = linkEnd(any, i2, j2, {x2, y2}, nodes);
    building::link(begin, end);
}

void generateBrokenNetMapScan(std::vector<Node*>& list, std::unordered_set<int>& already, Node& node, int maxDepth) {
    // Its own stack, since the walk through a large net is as deep as the net has nodes.
    std::vector<std::pair<Node*, int>> pending{{&node, maxDepth}};
    while (!pending.empty()) {
        const auto [current, depthLeft] = pending.back();
        pending.pop_back();
        if (!current || depthLeft < 1 || !already.insert(current->i).second) continue;
        list.push_back(current);
        for (const Path* path : current->paths | std::views::reverse) {
            if (path->begin == current || path->end == current) {
                pending.emplace_back(path->farEnd(*current), depthLeft - 1);
            }
        }
    }
}

void generateBrokenNetMapPathVisual(Node& node, GUtilsScene::Grid* grid) {
    if (!node.visual) building::show(node, grid);
    for (Path* path : node.paths) {
        if (!path->visual) building::show(*path, grid);
    }
}

}  // namespace velzar::GUtilsMap
