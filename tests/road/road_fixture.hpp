// A live road with three templates, "Slide", "Tree" and "Rock", that plays the track text which a test gives it.
#pragma once

#include "engine/asset.hpp"
#include "engine/engine.hpp"
#include "engine/scene.hpp"
#include "road/area.hpp"
#include "road/asset_source.hpp"
#include "road/register_types.hpp"
#include "support/log_capture.hpp"
#include "support/near.hpp"

namespace velzar {

class RoadFixture : public testing::Test {
protected:
    RoadFixture() {
        registerRoadTypes();
        for (SceneObject* prefab : {&slide, &tree, &rock}) source.registerAssetInPath(prefab->name, prefab);
        road.defaultAssetSource = source;
        road.defaultPrefab = slide;
        road.enableViewport = true;
        road.visibleBehind = -2;
        road.visibleDepth = 5;
        road.zFightingEnable = false;
    }

    /// The blank and "-" are defined for every track.
    static void setTrack(VEdevodov3DArea& area, const std::string& text) {
        area.actionWhenPlayerStarts = FileAction::loadSlidesAndDefinitions;
        area.resourceWhenPlayerStarts = std::make_shared<TextAsset>();
        area.resourceWhenPlayerStarts->name = "test.txt";
        area.resourceWhenPlayerStarts->text = text + "\ndefinition. .block:\ndefinition.-.block:";
    }

    void play(const std::string& text) {
        setTrack(road, text);
        road.reload();
        scene().finishDestruction();
    }

    void moveTo(float z) {
        road.position.z = z;
        road.updateViewport();
        scene().finishDestruction();
    }

    /// One slide at a time.
    void rideTo(int z) {
        while (floorToInt(road.position.z) != z) moveTo(road.position.z + (road.position.z < z ? 1 : -1));
    }

    SceneObject* slideAt(int z) const {
        for (const int slot : *road.liveSlots) {
            if (road.liveSlideIndex[slot] == z) return road.liveSlideDesignPrefabs[slot].get();
        }
        return nullptr;
    }

    /// Those of layer 0 at that position.
    std::vector<SceneObject*> propsAt(int z) const {
        std::vector<SceneObject*> props;
        for (SceneObject* child : road.object().children()) {
            if (child->name.starts_with("GRoadSlide_" + std::to_string(z) + "__0_")) props.push_back(child);
        }
        return props;
    }

    std::size_t strayObjects() const { return scene().roots().size() - 1; }

    Engine engine;
    LogCapture log;
    SceneObject& slide = scene().createTemplate("Slide");
    SceneObject& tree = scene().createTemplate("Tree");
    SceneObject& rock = scene().createTemplate("Rock");
    GRoad& road = scene().create("Road").addComponent<GRoad>();
    GAssetSource& source = road.object().addComponent<GAssetSource>();
};

/// Twenty straight slides with one tree, at slide 1 of the layer "trees". Later lines add to it or replace its values.
inline const std::string oneTree = R"(slides.main:--------------------
slides.0: t
slides.0.name:trees
slides.0.basePosition:3,0,0
definition.t.block:
definition.t.prefab:Tree
)";

}  // namespace velzar
