/*
 * Serves each read from the engine's clocks or from one shared ClockState, which runningClock
 * first advances through computeTime. A speed set once the frame has been advanced therefore
 * counts from the next frame.
 */
#include "core/clock.hpp"

#include <cmath>

#include "engine/time.hpp"

namespace velzar::GUtils {
namespace {

float realTime() {
    return static_cast<float>(Time::realTime());
}

/// The clock brought up to this frame, or null when it is off.
const ClockState* runningClock() {
    const auto& clock = statics<ClockState>();
    if (!clock.enableAlternateTime) return nullptr;
    computeTime();
    return &clock;
}

}  // namespace

float absoluteTime() {
    const ClockState* clock = runningClock();
    return clock ? clock->alternateAbsoluteTime : Time::time();
}

float sinceStartupTime() {
    const ClockState* clock = runningClock();
    return clock ? clock->alternateSinceStartupTime : realTime();
}

float deltaTime() {
    const ClockState* clock = runningClock();
    if (!clock) return Time::deltaTime();
    // Callers take this as their time step, so the -1 of a clock that has not advanced yet must not reach them.
    const bool advanced = clock->alternateAbsoluteTime != -1 || clock->alternateDeltaTime != -1;
    // A real step can itself be -1, as 0.5 at speed -2 is, so the absolute time is checked too.
    return advanced ? clock->alternateDeltaTime : 0;
}

float computeTime() {
    auto& clock = statics<ClockState>();
    const float frameTime = Time::time();
    // Later calls in the same frame stop here. They add 0, while deltaTime still gives the frame's
    // whole step.
    if (frameTime == clock.thisFrameTime) return 0;
    // Starts from the engine's clocks, and the step is then added: at frame time 10, a step of
    // 0.02 at speed 0.5 gives 10.01.
    if (clock.alternateSinceStartupTime < 0) clock.alternateSinceStartupTime = realTime();
    if (clock.alternateAbsoluteTime < 0) clock.alternateAbsoluteTime = frameTime;

    clock.alternateDeltaTime = Time::deltaTime() * clock.alternateTimeSpeed;
    clock.alternateSinceStartupTime += clock.alternateDeltaTime;
    clock.alternateAbsoluteTime += clock.alternateDeltaTime;
    clock.thisFrameTime = frameTime;
    return clock.alternateDeltaTime;
}

float timeSpeed() {
    return statics<ClockState>().alternateTimeSpeed;
}

float timeSpeed(float speed) {
    auto& clock = statics<ClockState>();
    if (std::isnan(speed)) {
        // The frame's stamp is kept, so a clock switched on again within this frame does not
        // advance twice in it.
        clock = {.enableAlternateTime = false, .thisFrameTime = clock.thisFrameTime};
    } else {
        clock.enableAlternateTime = true;
        clock.alternateTimeSpeed = speed;
    }
    return speed;
}

}  // namespace velzar::GUtils
