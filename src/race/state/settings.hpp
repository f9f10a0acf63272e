// What the settings dispatch remembers between requests, and the debug overlay that it draws.
#pragma once

#include <set>
#include <string>

#include "engine/ui.hpp"

namespace velzar {

/// Who carries a setting through the last two stages of the dispatch. Each frame makes one pass of its own, and only
/// that pass obeys the keys and buttons that went down in the frame. A menu that opens, an entry of the tracks menu and
/// the restore at start-up pass a setting alone, often inside a frame whose own pass is still to come.
enum class SettingPass { setting, frame };

struct DispatchState {
    bool autoLimitFrameRateIfMoreThan300fps = true;
    float lastTimeRestartPressed = 0;  ///< Game time of the last restart that asked to be confirmed.

    /// Stored keys whose value in this run is not the player's choice, after a reset or the frame-rate cap. Opening a
    /// menu does not write them.
    std::set<std::string, std::less<>> withheldKeys;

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
