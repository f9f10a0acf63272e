// The game clock: time that can be slowed or stopped while the engine's own runs on. All in seconds.
//
// The first read of a frame advances it, so a frame in which nobody reads it adds nothing.
#pragma once

#include "engine/statics.hpp"

namespace velzar::GUtils {

struct ClockState {
    bool enableAlternateTime = true;  ///< When off, the reads give the engine's clocks.
    float alternateTimeSpeed = 1;
    float alternateAbsoluteTime = -1;  ///< -1 until the first advance, like the next two.
    float alternateSinceStartupTime = -1;
    float alternateDeltaTime = -1;
    float thisFrameTime = 0;  ///< The engine's frame time at the last advance.
};

float absoluteTime();
float sinceStartupTime();
/// 0 until the first advance.
float deltaTime();

/// Advances the clock, at most once a frame. Returns the time added.
float computeTime();

float timeSpeed();
/// 0 stops the clock. NaN switches it off and resets it. Returns `speed`.
float timeSpeed(float speed);

}  // namespace velzar::GUtils
