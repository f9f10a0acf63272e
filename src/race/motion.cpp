// Moves the player's rider: the two flat models, `pure3D`, and the pieces that it shares with `centered3D`.
#include "race/motion.hpp"

#include <algorithm>

#include "core/filters.hpp"
#include "engine/random.hpp"
#include "road/area.hpp"

namespace velzar {
namespace {

// Turns the wheels about the upright axis. A bike may lack either wheel.
void turnFrontWheels(const WheelState& wheels, float amount) {
    for (const auto wheel : {wheels.frontLeftWheel, wheels.frontRightWheel}) {
        if (wheel) wheel->setLocalEulerAngles({0, amount * wheels.frontWheelRotationMultiplier, 0});
    }
}

void spring(Handle<SceneObject> wheel, Vec3& restPosition, float lift) {
    if (!wheel) return;
    // A zero vector stands for a place not yet recorded. Once it is recorded, each lift starts
    // from that place, so the lifts of successive frames don't add up.
    if (restPosition == Vec3()) restPosition = wheel->localPosition();
    wheel->setLocalPosition(restPosition + axisUp * lift);
}

/// `original` and `modified`: the steering is the heading, and a limit of the road only holds the bike back.
void moveFlat(const Ride& ride, bool modified) {
    VEdevodovActor& rider = ride.rider;
    MotionState& motion = ride.motion;
    const RaceFrame& frame = ride.frame;
    // This has to come before setSpeed, since the unmodified model turns the wheels by the speed
    // that the rider still has from before.
    turnFrontWheels(ride.game.wheels, modified ? frame.steering : frame.dt * ride.steering * rider.speed.z);

    // The rider's speed is a share of the top speed here, not a distance per second; the position
    // below is worked out from ride.speed instead.
    const Vec3 pace{motion.horizontalMultiplier != 0 ? ride.steering : 0, 0, ratioOrZero(ride.speed, frame.topSpeed)};
    rider.setSpeed(modified ? pace : pace * frame.dt);

    // The bend is smoothed once and then used twice, for the angle that is shown and for the
    // heading that is ridden.
    motion.eulerFiltered = GUtils::filterf(motion.eulerFiltered, rider.areaEulerRotation.y * motion.eulerMultiplier,
                                           motion.eulerFilter, frame.dt);
    const float steeredAngle = ride.steering * motion.horizontalMultiplier;
    if (motion.eulerRotatesActor) {
        rider.rotation.y = steeredAngle - motion.eulerFiltered * motion.eulerRotatesActorMultiplier;
    } else {
        rider.rotation.y = modified ? steeredAngle : ride.steering;
    }
    rider.rotation.z = frame.dt * motion.horizontalRollMultiplier * steeredAngle * rider.speed.z;

    // The bend is taken off the steered angle: 10 degrees of steering in a filtered bend of 4
    // leave a heading of 6, and so a sideways pace of about a tenth of the speed.
    const float heading = ride.radians(steeredAngle - motion.eulerFiltered);
    rider.position += frame.dt * ride.speed * Vec3(std::sin(heading), 0, std::cos(heading));
    rider.position.y = roadHeight(motion, rider.getArea(), rider.position);
    rider.position.x = clampTo(rider.position.x, frame.movement.x, frame.movement.xMax());
    rider.transformWidthLengthSize(0);
}

/// The bike keeps its heading until it is steered back.
void movePure3D(const Ride& ride) {
    VEdevodovActor& rider = ride.rider;
    MotionState& motion = ride.motion;
    // The damping takes the size of the speed, so rolling backwards weakens the steering just as
    // riding forwards does.
    const float damp = steerWithGrip(ride, std::abs(ride.speed));
    motion.horizontalAngle += headingChange(ride, damp, ride.speed) + headingJitter(ride, ride.speed);
    rider.rotation.y = motion.horizontalAngle;
    rider.rotation.z = std::abs(ride.speed) * motion.horizontalRollMultiplier * ride.steering;
    springRearWheels(ride);

    // Moves along horizontalAngle, so the heading must be final by now. The height and the edges
    // then need the new position.
    rollAlongHeading(ride, ride.frame.dt);
    rider.position.y = roadHeight(motion, rider.getArea(), rider.position);

    const VEdevodovGameController& game = ride.game;
    // In the intro, after the game is over and during a restart's fade nobody is really riding, so
    // the edges put the bike back rather than crash it.
    const bool racing = !game.race.intro && !game.race.gameOver && game.restartFade.restartingTime <= 0;
    meetRoadEdges(ride, {.margin = 0.2f, .crashBeyond = racing, .leftLetter = 'a', .rightLetter = 'b'});
}

}  // namespace

float roadHeight(MotionState& motion, VEdevodov3DArea* road, Vec3 position) {
    if (!road) return 0;
    // The layer is both a hint and a result: the one found last goes in, with the rider's present
    // height, and the answer is kept for the next call. Without a road it stays as it was.
    int& layer = motion.playerActorPositionMoreSlideDesignIndex;
    layer = road->selectMoreSlideDesignFromPosition(layer, position.x, position.y);
    return road->getYFromPositionCurve(layer, position.x);
}

float steerWithGrip(const Ride& ride, float dampingSpeed) {
    MotionState& motion = ride.motion;
    // With a power of 0.5, a speed of 16 leaves 1 / 4 of the steering. The cap matters below a
    // speed of 1, where the quotient would exceed 1 and strengthen it. A speed of 0 or less is not
    // damped, which also keeps the power away from negative numbers.
    const float damp =
        dampingSpeed > 0 ? std::min(1 / std::pow(dampingSpeed, motion.frontWheelRotationSpeedPowerDamp), 1.0f) : 1;
    turnFrontWheels(ride.game.wheels, damp * ride.steering);

    // Dividing by the damping makes the same steering cost more grip at speed. Steering 0.5 with
    // damp 0.25 and a maximum of 4 gives 0.5, which a power of 2 turns into 0.25.
    motion.grippingAmmount =
        std::pow(std::abs(ride.steering) / damp / motion.maxBrakeSoundGrip, motion.maxBrakeSoundGripPow);
    // The stronger of braking and cornering wins. The cap applies only to this share;
    // grippingAmmount itself may pass 1.
    ride.frame.brakeStrength = std::max(ride.frame.brakeStrength, std::min(motion.grippingAmmount, 1.0f));
    return damp;
}

float headingChange(const Ride& ride, float damp, float steeredSpeed) {
    const MotionState& motion = ride.motion;
    // The cosine weakens the bend as the bike turns away from the road's direction: at 60 degrees
    // off, half of it is left.
    const float bend = ride.rider.areaEulerRotation.y * motion.eulerMultiplier * motion.eulerToCarRotationMultiplier *
                       std::cos(ride.radians(motion.horizontalAngle));
    const float handlebar = damp * motion.frontWheelToCarRotationMultiplier * ride.steering;
    const float brake = ride.game.drive.isBraking ? motion.turnBrakeBypass * handlebar : 0;
    // The bend and the brake use the true speed, and only the handlebar uses steeredSpeed, so a
    // model can let a standing bike turn without the bend pushing it.
    return ride.frame.dt * (ride.speed * (bend + brake) + steeredSpeed * handlebar);
}

float headingJitter(const Ride& ride, float speed) {
    return ratioOrZero(speed, ride.frame.topSpeed) * ride.motion.horizontalVibration * (2 * randomValue() - 1);
}

void springRearWheels(const Ride& ride) {
    WheelState& wheels = ride.game.wheels;
    // One wheel rises as far as the other sinks: a lean of 30 degrees and a height of 0.4 give 0.2
    // and -0.2. The roll must be set before this is called.
    const float lift = std::sin(ride.radians(ride.rider.rotation.z)) * wheels.rearWheelSuspensionHeight;
    spring(wheels.rearLeftWheel, wheels.rearLeftWheelLocalPosition, lift);
    spring(wheels.rearRightWheel, wheels.rearRightWheelLocalPosition, -lift);
}

void rollAlongHeading(const Ride& ride, float seconds) {
    const float heading = ride.radians(ride.motion.horizontalAngle);
    ride.rider.setSpeed(ride.speed * Vec3(std::sin(heading), 0, std::cos(heading)));
    // With 0 seconds the rider still gets its speed but stays where it is.
    ride.rider.position += ride.rider.speed * seconds;
}

void VEdevodovGameController::moveRider(RaceFrame& frame) {
    VEdevodovActor* rider = playerActor.get();
    if (!rider) return;

    // Speed and steering are copied here, so a model works with the same two values throughout,
    // even if the drive state changes meanwhile.
    const Ride ride{*this, *rider, frame};
    switch (motion.behaviour) {
        case EnumBehaviourType::centered3D: moveCentered3D(ride); break;
        case EnumBehaviourType::pure3D: movePure3D(ride); break;
        default: moveFlat(ride, motion.behaviour == EnumBehaviourType::modified);
    }
    // Comes after the model, which writes position and rotation itself and would otherwise
    // overwrite the crash. The rider is updated last, with the final pose.
    if (crash.crashed) animateCrash(frame.now, frame.dt);
    rider->update();
}

}  // namespace velzar
