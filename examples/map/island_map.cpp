/*
 * Generates a town and a countryside, joins them, settles their route tables, and sends a courier
 * from one delivery to the next. The provider and the parent of the visuals are set before the map
 * is generated, and the tiles are plotted once both sectors stand. From then on each frame moves
 * the courier along one path, and each arrival looks up only the next hop.
 */
#include "examples/map/island_map.hpp"

#include <fmt/core.h>

#include "engine/time.hpp"
#include "world/scene_grid.hpp"

namespace velzar {
namespace {

using namespace GUtilsMap;

class IslandTemplates final : public Provider {
public:
    explicit IslandTemplates(IslandMap& island) : island_(island) {}

    void reset() override {}
    VisualPath* getPathPrefab() override { return island_->pathTemplate.get(); }
    VisualNode* getNodePrefab() override { return island_->nodeTemplate.get(); }
    VisualTransit* getTransitPrefab() override { return island_->courierTemplate.get(); }

private:
    Handle<IslandMap> island_;
};

Renderer& barOf(const VisualPath& path) {
    return *path.object().getComponentInTree<Renderer>();
}

}  // namespace

void IslandMap::onCreate() {
    state().provider = std::make_shared<IslandTemplates>(*this);
    state().mapParent = graph;
    buildMap();
    plotTiles();

    last_ = sectors_.front()->nodes.front();
    courier_ = newTransit(onGround(last_->point()), onGround(last_->point()));
    chooseDestination();
    findNextNodeAndPath(*last_, *destination_, next_, path_);
}

void IslandMap::buildMap() {
    Sector& town = generateNetMap(-17, 3, 3, 5, 6, 0.08f, nullptr);
    Sector& country = generateChaosMap(10, 0, 24, 38, 28, 6, 0, nullptr);
    combineSectorsH(&town, &country, 12, 6, 3, nullptr);
    sectors_ = {&town, &country};
    // Each round carries what one sector knows across the border to the other.
    while (calculateSectorDistances(sectors_, false) > 0) {
    }
}

void IslandMap::plotTiles() {
    const SharedGrid grid = plot(sectors_, nullptr, cellSize, 2 * cellSize);
    GUtilsScene::registerobjects(grid.get(), tileTemplates);
    GUtilsScene::setroot(grid.get(), tiles.get());
    GUtilsScene::plotdone(grid.get());
}

/// One of the farthest places that the courier knows a way to, which are the last that its table learned of.
void IslandMap::chooseDestination() {
    const auto& known = last_->bestPathByNode;
    // Picks from about the last quarter of the table. With 40 known places and a random value of
    // 0.5 this is 1 + 5, the sixth from the end. Fewer than four places give 1, the very last, but
    // an empty table has nothing to step back to.
    const int fromEnd = 1 + toInt(randomValue() * static_cast<float>(known.size() / 4));
    destination_ = std::prev(known.end(), fromEnd)->first;

    int hops = 0;
    Path* path = nullptr;
    // Follows the same lookups that the courier will make later, so the painted bars are the way
    // it takes. It stops at the destination, or earlier if a lookup fails.
    for (Node* node = last_; node != destination_ && findNextNodeAndPath(*node, *destination_, node, path); ++hops) {
        barOf(*path->visual).setMaterial(routeMaterial);
    }
    caption->text = fmt::format("Delivery {}: {} hops", deliveries + 1, hops);
}

void IslandMap::arrive() {
    // Must come before the lookup below replaces `path_`, or the travelled bar would keep the
    // route's colour.
    barOf(*path_->visual).materials = barOf(*pathTemplate).materials;
    last_ = next_;
    progress_ = 0;
    if (last_ == destination_) {
        ++deliveries;
        chooseDestination();
    }
    findNextNodeAndPath(*last_, *destination_, next_, path_);
}

void IslandMap::onFrame() {
    // Progress is a share of the path, hence the division: at speed 8, a quarter of a second on a
    // path of length 16 adds 0.125.
    progress_ += speed * Time::deltaTime() / distance(last_->point(), next_->point());
    if (progress_ >= 1) arrive();
    placeTransit(*courier_, onGround(next_->point()), onGround(last_->point()), progress_);
}

}  // namespace velzar
