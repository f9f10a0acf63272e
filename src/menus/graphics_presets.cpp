/*
 * Applies many graphics settings at once, either from a row of the preset table or from the values
 * the game started with. The update turns its number into a step: a negative one restores the
 * start-up graphics, a known one picks a row, and an unknown one leaves the preset settings alone.
 * Both ways share the same setters for mode, sky and workload. They also set pickOverridden, which
 * tells the automatic preset whether its last pick is still in force.
 */
#include "menus/graphics_presets.hpp"

#include <algorithm>
#include <array>

#include "core/device.hpp"
#include "menus/preset_scale.hpp"
#include "race/game_controller.hpp"

namespace velzar {
namespace {

// A marker, not a size in pixels; setMode compares against it.
constexpr int fullResolution = -1;

struct Mode {
    int rendererMode;
    int resolution;
    float crtFilter;
    bool bilinear;
};

constexpr Mode fullMode{1, fullResolution, 0.125f, false};

/// Frames between updates, from the number that the scene asked for.
struct Interval {
    int times = 1;
    int plus = 0;

    // With an original of 3, {2, 1} gives 7 frames. The default {} gives the original back.
    int of(int original) const { return times * original + plus; }
};

// Powers of two, so that a preset can combine layers in one number and setLayers can test each bit
// alone.
enum SkyLayer { gradient = 1, horizon = 2, comb = 4, detail = 8 };

struct Preset {
    int levelFromTop;  ///< 1 is the highest quality level.
    Mode mode;
    bool mirrors;
    bool sky;
    float amount;  ///< Of particles and props.
    Vec3 fringes;  ///< The post look's channels.
    Interval hiddenSky;
    Interval animations;
    int layers;
};

constexpr Vec3 wideFringes{0.001f, 0.003f, 0.002f};
constexpr Vec3 midFringes{0.0007f, 0.0027f, 0.0018f};
constexpr Vec3 fineFringes{0.0006f, 0.0025f, 0.0016f};

// From very low to ultra.
// clang-format off
constexpr std::array<Preset, 6> presetTable{{
    {6, {13, 512,  0,      true}, false, false, 0,     wideFringes, {2, 1}, {2, 4}, 0},
    {4, {19, 512,  0.073f, true}, false, true,  0,     wideFringes, {1, 1}, {2, 2}, comb},
    {4, {19, 512,  0.073f, true}, false, true,  0.25f, wideFringes, {},     {1, 1}, horizon | comb},
    {3, {7,  1024, 0.125f, true}, true,  true,  0.75f, midFringes,  {},     {},     gradient | horizon | comb},
    {2, {9,  1024, 0.083f, true}, true,  true,  1,     midFringes,  {},     {},     gradient | horizon | detail},
    {1, fullMode,                 true,  true,  1.5f,  fineFringes, {},     {},     gradient | horizon | detail},
}};
// clang-format on

void setMode(VEdevodovGameController& game, const Mode& mode) {
    game.graphicsMode.rendererModes = 20;
    game.graphicsMode.rendererMode = mode.rendererMode;
    // Full resolution is replaced by 2048 when the game always renders through a texture; a
    // smaller resolution passes unchanged.
    const bool throughTexture =
        mode.resolution == fullResolution && game.graphicsMode.renderMode == RenderMode::R2TALWAYS;
    game.performSetGfxMode(throughTexture ? 2048 : mode.resolution, mode.crtFilter, mode.bilinear);
}

void setSky(VEdevodovGameController& game, bool visible) {
    game.skyVisibility.skyObjectVisibleAuto = false;
    game.skyVisibility.skyObjectVisible = visible;
    game.changeSkyVisible(visible);
}

void setMirrors(SkyVisibilityState& visibility, bool followSky, bool visible) {
    visibility.mirrorObjectVisibleAuto = followSky;
    visibility.mirrorObjectVisible = visible;
}

void setWorkload(VEdevodovGameController& game, float amount, Interval hiddenSky, Interval animations) {
    game.smoke.renderParticles = amount;
    game.presets.renderProps = amount;
    SkyVisibilityState& sky = game.skyVisibility;
    // Worked out from the originals and not from the current values, so applying presets one after
    // another does not multiply the intervals.
    sky.skyUpdateNthUpdatesWhenNotVisible = hiddenSky.of(sky.original_skyUpdateNthUpdatesWhenNotVisible);
    game.pose.animationsUpdateNthUpdates = animations.of(game.pose.original_animationsUpdateNthUpdates);
}

void setLayers(const SkyState& sky, const PresetState& presets, int layers) {
    const auto draw = [layers](Handle<SceneObject> object, SkyLayer layer) {
        // An object without a renderer is skipped. With gradient, horizon and comb the mask is 7,
        // which shares no bit with detail, 8, so the three detail objects are switched off.
        if (auto* renderer = componentOf<MeshRenderer>(object)) renderer->enabled = (layers & layer) != 0;
    };
    draw(presets.skyObjectGradient, gradient);
    draw(sky.horizonObject, horizon);
    draw(sky.skyObjectComb, comb);
    draw(presets.skyObjectFg, detail);
    draw(presets.skyObjectBg, detail);
    draw(sky.skyObject2, detail);
}

void applyPreset(VEdevodovGameController& game, const Preset& preset) {
    const DisplayState& display = game.display;
    // Counted from the top because the number of levels varies. With 6 levels, 1 from the top is
    // index 5 and 6 is index 0; with only 3 levels, 6 would give -3 and is raised to 0. The upper
    // bound keeps the index inside qlevelids.
    const int level = std::clamp(display.qlevelcount - preset.levelFromTop, 0, DisplayState::mostQualityLevels - 1);
    GUtils::qlset(display.qlevelids[level], false);
    setMode(game, preset.mode);
    setMirrors(game.skyVisibility, false, preset.mirrors);
    setSky(game, preset.sky);
    setWorkload(game, preset.amount, preset.hiddenSky, preset.animations);
    // The vector's x, y and z feed R1, R2 and G, in that order.
    game.postLook.gfxPostR1Mult = preset.fringes.x;
    game.postLook.gfxPostR2Mult = preset.fringes.y;
    game.postLook.gfxPostGMult = preset.fringes.z;
    setLayers(game.sky, game.presets, preset.layers);
    // The preset is in force again, so pickPreset may skip a pick equal to the current one.
    game.autoPreset.pickOverridden = false;
}

}  // namespace

void applyStartUpGraphics(VEdevodovGameController& game) {
    GUtils::qlset(game.display.qloriginal, false);
    setMode(game, fullMode);
    setSky(game, true);
    setWorkload(game, 1, {}, {});
    // These settings replace whatever the automatic preset had applied, so its next pick must be
    // carried out even if it is the same one.
    game.autoPreset.pickOverridden = true;
}

void VEdevodovGameController::performGfxPresetUpdate(float muxValue, bool /*mustChangeSkyVisible*/, bool applyGfxPost) {
    if (applyGfxPost) performGfxPostUpdate(postLook.gfxPost, false);
    const PresetStep step = presetStepOf(muxValue);
    if (step == PresetStep::negative) {
        // The start-up graphics do not touch the mirrors, so they are set here. This is the only
        // case that lets them follow the sky.
        setMirrors(skyVisibility, true, true);
        applyStartUpGraphics(*this);
    } else if (step != PresetStep::unknown) {
        // The step is used as the row number, so the table must keep the order of PresetStep. The
        // negative and unknown steps are ruled out before the cast.
        applyPreset(*this, presetTable[static_cast<std::size_t>(step)]);
    }
}

}  // namespace velzar
