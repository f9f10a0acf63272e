// The settings and registries of the touch input layer. Callers may change the settings at any time.
#pragma once

#include "engine/statics.hpp"
#include "input/records.hpp"

namespace velzar::GUtilsInput {

/// "A touch screen was seen" is `GUtils::DeviceState::touchScreenDetected`.
struct InputState {
    float repeatInitial = 0.5f;        ///< Seconds from a press to the first auto-repeat.
    float repeatSuccesive = 0.1f;      ///< Seconds between later ones.
    float lapseVirtualInput = 0.1f;    ///< Seconds after a press in which a virtual button ignores an unchanged value.
    float horizontalSensivity = 1600;  ///< Factors of `getAreaAxes` and `getGroupAxes`.
    float verticalSensivity = 900;

    bool logging = false;           ///< Definitions and hit tests, through `log`.
    bool debug = false;             ///< The arguments of definition calls.
    bool verboseEvents = false;     ///< With `debug`: every touch event.
    bool logMousePosition = false;  ///< With `debug`: the mouse at every sampling.

    bool emulateWithMouse = true;      ///< The mouse acts as a finger. The first real touch ends that for good.
    bool emulateWithMouseSafe = true;  ///< Repair mouse presses and releases that were missed.
    bool emulationSafe = true;         ///< Repair touches that never began or never ended.
    bool defineAsNewUI = true;         ///< `defineArea` takes fractions of the screen, not pixels.
    bool internalRelative = true;      ///< Positions and bounds are held as fractions of the screen.

    float time = 0;  ///< Of the last sampling.
    int touchCount = 0;
    TouchMap activeTouches;
    TouchMap beganTouches;
    TouchMap endedTouches;
    TouchMap canceledTouches;
    std::vector<int> activeTouchesToPrune;
    std::vector<std::shared_ptr<Touch>> finishedTouches;  ///< All of the last sampling: a finger can end twice in one.

    int globalId = 0;  ///< The id of the newest area.
    OrderedMap<int, std::unique_ptr<Area>> areasById;
    OrderedMap<std::string, Area*> areasByName;
    OrderedMap<int, Area*> activeAreasById;  ///< The enabled ones. Their order decides between equal priorities.
    OrderedMap<std::string, std::unique_ptr<Group>> groupsByName;
    OrderedMap<std::string, Alias> aliasesByName;

    bool logLinesEnabled = false;
    std::string logLinesHeader;
    std::vector<std::string> logLines;
};

inline InputState& state() {
    return statics<InputState>();
}

}  // namespace velzar::GUtilsInput
