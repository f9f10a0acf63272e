// The automatic graphics preset, which follows the measured frame rate, and the small text that shows that rate.
#include <algorithm>

#include <fmt/core.h>

#include "core/number_text.hpp"
#include "menus/preset_scale.hpp"
#include "race/game_controller.hpp"

namespace velzar {
namespace {

/// Frames a second.
struct RateCheck {
    float measured;
    float target;
    float lower;
    float upper;
};

RateCheck checkRate(const AutoPresetState& automatic, int frameRateMode, float measured) {
    // A mode below 1 counts as 60, and mode 30 is raised to 45.
    const float target = std::max(frameRateMode < 1 ? 60.0f : static_cast<float>(frameRateMode), 45.0f);
    // Both limits grow with the target, but above 60 the lower one grows more slowly. With limits
    // of 45 and 55, a target of 60 keeps 45 and 55, while 120 gives 60 and 110.
    return {measured, target, automatic.gfxPresetAutoMinFps * target / (target > 60 ? 90.0f : 60.0f),
            automatic.gfxPresetAutoMaxFps * target / 60};
}

void showFrameRate(VEdevodovGameController& game, float measured, float time) {
    Text* text = game.setup.releaseText.get();
    if (!text || time - game.autoPreset.lastReleaseTextUpdate <= 1) return;
    text->text = fmt::format("{}fps {} {}", roundToInt(measured), game.setup.appTitle, game.setup.appVersion);
    // The cosine runs from -1 to 1, so outside the intro the opacity stays between 0.05 and 0.15.
    const float daylight = std::cos(game.dayNight.dayNightOffsetCurrentValue);
    text->color = Colors::white.withAlpha(game.race.intro ? 0.05f : 0.1f + 0.05f * daylight);
    game.autoPreset.lastReleaseTextUpdate = time;
}

void shortenWait(AutoPresetState& automatic, float deltaTime) {
    // The sign of gfxPresetNoChangeVariation decides whether the wait shrinks or grows. The clamp
    // also brings in what gfxPresetApply added to the wait in an earlier call.
    automatic.gfxPresetTimeBetweenChanges =
        clampTo(automatic.gfxPresetTimeBetweenChanges + deltaTime * automatic.gfxPresetNoChangeVariation,
                automatic.gfxPresetMinTimeBetweenChanges, automatic.gfxPresetMaxTimeBetweenChanges);
}

void pickPreset(VEdevodovGameController& game, float pick, std::string_view step, const RateCheck& rate, float time) {
    using GUtils::floatText;
    AutoPresetState& automatic = game.autoPreset;
    // Stamped before the early return, so a pick that changes nothing still starts a new wait.
    automatic.gfxPresetLastChange = time;
    // After the start-up graphics have replaced a preset, the same pick must be applied again,
    // which pickOverridden signals.
    if (pick == automatic.gfxPresetAutoChange && !automatic.pickOverridden) return;
    automatic.gfxPresetAutoChange = pick;
    game.performGfxPresetUpdate(pick, false, true);
    game.log(fmt::format("gfxPresetApply: {}: {}/{} measured-fps:{} target-fps:{} range-fps:({}..|..{})", step,
                         floatText(pick), getNameGfxPreset(pick), floatText(rate.measured), floatText(rate.target),
                         floatText(rate.lower), floatText(rate.upper)));
}

}  // namespace

void VEdevodovGameController::gfxPresetApply(float time, float deltaTime) {
    const float measured = autoPreset.debugFps > 0 ? autoPreset.debugFps : display.fps;
    showFrameRate(*this, measured, time);
    shortenWait(autoPreset, deltaTime);
    const bool due = time - autoPreset.gfxPresetLastChange > autoPreset.gfxPresetTimeBetweenChanges;
    // Only -1 leaves the preset to the frame rate. The text and the wait are kept up to date above
    // even when a fixed preset is chosen.
    if (presets.gfxPreset != -1 || !due) return;

    // Added at each due check, even if the rate lies between the limits and no preset is picked.
    autoPreset.gfxPresetTimeBetweenChanges += autoPreset.gfxPresetChangeVariation;
    const RateCheck rate = checkRate(autoPreset, display.targetFrameRateMode, measured);
    if (measured < rate.lower) {
        pickPreset(*this, worserGfxPreset(autoPreset.gfxPresetAutoChange), "worserGfxPreset -1", rate, time);
    }
    if (measured > rate.upper) {
        pickPreset(*this, betterGfxPreset(autoPreset.gfxPresetAutoChange), "betterGfxPreset +1", rate, time);
    }
}

}  // namespace velzar
