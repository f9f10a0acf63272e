// What the options menu and the tracks menu share: their lines, their input, and the hints and buttons around them.
#pragma once

#include <optional>
#include <vector>

#include "engine/ui.hpp"
#include "input/virtual_input.hpp"

namespace velzar {

struct MenuState {
    /// Up arrow, previous row, current row, next row, down arrow, backdrop, and the two steering hints.
    std::vector<Handle<SceneObject>> menuLines;
    bool menuVisible = false;        ///< One of the two is open.
    bool tracksMenuVisible = false;  ///< It is the tracks menu.
    bool menuNeedRedraw = false;

    int menuUpdateNthUpdates = 10;  ///< Frames between animation steps, once the menu has long been closed.
    int menuUpdateNthUpdate = 0;

    VELZAR_FIELDS(MenuState, (), (menuLines, menuVisible, tracksMenuVisible, menuUpdateNthUpdates),
                  (menuNeedRedraw, menuUpdateNthUpdate))
};

/// Shown during a race.
struct HintState {
    Handle<Text> menuTopMarker;   ///< Blinks where to touch for throttle.
    Handle<Text> menuLeftMarker;  ///< Where to touch for steering, like the next. Each can be a menu line.
    Handle<Text> menuRightMarker;
    bool leftRightVisible = false;

    Color menuMarkerColor{0, 0, 0, 0.5f};         ///< Its alpha pulses.
    float menuMarkerColorVariation = 0.2f;        ///< How far.
    float menuMarkerColorVariationSpeed = 0.75f;  ///< Radians a second.
    float menuMarkerColorAlpha = 0.9f;            ///< From where.
    Handle<Text> menuMarkerColorFrom;             ///< Set once that alpha has been noted.

    Handle<SceneObject> menuButton;  ///< On touch devices, like the next.
    Handle<SceneObject> turboToggle;
    std::shared_ptr<Texture> turboToggleImageOn;
    std::shared_ptr<Texture> turboToggleImageOff;
    Handle<Text> turboIndicator;  ///< On other devices.
    bool turboIndicatorOn = true;

    VELZAR_FIELDS(HintState, (),
                  (menuTopMarker, menuLeftMarker, menuRightMarker, menuMarkerColor, menuMarkerColorVariation,
                   menuMarkerColorVariationSpeed, menuButton, turboToggle, turboToggleImageOn, turboToggleImageOff,
                   turboIndicator),
                  (leftRightVisible, menuMarkerColorAlpha, menuMarkerColorFrom, turboIndicatorOn))
};

/// Times are the engine's, which runs on under an open menu.
struct MenuInputState {
    float menuVerticalLast = 0;
    std::optional<GUtilsInput::VirtualInput> vleft;
    std::optional<GUtilsInput::VirtualInput> vright;
    bool rightIsRepeat = false;  ///< This frame's right event comes from holding, not from pressing.

    bool wasPressedOk = false;       ///< OK acts on its release.
    float ignoreFirstPressedOk = 0;  ///< Until then, the release of an OK from before the opening does nothing.
    float muxEntryLastTime = 0;      ///< Of the last OK.
    int lastOkRow = -1;              ///< The options row that it acted on, since this opening.

    // What the rider was holding at the pause is no menu input until it has been let go.
    float steeringHeldOver = 0;
    bool okHeldOver = false;

    float lastAxis = 0;              ///< The part of the drag that has already moved rows.
    bool scrolledAxisMenu0 = false;  ///< That drag began on the current row, so its release is no OK.

    VELZAR_FIELDS(MenuInputState, (), (),
                  (menuVerticalLast, rightIsRepeat, wasPressedOk, ignoreFirstPressedOk, muxEntryLastTime, lastOkRow,
                   steeringHeldOver, okHeldOver, lastAxis, scrolledAxisMenu0))
};

struct OptionsMenuState {
    int menuOffset = 0;                      ///< The current row.
    bool updateMenuOptionsShowExit = false;  ///< Escape has jumped to "End Game"; the next one closes.
    std::vector<int> selectedMenuOptions;    ///< The choice on show in each row. Rows beyond it are looked up anew.

    VELZAR_FIELDS(OptionsMenuState, (), (), (menuOffset, updateMenuOptionsShowExit, selectedMenuOptions))
};

}  // namespace velzar
