// The first stage of the settings dispatch: what takes effect while the options menu has paused the race.
#include <fmt/core.h>

#include "core/clock.hpp"
#include "core/device.hpp"
#include "core/logging.hpp"
#include "core/wraps.hpp"
#include "engine/application.hpp"
#include "engine/settings.hpp"
#include "menus/preset_scale.hpp"
#include "menus/setting_request.hpp"
#include "menus/stored_settings.hpp"
#include "race/actor.hpp"
#include "race/chase_camera.hpp"

namespace velzar {
namespace {

constexpr float briefly = 0.5f;  // Seconds.

void logPerformed(std::string_view what) {
    GUtils::log(fmt::format("muxEntry == (int)MUX_MENU_ENTRIES.{} performed", what));
}

/// The game clock stands under the menu, so the camera is run to its new place on the engine's.
void settleCamera(VEdevodovGameController& game) {
    constexpr int steps = 99;
    const Camera* lens = game.view.cameraRenderer.get();
    auto* camera = lens ? lens->object().getComponent<VEdevodovCamera>() : nullptr;
    if (!camera) return;
    game.updateCamera(*camera);
    // The exchange keeps the earlier clock choice, so it can be put back after the loop. Leaving
    // it on the engine's clock would change how the camera moves in the race.
    const bool usedGameTime = std::exchange(controllerStatics().cameraUseGameTime, false);
    for (int step = 0; step < steps; ++step) camera->lateUpdate();
    controllerStatics().cameraUseGameTime = usedGameTime;
}

void chooseCamera(const SettingRequest& request) {
    VEdevodovGameController& game = request.game;
    // A glide would not move before the race goes on, and the player could not see what is being chosen.
    const float glideSeconds = GUtils::timeSpeed() == 0 ? 0 : 1;
    // The wrap lets the menu's value run past the last preset. The change must come before
    // settleCamera, which runs the camera towards the new place.
    game.performCameraChange(GUtils::wrapi(request.value, game.view.cameraPresets), !game.race.intro, glideSeconds);
    settleCamera(game);
    request.store(StoredKey::camera);
    logPerformed("CAMERA");
}

void chooseInputPreset(const SettingRequest& request) {
    VEdevodovGameController& game = request.game;
    // A value that stands for no preset leaves the current one, which is then stored and announced
    // as it is.
    if (const std::optional<int> preset = inputPresetOf(request.value)) game.updateInputPreset(*preset);
    request.store(StoredKey::inputPreset);
    game.updateVirtualJoystick(0, 0, false, false, false);
    game.performNotification(fmt::format("Input preset {}", game.controls.inputPreset), briefly, 1);
}

// Only shows the prompt. The confirming press comes as a new call with `muxEntryDoublePressed`
// set.
void askToConfirm(const SettingRequest& request, std::string_view what) {
    request.notify(fmt::format("Double {} quickly to confirm {}!", GUtils::isTouchDevice() ? "tap" : "press", what));
}

void forgetGhosts(const SettingRequest& request) {
    if (request.saveAction) {
        const auto stamp = static_cast<std::uint32_t>(settings().getInt(StoredKey::ghostVersion).value_or(0));
        // Added as unsigned so that the largest int wraps to the smallest instead of overflowing.
        // With nothing stored yet the first reset writes 1.
        settings().setInt(StoredKey::ghostVersion, static_cast<int>(stamp + 1));
        settings().save();
    }
    VEdevodovGameController& game = request.game;
    // The recordings in memory go in any case; `saveAction` decides just about the stored version.
    game.stages.ghostRecordings.clear();
    game.stages.ghostRecordingsTimes.clear();
    game.ghost.stageRecoverList = nullptr;
    game.ghost.stageRecoverIndex = 0;
    // The ghost's rider is moved far out of sight and not removed, so its handle stays valid.
    if (VEdevodovActor* rider = game.ghost.playerGhost.get()) rider->position = {0, 0, -100000};
    logPerformed("RESETGHOSTS");
    request.notify("Removed ghost recordings!");
}

void restart(const SettingRequest& request) {
    request.game.pickNextMusic();
    request.notify("Restarting...");
    // Closing the menu sets the time speed back to 1, so it comes before the restart.
    request.game.toggleMenu(false);
    request.game.performRestart();
}

void countSecretPress(OverlayState& overlay, float time) {
    constexpr float windowSeconds = 10;
    constexpr int pressesAfterFirst = 5;
    // A start time of 0 means that no window is open. A press at 100 s opens one and counts 0; the
    // next four log 1 to 4, and the fifth of them flips the logger, six presses in all. A press 10
    // s or more after the start just closes the window, and the one after it opens a new one.
    const bool opensWindow = overlay.secretPressedSince == 0;
    if (opensWindow || time - overlay.secretPressedSince >= windowSeconds) {
        overlay.secretPressedSince = opensWindow ? time : 0;
        overlay.secretPressedCount = 0;
    } else if (++overlay.secretPressedCount >= pressesAfterFirst) {
        overlay.loggerEnabled = !overlay.loggerEnabled;
        // The window stays open here, so five more presses within the same ten seconds flip the
        // logger back.
        overlay.secretPressedCount = 0;
    } else {
        GUtils::log(std::to_string(overlay.secretPressedCount));
    }
}

void quit(const SettingRequest& request) {
    request.notify("Closing...");
    request.game.toggleMenu(false);
    // Sets a request flag and returns, so the rest of this frame still runs.
    application().quitRequested = true;
}

void testResolution(const DisplayState& display, float value) {
    logPerformed(fmt::format("TEST({})", GUtils::floatText(value)));
    // Other values change nothing and are merely logged.
    if (value == 1) screen().setResolution(512, 256);
    if (value == 2) screen().setResolution(1024, 512);
    if (value == 3) screen().setResolution(display.qwidth, display.qheight);
}

}  // namespace

// A number that is passed on lets the rest of the frame run, so that its effect shows under the menu.
int VEdevodovGameController::performUpdateSettingFromMenu(bool saveAction, int muxEntry, float muxValue,
                                                          bool muxEntryDoublePressed, float time) {
    using namespace MUX_MENU_ENTRIES;
    // 0 is "no entry" for the later stages. In an open menu outside the intro it also makes
    // updateMenu return false, unless a key closes the menu in the same frame.
    constexpr int consumed = 0;
    const SettingRequest request{*this, saveAction, muxEntry, muxValue};
    switch (muxEntry) {
        case CAMERA: chooseCamera(request); return muxEntry;
        case GHOST:
            ghost.playerGhostVisible = muxValue != 0;
            request.store(StoredKey::ghost);
            logPerformed("GHOST");
            return muxEntry;
        case GFXPRESET:
            presets.gfxPreset = muxValue;
            performGfxPresetUpdate(muxValue, false, true);
            request.store(StoredKey::gfxPreset);
            return consumed;
        case GFXPOST:
            postLook.gfxPost = muxValue;
            performGfxPostUpdate(muxValue, true);
            request.store(StoredKey::gfxPost);
            return consumed;
        case GFXBLUR:
            postLook.gfxBlur = muxValue;
            request.store(StoredKey::gfxBlur);
            return consumed;
        case AUTOACCEL:
            // Rounded to a whole number because the throttle hint compares the setting with
            // exactly 0.
            controls.autoaccelconfig = roundToInt(muxValue);
            request.store(StoredKey::autoAccel);
            return consumed;
        case INPUTPRESET: chooseInputPreset(request); return consumed;
        case RESET: resetSettings(saveAction); return consumed;
        case RESETGHOSTS:
            if (muxEntryDoublePressed) {
                forgetGhosts(request);
            } else {
                askToConfirm(request, "ACTION");
            }
            return muxEntry;
        case RESTART:
            if (muxEntryDoublePressed) {
                restart(request);
            } else {
                askToConfirm(request, "RESTART");
                // Reached by single presses only: two on this row within 0.75 s count as a double
                // press and restart instead. The secret presses must therefore be spaced wider
                // than that.
                countSecretPress(overlay, time);
            }
            return consumed;
        case QUIT:
            // On iOS the entry does not quit, and its number is passed on like one that is not
            // handled here.
            if (GUtils::isIOS()) return muxEntry;
            quit(request);
            return consumed;
        case GFXADVANCED: performNotification("Not yet implemented!", briefly, 1); return consumed;
        case TEST: testResolution(display, muxValue); return muxEntry;
        // Numbers without a case, 0 among them, go on unchanged to whatever handles the result.
        default: return muxEntry;
    }
}

}  // namespace velzar
