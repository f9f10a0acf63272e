// Plays any text as a track. Besides not crashing, the slides must have finite poses and leave nothing behind, and the
// design must read back from what the writers make of it.

#include <cstdint>
#include <cstdlib>

#include "core/dictionary.hpp"
#include "core/line_map.hpp"
#include "engine/asset.hpp"
#include "engine/engine.hpp"
#include "engine/scene.hpp"
#include "road/area.hpp"
#include "road/asset_source.hpp"
#include "road/register_types.hpp"

namespace velzar {
namespace {

/// Longer tracks are legal, but would only make the fuzzer slow.
constexpr int longestTrack = 20000;

void require(bool holds) {
    if (!holds) std::abort();
}

// Only places the text in the road's resource and calls no loader. The action, the source of
// "Tree" and the depth are all set before the caller's first engine step.
GRoad& makeRoad(const std::string& text) {
    auto& road = scene().create("Road").addComponent<GRoad>();
    road.defaultAssetSource = road.object().addComponent<GAssetSource>();
    road.defaultAssetSource->registerAssetInPath("Tree", scene().createTemplate("Tree"));
    road.actionWhenPlayerStarts = FileAction::loadSlidesAndDefinitions;
    road.resourceWhenPlayerStarts = std::make_shared<TextAsset>();
    road.resourceWhenPlayerStarts->text = text;
    road.enableViewport = true;
    road.visibleDepth = 10;
    return road;
}

void ride(Engine& engine, GRoad& road) {
    // Goes forward, a little back, and then jumps by 39.5, a larger number than the visible depth
    // of 10.
    for (const float z : {0.0f, 1.5f, 0.5f, 40.0f}) {
        road.position.z = z;
        engine.step();
        Vec3 position;
        Quat rotation;
        Vec3 turn;
        road.calculateActorTransform(road.position, position, rotation, turn);
        // A NaN in the rotation carries over into the rotated axis, so the quaternion needs no
        // check of its own.
        require(isFinite(position) && isFinite(rotation * axisForward));
        road.getTarmacArea(road.position);
        road.getYFromPositionCurve(road.selectMoreSlideDesignFromPosition(0, 1, 0), 1);
    }
}

void play(const std::string& text) {
    const TextMap keys = GUtils::serToMap(GUtils::serFromText(text));
    // A missing length reads as -1 and is played; a length of 20001 ends here, before an engine is
    // built.
    const int len = GUtils::getAsInt(keys, "slides.len", -1);
    if (len > longestTrack) return;

    Engine engine;
    registerRoadTypes();
    int errors = 0;
    const Log::Sink previous =
        Log::redirect([&](Log::Level level, std::string_view) { errors += level == Log::Level::error; });
    GRoad& road = makeRoad(text);
    ride(engine, road);
    road.enableViewport = false;
    // One more step lets the road act on the switch, before the check that the road is the one
    // root left and has no children.
    engine.step();
    require(scene().roots().size() == 1 && road.object().children().empty());

    // Errors from loading the input must not excuse a difference below, so the count starts again.
    errors = 0;
    GUtils::Texts lines;
    // A copy, because loading replaces the design that it is compared with.
    const std::u16string design = road.slideDesigns;
    road.saveDefinitionsToFileContentsBlocks(road.saveSlidesToFileContents(lines));
    road.loadSlidesFromFileContents(GUtils::serToMap(lines));
    road.loadDefinitionsFromFileContents(GUtils::serToMap(lines));
    // Once writing or rereading has logged an error, the designs may differ. Otherwise the reread
    // one may be longer, but must begin with the old one.
    require(errors > 0 || road.slideDesigns.starts_with(design));
    // The sink refers to the local `errors`, which is gone before the engine, built earlier, is
    // torn down.
    Log::redirect(previous);
}

}  // namespace
}  // namespace velzar

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    velzar::play(std::string(data, data + size));
    return 0;
}
