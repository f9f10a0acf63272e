// The controls on the screen: touch areas, the presets that enable them, the virtual joystick and the help picture.
#include <fmt/core.h>

#include "core/dump.hpp"
#include "core/filters.hpp"
#include "core/logging.hpp"
#include "core/ui_elements.hpp"
#include "core/wraps.hpp"
#include "input/input.hpp"
#include "race/buttons.hpp"
#include "race/game_controller.hpp"

namespace velzar {
namespace {

// A preset uses zones, joystick or none. No preset selects topStrip, so changing presets leaves
// those areas as they are.
enum class Family { none, zones, joystick, topStrip };

struct AreaLayout {
    std::string_view name;
    Family family;
    // Where areas overlap, the numbers differ: `left` reaches up to 1.0 with priority 0, while
    // `muxLeft` begins at 0.84 with priority 2.
    int priority;
    Rect place;                     ///< Fractions of the screen. For the joystick: xMin, yMin, xMax and yMax.
    // Rows without one keep their usual place in both layouts.
    std::optional<Rect> alternate;  ///< For `fgButtonAlternateGTouchAreaLayout`.
};

// clang-format off
constexpr AreaLayout areaLayouts[] = {
    {TouchArea::left,        Family::zones,    0, {0,     0.2f,     0.2f,  0.8f}},
    {TouchArea::right,       Family::zones,    0, {0.8f,  0.2f,     0.2f,  0.8f}},
    {TouchArea::leftBottom,  Family::zones,    0, {0,     0,        0.2f,  0.2f}},
    {TouchArea::rightBottom, Family::zones,    0, {0.8f,  0,        0.2f,  0.2f}},
    {TouchArea::autoaccel,   Family::zones,    0, {0.2f,  1.0f / 6, 0.6f,  5.0f / 6}},
    {TouchArea::brake,       Family::zones,    0, {0.2f,  0,        0.6f,  1.0f / 6}},
    {TouchArea::stickLeft,   Family::joystick, 0, {0,     0,        0.08f, 0.3f}},
    {TouchArea::stickCenter, Family::joystick, 0, {0.08f, 0,        0.16f, 0.3f}},
    {TouchArea::stickRight,  Family::joystick, 0, {0.16f, 0,        0.24f, 0.3f}},
    {TouchArea::button1,     Family::joystick, 0, {0.69f, 0,        0.84f, 0.25f}, Rect{0.72f, 0,     0.88f, 0.25f}},
    {TouchArea::button12,    Family::joystick, 1, {0.84f, 0,        0.9f,  0.2f},  Rect{0.87f, 0.16f, 0.88f, 0.22f}},
    {TouchArea::button2,     Family::joystick, 0, {0.9f,  0,        1.01f, 0.15f}, Rect{0.84f, 0.1f,  1.03f, 0.35f}},
    {TouchArea::button23,    Family::joystick, 1, {0.9f,  0.15f,    1.01f, 0.22f}, Rect{0.84f, 0.22f, 0.88f, 0.4f}},
    {TouchArea::button3,     Family::joystick, 0, {0.85f, 0.22f,    1.01f, 0.4f},  Rect{0.72f, 0.25f, 0.88f, 0.45f}},
    {TouchArea::muxLeft,     Family::topStrip, 2, {0,     0.84f,    0.1f,  0.16f}},
    {TouchArea::muxRight,    Family::topStrip, 2, {0.9f,  0.84f,    0.1f,  0.16f}},
    {TouchArea::muxOk,       Family::topStrip, 2, {0.1f,  0.84f,    0.9f,  0.16f}},
};
// clang-format on

/// True when there were any.
bool defineMissingAreas(bool alternateLayout) {
    // The mean of two ratios, so that neither side of the screen decides alone. A size of 1800 by
    // 1000 gives 0.005 for each, and so 0.005 in all.
    const float scale = (ratioOrZero(9, screen().size().x) + ratioOrZero(5, screen().size().y)) * 0.5f;
    constexpr auto behaviour = GUtilsInput::Behaviour::MovingClamp;
    bool defined = false;
    for (const AreaLayout& area : areaLayouts) {
        // Known names are skipped, so calling this in each update is cheap. It also means that an
        // area keeps the layout it was first defined with, whatever `alternateLayout` says later.
        if (GUtilsInput::isDefinedAreaName(area.name)) continue;
        const Rect place = alternateLayout ? area.alternate.value_or(area.place) : area.place;
        // The joystick's rows hold two corners and the others a corner with a size, so each kind
        // needs its own call. Swapping them would misplace the areas without an error.
        if (area.family == Family::joystick) {
            GUtilsInput::defineAreaAsBounds(area.name, place, 0, area.priority, scale, behaviour);
        } else {
            GUtilsInput::defineArea(area.name, place, 0, area.priority, scale, behaviour);
        }
        defined = true;
    }
    return defined;
}

Family familyInUse(const ControlState& controls) {
    return controls.usesTouchZones() ? Family::zones : controls.usesJoystick() ? Family::joystick : Family::none;
}

// Family::none matches no row, so nothing is switched for a preset that uses neither zones nor
// joystick.
void switchAreas(Family family, bool (*change)(std::string_view)) {
    for (const AreaLayout& area : areaLayouts) {
        if (area.family == family) change(area.name);
    }
}

/// Keeps the pictures round when the screen changes its shape.
void squareUp(const JoystickState& joystick) {
    constexpr int keepRight = 1;
    constexpr int keepLeft = -1;
    const auto square = [](Handle<Graphic> background, Handle<Graphic> foreground, int edge) {
        GUtils::uiSquaredFromH(background, edge);
        GUtils::uiSquaredFromH(foreground, edge);
    };
    square(joystick.bgStick, joystick.fgStick, keepRight);
    square(joystick.bgButton1, joystick.fgButton1, keepRight);
    square(joystick.bgButton2, joystick.fgButton2, keepLeft);
    // In the alternate layout the third button lies further left, from 0.72 to 0.88, and is
    // squared against the other edge.
    square(joystick.bgButton3, joystick.fgButton3, joystick.fgButtonAlternateGTouchAreaLayout ? keepRight : keepLeft);
}

void fadeHelp(Image& overlay, bool wanted, float dt) {
    if (wanted) {
        // It is activated before its colour is filtered, so that the fade in can be seen from its
        // first step.
        overlay.object().setActive(true);
        overlay.color = GUtils::filter4c(overlay.color, Colors::white, 2, dt);
    } else if (overlay.object().activeSelf()) {
        overlay.color = GUtils::filter4c(overlay.color, Colors::white.withAlpha(0), 1, dt);
        // The filter only creeps towards 0, so a nearly clear picture is switched off. After that
        // this branch is skipped until the help is wanted again.
        if (overlay.color.a < 0.05f) overlay.object().setActive(false);
    }
}

}  // namespace

// The log block is opened before it is known whether there is anything to report, and it is
// cancelled in the usual case that no area was missing.
void VEdevodovGameController::updateInput() {
    GUtilsInput::beginLogBlock(typeName() + ": Update: New GTouch area(s) has been defined...");
    GUtilsInput::state().defineAsNewUI = true;
    const bool defined = defineMissingAreas(joystick.fgButtonAlternateGTouchAreaLayout);
    GUtilsInput::update();
    if (!defined) {
        GUtilsInput::cancelLogBlock();
        return;
    }
    GUtilsInput::endLogBlock("------");
    // New joystick areas start out disabled. updateInputPreset() enables them when a preset with a
    // joystick is chosen.
    switchAreas(Family::joystick, GUtilsInput::disableArea);
    log("areasByName: " + GUtils::dump(GUtilsInput::enumAreasByName()));
}

// The order matters: familyInUse() is asked once before the preset changes, to disable the old
// family, and once after it, to enable the new one. Storing the preset first would leave the old
// areas enabled.
void VEdevodovGameController::updateInputPreset(int preset) {
    GUtils::log(fmt::format("updateInputPreset disable preset {}", controls.inputPreset));
    switchAreas(familyInUse(controls), GUtilsInput::disableArea);
    controls.inputPreset = preset;
    GUtils::log(fmt::format("updateInputPreset enable preset {}", controls.inputPreset));
    switchAreas(familyInUse(controls), GUtilsInput::enableArea);
}

void VEdevodovGameController::updateVirtualJoystick(float horizontal, float vertical, bool button1, bool button2,
                                                    bool button3) {
    const bool shown = !race.intro && controls.usesJoystick();
    for (const auto picture :
         {joystick.bgStick, joystick.bgButton1, joystick.bgButton2, joystick.bgButton3, joystick.fgStick}) {
        setActive(picture, shown);
    }
    // The foreground shows a pressed button, or with `fgButtonInvert` a released one: for inverted
    // pictures it disappears while the button is down.
    setActive(joystick.fgButton1, shown && button1 != joystick.fgButtonInvert);
    setActive(joystick.fgButton2, shown && button2 != joystick.fgButtonInvert);
    setActive(joystick.fgButton3, shown && button3 != joystick.fgButtonInvert);
    // The pictures were switched above in any case, so they also get hidden when the intro begins
    // or the preset changes. Only the placement below is skipped.
    if (!shown) return;

    // Squaring is done in one call out of ten, which is often enough to follow a change of the
    // screen's shape.
    joystick.updateVirtualJoystickNth = GUtils::wrapi(joystick.updateVirtualJoystickNth + 1, 10);
    if (joystick.updateVirtualJoystickNth == 0) squareUp(joystick);
    if (const Image* knob = joystick.fgStick.get()) {
        // A full push to the right, (1, 0), moves the knob by exactly `fgStickExtrude`. The offset
        // is set anew each time, so it returns to the middle by itself.
        knob->rect().anchoredPosition = joystick.fgStickExtrude * Vec2(horizontal, vertical);
    }
}

// Adds the area's axes to the running sum and hands `value` back unchanged, so a call can be
// wrapped around a term of a larger expression.
float VEdevodovGameController::vbuttaxes_add(std::string_view areaname, float value) {
    controls.vbuttaxes += GUtilsInput::getAreaAxes(areaname);
    return value;
}

bool VEdevodovGameController::vbuttaxes_if(std::string_view areaname, bool value) {
    // The 0 is a filler, as only the addition to the sum is wanted here.
    if (value) vbuttaxes_add(areaname, 0);
    return value;
}

// Here the button named like the area decides whether the axes are added, and `value` has no part
// in that.
float VEdevodovGameController::vbuttaxes_auto(std::string_view areaname, float value) {
    vbuttaxes_if(areaname, Input::getButton(areaname));
    return value;
}

/// It shows as a race begins, and again when the player seems lost.
void VEdevodovGameController::showHelpOverlay(const RaceFrame& frame) {
    Image* help = controls.helpOverlay.get();
    if (!help) return;
    if (race.intro) {
        // An intro hides the picture at once, without a fade.
        help->object().setActive(false);
        return;
    }
    if (!statics<GUtils::DeviceState>().touchScreenDetected || !controls.usesTouchZones()) return;

    // Steering, the autoaccel area or the vertical axis shows that the player knows the controls,
    // and restarts the wait of 30 seconds.
    if (frame.steering != 0 || GUtilsInput::GetButton(TouchArea::autoaccel) || Input::getAxis("Vertical") != 0) {
        controls.lastHorizontalPressed = frame.now;
    }
    // At 2 seconds after a restart the help is wanted even if the player steers. From 3 seconds on
    // only the time without input counts.
    const bool justStarted = frame.now - restartFade.lastRestartTime < 3;
    const bool seemsLost = frame.now - controls.lastHorizontalPressed > 30;
    fadeHelp(*help, justStarted || seemsLost, frame.dt);
}

}  // namespace velzar
