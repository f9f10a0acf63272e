// The last stage of the settings dispatch: the settings that have a key of their own.
#include <fmt/core.h>

#include "core/clock.hpp"
#include "core/number_text.hpp"
#include "core/wraps.hpp"
#include "menus/debug_overlay.hpp"
#include "menus/developer_keys.hpp"
#include "menus/frame_rate.hpp"
#include "menus/setting_request.hpp"
#include "menus/stored_settings.hpp"

namespace velzar {
namespace {

void switchCameraBlur(const SettingRequest& request) {
    bool& blurred = request.game.graphicsMode.enableCameraBlur;
    // A value of 0 or more sets the blur outright, 0 for off; a negative value flips it. The flag
    // changes before the graphics mode is reset below.
    blurred = request.value >= 0 ? request.value != 0 : !blurred;
    request.game.resetGfxMode();
    request.notify(blurred ? "Enabled camera blur (only work in RT modes)" : "Disabled camera blur");
    request.store(StoredKey::blur);
}

void stepGraphicsMode(const SettingRequest& request) {
    VEdevodovGameController& game = request.game;
    const int step = request.shift ? -1 : 1;
    // Wraps at the number of modes: with four of them, mode 3 steps on to 0.
    const int mode = GUtils::wrapi(game.graphicsMode.rendererMode + step, game.graphicsMode.rendererModes);
    game.log(fmt::format("Setting GFX mode to {}", mode));
    // The mode is switched inside this argument list, and the text that comes back becomes the
    // second line of the announcement.
    request.announce(fmt::format("Set GFX mode to {}\n{}", mode, game.performSetGfxMode(mode)));
    request.store(StoredKey::video);
}

void switchLights(const SettingRequest& request) {
    bool& on = request.game.lights.lightMode;
    // The menu entry brings the wanted state as its value, while any other request flips the
    // present one.
    on = request.number == MUX_MENU_ENTRIES::LIGHTS ? request.value != 0 : !on;
    request.announce(on ? "Lights ON" : "Lights OFF");
    request.store(StoredKey::lights, on ? 1 : 0);
}

/// From automatic to hidden to shown, and round again. The intro run's sky is not the one chosen.
void stepSky(const SettingRequest& request) {
    SkyVisibilityState& sky = request.game.skyVisibility;
    // Both old states are read before either flag is overwritten. Automatic gives chosen = false,
    // so both flags become false (hidden); hidden gives visible = true; shown gives automatic =
    // true.
    const bool wasChosen = !sky.skyObjectVisibleAuto;
    const bool wasShown = sky.skyObjectVisible && !sky.skyShownForIntro;
    sky.skyObjectVisibleAuto = wasChosen && wasShown;
    sky.skyObjectVisible = wasChosen && !wasShown;
    request.game.changeSkyVisible(sky.skyObjectVisible);
    const char* chosen = sky.skyObjectVisible ? "TRUE" : "FALSE";
    request.announce(fmt::format("Sky visible {}", sky.skyObjectVisibleAuto ? "AUTO" : chosen));
    request.store(StoredKey::sky);
}

void switchHorizon(const SettingRequest& request) {
    VEdevodovGameController& game = request.game;
    bool& wanted = game.skyVisibility.horizonObjectVisible;
    wanted = !wanted;
    // The wish and what is seen are kept apart: the horizon and the side fog appear only with the
    // sky, but the wish is flipped and announced even while the sky is hidden.
    const bool shown = wanted && game.skyVisibility.skyObjectVisible;
    setActive(game.sky.horizonObject, shown);
    game.changeSideFogVisible(shown);
    request.announce("Horizon visible " + GUtils::boolText(wanted));
}

}  // namespace

int VEdevodovGameController::performUpdateSettingFromUpdate2(bool saveAction, int muxEntry, float muxValue,
                                                             bool /*muxEntryDoublePressed*/, bool shiftPressed,
                                                             float time, float /*deltaTime*/) {
    using namespace MUX_MENU_ENTRIES;
    // Each setting is tested by itself and not in a switch, so one call can carry out several.
    // `request` may come from the menu entry or from a key; `press` serves what has no menu entry
    // here, the developer keys and the horizon.
    const SettingRequest request{*this, saveAction, muxEntry, muxValue, shiftPressed, time};
    const SettingRequest press = request.press();

    if (setup.debugMode) obeyDeveloperKeys(press, GUtils::deltaTime());
    if (const auto asker = request.askedBy(BLUR, Key::I)) switchCameraBlur(*asker);
    if (const auto asker = request.askedBy(VIDEO, Key::N, "videomode.vbutt")) stepGraphicsMode(*asker);
    if (const auto asker = request.askedBy(LIGHTS, Key::L)) switchLights(*asker);
    if (const auto asker = request.askedBy(SKY, Key::K, "sky.vbutt")) stepSky(*asker);
    if (const auto asker = request.askedBy(FPS, Key::F, "fps.vbutt")) chooseFrameRate(*asker);
    // The frame rate cap and the overlay run in each call, whether or not a setting was asked for.
    capRunawayFrameRate(request);
    if (press.keyDown(Key::H)) switchHorizon(press);
    updateDebugOverlay(*this, time);
    return muxEntry;
}

}  // namespace velzar
