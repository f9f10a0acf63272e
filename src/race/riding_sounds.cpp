// The four loops that make the bike sound as fast as it goes: engine, wind, brake and rough ground.
#include <algorithm>

#include "core/filters.hpp"
#include "core/interpolation.hpp"
#include "race/actor.hpp"
#include "race/game_controller.hpp"

namespace velzar {
namespace {

using GUtils::filterf;

/// Not limited to its range: the nitro takes the speed beyond the top.
float rising(float idle, float max, float speedRatio) {
    return idle + speedRatio * (max - idle);
}

/// `loudness` scales only the lower half of the speed range.
float engineVolume(const EngineSoundState& motor, float speedRatio, float throttle, float loudness) {
    // Above half speed the volume follows the revs alone. With an idle of 0.2 and a maximum of 1,
    // full revs give 0.75 * 0.75 = 0.56, and beyond three quarters of the speed 0.42.
    const float revs = motor.verticalFilteredAccel;
    if (speedRatio > 0.5f) {
        const float volume =
            GUtils::lerp(motor.engineSoundIdleVolume, 0.75f * motor.engineSoundMaxVolume, revs) * 0.75f;
        return speedRatio > 0.75f ? volume * 0.75f : volume;
    }
    // Strain is the throttle leading the revs or the revs leading the speed, whichever is more. It
    // moves the volume from its level at speed towards the maximum.
    const float strain = std::max({throttle - revs, revs - speedRatio, 0.0f});
    const float underLoad = GUtils::lerp(motor.engineSoundAtSpeedVolume, motor.engineSoundMaxVolume, strain);
    return GUtils::lerp(motor.engineSoundIdleVolume, underLoad, std::min(revs, speedRatio)) * loudness;
}

/// Three gears: the first follows the revs, and the other two the speed.
float enginePitch(const EngineSoundState& motor, float speedRatio) {
    if (speedRatio <= 0.25f) {
        return rising(motor.engineSoundIdlePitch, motor.engineSoundMaxPitch, motor.verticalFilteredAccel);
    }
    // The second gear raises its ratio from 0.5 to 1 as the speed goes from a quarter to a half;
    // the third then drops back to 0.5 and climbs again.
    return GUtils::lerp(motor.engineSoundIdlePitch, motor.engineSoundMaxPitch,
                        speedRatio > 0.5f ? speedRatio : 2 * speedRatio);
}

void playEngine(VEdevodovGameController& game, float speedRatio, const RaceFrame& frame) {
    EngineSoundState& motor = game.motor;
    // Negative throttle counts as none, so the revs settle towards 0 and not below it.
    motor.verticalFilteredAccel =
        filterf(motor.verticalFilteredAccel, std::max(frame.throttle, 0.0f), motor.verticalFilterAccel, frame.dt);
    if (game.playerActor) game.playerActor->setMaxRpmsAtStart(motor.verticalFilteredAccel - speedRatio);

    const bool silent = game.crash.crashed || game.race.intro || game.race.timeUp;
    // Squared, so a setting of 0.5 gives 0.25.
    const float loudness = silent ? 0 : game.music.sfxVolume * game.music.sfxVolume;
    float& volume = motor.engineSoundFilteredVolume;
    float& pitch = motor.engineSoundFilteredPitch;
    volume = filterf(volume, engineVolume(motor, speedRatio, game.drive.verticalUnfiltered, loudness),
                     GUtils::perceivedAsImmediate, frame.dt);
    pitch = filterf(pitch, enginePitch(motor, speedRatio), GUtils::perceivedAsImmediate, frame.dt);

    constexpr float audible = 0.001f;
    if (std::abs(pitch - motor.engineSoundLastPitch) > audible || volume - motor.engineSoundLastVolume > audible ||
        frame.isNewSecond) {
        // Remembers what was sent, not what the last frame reached, so a slow drift in pitch still
        // adds up to a change worth sending.
        motor.engineSound->pitch = motor.engineSoundLastPitch = pitch;
        game.sfxSetVolume(motor.engineSound, motor.engineSoundLastVolume = volume);
    }
}

void playGround(VEdevodovGameController& game, AudioSource& source, float speedRatio) {
    const SoundState& sounds = game.sounds;
    const bool sliding = game.crash.crashed;
    if (!sliding && !game.drive.outOfTarmac) {
        // Written without a filter, so the loop falls silent at once when the bike is back on
        // tarmac.
        source.volume = 0;
        source.pitch = 1;
        return;
    }
    const float volume = rising(sounds.outOfTarmacSoundIdleVolume, sounds.outOfTarmacSoundMaxVolume, speedRatio);
    const float pitch = rising(sounds.outOfTarmacSoundIdlePitch, sounds.outOfTarmacSoundMaxPitch, speedRatio);
    // A slide multiplies by the speed once more, so its sound fades out as the bike stops, while
    // rough ground keeps the idle volume.
    game.sfxSetVolume(&source, sliding ? speedRatio * volume : volume);
    source.pitch = sliding ? pitch * 2.5f : pitch;
}

}  // namespace

void VEdevodovGameController::playRidingSounds(const RaceFrame& frame) {
    // The first ratio is taken against `verticalMultiplier`, the second against this frame's top
    // speed. The absolute value makes riding backwards sound like riding forwards.
    const float speedRatio = std::abs(ratioOrZero(drive.verticalFiltered, drive.verticalMultiplier));
    const float boostedRatio = std::abs(ratioOrZero(drive.verticalFiltered, frame.topSpeed));

    if (motor.engineSound) playEngine(*this, speedRatio, frame);
    sfxSetVolume(sounds.windSound, rising(sounds.windSoundIdleVolume, sounds.windSoundMaxVolume, boostedRatio));
    if (sounds.brakeSound) {
        // The filter keeps running during a crash, so the brake volume is up to date when the mute
        // ends.
        sounds.brakeSoundVolume =
            filterf(sounds.brakeSoundVolume, frame.brakeStrength, sounds.brakeSoundVolumeFilter, frame.dt);
        sfxSetVolume(sounds.brakeSound,
                     crash.crashed ? 0 : sounds.brakeSoundVolume * sounds.brakeSoundVolumeMultiplier);
    }
    if (AudioSource* ground = sounds.outOfTarmacSound.get()) {
        playGround(*this, *ground, crash.crashed ? boostedRatio : speedRatio);
    }
}

}  // namespace velzar
