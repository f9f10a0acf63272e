// Everything that can be pressed: keys, mouse buttons and pad buttons.
#pragma once

#include <optional>
#include <string_view>

#include "engine/fields.hpp"

namespace velzar {

// clang-format off
enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Up, Down, Left, Right,
    Return, KeypadEnter, Escape, Space, Tab, Backspace, Menu, Pause,
    Insert, Delete, Home, End, PageUp, PageDown,
    LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt,
    Other,  // Any key without a name of its own, which still counts as "any key".
    MouseLeft, MouseRight, MouseMiddle,
    PadA, PadB, PadX, PadY, PadBack, PadStart, PadLeftShoulder, PadRightShoulder, PadLeftStick, PadRightStick,
    PadUp, PadDown, PadLeft, PadRight,
    Count
};
// clang-format on

/// Sticks run from -1 to 1 with right and up positive, and triggers from 0 to 1.
enum class PadAxis { leftX, leftY, rightX, rightY, leftTrigger, rightTrigger };
BOOST_DESCRIBE_ENUM(PadAxis, leftX, leftY, rightX, rightY, leftTrigger, rightTrigger)

/// The keyboard's names are SDL's: "Up", "Return", "Left Shift", "A", "7". The rest read "Mouse Left" and "Pad Start".
std::string_view keyName(Key key);
/// Ignores case.
std::optional<Key> keyFromName(std::string_view name);

}  // namespace velzar
