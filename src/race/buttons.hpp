// The names of the game's touch areas, and the presses that several parts of the race ask about.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "core/device.hpp"
#include "engine/input.hpp"
#include "input/named_inputs.hpp"

namespace velzar {

namespace TouchArea {
// The touch zones.
inline constexpr std::string_view left = "left.vbutt";
inline constexpr std::string_view right = "right.vbutt";
inline constexpr std::string_view leftBottom = "left.bottom.vbutt";  ///< Steers without throttle, like the next.
inline constexpr std::string_view rightBottom = "right.bottom.vbutt";
inline constexpr std::string_view autoaccel = "autoaccel.vbutt";  ///< Also the nitro.
inline constexpr std::string_view brake = "brake.vbutt";

// The virtual joystick.
inline constexpr std::string_view stickLeft = "left.vstick";
inline constexpr std::string_view stickCenter = "center.vstick";
inline constexpr std::string_view stickRight = "right.vstick";
inline constexpr std::string_view button1 = "button1.vstick";    ///< Brake.
inline constexpr std::string_view button12 = "button12.vstick";  ///< Between the two: throttle.
inline constexpr std::string_view button2 = "button2.vstick";    ///< Throttle.
inline constexpr std::string_view button23 = "button23.vstick";  ///< Between the two: throttle and nitro.
inline constexpr std::string_view button3 = "button3.vstick";    ///< Nitro.

// The strip along the top.
inline constexpr std::string_view muxLeft = "muxleft.vbutt";    ///< The turbo toggle.
inline constexpr std::string_view muxRight = "muxright.vbutt";  ///< The menu.
inline constexpr std::string_view muxOk = "muxok.vbutt";

/// Changes the camera, for a scene that defines it.
inline constexpr std::string_view special = "special.vbutt";
}  // namespace TouchArea

inline bool anyAreaIsHeld(std::initializer_list<std::string_view> areas) {
    return std::ranges::any_of(areas, [](std::string_view area) { return GUtilsInput::GetButton(area); });
}

inline bool anyAreaWentDown(std::initializer_list<std::string_view> areas) {
    return std::ranges::any_of(areas, [](std::string_view area) { return GUtilsInput::GetButtonDown(area); });
}

inline const char* startPrompt() {
    return GUtils::isTouchDevice() ? "TAP TO START" : "PRESS TO START";
}

}  // namespace velzar
