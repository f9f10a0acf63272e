// Tilt steering. It switches itself on once the device has been swung widely, and off when it is held still.
#include <algorithm>

#include "core/filters.hpp"
#include "engine/input.hpp"
#include "race/game_controller.hpp"

namespace velzar {
namespace {

using GUtils::filterf;

constexpr float steeringPerG = 3.5f;
// The range is in steered units: 4 is a change of about 1.14 in the measured acceleration, since 4
// / 3.5 is 1.14.
constexpr float rangeToActivate = 4;
constexpr float rangeToStayActive = 1;
constexpr float forgottenAfter = 60;

/// The extremes follow the value outward at once, and slowly close in again.
float trackRange(TiltState& tilt, float value, float dt) {
    constexpr float closingTime = 35;
    // The middle is taken before either extreme moves, so both close in on the same point.
    const float middle = tilt.minmaxAccelerometer = (tilt.minAccelerometer + tilt.maxAccelerometer) * 0.5f;
    tilt.minAccelerometer = filterf(std::min(tilt.minAccelerometer, value), middle, closingTime, dt);
    tilt.maxAccelerometer = filterf(std::max(tilt.maxAccelerometer, value), middle, closingTime, dt);
    return tilt.maxAccelerometer - tilt.minAccelerometer;
}

void judgeActivity(TiltState& tilt, float range, float dt) {
    // Two thresholds keep it from flickering: a range of 2 can't switch tilt on at first, but it
    // keeps tilt on afterwards.
    const bool active = range > (tilt.alreadyAccelerometerActivated ? rangeToStayActive : rangeToActivate);
    // True for a single call, the one in which tilt goes from inactive to active.
    tilt.accelerometerActivated = active && !tilt.accelerometerActive;
    tilt.accelerometerActive = active;
    tilt.timeAccelerometerDeactivated = active ? 0 : tilt.timeAccelerometerDeactivated + dt;
    if (active) tilt.alreadyAccelerometerActivated = true;
    // After a minute without activity the wide swing is needed again. Until then a range just over
    // 1 brings tilt back.
    if (tilt.timeAccelerometerDeactivated > forgottenAfter) tilt.alreadyAccelerometerActivated = false;
}

}  // namespace

float VEdevodovGameController::vaccelerometer_get(float deltaTime) {
    const float value = Input::acceleration().x * steeringPerG;
    // The filters run while tilt is inactive too, so the value is up to date when it switches on.
    tilt.filtAccelerometer = filterf(tilt.filtAccelerometer, value, 0.1f, deltaTime);
    if (tilt.relativeAccelerometer) {
        tilt.filtAccelerometerMiddle = filterf(tilt.filtAccelerometerMiddle, value, 25, deltaTime);
    }
    judgeActivity(tilt, trackRange(tilt, value, deltaTime), deltaTime);

    if (!tilt.accelerometerActive) return 0;
    return tilt.filtAccelerometer - (tilt.relativeAccelerometer ? tilt.filtAccelerometerMiddle : 0);
}

void VEdevodovGameController::vaccelerometer_reset() {
    tilt.restart();
}

}  // namespace velzar
