/*
 * Turns dice into input events, one a call, with no memory of what was sent before: a release may
 * come without its press, and a key may stay down. The caller runs the frames in between and calms
 * the devices down at the end.
 */
#include "soak/monkey.hpp"

#include <iterator>

#include "engine/screen.hpp"

namespace velzar::soak {
namespace {

template <class T, int count>
const T& anyOf(const T (&choices)[count], Dice& dice) {
    return choices[dice.below(count)];
}

KeyEvent randomKey(Dice& dice) {
    // Drawn more often than the rest, so that the menus get somewhere.
    constexpr Key favourites[]{Key::Up,     Key::Down, Key::Left, Key::Right,    Key::Return,   Key::Space,
                               Key::Escape, Key::PadA, Key::PadB, Key::PadStart, Key::MouseLeft};
    // Gives 1 to `Count` - 1, so the key with value 0 is not drawn here.
    const Key any = static_cast<Key>(1 + dice.below(static_cast<int>(Key::Count) - 1));
    const Key key = dice.below(2) == 0 ? any : anyOf(favourites, dice);
    // Two in five are presses, the rest releases.
    return {key, dice.below(5) < 2};
}

PadAxisEvent randomAxis(Dice& dice) {
    const auto axis = static_cast<PadAxis>(dice.below(static_cast<int>(PadAxis::rightTrigger) + 1));
    // Relies on the triggers coming last in the enum: they go from 0 to 1, the axes before them
    // from -1 to 1.
    const float lowest = axis >= PadAxis::leftTrigger ? 0 : -1;
    return {axis, dice.below(2) == 0 ? 0 : dice.between(lowest, 1)};
}

/// A drag can leave the window.
Vec2 randomPoint(Dice& dice) {
    return Vec2{dice.between(-0.05f, 1.05f), dice.between(-0.05f, 1.05f)} * screen().size();
}

TiltEvent randomTilt(Dice& dice) {
    if (dice.below(4) == 0) return {};
    return {{dice.between(-2, 2), dice.between(-2, 2), dice.between(-2, 2)}};
}

void resizeWindow(WindowSize size) {
    screen().resizeWindow(size.width, size.height);
}

}  // namespace

void sendRandomEvent(drive::Driver& driver, Dice& dice) {
    constexpr int fingers = 3;
    constexpr WindowSize sizes[]{{1, 1}, {1, 2000}, {720, 1280}, {640, 480}, {3840, 1080}, {1280, 720}};
    // The limits below add up: 55 in 100 are keys, 12 axes, 18 touches, 5 mouse moves, 7 tilts, 2
    // releases of everything and 1 a resize.
    const int percent = dice.below(100);
    if (percent < 55) return driver.send(randomKey(dice));
    if (percent < 67) return driver.send(randomAxis(dice));
    if (percent < 85) return driver.send(TouchEvent{dice.below(fingers), dice.below(3) == 0, randomPoint(dice)});
    if (percent < 90) return driver.send(MouseMoveEvent{randomPoint(dice)});
    if (percent < 97) return driver.send(randomTilt(dice));
    if (percent < 99) return driver.send(ReleaseAllEvent{});
    resizeWindow(anyOf(sizes, dice));
}

void calmDown(drive::Driver& driver) {
    driver.send(ReleaseAllEvent{});
    driver.send(TiltEvent{});
    resizeWindow({});
}

}  // namespace velzar::soak
