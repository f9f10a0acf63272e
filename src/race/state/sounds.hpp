// The sounds of riding, and the jingles of the race.
#pragma once

#include "engine/audio.hpp"

namespace velzar {

struct EngineSoundState {
    Handle<AudioSource> engineSound;
    float engineSoundIdlePitch = 0.18f;
    float engineSoundMaxPitch = 0.87f;
    float engineSoundIdleVolume = 0.75f;
    float engineSoundAtSpeedVolume = 0.15f;
    float engineSoundMaxVolume = 0.35f;

    float verticalFilteredAccel = 0;  ///< The revs: they follow the throttle, whatever the speed.
    float verticalFilterAccel = 8;    ///< Their transition time in seconds.
    float engineSoundFilteredPitch = 1;
    float engineSoundFilteredVolume = 0;
    float engineSoundLastPitch = -1;  ///< As last given to the source.
    float engineSoundLastVolume = -1;

    /// What a restart puts back: the engine idles. The sound follows it by itself.
    void restart() { verticalFilteredAccel = 0; }

    VELZAR_FIELDS(EngineSoundState, (),
                  (engineSound, engineSoundIdlePitch, engineSoundMaxPitch, engineSoundIdleVolume,
                   engineSoundAtSpeedVolume, engineSoundMaxVolume, verticalFilterAccel),
                  (verticalFilteredAccel, engineSoundFilteredPitch, engineSoundFilteredVolume, engineSoundLastPitch,
                   engineSoundLastVolume))
};

struct SoundState {
    Handle<AudioSource> windSound;
    float windSoundIdleVolume = 0.1f;
    float windSoundMaxVolume = 0.5f;

    Handle<AudioSource> brakeSound;
    float brakeSoundVolume = 0;           ///< Follows the brake strength.
    float brakeSoundVolumeFilter = 0.5f;  ///< Seconds.
    float brakeSoundVolumeMultiplier = 1;

    Handle<AudioSource> outOfTarmacSound;  ///< Also the rider's slide in a crash.
    float outOfTarmacSoundIdlePitch = 0.25f;
    float outOfTarmacSoundMaxPitch = 5;
    float outOfTarmacSoundIdleVolume = 0.1f;
    float outOfTarmacSoundMaxVolume = 0.25f;

    Handle<AudioSource> checkpointSound;  ///< Whenever the countdown gains time.
    float checkpointSoundVolume = 0.333f;
    Handle<AudioSource> gameOverSound;
    float gameOverSoundVolume = 0.5f;

    VELZAR_FIELDS(SoundState, (),
                  (windSound, windSoundIdleVolume, windSoundMaxVolume, brakeSound, brakeSoundVolumeFilter,
                   brakeSoundVolumeMultiplier, outOfTarmacSound, outOfTarmacSoundIdlePitch, outOfTarmacSoundMaxPitch,
                   outOfTarmacSoundIdleVolume, outOfTarmacSoundMaxVolume, checkpointSound, checkpointSoundVolume,
                   gameOverSound, gameOverSoundVolume),
                  (brakeSoundVolume))
};

}  // namespace velzar
