// The arcade motion model, `centered3D`: the heading is pulled back to the road's, and the bike pitches and wobbles.
#include <algorithm>

#include "core/filters.hpp"
#include "core/interpolation.hpp"
#include "race/buttons.hpp"
#include "race/chase_camera.hpp"
#include "race/motion.hpp"

namespace velzar {
namespace {

using GUtils::filterf;

// Also used with its sign reversed, as the threshold for hard braking.
constexpr float hardThrottle = 0.75f;
constexpr float skidFromSpeed = 33;

/// A bike that stands or rolls back steers as if it were walked backwards.
float steeredSpeed(const Ride& ride) {
    // The result never is 0, and it is the same -1 however fast the bike rolls back.
    return ride.speed > 0 ? ride.speed : -1;
}

/// A wheelie under hard throttle at low speed and with the nitro, and a nose-dive under hard braking.
float pitchTarget(const Ride& ride, float speedRatio) {
    // A bike at rest stays level, even with full throttle or burning nitro.
    if (speedRatio == 0) return 0;
    const SwayState& sway = ride.game.sway;
    const float throttle = ride.frame.throttle;
    float pitch = 0;
    if (throttle > hardThrottle && speedRatio < 0.5f) {
        // Negative pitch lifts the front. Throttle 1 at a tenth of the top speed gives 0.25 * 0.4
        // * -2 = -0.2 before the multipliers. Both factors reach 0 at their thresholds, so the
        // wheelie fades in and out without a jump.
        pitch = (throttle - hardThrottle) * (0.5f - speedRatio) * -2 * sway.pitch75Multiplier;
    } else if (throttle < -hardThrottle && ride.game.drive.verticalFiltered > 0) {
        pitch = 1;
    }
    // The nitro outweighs a dive: 1 becomes -2.5, still a wheelie.
    return sway.pitchMultiplier * (ride.rider.nitro ? pitch - 3.5f : pitch);
}

void pitchWithThrottle(const Ride& ride) {
    SwayState& sway = ride.game.sway;
    RaceFrame& frame = ride.frame;
    const float speedRatio = std::abs(ratioOrZero(ride.game.drive.verticalFiltered, frame.topSpeed));
    sway.pitchFiltered = filterf(sway.pitchFiltered, pitchTarget(ride, speedRatio), sway.pitchFilter, frame.dt);

    const bool wheelspin = frame.throttle > hardThrottle && speedRatio < 0.16f && !ride.game.pitlane.isCounting();
    // Spinning wheels at the start share the brake strength with braking and cornering, so it is
    // only ever raised here.
    if (wheelspin) frame.brakeStrength = std::max(frame.brakeStrength, ride.rider.maxRpmsAtStart);
}

void turnAndRecentre(const Ride& ride, float damp) {
    MotionState& motion = ride.motion;
    // Turning comes first and the pull toward 0, the road's direction, acts on the result, so a
    // steady bend settles at an angle instead of winding up. The jitter is added after the filter
    // and is not softened by it.
    const float turned = motion.horizontalAngle + headingChange(ride, damp, steeredSpeed(ride));
    motion.horizontalAngle =
        filterf(turned, 0, motion.horizontalRecenteringTime, ride.frame.dt) + headingJitter(ride, steeredSpeed(ride));
}

/// The wobble builds up with the throttle, with sudden changes and on rough ground.
void stirWobble(const Ride& ride, float speedRatio) {
    SwayState& sway = ride.game.sway;
    const DriveState& drive = ride.game.drive;
    const RaceFrame& frame = ride.frame;
    const float rough = drive.outOfTarmac ? 1 : 0;

    // Braking counts as full speed, so the bike is as restless as at its maximum.
    const float multiplier = GUtils::lerp(sway.vecticalOscilationMultiplierWhenIdle,
                                          sway.vecticalOscilationMultiplierWhenMax, drive.isBraking ? 1 : speedRatio);
    const float effort = std::abs(frame.steering) + std::abs(frame.throttle) + rough;
    // Needs forward throttle; without it the wobble dies down. Throttle 1 and steering 0.5 on
    // tarmac make an effort of 1.5, and thus an amplitude of half the multiplier.
    const float amplitude = std::max(frame.throttle, 0.0f) * multiplier * 0.1f * effort / 0.3f;
    sway.lastOscilationAmplitude = filterf(sway.lastOscilationAmplitude, amplitude, 1, frame.dt);

    // Compares with the speed of the previous call, which is why lastInputZ is replaced only after
    // this. At a constant speed, with the steering settled and on tarmac, the unrest is 0.
    const float unrest = std::abs(ride.speed - sway.lastInputZ) + std::abs(frame.steering - ride.steering) + rough;
    sway.lastOscilationFrequency =
        filterf(sway.lastOscilationFrequency, sway.vecticalOscilationFrecuencyMultiplier * unrest, 1, frame.dt);
    sway.lastInputZ = ride.speed;
}

/// In degrees: a slow weave, a shudder that grows toward full lock, and a faint drift.
float wobbleNow(const Ride& ride, float speedRatio) {
    const SwayState& sway = ride.game.sway;
    const RaceFrame& frame = ride.frame;
    const float frequency = clampTo(50 * sway.lastOscilationFrequency, 2.3f, 3.2f);
    // The gap between the throttle and the speed reached: full throttle from rest gives about 1,
    // and at three quarters of the top speed only about 0.03. The absolute value is required, as a
    // fractional power of a negative number is not a number.
    const float strain = std::pow(std::abs(frame.throttle - speedRatio), 2.5f);
    // The lower limit keeps a little wobble even when the bike rides calmly.
    const float amplitude = clampTo(sway.lastOscilationAmplitude * strain, 0.3f, 1.2f);
    const bool crawling = speedRatio < 0.05f;
    const float smoothness = ride.game.drive.outOfTarmac ? 0.73f : 1.1f;

    const float weave = amplitude * (crawling ? 0.5f : 1) * std::sin(frame.now * frequency);
    // At full lock the divisor is 0.15 instead of 1.15, which makes the shudder nearly eight times
    // as strong. It stays positive while the steering is within 1 either way.
    const float shudder = amplitude * (crawling ? 0.1f : 1) * std::cos(3.7f * frame.now * frequency) /
                          (1.15f - std::abs(frame.steering)) / smoothness;
    const float drift = strain * std::sin(0.13f * frame.now * strain) * 0.0005f;
    return weave + shudder + drift;
}

void leanAndWobble(const Ride& ride, float wobble) {
    MotionState& motion = ride.motion;
    const RaceFrame& frame = ride.frame;
    // Goes into the stored heading, so the wobble really steers the bike a little instead of only
    // tilting it.
    motion.horizontalAngle += -0.1f * wobble * std::cos(0.3f * frame.now);

    // Compares the wish with the filtered steering: the lean uses the shorter filter time while
    // the rider asks for more than the bike has, and the longer one when it straightens up.
    const bool turningIn = std::abs(frame.steering) > std::abs(ride.steering);
    const float lean = steeredSpeed(ride) * motion.horizontalRollMultiplier * ride.steering;
    const float roll = filterf(ride.rider.rotation.z, lean, turningIn ? 0.222f : 0.333f, frame.dt) + 0.2f * wobble;
    // Replaces all three angles. The pitch must have been filtered already, and the old roll read,
    // before this line.
    ride.rider.rotation = {ride.game.sway.pitchFiltered, motion.horizontalAngle, roll};
}

/// A fast finisher skids sideways to a stop in the middle of the road. Any key starts again.
void stopAfterGoal(const Ride& ride) {
    VEdevodovActor& rider = ride.rider;
    if (ride.game.race.finishedSpeed >= skidFromSpeed) {
        // A bike exactly in the middle counts as being on the right, so there is a side to skid to
        // in every case.
        const float side = rider.position.x < 0 ? -1 : 1;
        rider.rotation = GUtils::filter3f(rider.rotation, {0, -140 * side, 0}, 1, ride.frame.dt);
        rider.position.x = filterf(rider.position.x, 0.1f * side, 1, ride.frame.dt);
    }
    // While the menu has the input, a key press belongs to it and must not restart the race.
    if (ride.frame.menuHasInput) return;
    if (Input::anyKeyDown() || anyAreaWentDown({TouchArea::autoaccel})) ride.game.startWithOtherMusic();
}

void swayCamera(const Ride& ride) {
    SwayState& sway = ride.game.sway;
    float& shift = sway.horizontalRollCameraDisplacementMultiplierMix;
    // The factor itself is eased, so the camera doesn't jump when the nitro starts or ends. It is
    // kept up to date even without a chase camera.
    shift = filterf(shift,
                    ride.rider.nitro ? sway.horizontalRollCameraDisplacementMultiplierWhenNitro
                                     : sway.horizontalRollCameraDisplacementMultiplier,
                    1.5f, ride.frame.dt);
    if (VEdevodovCamera* camera = ride.frame.chaseCamera) {
        camera->follow.cameraHorizontalDisplacement =
            std::sin(ride.rider.rotation.z * GUtils::DEGREES_TO_RADIANS) * shift;
    }
}

void keepOnRoad(const Ride& ride) {
    VEdevodovActor& rider = ride.rider;
    const Edge edge = meetRoadEdges(ride, {.margin = 0.4f, .crashBeyond = true, .leftLetter = 'c', .rightLetter = 'd'});
    // Only steering into the limit straightens the bike up; a rider who steers away keeps the
    // lean.
    if ((edge == Edge::left && ride.steering < 0) || (edge == Edge::right && ride.steering > 0)) {
        rider.rotation.z = filterf(rider.rotation.z, 0, ride.motion.horizontalDampeningOnBorder, ride.frame.dt);
    }
    // Raises the bike in a wheelie, where the pitch is negative: -30 degrees give 0.2. A dive
    // lowers it.
    const float wheelieLift = std::sin(ride.radians(ride.game.sway.pitchFiltered)) * -0.4f;
    rider.position.y = roadHeight(ride.motion, rider.getArea(), rider.position) + wheelieLift;
}

}  // namespace

void moveCentered3D(const Ride& ride) {
    VEdevodovGameController& game = ride.game;
    const float damp = steerWithGrip(ride, ride.speed);
    const float pace = std::abs(ride.speed);
    // The faster the bike, the shorter the interval: a pace of 5 gives 4, and above 20 it is 0.
    // The fixed value for a near standstill avoids a division by 0 and matches 20 / 0.01.
    game.wheels.wheelSceneObjectUpdateNthUpdates = pace <= 0.01f ? 2000 : floorToInt(20 / pace);
    pitchWithThrottle(ride);
    turnAndRecentre(ride, damp);

    const float speedRatio = ratioOrZero(steeredSpeed(ride), ride.frame.topSpeed);
    stirWobble(ride, speedRatio);
    if (game.race.finished) {
        stopAfterGoal(ride);
    } else {
        leanAndWobble(ride, wobbleNow(ride, speedRatio));
    }
    swayCamera(ride);
    // Cleared before the rear wheels are sprung, so a crashed bike has them level.
    if (game.crash.crashed) ride.rider.rotation.z = 0;
    springRearWheels(ride);

    const float boost = ride.rider.nitro ? game.nitro.extraNitroSpeedValue : 1;
    // The boost lengthens only the distance covered; the rider's reported speed leaves it out. In
    // the pit lane's countdown the bike gets 0 seconds and stays in place.
    rollAlongHeading(ride, game.pitlane.isCounting() ? 0 : ride.frame.dt * boost);
    keepOnRoad(ride);
}

}  // namespace velzar
