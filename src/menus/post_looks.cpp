// The post looks: which material is laid over the picture, how strongly, and how its colours drift and its tape
// wobbles.
#include <array>

#include "menus/preset_scale.hpp"
#include "race/actor.hpp"
#include "race/game_controller.hpp"

namespace velzar {
namespace {

// The steps of the preset scale, as this setting names them.
constexpr PresetStep automatic = PresetStep::veryLow;
// The table's value for "colors" is 0.75, where the very high step begins, so both menus share one
// scale.
constexpr PresetStep colors = PresetStep::veryHigh;
constexpr PresetStep full = PresetStep::ultra;
// Any value below zero lands here, including the -1 that the "disabled" choice sends.
constexpr PresetStep disabled = PresetStep::negative;

// Seconds between refreshes.
constexpr float wobblingLapse = 0.02f;
constexpr float calmLapse = 0.2f;

// One entry of the table below. `material` is an index into the camera materials, and a filter of
// -1 is the same value that the plain picture uses.
struct Look {
    std::size_t material;
    float crtFilter;
    float light;
};

// Indexed by `PresetStep`, so the entries must keep the order of that enum from `veryLow` to
// `ultra`. The steps `negative` and `unknown` have no entry, and callers must sort them out before
// `setLook`.
constexpr std::array<Look, 6> looks{{
    {2, 0.088f, 1.33f},  // auto
    {0, 0.125f, 1.31f},  // soft
    {0, 0.088f, 1.33f},  // medium
    {0, 0.063f, 1.33f},  // strong
    {1, -1, 1.31f},      // colors
    {2, 0.088f, 1.33f},  // full
}};

void setLook(VEdevodovGameController& game, PresetStep step) {
    const Look& look = looks[static_cast<std::size_t>(step)];
    const auto& materials = game.postLook.cameraMaterials;
    // If the list of materials is too short, the present material stays while both filters still
    // change.
    if (look.material < materials.size()) game.lrSetMaterial(materials[look.material]);
    game.graphicsMode.forceCrtFilter = look.crtFilter;
    game.postLook.forceLightFilter = look.light;
}

void setPlainPicture(VEdevodovGameController& game) {
    // The material itself is not replaced, only disallowed, so a look that returns has to set this
    // flag again.
    game.graphicsMode.allowCameraMaterial = false;
    game.graphicsMode.forceCrtFilter = -1;
    game.postLook.forceLightFilter = -1;
}

bool graphicsAreVeryLow(const VEdevodovGameController& game) {
    return presetStepOf(game.presets.gfxPreset) == PresetStep::veryLow;
}

/// The filter's strength only takes effect with the graphics mode, so that is applied again once for each preset.
void followGraphicsPreset(VEdevodovGameController& game) {
    const float preset = game.presets.gfxPreset;
    if (preset == game.postLook.lastUpdateGfxPostGfxPreset) return;
    game.graphicsMode.allowCameraMaterial = true;
    // The filter strength has to be in place before the preset update that puts it into effect.
    setLook(game, automatic);
    game.performGfxPresetUpdate(preset, false, false);
    // Remembered so that the later refreshes, up to fifty a second, return early until the preset
    // changes.
    game.postLook.lastUpdateGfxPostGfxPreset = preset;
}

// An even exponent keeps a wave at or above zero, an odd one keeps its sign; higher ones flatten
// it into short peaks.
float raised(float base, int exponent) {
    return std::pow(base, static_cast<float>(exponent));
}

/// Slow waves that quicken and shift with speed: two for the red fringe, one for the green one, one for saturation.
Vec4 colorWaves(const VEdevodovActor& player, float time) {
    // The absolute value makes driving backwards look like driving forwards.
    const float speed = std::abs(ratioOrZero(player.speed.z, player.maxSpeed.z));
    const float pace = 0.7f * speed;
    const float shift = 0.5f * speed;
    // At a standstill the first wave runs from -2 to 0 and the last from 0 to 1. At full speed the
    // shift of 0.5 moves them to -1.5 to 0.5 and -0.5 to 0.5.
    return {shift + std::sin((pace + 3) * time) - 1, raised(std::sin((pace + 0.1f) * time), 3) - shift,
            shift + raised(std::cos((pace + 0.5f) * time), 4), raised(std::sin((pace + 0.3f) * time), 2) - shift};
}

}  // namespace

void VEdevodovGameController::performGfxPostUpdate(float muxValue, bool applyGfxPreset) {
    const PresetStep look = presetStepOf(muxValue);
    // The automatic look gives way to the plain picture on very low graphics; a look that was
    // chosen explicitly is kept even there.
    if (look == disabled || (look == automatic && graphicsAreVeryLow(*this))) {
        setPlainPicture(*this);
    } else if (look != PresetStep::unknown) {
        if (look != automatic) graphicsMode.allowCameraMaterial = true;
        setLook(*this, look);
    }
    if (applyGfxPreset) performGfxPresetUpdate(presets.gfxPreset, false, false);
    // A negative time skips the lapse test, so the change shows at once. The refresh takes its
    // look from `postLook.gfxPost`, not from `muxValue`.
    updateGfxPost(-1);
}

void VEdevodovGameController::updateGfxPost(float time) {
    // The lapse was set by the previous refresh, so each look decides how soon the next one comes.
    if (time >= 0 && time <= postLook.lastUpdateGfxPost + postLook.lapseUpdateGfxPost) return;
    const PresetStep look = presetStepOf(postLook.gfxPost);
    if (look == automatic && graphicsAreVeryLow(*this)) {
        setPlainPicture(*this);
    } else if (look == automatic || look == full) {
        if (look == automatic) followGraphicsPreset(*this);
        updateGfxPost_retro(time);
        postLook.lapseUpdateGfxPost = wobblingLapse;
    } else {
        // Soft, medium and strong have nothing that moves, so for them only the longer lapse is
        // set.
        if (look == colors) updateGfxPost_color(time);
        postLook.lapseUpdateGfxPost = calmLapse;
    }
    postLook.lastUpdateGfxPost = time;
}

void VEdevodovGameController::updateGfxPost_retro(float time) {
    const std::shared_ptr<Material> material = lrFetchMaterial();
    // Without a player there is no speed to drive the waves, and the material keeps its last
    // values.
    if (!material || !playerActor) return;
    const Vec3 channels = Vec3(postLook.gfxPostR1Mult, postLook.gfxPostR2Mult, postLook.gfxPostGMult);
    material->setVector("_ColorScale", colorWaves(*playerActor, time) * Vec4(channels * postLook.gfxPostMult, 1));
    // The first two parts grow steadily with time. The third stays within 0 and 0.07 and is near
    // zero except in brief peaks, and the fourth swings between 0 and 1.
    material->setVector("_DsplScale", {3 * time, 0.5f * time, 0.07f * raised(std::sin(0.1f * time), 8),
                                       1 - raised(std::cos(0.5f * time), 4)});
}

void VEdevodovGameController::updateGfxPost_color(float time) {
    const std::shared_ptr<Material> material = lrFetchMaterial();
    if (!material || !playerActor) return;
    const float strength = postLook.gfxPostMult;
    // Unlike the retro look, this one scales the saturation wave by the strength too, while the
    // first red channel stays fixed.
    const Vec4 channels{0.001f, 0.003f * strength, 0.002f * strength, strength};
    material->setVector("_ColorScale", colorWaves(*playerActor, time) * channels);
}

}  // namespace velzar
