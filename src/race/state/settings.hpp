// What the settings dispatch remembers between requests, and the debug overlay that it draws.
#pragma once

#include <set>
#include <string>

#include "engine/keys.hpp"
#include "engine/ui.hpp"

namespace velzar {

/// The presses of one frame that a pass through the dispatch has already applied. Besides the frame's own pass, a menu
/// that opens and an entry of the tracks menu pass a setting through it, before the frame's own pass or in a frame that
/// has none; whichever asks first for a press applies it, and no other pass of that frame sees it.
struct TakenPresses {
    int frame = -1;  ///< The engine's frame count when these were taken.
    std::set<Key> keys;
    std::set<std::string, std::less<>> buttons;  ///< Named buttons of the engine's input.
    std::set<std::string, std::less<>> areas;    ///< Touch areas.
};

struct DispatchState {
    bool autoLimitFrameRateIfMoreThan300fps = true;
    float lastTimeRestartPressed = 0;  ///< Game time of the last restart that asked to be confirmed.

    /// Stored keys whose value in this run is not the player's choice, after a reset or the frame-rate cap. Opening a
    /// menu does not write them.
    std::set<std::string, std::less<>> withheldKeys;
    TakenPresses takenPresses;

    VELZAR_FIELDS(DispatchState, (), (autoLimitFrameRateIfMoreThan300fps), (lastTimeRestartPressed))
};

struct OverlayState {
    Handle<Text> logger;
    bool loggerEnabled = false;
    std::string customLoggerText;  ///< Stands first.

    // Six single presses on "Restart Game" within ten seconds switch the overlay, on devices without keys too.
    float secretPressedSince = 0;  ///< Engine time of the first; 0 when none counts.
    int secretPressedCount = 0;

    VELZAR_FIELDS(OverlayState, (), (logger, loggerEnabled, customLoggerText), (secretPressedSince, secretPressedCount))
};

}  // namespace velzar
