/*
 * Keeps the frame-rate mode, the limits for showing the sky and the engine's own settings in step.
 * A chosen mode and the emergency cap both go through setMode, which must store the mode before it
 * calls changeFps, because the engine's target is read from the stored field and not from the
 * argument. Only a chosen mode is written to the settings.
 */
#include "menus/frame_rate.hpp"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "core/wraps.hpp"
#include "engine/application.hpp"
#include "menus/setting_request.hpp"
#include "menus/stored_settings.hpp"

namespace velzar {
namespace {

constexpr int automatic = -1;
// The automatic mode comes first because index 0 is also the answer for a value that is not in the
// list.
constexpr std::array modes{automatic, 30, 60, 90, 120, 144, 240};

int indexOfMode(int mode) {
    const auto found = std::ranges::find(modes, mode);
    return found == modes.end() ? 0 : static_cast<int>(found - modes.begin());
}

void setMode(VEdevodovGameController& game, int mode, float hideSkyBelow, float showSkyAbove) {
    game.display.targetFrameRateMode = mode;
    game.skyVisibility.skyObjectVisibleAutoMinFps = hideSkyBelow;
    game.skyVisibility.skyObjectVisibleAutoMaxFps = showSkyAbove;
    game.changeFps(mode);
}

}  // namespace

int nextPrevFrameRateMode(int targetFrameRateMode, bool shift) {
    // The cycle closes at both ends: from 240 the next index 7 wraps to 0, the automatic mode, and
    // shift from there leads back to 240.
    return modes[GUtils::wrapi(indexOfMode(targetFrameRateMode) + (shift ? -1 : 1), static_cast<int>(modes.size()))];
}

void chooseFrameRate(const SettingRequest& request) {
    VEdevodovGameController& game = request.game;
    // A value of 0 counts as no value and steps to the next mode.
    const bool given = request.number == MUX_MENU_ENTRIES::FPS && request.value != 0;
    const int mode =
        given ? floorToInt(request.value) : nextPrevFrameRateMode(game.display.targetFrameRateMode, request.shift);
    // Mode 60 shows the sky above 48 and hides it below 24; the automatic mode uses 40 and 20.
    const float showSkyAbove = indexOfMode(mode) > 0 ? 0.8f * static_cast<float>(mode) : 40;
    setMode(game, mode, showSkyAbove / 2, showSkyAbove);

    AutoPresetState& band = game.autoPreset;
    // Keeps the automatic preset's limits at least 10 frames apart.
    band.gfxPresetAutoMaxFps = std::max(band.gfxPresetAutoMaxFps, band.gfxPresetAutoMinFps + 10);

    request.announce("Target framerate set to " + (mode == automatic ? "AUTO" : fmt::format("{}fps", mode)));
    request.store(StoredKey::fps, static_cast<float>(mode));
}

void capRunawayFrameRate(const SettingRequest& request) {
    VEdevodovGameController& game = request.game;
    if (!game.dispatch.autoLimitFrameRateIfMoreThan300fps || !(game.display.fps > 300)) return;
    setMode(game, 60, 48, 54);
    game.dispatch.withheldKeys.emplace(StoredKey::fps);
    request.announce(fmt::format("{}fps > 300fps => 60fps", roundToInt(game.display.fps)));
}

void VEdevodovGameController::changeFps(int /*targetFrameRate*/, bool vSync) const {
    application().targetFrameRate = display.targetFrameRateMode;
    quality().vSyncCount = vSync ? 1 : 0;
}

void VEdevodovGameController::changeFps(int targetFrameRateMode) const {
    // Vertical sync is on only in the automatic mode; a fixed rate turns it off.
    changeFps(targetFrameRateMode, targetFrameRateMode == automatic);
}

}  // namespace velzar
