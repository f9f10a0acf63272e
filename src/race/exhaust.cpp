// The flame, the bangs and the roar that come out of the exhaust.
#include <algorithm>

#include "core/filters.hpp"
#include "engine/random.hpp"
#include "race/actor.hpp"
#include "race/game_controller.hpp"

namespace velzar {
namespace {

/// The chance for each frame of something that happens so often in a second.
float chance(const DisplayState& display, float timesASecond, float untilMeasured) {
    return display.fps > 0 ? timesASecond / display.fps : untilMeasured;
}

Handle<AudioSource> pickBang(const ExhaustState& exhaust) {
    const int count = static_cast<int>(exhaust.backfireSounds.size());
    if (count == 0) return exhaust.backfireSound;
    return exhaust.backfireSounds[std::min(floorToInt(randomValue() * static_cast<float>(count)), count - 1)];
}

void ignite(VEdevodovGameController& game, SceneObject& flame) {
    flame.setActive(true);
    game.performUpdateParticleSystem(&flame, true);
}

/// Happens when the nitro is ready, and when the engine is revved on the grid.
void backfireByChance(VEdevodovGameController& game, const VEdevodovActor& rider, SceneObject& flame) {
    ExhaustState& exhaust = game.exhaust;
    if (!(rider.canNitro || rider.maxRpmsAtStart > 0.9f) || exhaust.nitroParticleSystemActiveFor > 0) return;

    const bool nearTopSpeed = game.drive.verticalFiltered > 0.9f * game.drive.verticalMultiplier;
    const float probability = nearTopSpeed ? chance(game.display, 0.15f, 0.01f) * exhaust.backFireProbMaxSpeedMult
                                           : chance(game.display, 1.3f, 0.07f) * exhaust.backFireProbStationaryMult;
    if (randomValue() >= probability) return;

    ignite(game, flame);
    exhaust.nitroParticleSystemActiveFor = 0.01f + 0.1f * randomValue();
    game.playEffect(pickBang(exhaust), exhaust.backfireSoundVolume);
}

/// For a flame that is on without the nitro, or off with it.
void followNitro(VEdevodovGameController& game, const VEdevodovActor& rider, SceneObject& flame, float dt) {
    float& timeLeft = game.exhaust.nitroParticleSystemActiveFor;
    if (timeLeft > 0) {
        timeLeft = std::max(timeLeft - dt, 0.0f);
        if (timeLeft > 0) return;
        flame.setActive(false);
        game.log("deactivate nitro particle system!");
    } else if (rider.nitro) {
        ignite(game, flame);
        if (!rider.previousNitro) game.log("enable nitro particle system!");
    } else {
        game.performUpdateParticleSystem(&flame, false);
        timeLeft = 1;  // For the last particles to burn out.
        game.log("disable nitro particle system!");
    }
}

void sputter(VEdevodovGameController& game, SceneObject& flame) {
    if (randomValue() >= chance(game.display, 9.3f, 0.93f)) return;
    game.playEffect(pickBang(game.exhaust), game.exhaust.backfireSoundWhileNitroVolume * 0.5f);
    flame.setActive(false);
}

}  // namespace

void VEdevodovGameController::fireExhaust(const RaceFrame& frame) {
    const VEdevodovActor* rider = playerActor.get();
    if (!rider) return;

    if (SceneObject* flame = exhaust.nitroParticleSystem.get()) {
        backfireByChance(*this, *rider, *flame);
        if (flame->activeSelf() != rider->nitro) {
            followNitro(*this, *rider, *flame, frame.dt);
        } else if (rider->nitro) {
            sputter(*this, *flame);
        }
    }

    AudioSource* roar = exhaust.nitroSound.get();
    const float target = rider->nitro ? exhaust.nitroSoundVolume * music.sfxVolume : 0;
    if (roar && std::abs(roar->volume - target) > 0.01f) {
        roar->volume = race.intro ? 0 : GUtils::filterf(roar->volume, target, 0.5f, frame.dt);
    }
}

}  // namespace velzar
