/*
 * Keeps track of what is held and turns SDL's events into the engine's, which wait in `events_`
 * until `takeEvents`. `handle` sorts them by type. Keys, mouse buttons and pad buttons meet in
 * `setButton`, whose map `held_` decides when a key goes down or up. Sticks and triggers go
 * through `moveAxis`, and fingers get small numbers in `handleFinger`. Losing the focus empties
 * this state at once, so a release that arrives later finds nothing to let go.
 */
#include "platform/input_devices.hpp"

#include <algorithm>

#include "engine/screen.hpp"
#include "platform/key_names.hpp"

namespace velzar {
namespace {

struct AxisMapping {
    PadAxis axis;
    float sign;
    float deadZone;
};

/// In SDL's order. Its sticks count downwards.
constexpr AxisMapping axisMappings[SDL_CONTROLLER_AXIS_MAX] = {
    {PadAxis::leftX, 1, 0.18f},   {PadAxis::leftY, -1, 0.18f},      {PadAxis::rightX, 1, 0.18f},
    {PadAxis::rightY, -1, 0.18f}, {PadAxis::leftTrigger, 1, 0.06f}, {PadAxis::rightTrigger, 1, 0.06f},
};

/// In SDL's order. The guide button belongs to the system.
constexpr Key padKeys[] = {Key::PadA,
                           Key::PadB,
                           Key::PadX,
                           Key::PadY,
                           Key::PadBack,
                           Key::None,
                           Key::PadStart,
                           Key::PadLeftStick,
                           Key::PadRightStick,
                           Key::PadLeftShoulder,
                           Key::PadRightShoulder,
                           Key::PadUp,
                           Key::PadDown,
                           Key::PadLeft,
                           Key::PadRight};

/// In SDL's order, which counts from 1.
constexpr Key mouseKeys[] = {Key::None, Key::MouseLeft, Key::MouseMiddle, Key::MouseRight};

template <std::size_t count>
Key keyIn(const Key (&keys)[count], std::size_t index) {
    // A fourth mouse button lies past the end of `mouseKeys` and gives `Key::None`, which
    // `setButton` does not record.
    return index < count ? keys[index] : Key::None;
}

Key keyOf(const SDL_Keysym& key) {
    if (key.sym == SDLK_APPLICATION) return Key::Menu;
    if (key.sym == SDLK_AC_BACK) return Key::Escape;
    // The name under the current layout comes first, so a key follows its label rather than its
    // place.
    if (const std::optional<Key> named = keyFromName(SDL_GetKeyName(key.sym))) return *named;
    // On a keyboard without Latin letters, the place of the key decides.
    return keyFromName(SDL_GetScancodeName(key.scancode)).value_or(Key::Other);
}

/// Rises from exactly 0 at the edge of the dead zone.
float axisValue(const AxisMapping& mapping, Sint16 raw) {
    // The lowest raw value, -32768, gives slightly less than -1. The clamp below takes care of it.
    const float share = static_cast<float>(raw) / SDL_JOYSTICK_AXIS_MAX;
    // With a dead zone of 0.18, a share of 0.5 gives 0.32 / 0.82, about 0.39, and a full push
    // gives 1.
    const float travel = clamp01((std::abs(share) - mapping.deadZone) / (1 - mapping.deadZone));
    return travel == 0 ? 0 : std::copysign(travel, share * mapping.sign);
}

/// From fractions of the window that count from its top left.
Vec2 toBackBuffer(Vec2 fractions) {
    // Turns y over: a quarter of the way down the window is three quarters of the way up the back
    // buffer.
    return Vec2(fractions.x, 1 - fractions.y) * screen().size();
}

// SDL can report a mouse as a touch device too, and touchpads count as indirect ones. Without this
// test a click could arrive both as a mouse button and as a finger.
bool isTouchScreen(SDL_TouchID device) {
    const SDL_TouchDeviceType type = SDL_GetTouchDeviceType(device);
    return device != SDL_MOUSE_TOUCHID && type != SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE &&
           type != SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
}

}  // namespace

std::optional<Key> keyFromDeviceName(std::string_view name) {
    if (const std::optional<Key> named = keyFromName(name)) return named;
    // A name that SDL knows leads to a key code, which then takes the same path as a pressed key.
    // The scancode stays 0, as no key was pressed.
    const SDL_Keycode code = SDL_GetKeyFromName(std::string(name).c_str());
    return code == SDLK_UNKNOWN ? std::nullopt : std::optional(keyOf({.sym = code}));
}

InputDevices::InputDevices() {
    // Takes the first accelerometer that opens. One that fails leaves the pointer null, and the
    // search goes on.
    for (int i = 0; i < SDL_NumSensors() && !accelerometer_; ++i) {
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) accelerometer_.reset(SDL_SensorOpen(i));
    }
}

void InputDevices::handle(const SDL_Event& event, Vec2 windowSize) {
    const auto moveMouse = [&](int x, int y) {
        // Half a unit moves the position to the middle of its pixel: in a window 600 units high, y
        // = 0 ends up at 599.5 / 600 of the back buffer's height.
        events_.emplace_back(MouseMoveEvent{toBackBuffer((Vec2(x, y) + 0.5f) / windowSize)});
    };
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return handleKey(event.key);
        case SDL_MOUSEMOTION:
            // SDL also makes mouse events out of touches. They are dropped here and for the
            // buttons, because the fingers report themselves.
            if (event.motion.which != SDL_TOUCH_MOUSEID) moveMouse(event.motion.x, event.motion.y);
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID) return;
            // The position goes first, so that the press is handled with the pointer in its place.
            moveMouse(event.button.x, event.button.y);
            return setButton({mouse, event.button.button}, keyIn(mouseKeys, event.button.button),
                             event.type == SDL_MOUSEBUTTONDOWN);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return handleFinger(event.tfinger);
        case SDL_SENSORUPDATE:
            // SDL measures the force that holds the device up, and the engine wants the pull of gravity.
            events_.emplace_back(TiltEvent{Vec3(event.sensor.data[0], event.sensor.data[1], event.sensor.data[2]) /
                                           -SDL_STANDARD_GRAVITY});
            return;
        // `which` is a device index when a pad is added, but an instance number in the other pad
        // events.
        case SDL_CONTROLLERDEVICEADDED: return plugIn(event.cdevice.which);
        case SDL_CONTROLLERDEVICEREMOVED: return unplug(event.cdevice.which);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            return setButton({event.cbutton.which, event.cbutton.button}, keyIn(padKeys, event.cbutton.button),
                             event.type == SDL_CONTROLLERBUTTONDOWN);
        case SDL_CONTROLLERAXISMOTION:
            // Guards `axisMappings` and the `axes` of a pad, which both have
            // `SDL_CONTROLLER_AXIS_MAX` entries.
            if (event.caxis.axis >= std::size(axisMappings)) return;
            return moveAxis(event.caxis.which, event.caxis.axis,
                            axisValue(axisMappings[event.caxis.axis], event.caxis.value));
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) releaseAll();
            return;
        default: return;
    }
}

// Several buttons can stand for one key, which is held for as long as any of them is.
void InputDevices::setButton(Button button, Key key, bool down) {
    const auto isHeld = [this](Key wanted) {
        return std::ranges::any_of(held_, [&](const auto& entry) { return entry.second == wanted; });
    };
    if (down && key != Key::None) {
        // Asked before the entry is added, or the key would find itself held. If two pads press A,
        // the second press sends nothing, and neither does the first release, since the other
        // entry remains. The last release sends the key up.
        if (!isHeld(key)) events_.emplace_back(KeyEvent{key, true});
        // The entry remembers the key, so a release lets go of the one that was pressed, even when
        // the layout has changed since or the caller passes `Key::None`.
        held_.emplace(button, key);
    } else if (const auto released = held_.extract(button); released && !isHeld(released.mapped())) {
        events_.emplace_back(KeyEvent{released.mapped(), false});
    }
}

void InputDevices::handleKey(const SDL_KeyboardEvent& event) {
    const Key key = keyOf(event.keysym);
    const bool down = event.type == SDL_KEYDOWN;
    // Alt goes down before anyone can know that Enter will follow, so it is never passed on.
    if (event.repeat != 0 || key == Key::LeftAlt || key == Key::RightAlt) return;
    // This Enter is not recorded in `held_`, so its release sends nothing either.
    if (down && (event.keysym.mod & KMOD_ALT) != 0 && (key == Key::Return || key == Key::KeypadEnter)) {
        fullScreenToggled_ = true;
    } else {
        setButton({keyboard, event.keysym.scancode}, key, down);
    }
}

void InputDevices::handleFinger(const SDL_TouchFingerEvent& event) {
    if (!isTouchScreen(event.touchId)) return;
    const std::optional identity = std::pair(event.touchId, event.fingerId);
    auto slot = std::find(fingers_.begin(), fingers_.end(), identity);
    if (slot == fingers_.end()) {
        // A finger without a slot, for instance after `releaseAll`, is ignored until it touches
        // down again.
        if (event.type != SDL_FINGERDOWN) return;
        // The first free slot is reused. If two fingers hold 0 and 1 and the first lifts, the next
        // to land gets 0 while the other stays 1.
        slot = std::find(fingers_.begin(), fingers_.end(), std::nullopt);
        if (slot == fingers_.end()) slot = fingers_.emplace(slot);
    }
    const bool down = event.type != SDL_FINGERUP;
    *slot = down ? identity : std::nullopt;
    events_.emplace_back(
        TouchEvent{static_cast<int>(slot - fingers_.begin()), down, toBackBuffer({event.x, event.y}), event.pressure});
}

void InputDevices::plugIn(int deviceIndex) {
    Pad pad{{SDL_GameControllerOpen(deviceIndex), SDL_GameControllerClose}};
    // A pad that does not open is left out. The instance number is the key because a device index
    // can change when pads come and go.
    if (pad.controller) pads_.emplace(SDL_JoystickGetDeviceInstanceID(deviceIndex), std::move(pad));
}

void InputDevices::unplug(SDL_JoystickID id) {
    // Lets go of everything before the pad is erased, since `moveAxis` ignores a pad that is not
    // in `pads_`. Buttons that are not held send nothing.
    for (int button = 0; button < SDL_CONTROLLER_BUTTON_MAX; ++button) setButton({id, button}, Key::None, false);
    for (int axis = 0; axis < SDL_CONTROLLER_AXIS_MAX; ++axis) moveAxis(id, axis, 0);
    pads_.erase(id);
}

// Of several pads, the one that is pushed the furthest counts.
void InputDevices::moveAxis(SDL_JoystickID id, int axis, float value) {
    const auto moved = pads_.find(id);
    // Stores the new value and stops if nothing changed. The value has to be stored even when
    // another pad is pushed further, because it counts again once that one lets go.
    if (moved == pads_.end() || std::exchange(moved->second.axes[axis], value) == value) return;
    for (const auto& [other, pad] : pads_) {
        // If this pad moves to 0.4 while another is at -0.9, the event carries -0.9. The sign
        // survives because sizes are compared and the value itself is taken.
        if (std::abs(pad.axes[axis]) > std::abs(value)) value = pad.axes[axis];
    }
    events_.emplace_back(PadAxisEvent{axisMappings[axis].axis, value});
}

void InputDevices::releaseAll() {
    // One `ReleaseAllEvent` stands for all the single releases. With the axes at 0 here, a stick
    // that is still pushed counts as moved at its next event.
    held_.clear();
    fingers_.clear();
    for (auto& [id, pad] : pads_) pad.axes = {};
    events_.emplace_back(ReleaseAllEvent{});
}

}  // namespace velzar
