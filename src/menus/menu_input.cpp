/*
 * Reduces keys, pad axes and touches to one direction, one OK and one drag step per frame.
 * readMenuInput runs the readers in turn, and each keeps its memory of earlier frames in the
 * shared MenuInputState, so it has to be called once per frame. ignoreHeldInput primes that same
 * state when a menu opens, so that steering or throttle still held from the race is not read as a
 * menu command.
 */
#include "menus/menu_input.hpp"

#include <utility>

#include "engine/input.hpp"
#include "input/named_inputs.hpp"
#include "menus/menu_areas.hpp"

namespace velzar {
namespace {

constexpr float axisThreshold = 0.5f;
constexpr float doublePressSeconds = 0.75f;
constexpr float dragPerRow = 0.2f;  // Of the screen's height.

bool okIsHeld() {
    return Input::getKey(Key::Return) || Input::getKey(Key::KeypadEnter) || Input::getButton("Fire1") ||
           GUtilsInput::GetButton(MenuAreas::currentRow);
}

int readVertical(MenuInputState& input) {
    const float vertical = Input::getAxis("Vertical");
    const float before = std::exchange(input.menuVerticalLast, vertical);
    // Fires in the frame that crosses the threshold: 0.2 to 0.6 counts, 0.6 to 0.7 does not, so
    // holding the axis does not repeat.
    if (std::abs(vertical) < axisThreshold || std::abs(before) >= axisThreshold) return MenuButton::none;
    return vertical > 0 ? MenuButton::up : MenuButton::down;
}

bool repeaterFires(std::optional<GUtilsInput::VirtualInput>& button, const char* tag, float value, float time) {
    const bool isNew = !button;
    // GetButtonRepeat has to fill an empty `button`, since the tag is written to it right
    // afterwards.
    const bool fires = GUtilsInput::GetButtonRepeat(button, value, time);
    if (isNew) button->tag = tag;
    return fires;
}

int readHorizontal(MenuInputState& input, float time) {
    float horizontal = Input::getAxis("Horizontal");
    // The product stays above the threshold while the axis is held to the side it had at the
    // pause, and that reads as centred. Letting go or steering the other way clears the memory at
    // once.
    if (horizontal * input.steeringHeldOver > axisThreshold) {
        horizontal = 0;
    } else {
        input.steeringHeldOver = 0;
    }
    // Both repeaters are fed in each frame, even if one fires, so that each also sees its own
    // release.
    const bool left = repeaterFires(input.vleft, "GUtilsInput.VirtualInput vleft", -horizontal, time);
    const bool right = repeaterFires(input.vright, "GUtilsInput.VirtualInput vright", horizontal, time);
    input.rightIsRepeat = right && input.vright->readPressWhen != input.vright->pressedWhen;
    if (right) return MenuButton::right;
    return left ? MenuButton::left : MenuButton::none;
}

bool readOkRelease(MenuInputState& input, float time) {
    if (okIsHeld()) {
        input.wasPressedOk = !input.okHeldOver;
        return false;
    }
    input.okHeldOver = false;
    // The deadline is used up in the first frame without OK held, so it can suppress just the
    // release under way.
    const float ignoreUntil = std::exchange(input.ignoreFirstPressedOk, 0);
    return std::exchange(input.wasPressedOk, false) && time >= ignoreUntil;
}

/// A long drag is paid out at one row a frame.
int readDrag(MenuInputState& input) {
    const float drag = MenuAreas::rowDrag();
    if (drag == 0) input.lastAxis = 0;
    const float unused = drag - input.lastAxis;
    if (std::abs(unused) <= dragPerRow) return 0;
    // A jump to 0.5 gives one step now (0.2 used), one in the next frame (0.4 used), and the
    // remaining 0.1 waits for more movement.
    input.lastAxis += std::copysign(dragPerRow, unused);
    if (MenuAreas::currentRowDrag() != 0) input.scrolledAxisMenu0 = true;
    return unused > 0 ? 1 : -1;
}

}  // namespace

MenuEvents readMenuInput(MenuInputState& input, float time) {
    MenuEvents events;
    const int vertical = readVertical(input);
    const int horizontal = readHorizontal(input, time);
    events.muxButton = horizontal != MenuButton::none ? horizontal : vertical;
    events.pressedOk = readOkRelease(input, time);
    if (events.pressedOk) {
        // Must be compared before the time is overwritten: releases at 10.0 and 10.5 seconds count
        // as a double press.
        events.soonAfterLastOk = time - input.muxEntryLastTime < doublePressSeconds;
        input.muxEntryLastTime = time;
    }
    events.moveWithAxis = readDrag(input);
    return events;
}

void ignoreHeldInput(MenuInputState& input) {
    input.menuVerticalLast = Input::getAxis("Vertical");
    const float horizontal = Input::getAxis("Horizontal");
    input.steeringHeldOver = std::abs(horizontal) > axisThreshold ? std::copysign(1.0f, horizontal) : 0;
    input.okHeldOver = okIsHeld();
    input.wasPressedOk = false;
}

bool asksForRowAbove(int muxButton, int moveWithAxis) {
    return muxButton == MenuButton::up || moveWithAxis == -1 || GUtilsInput::GetButtonUp(MenuAreas::upArrow) ||
           GUtilsInput::GetButtonUp(MenuAreas::previousRow);
}

bool asksForRowBelow(int muxButton, int moveWithAxis) {
    return muxButton == MenuButton::down || moveWithAxis == 1 || GUtilsInput::GetButtonUp(MenuAreas::downArrow) ||
           GUtilsInput::GetButtonUp(MenuAreas::nextRow);
}

bool okEndsDrag(MenuInputState& input) {
    return std::exchange(input.scrolledAxisMenu0, false);
}

}  // namespace velzar
