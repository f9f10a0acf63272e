// The player's crash: the rider slides until the speed is gone, and is then brought back to the middle of the road.
#include <algorithm>

#include "core/clock.hpp"
#include "core/filters.hpp"
#include "engine/random.hpp"
#include "race/debris.hpp"
#include "race/motion.hpp"

namespace velzar {
namespace {

// Takes the player's rider through a crash: a slide, a recovery and the return to riding.
// performCrash sets up the shared crash state and refuses a second crash while one is running.
// animateCrash then picks the phase on each call: slide while speed is left, recover until the
// rider has rested and is near the middle, and finally animateCrashEnd. The phase is not stored
// but follows from drive.verticalFiltered, the time since the slide and the rider's x.
constexpr float harmlessSpeed = 5;
// Has to stay below harmlessSpeed, so that a crash starts with a slide, which stamps the time that
// the recovery is measured from.
constexpr float slideEndSpeed = 1;
constexpr float shortestRecovery = 0.5f;
constexpr float nearTheMiddle = 0.1f;
constexpr int crashCameraPreset = 1;

bool holdPose(VEdevodovGameController& game, int label) {
    return game.performAnimation(label, largestFloat, GUtils::perceivedAsImmediate);
}

/// 1 at top speed. It falls slowly at first, so that most of the slide is rough.
float violence(const VEdevodovActor& rider) {
    const float topSpeed = length(rider.maxSpeed);
    // The root gives 0.5 at a quarter of top speed. The floor of 1 avoids a division by zero when
    // maxSpeed is zero.
    return std::min(std::sqrt(length(rider.speed) / std::max(topSpeed, 1.0f)), 1.0f);
}

void tumble(VEdevodovGameController& game, VEdevodovActor& rider, float time) {
    const CrashState& crash = game.crash;
    const float wave1 = crash.crashedVibrationAmplitude1 * std::sin(crash.crashedVibrationFrequency1 * time);
    const float wave2 = crash.crashedVibrationAmplitude2 * std::cos(crash.crashedVibrationFrequency2 * time);
    const float wave3 = crash.crashedVibrationAmplitude3 * std::cos(crash.crashedVibrationFrequency3 * time);
    const float strength = violence(rider);

    if (VEdevodov3DArea* road = rider.getArea()) {
        const float bounce = strength * (wave1 + wave2 + wave3 + crash.crashedVibrationOffset);
        // The height is set afresh from the road each time, so the bounces do not add up.
        rider.position.y = roadHeight(game.motion, road, rider.position) + bounce;
    } else {
        rider.position.y = wave1 + wave2;
    }

    if (SceneObject* body = game.pose.animationMixTarget.get()) {
        // This turn is applied on top of the rotation the body already has, so it builds up from
        // call to call until recover or animateCrashEnd resets it. The middle angle scales with
        // the remaining speed, so the spin dies down with the slide.
        const Quat turn = fromEuler(strength * (2.5f * wave3 + 25 * wave1),
                                    crash.crashedAngleSpin * game.drive.verticalFiltered, strength * 125 * wave2);
        body->setLocalRotation(body->localRotation() * turn);
    }
}

void slide(VEdevodovGameController& game, float time, float dt) {
    CrashState& crash = game.crash;
    game.drive.verticalFiltered = GUtils::filterf(game.drive.verticalFiltered, 0, crash.verticalBrakeCrashFilter, dt);
    if (game.playerActor) tumble(game, *game.playerActor, time);

    // Catches the one step that passes the turn time. With a turn time of 0.1 and steps of 0.04,
    // it holds at 0.08, since 0.12 lies beyond, and no longer at 0.12. A negative turn time is
    // never passed, so that rider keeps the first pose.
    if (crash.animateCrashTime < crash.animateCrashTurnTime &&
        crash.animateCrashTime + dt > crash.animateCrashTurnTime) {
        holdPose(game, crash.crashedAngleSpin > 0 ? PoseLabel::otherSide : PoseLabel::oneSide);
    }
    // Stamped on every step of the slide, so it ends up holding the moment the slide stopped.
    crash.animateCrashWhen = GUtils::absoluteTime();
}

/// Out of sight, the rider takes up the riding pose again and drifts to the middle.
void recover(VEdevodovGameController& game, float time, float dt) {
    constexpr float longEnoughToSnap = 5;
    PoseState& pose = game.pose;
    pose.animationMixTime = 0.25f;
    pose.animationMixRemainingTime = 0.75f;
    pose.performingAnimation = PoseLabel::none;
    game.performAnimation(PoseLabel::recovery, 0.5f, 0.25f);
    game.applyAnimation(time, longEnoughToSnap);

    if (SceneObject* body = pose.animationMixTarget.get()) {
        game.crash.crashedActorVisible = false;
        body->setActive(false);
        // Clears the angle that the tumbling has built up while the body is hidden;
        // animateCrashEnd shows it again.
        body->setLocalRotation({});
    }
    if (VEdevodovActor* rider = game.playerActor.get()) {
        rider->position.x = GUtils::filterf(rider->position.x, 0, 1, dt);
    }
}

}  // namespace

bool VEdevodovGameController::performCrash() {
    if (crash.crashed || std::abs(drive.verticalFiltered) <= harmlessSpeed) return false;

    if (!race.intro) playEffect(crash.crashSound, crash.crashSoundVolume);
    crash.crashed = true;
    changeMirrorsVisible();
    // animateCrashEnd switches back to view.cameraPreset, so that field must keep the rider's own
    // choice during the crash.
    if (isCameraPresetFirstPerson(view.cameraPreset)) performCameraChange(crashCameraPreset, false);

    // The product of two draws makes a gentle spin likely and a wild one rare.
    const float firstDraw = randomValue() - 0.5f;
    const float secondDraw = randomValue() - 0.5f;
    // Draws of 0.9 and 0.2 give 0.4 * -0.3 * 0.25 = -0.03. The sign sets the direction of the spin
    // and also which side pose slide selects.
    crash.crashedAngleSpin = firstDraw * secondDraw * 0.25f;
    if (playerActor) scatterDebris(debris, *playerActor);
    setActive(lights.frontLight, false);
    if (motor.engineSound) motor.engineSound->volume = 0;

    crash.animateCrashTime = 0;
    // A draw of 0.9 gives 0.16, a turn during the slide with the spin doubled; a draw of 0.2 gives
    // -0.12, no turn.
    crash.animateCrashTurnTime = -0.2f + randomValue() * 0.4f;
    if (crash.animateCrashTurnTime > 0) crash.crashedAngleSpin *= 2;
    return holdPose(*this, PoseLabel::slide);
}

bool VEdevodovGameController::animateCrash(float time, float deltaTime) {
    crash.animateCrashTime += deltaTime;
    // Set before the phase is chosen, because recover clears it again when it hides the body.
    crash.crashedActorVisible = true;

    if (std::abs(drive.verticalFiltered) > slideEndSpeed) {
        slide(*this, time, deltaTime);
    } else {
        // Any speed that was left would push the rider sideways against the drift to the middle, for ever.
        drive.verticalFiltered = 0;
        const bool rested = GUtils::absoluteTime() - crash.animateCrashWhen >= shortestRecovery;
        // Both conditions must hold, so a rider who stopped far from the middle recovers for
        // longer than the shortest time.
        if (rested && std::abs(getPosition().x) <= nearTheMiddle) return animateCrashEnd(deltaTime);
        recover(*this, time, deltaTime);
    }
    return animateCrashVehicle(deltaTime);
}

bool VEdevodovGameController::animateCrashEnd(float /*deltaTime*/) {
    pose.performingAnimation = PoseLabel::none;
    pose.animationMixRemainingTime = 0.1f;
    if (SceneObject* body = pose.animationMixTarget.get()) {
        body->setActive(true);
        body->setLocalRotation({});
    }
    clearDebris(debris);

    // Cleared before changeMirrorsVisible, just as performCrash sets it before the same call, and
    // from here performCrash can start a new crash.
    crash.crashed = false;
    changeMirrorsVisible();
    performCameraChange(view.cameraPreset, false);
    return false;
}

}  // namespace velzar
