/*
 * Keeps the frame clock in one shared record: `advance` is the only writer of the frame's values,
 * and the readers return what it last stored.
 */
#include "engine/time.hpp"

#include <algorithm>

#include "engine/maths.hpp"
#include "engine/statics.hpp"

namespace velzar::Time {
namespace {

constexpr float shortestFrame = 1e-6f;

struct Clock {
    double elapsed = 0;  ///< Summed in double, so that hours of short frames do not drift.
    float time = 0;
    float deltaTime = 0;
    int frameCount = 0;
    double (*realTime)() = nullptr;
};

}  // namespace

float time() {
    return statics<Clock>().time;
}
float deltaTime() {
    return statics<Clock>().deltaTime;
}
int frameCount() {
    return statics<Clock>().frameCount;
}

double realTime() {
    const Clock& clock = statics<Clock>();
    return clock.realTime ? clock.realTime() : clock.elapsed;
}

void setRealTimeClock(double (*clock)()) {
    statics<Clock>().realTime = clock;
}

void advance(float duration) {
    Clock& clock = statics<Clock>();
    // A NaN fails the comparison too, so it counts as the shortest frame.
    clock.deltaTime = duration > shortestFrame ? std::min(duration, longestFrame) : shortestFrame;
    clock.elapsed += clock.deltaTime;
    // Near 100000 s a float steps by about 0.008, so a frame of 0.001 s could leave the time
    // unchanged; `nextafter` forces it up.
    clock.time = std::max(static_cast<float>(clock.elapsed), std::nextafter(clock.time, infinity));
    ++clock.frameCount;
}

}  // namespace velzar::Time
