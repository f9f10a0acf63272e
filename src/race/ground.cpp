// What the ground does to the controls, and how steering and throttle build up into a lean and a speed.
#include "core/filters.hpp"
#include "engine/random.hpp"
#include "race/actor.hpp"
#include "race/game_controller.hpp"
#include "road/area.hpp"

namespace velzar {
namespace {

using GUtils::digitalfilterf;
using GUtils::filterf;

/// Stops the steering at the road's limits, and cuts the throttle off the tarmac.
void feelRoad(DriveState& drive, VEdevodov3DArea& road, Vec3 position, RaceFrame& frame) {
    frame.movement = road.getMovementArea(position);
    if (frame.steering < 0 ? position.x <= frame.movement.x : position.x >= frame.movement.xMax()) frame.steering = 0;

    const Rect tarmac = road.getTarmacArea(position);
    drive.outOfTarmac = !(tarmac.x < position.x && position.x < tarmac.xMax());
    if (drive.outOfTarmac) {
        frame.throttle = clampTo(frame.throttle, -drive.verticalLimitOutOfTarmac, drive.verticalLimitOutOfTarmac);
    }
}

void shake(const DriveState& drive, VEdevodovActor& rider) {
    // The road's state must be settled first, because feelRoad decides outOfTarmac. The added
    // third keeps a bike shaking even at a speed ratio of 0: a roughness of 0.3 gives about 0.1
    // there and 0.4 at a ratio of 1.
    const float roughness = drive.outOfTarmac ? drive.vibrationOutOfTarmac : drive.vibrationInTarmac;
    SceneObject& shaken = drive.applyVibrationToSceneObject ? *drive.applyVibrationToSceneObject : rider.object();
    VEdevodovGameController::performVibration(shaken, (drive.speedRatio() + 0.333f) * roughness);
}

void steer(DriveState& drive, const RaceFrame& frame) {
    // The filtered value is both the start and the result of the filter, so it carries over from
    // frame to frame. The motion models steer by it, while frame.steering stays the raw wish.
    float& steering = drive.horizontalFiltered;
    steering = drive.digitalInput ? digitalfilterf(steering, frame.steering, 1, drive.horizontalFilter, frame.dt)
                                  : filterf(steering, frame.steering, drive.horizontalFilter, frame.dt);
}

void accelerate(DriveState& drive, const RaceFrame& frame) {
    float& speed = drive.verticalFiltered;
    if (drive.digitalInput) {
        speed = digitalfilterf(speed, frame.throttle, drive.verticalMultiplier, drive.verticalFilter, frame.dt);
    } else {
        // The factor stretches the filter time, not the target: off the tarmac the bike aims at
        // the same speed for its throttle but gets there at another pace. Only analogue input
        // feels it.
        const float sluggishness = drive.outOfTarmac ? drive.outOfTarmacVerticalFilterMultiplier : 1;
        speed =
            filterf(speed, drive.verticalMultiplier * frame.throttle, drive.verticalFilter * sluggishness, frame.dt);
    }
}

void brake(DriveState& drive, const RaceFrame& frame) {
    float& speed = drive.verticalFiltered;
    // Braking means throttle against the direction of travel, so a bike at speed 0 is never
    // braking, whatever the throttle.
    drive.isBraking = (frame.throttle < 0 && speed > 0) || (frame.throttle > 0 && speed < 0);
    if (drive.isBraking) speed = filterf(speed, 0, drive.verticalBrakeFilter, frame.dt);
    // A bike has no reverse gear: it can only be walked back.
    if (speed < 0) speed = filterf(speed, 0.1f * speed, 0.5f, frame.dt);
}

}  // namespace

void VEdevodovGameController::performVibration(SceneObject& shaken, float amount) {
    const Vec3 place = shaken.localPosition();
    // The height is replaced, not added to, so the shaking can't carry the object away over many
    // frames.
    shaken.setLocalPosition({place.x, randomValue() * amount, place.z});
}

void VEdevodovGameController::rideOnGround(RaceFrame& frame) {
    if (VEdevodovActor* rider = playerActor.get()) {
        rider->setController(this);
        if (VEdevodov3DArea* road = rider->getArea()) feelRoad(drive, *road, rider->position, frame);
        shake(drive, *rider);
    }
    // Cleared before the throttle is stored and filtered, so the bike coasts: a throttle of 0
    // doesn't count as braking.
    if (race.timeUp) frame.throttle = 0;
    drive.verticalUnfiltered = frame.throttle;
    // A crash freezes the filtered steering and speed at their last values.
    if (crash.crashed) return;

    // Taken before the filters run, so the brake strength follows the speed with which the frame
    // began.
    const float speedRatio = ratioOrZero(drive.verticalFiltered, drive.verticalMultiplier);
    steer(drive, frame);
    // During the countdown in the pit lane no speed builds up, though steering and braking still
    // work.
    if (!pitlane.isCounting()) accelerate(drive, frame);
    brake(drive, frame);
    frame.brakeStrength = drive.isBraking ? std::abs(speedRatio) : 0;
}

}  // namespace velzar
