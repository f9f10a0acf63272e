/*
 * Draws the race's on-screen hints by comparing game state with the engine's time. The marker
 * colour is the shared state: pulseMarkerColor moves its alpha, and showMarker copies it to the
 * throttle and steering markers. The steering side is driven by the line animation through
 * showAsSteeringHint, the rest by updateHints. The nitro functions remember what they last showed
 * and touch the scene again when that changes.
 */
#include "menus/hints.hpp"

#include "core/device.hpp"
#include "core/ui_elements.hpp"
#include "core/wraps.hpp"
#include "race/actor.hpp"
#include "race/game_controller.hpp"

namespace velzar {
namespace {

// Two changes make one full blink: at 2 changes per second the hint goes on and off once a second,
// at 16 eight times.
bool blink(float time, float changesPerSecond) {
    return GUtils::wrapi(changesPerSecond * time, 2) == 0;
}

/// Fast while it burns, at `readyRate` while it could, and otherwise off.
bool nitroBlink(const VEdevodovActor& player, float time, float readyRate) {
    return player.nitro ? blink(time, 16) : player.canNitro && blink(time, readyRate);
}

void showMarker(const HintState& hints, Text& marker, std::string_view arrow, bool visible) {
    marker.object().setActive(visible);
    marker.text = arrow;
    // Half opacity is the scene's way to keep a marker in its own colour.
    if (marker.color.a != 0.5f) marker.color = hints.menuMarkerColor;
}

void showThrottleHint(const VEdevodovGameController& game, float time) {
    Text* marker = game.hints.menuTopMarker.get();
    // A scene without this marker has no throttle hint, and nothing else depends on it.
    if (!marker) return;
    const bool coasting =
        game.drive.verticalUnfiltered <= 0 && game.controls.autoaccelconfig == 0 && !game.controls.autoaccel;
    if (coasting && !game.menu.menuVisible && game.hints.leftRightVisible && blink(time, 2)) {
        showMarker(game.hints, *marker, "▲", true);
    } else {
        marker->object().setActive(false);
    }
}

void showTouchButton(Handle<SceneObject> button, int side, bool visible) {
    setActive(button, visible);
    if (visible) GUtils::uiSquaredFromH(button, side);
}

void showNitroToggle(const HintState& hints, NitroState& nitro, const VEdevodovActor& player, float time) {
    if (!hints.turboToggle || !hints.turboToggle->activeSelf()) return;
    // The comparison works as an exclusive or: while the toggle is enabled the blink is inverted,
    // so a steady "off" shows the lit image and the blinking stays visible in both states.
    const bool on = nitroBlink(player, time, 3) != nitro.turboToggleEnabled;
    if (on == nitro.turboToggleOn) return;
    GUtils::uiSetSprite(hints.turboToggle, on ? hints.turboToggleImageOn : hints.turboToggleImageOff);
    nitro.turboToggleOn = on;
}

void showNitroIndicator(HintState& hints, const RaceState& race, const VEdevodovActor& player, float time) {
    const bool racing = !race.intro && !race.timeUp && !race.gameOver;
    // The first touch can come while the indicator is lit, and must put it out.
    const bool on = racing && !GUtils::isTouchDevice() && nitroBlink(player, time, 2);
    if (!hints.turboIndicator || on == hints.turboIndicatorOn) return;
    setActive(hints.turboIndicator, on);
    hints.turboIndicatorOn = on;
}

}  // namespace

void pulseMarkerColor(HintState& hints, float time) {
    // The source handle doubles as the "base alpha is known" flag. Once it is set, the squared
    // sine keeps alpha between the base and the base minus the variation: 0.9 and 0.3 give 0.6 to
    // 0.9.
    if (hints.menuMarkerColorFrom) {
        const float wave = std::sin(hints.menuMarkerColorVariationSpeed * time);
        hints.menuMarkerColor.a = hints.menuMarkerColorAlpha - wave * wave * hints.menuMarkerColorVariation;
        return;
    }
    hints.menuMarkerColorAlpha = hints.menuMarkerColor.a;
    for (const Handle<Text> marker : {hints.menuLeftMarker, hints.menuRightMarker, hints.menuTopMarker}) {
        if (!hints.menuMarkerColorFrom) hints.menuMarkerColorFrom = marker;
    }
}

bool showAsSteeringHint(const HintState& hints, const SceneObject& line, bool visible) {
    const auto showIfLine = [&](Text* marker, std::string_view arrow) {
        if (!marker || &marker->object() != &line) return false;
        // A matching line counts as claimed even when it is being hidden, so the menu's fade
        // leaves it alone.
        showMarker(hints, *marker, arrow, visible);
        return true;
    };
    return hints.leftRightVisible &&
           (showIfLine(hints.menuLeftMarker.get(), "◄") || showIfLine(hints.menuRightMarker.get(), "►"));
}

void updateHints(VEdevodovGameController& game, float time) {
    showThrottleHint(game, time);
    if (GUtils::isTouchDevice()) {
        showTouchButton(game.hints.menuButton, 1, !game.race.intro);
        showTouchButton(game.hints.turboToggle, -1, !game.race.intro);
    }
    if (const VEdevodovActor* player = game.playerActor.get()) {
        showNitroToggle(game.hints, game.nitro, *player, time);
        showNitroIndicator(game.hints, game.race, *player, time);
    }
}

}  // namespace velzar
