// A town and its countryside, generated, joined and plotted into a grid of tiles, with a courier who finds the way.
#pragma once

#include "engine/ui.hpp"
#include "world/map.hpp"

namespace velzar {

class IslandMap final : public Component {
public:
    Handle<GUtilsMap::VisualNode> nodeTemplate;
    Handle<GUtilsMap::VisualPath> pathTemplate;
    Handle<GUtilsMap::VisualTransit> courierTemplate;
    std::vector<Handle<SceneObject>> tileTemplates;  ///< By a cell's props: open water, a path, a node.
    Handle<SceneObject> graph;                       ///< The parent of the map's visuals.
    Handle<SceneObject> tiles;                       ///< The root of the grid.
    std::shared_ptr<Material> routeMaterial;         ///< For the paths that the courier has yet to travel.
    Handle<Text> caption;
    float cellSize = 1;
    float speed = 8;  ///< Metres a second.

    int deliveries = 0;

    void onCreate() override;
    void onFrame() override;

private:
    void buildMap();
    void plotTiles();
    void chooseDestination();
    void arrive();

    std::array<GUtilsMap::Sector*, 2> sectors_{};
    Handle<GUtilsMap::VisualTransit> courier_;
    GUtilsMap::Node* destination_ = nullptr;
    GUtilsMap::Node* last_ = nullptr;  ///< The courier is on `path_`, between these two.
    GUtilsMap::Node* next_ = nullptr;
    GUtilsMap::Path* path_ = nullptr;
    float progress_ = 0;  ///< 0..1 along the path.

    VELZAR_FIELDS(IslandMap, (Component),
                  (nodeTemplate, pathTemplate, courierTemplate, tileTemplates, graph, tiles, routeMaterial, caption,
                   cellSize, speed),
                  (deliveries))
};

}  // namespace velzar
