// What a device or a script tells the engine. Positions are back-buffer pixels from the bottom left.
#pragma once

#include <string>
#include <variant>

#include "engine/keys.hpp"
#include "engine/maths.hpp"

namespace velzar {

struct KeyEvent {
    Key key;
    bool down;
};

struct PadAxisEvent {
    PadAxis axis;
    float value;  ///< After the dead zone.
};

struct MouseMoveEvent {
    Vec2 position;
};

/// A finger that is not known yet begins a touch; one that is, moves it or lifts it.
struct TouchEvent {
    int fingerId;
    bool down;
    Vec2 position;
    float pressure = 1;
};

struct TiltEvent {
    Vec3 acceleration;  ///< In g.
};

/// Holds a named axis at a value, beside whatever is bound to it. 0 lets go.
struct NamedAxisEvent {
    std::string name;
    float value;
};

struct NamedButtonEvent {
    std::string name;
    bool down;
};

/// Lets go of every key, axis and touch: the window has lost the focus.
struct ReleaseAllEvent {};

using InputEvent = std::variant<KeyEvent, PadAxisEvent, MouseMoveEvent, TouchEvent, TiltEvent, NamedAxisEvent,
                                NamedButtonEvent, ReleaseAllEvent>;

}  // namespace velzar
