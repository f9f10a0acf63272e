// What the map tests share: templates for the visuals, hand-made graphs and dictated random draws.
#pragma once

#include "engine/random.hpp"
#include "engine/scene.hpp"
#include "world/map.hpp"
#include "world/map/building.hpp"
#include "world/register_types.hpp"

namespace velzar::GUtilsMap {

class PlainProvider : public Provider {
public:
    int resets = 0;
    VisualNode* node = &scene().createTemplate("Node").addComponent<VisualNode>();
    VisualPath* path = &scene().createTemplate("Path").addComponent<VisualPath>();
    VisualTransit* transit = &scene().createTemplate("Transit").addComponent<VisualTransit>();

    void reset() override { ++resets; }
    VisualPath* getPathPrefab() override { return path; }
    VisualNode* getNodePrefab() override { return node; }
    VisualTransit* getTransitPrefab() override { return transit; }
};

/// Sets the provider and the map's parent.
inline PlainProvider& showMaps() {
    registerWorldTypes();
    const auto provider = std::make_shared<PlainProvider>();
    provider->node->text = provider->node->object().addComponent<TextMesh>();
    state().provider = provider;
    state().mapParent = scene().create("Map");
    return *provider;
}

/// Its nodes are numbered from 0 and have no paths.
inline Sector& sectorAt(std::initializer_list<Vec2> points) {
    Sector& sector = records().sectors.emplace_back();
    for (const Vec2& point : points) {
        sector.nodes.push_back(&records().nodes.emplace_back(static_cast<int>(sector.nodes.size()), point));
        sector.nodes.back()->sector = &sector;
    }
    return sector;
}

/// The random source gives these values, and then `rest`. Returns the count of draws made.
inline std::shared_ptr<int> dictateDraws(std::vector<float> values, float rest = 0.5f) {
    const auto count = std::make_shared<int>(0);
    replaceRandom([=] {
        const int draw = (*count)++;
        return draw < std::ssize(values) ? values[draw] : rest;
    });
    return count;
}

}  // namespace velzar::GUtilsMap
