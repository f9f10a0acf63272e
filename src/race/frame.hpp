// What the steps of one frame of the game controller hand to each other.
#pragma once

#include "engine/geometry.hpp"

namespace velzar {

class VEdevodovCamera;

struct RaceFrame {
    float now = 0;  ///< The game clock.
    float dt = 0;
    bool isNewSecond = false;                ///< The clock's whole seconds differ from the previous frame's.
    VEdevodovCamera* chaseCamera = nullptr;  ///< When the controller drives it.

    int muxEntry = 0;  ///< The setting that the menu asks for; 0 for none.
    float muxValue = -1;
    bool menuHasInput = false;  ///< A menu was open at some point of this frame, so its presses are spoken for.
    bool shiftPressed = false;

    float steering = 0;                ///< -1 is full left.
    float throttle = 0;                ///< Negative brakes. The nitro raises it beyond 1.
    float speedRatio = 0;              ///< The share of the top speed as the frame began.
    float topSpeed = 0;                ///< Higher while the nitro burns.
    float brakeStrength = 0;           ///< How loudly the tyres complain, 0..1.
    Rect movement{-1e9f, 0, 2e9f, 0};  ///< The rider keeps from its `x` to its `xMax()`. Without a road, anywhere.

    /// Blinking texts show during the even seconds.
    const char* blinking(const char* text) const { return floorToInt(now) % 2 == 0 ? text : ""; }
};

}  // namespace velzar
