// The wheels of the player's bike: their tread pictures, spin and steering.
#include "core/filters.hpp"
#include "core/wraps.hpp"
#include "engine/random.hpp"
#include "race/game_controller.hpp"

namespace velzar {
namespace {

void showNextPicture(WheelState& wheels) {
    const int count = static_cast<int>(wheels.wheelSceneObjectFrames.size());
    // With five pictures and a setting of 4 the period is 3: pictures 0 and 3 are shown first,
    // then 1 and 4, then 2.
    const int period = GUtils::wrapi(wheels.wheelSceneObjectFramesMakeVisibleEach - 1, count + 1);
    int place = -wheels.wheelSceneObjectCurrentFrame;
    for (const auto picture : wheels.wheelSceneObjectFrames) setActive(picture, GUtils::wrapi(place++, period) == 0);
    // Each step moves the pattern on by one picture, which makes the tread appear to roll.
    if (count > 0) ++wheels.wheelSceneObjectCurrentFrame;
}

// The rotation replaces the former one and isn't added to it, so `degrees` is the whole angle from
// the resting position.
void turnAll(const std::vector<Handle<SceneObject>>& objects, float degrees, Vec3 axis) {
    const Quat rotation = angleAxis(degrees, axis);
    for (const auto wheel : objects) {
        if (wheel) wheel->setLocalRotation(rotation);
    }
}

void spin(WheelState& wheels, float speed) {
    if (wheels.wheelRotationMultiplier == 0 || wheels.wheelRotationSceneObjects.empty()) return;
    // An uneven turn keeps the spokes from standing still at some speeds.
    const float turn = wheels.wheelRotationMultiplier * speed * (1 + 0.05f * randomValue());
    // Wrapping keeps the sum small, as a float that grew throughout a long ride would lose the
    // precision for small turns.
    wheels.wheelRotationAngle = GUtils::wrapf(wheels.wheelRotationAngle + turn, 360);
    turnAll(wheels.wheelRotationSceneObjects, wheels.wheelRotationAngle, wheels.wheelRotationAxis);
}

/// The front wheel bites best under braking, and least under power.
void loadFrontWheel(MotionState& motion, bool braking, const RaceFrame& frame) {
    // Without braking, the throttle blends two settings: 0 gives the idle one, 0.5 the mean of
    // both and 1 the one for acceleration. The sign doesn't count, so reverse loads the wheel in
    // the same way.
    const float power = std::abs(frame.throttle);
    const float target = braking ? motion.frontWheelRotationSpeedPowerDampWhenBrake
                                 : power * motion.frontWheelRotationSpeedPowerDampWhenAccel +
                                       (1 - power) * motion.frontWheelRotationSpeedPowerDampWhenIdle;
    // Filtering spreads the change over time, so touching the brake doesn't make the steering
    // jump.
    motion.frontWheelRotationSpeedPowerDamp = GUtils::filterf(motion.frontWheelRotationSpeedPowerDamp, target,
                                                              motion.frontWheelRotationSpeedPowerDampFilter, frame.dt);
}

}  // namespace

void VEdevodovGameController::turnWheels(const RaceFrame& frame) {
    // The tread pictures change only in one update out of several, while the spin and the steering
    // below follow in each one.
    if (GUtils::wrapi(++wheels.wheelSceneObjectUpdateNthUpdate, wheels.wheelSceneObjectUpdateNthUpdates) == 0) {
        showNextPicture(wheels);
    }
    spin(wheels, drive.verticalFiltered);
    // With a multiplier of 0 the objects are left alone and keep the rotation they have.
    if (wheels.wheelDirectionRotationMultiplier != 0) {
        turnAll(wheels.wheelDirectionRotationSceneObjects,
                wheels.wheelDirectionRotationMultiplier * drive.horizontalFiltered, wheels.wheelDirectionRotationAxis);
    }
    loadFrontWheel(motion, drive.isBraking, frame);
}

}  // namespace velzar
