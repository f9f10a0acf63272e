/*
 * Turns the state of the ride into emission rates, lifetimes and colours of particle emitters,
 * once per frame. Spray and dust first smooth their strength toward a target that depends on
 * speed, then compare it with a threshold. Above it they emit and refill a timer; below it
 * emission stops and the timer runs down before the object is deactivated, so the timer must be
 * refilled while an effect is active. Smoke has no such timer and follows the input directly.
 * Apart from this, emission can be switched for a whole tree of scene objects.
 */
#include "commands/particles.hpp"

#include "commands/every_nth.hpp"
#include "core/axis_swaps.hpp"
#include "core/filters.hpp"
#include "core/interpolation.hpp"
#include "engine/lighting.hpp"
#include "engine/particles.hpp"
#include "race/actor.hpp"
#include "race/game_controller.hpp"

namespace velzar {
namespace {

using Game = VEdevodovGameController;
using GUtils::filterf;

constexpr float sprayLingers = 1;  ///< Seconds for which an idle effect stays active, so that its particles can fade.
constexpr float dustLingers = 10;
constexpr float dustTransition = 5;  ///< Seconds.

/// Stops the emission. True when the last particles have had their time.
bool windDown(ParticleSystem& emitter, float& timeToDeactivate, float deltaTime) {
    emitter.emissionEnabled = false;
    emitter.emissionRate = 0;
    // The clamp makes the timer end at exactly 0, which the comparison below relies on. From 1
    // second with steps of 0.4 it goes 0.6, 0.2, 0.
    timeToDeactivate = std::max(timeToDeactivate - deltaTime, 0.0f);
    return timeToDeactivate == 0;
}

void emit(ParticleSystem& emitter, float rate) {
    // Undoes the deactivation that follows a completed wind-down.
    emitter.object().setActive(true);
    emitter.emissionEnabled = true;
    emitter.emissionRate = rate;
}

// Smoke

void updateSmoke(const Game& game) {
    const float speed = game.sway.lastInputZ;
    // Between 52 and 100: a speed of 10 gives 50 + 20 = 70, and from 25 upward it stays at 100.
    const float puffs = 50 + clampTo(2 * speed, 2.0f, 50.0f);
    for (const auto pipe : {game.smoke.smokeLeftParticleSystem, game.smoke.smokeRightParticleSystem}) {
        auto* emitter = componentOf<ParticleSystem>(pipe);
        if (!emitter) continue;
        emitter->emissionEnabled = !game.race.timeUp;
        // Negative input counts as 0, since a rate must not be negative.
        emitter->emissionRate = game.smoke.renderParticles * puffs * std::max(game.drive.verticalUnfiltered, 0.0f);
        // The lower bound of 1 avoids a division by zero at rest: the lifetime is 0.5 at
        // standstill and 0.05 at speed 10.
        emitter->startLifetime = 0.5f / std::max(speed, 1.0f);
    }
}

// Spray

float sprayStrength(const Game& game, float speedShare) {
    // A crash gives full strength, whatever the surface or speed.
    if (game.crash.crashed) return 1;
    const SprayState& spray = game.spray;
    // Braking is tested first, so braking off the tarmac uses the braking multiplier.
    const float surface = game.drive.isBraking     ? spray.wheelParticleMultiplierWhenBraking
                          : game.drive.outOfTarmac ? spray.wheelParticleMultiplierWhenOutside
                                                   : spray.wheelParticleMultiplierWhenTarmac;
    return std::max(game.motion.grippingAmmount * spray.wheelParticleGripMultiplier, speedShare * surface);
}

void updateSpray(Game& game, float deltaTime) {
    SprayState& spray = game.spray;
    if (!spray.enableWheelParticleSystemManagement || !spray.wheelParticleSystem) return;

    // The absolute value lets rolling backward count like riding forward.
    const float speedShare = std::abs(ratioOrZero(game.drive.verticalFiltered, game.drive.verticalMultiplier));
    const float alpha = GUtils::lerp(spray.wheelParticlesAlphaWhenIdle, spray.wheelParticlesAlphaWhenMax, speedShare);
    // Filtered before the threshold test and also while idle, so the strength can climb back over
    // the threshold.
    spray.wheelParticleMultiplier = filterf(spray.wheelParticleMultiplier, sprayStrength(game, speedShare),
                                            GUtils::perceivedAsImmediate, deltaTime);
    spray.wheelParticlesAlpha = filterf(spray.wheelParticlesAlpha, alpha, 2, deltaTime);

    auto* emitter = componentOf<ParticleSystem>(spray.wheelParticleSystem);
    if (spray.wheelParticleMultiplier <= spray.wheelParticleThreshold) {
        if (emitter && windDown(*emitter, spray.wheelParticleSystemTimeToDeactivate, deltaTime)) {
            emitter->object().setActive(false);
        }
        return;
    }

    const Color color = Colors::white.withAlpha(spray.wheelParticlesAlpha);
    // The second system only gets its colour here; its emission is not changed.
    if (auto* second = componentOf<ParticleSystem>(spray.wheelDustParticleSystem)) second->startColor = color;
    if (!emitter) return;
    const bool riderHidden = game.crash.crashed && !game.crash.crashedActorVisible;
    // The last factor reaches 1 at a quarter of full speed. With a multiplier of 0.6 and a share
    // of 0.1 the rate is 50 * 0.6 * 0.4 = 12. A hidden rider sets the rate to 0 but keeps the
    // emitter active.
    const float rate = riderHidden ? 0 : 50 * spray.wheelParticleMultiplier * std::min(4 * speedShare, 1.0f);
    emit(*emitter, game.smoke.renderParticles * rate);
    emitter->startColor = color;
    spray.wheelParticleSystemTimeToDeactivate = sprayLingers;
}

// Dust

/// A change of a configured value overrides what commands have set.
void adoptChanges(DustSettings& settings) {
    // The shadow is the configured value last adopted. If configured and shadow are 2 and a
    // command sets the working value to 5, it stays 5 until the configured value changes, say to
    // 3; then all three are 3.
    settings.forEachSetting([](const auto& configured, auto& working, auto& shadow) {
        if (configured != shadow) working = shadow = configured;
    });
}

void followSpeed(DustState& dust, const DustSettings& settings, float speedShare, float deltaTime) {
    const float density = GUtils::lerp(dust.dustParticleDensityWhenIdle, dust.dustParticleDensityWhenMax, speedShare);
    const float life = GUtils::lerp(dust.dustParticlesLifeTimeWhenIdle, dust.dustParticlesLifeTimeWhenMax, speedShare);
    // The multiplier goes into the target, not the result, so a command that changes it takes
    // effect gradually.
    dust.dustParticleDensity = filterf(dust.dustParticleDensity, density * settings.tmp_dustParticleDensityMultiplier,
                                       dustTransition, deltaTime);
    dust.dustParticlesLifeTime = filterf(
        dust.dustParticlesLifeTime, life * settings.tmp_dustParticlesLifeTimeMultiplier, dustTransition, deltaTime);
}

/// Fainter by night.
Color dustColor(const DustSettings& settings, float dayAngle) {
    Color color = settings.tmp_dustParticlesColor;
    // The factor is 1.05 at angle 0, 0.55 at a quarter turn and 0.05 at half a turn, so the dust
    // never vanishes entirely through the hour.
    color.a *= 0.55f + 0.5f * std::cos(dayAngle);
    if (!settings.tmp_dustParticlesApplyLight) return color;
    // Alpha 1 in the light keeps it from changing the dust's opacity; only the colour is tinted.
    return color * (environment().ambientLight * environment().ambientIntensity).withAlpha(1);
}

void adjustDustEmitter(ParticleSystem& emitter, const Game& game, float deltaTime) {
    const DustState& dust = game.dust;
    const DustSettings& settings = game.dustSettings;
    if (Material* material = dust.dustParticleSystemMaterial.get()) {
        const Color color = dustColor(settings, game.dayNight.dayNightOffsetCurrentValue);
        material->setColor(GUtils::filter4c(material->color(), color, 0.1f, deltaTime));
    }

    emit(emitter, dust.dustParticleDensity * game.smoke.renderParticles);
    emitter.startLifetime = dust.dustParticlesLifeTime;
    // The emitter points up, so its own axes are not the road's.
    emitter.shapePosition = GUtils::toXmZY(settings.tmp_dustParticleShapePosition);
    emitter.shapeScale = GUtils::toXZY(settings.tmp_dustParticleShapeScale);
    emitter.forceOverLifetime = dust.dustParticlesVelocity;
    // After a full wind-down the emitter is stopped, so its duration is set anew before it plays.
    // Lifetimes of 4 and 6 give 9.
    if (!emitter.isPlaying()) {
        emitter.duration = 1.5f * std::max(dust.dustParticlesLifeTimeWhenIdle, dust.dustParticlesLifeTimeWhenMax);
        emitter.play();
    }
}

/// Ahead of the rider, who then rides into it. False where there is no road.
bool placeDust(const DustState& dust, const VEdevodovActor& rider) {
    // Looks ahead by speed times the multiplier, so the distance grows with speed.
    const auto road = rider.roadTransformAt(rider.position + rider.speed * dust.dustParticleSystemVelocityMultiplier);
    if (!road) return false;
    const Quat rotation = road->rotation * fromEuler(dust.dustParticleSystemRotation);
    // The offset is turned by the road's rotation and so follows its bends, while the dust's
    // velocity is added without that turn.
    dust.dustParticleSystem->setPose(
        road->position + rotation * dust.dustParticleSystemPosition + GUtils::toXmZY(dust.dustParticlesVelocity),
        rotation);
    return true;
}

void updateDust(Game& game, float deltaTime) {
    DustState& dust = game.dust;
    if (!dust.enableDustParticleSystemManagement || !dust.dustParticleSystem || !game.view.cameraRenderer) return;

    // Without a rider the speed share is 0, and the density moves toward its idle value while the
    // emitter winds down.
    const VEdevodovActor* rider = game.playerActor.get();
    adoptChanges(game.dustSettings);
    followSpeed(dust, game.dustSettings, rider ? rider->speedShare() : 0, deltaTime);

    auto* emitter = componentOf<ParticleSystem>(dust.dustParticleSystem);
    if (!emitter) return;
    // placeDust stands last because it moves the emitter, which should happen only when the other
    // conditions hold. It runs in each such frame, the costlier adjustment only in some.
    if (dust.dustParticleDensity > dust.dustParticleThreshold && rider && placeDust(dust, *rider)) {
        dust.dustParticleSystemTimeToDeactivate = dustLingers;
        if (everyNth(dust.dustParticleUpdateNthUpdate, dust.dustParticleUpdateNthUpdates)) {
            adjustDustEmitter(*emitter, game, deltaTime);
        }
        return;
    }

    dust.dustParticleUpdateNthUpdate = -1;  // Adjust it in the very frame that the dust is back.
    emitter->startLifetime = 0;
    if (windDown(*emitter, dust.dustParticleSystemTimeToDeactivate, deltaTime)) {
        emitter->object().setActive(false);
        // Makes isPlaying false, by which adjustDustEmitter knows that it must start the emitter
        // again.
        emitter->stop();
    }
}

}  // namespace

void updateParticles(Game& game, float deltaTime) {
    updateSmoke(game);
    updateSpray(game, deltaTime);
    updateDust(game, deltaTime);
}

// A maxdepth of 0 reaches only the root, 1 its children too. An inactive object keeps its setting,
// but its children are still visited.
void VEdevodovGameController::performUpdateParticleSystem(Handle<SceneObject> root, bool emitting, int maxdepth) {
    if (!root) return;
    auto* emitter = root->getComponent<ParticleSystem>();
    if (emitter && root->activeSelf()) emitter->emissionEnabled = emitting;
    if (maxdepth <= 0) return;
    for (SceneObject* child : root->children()) performUpdateParticleSystem(child, emitting, maxdepth - 1);
}

}  // namespace velzar
