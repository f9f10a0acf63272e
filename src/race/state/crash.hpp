// A crash: the rider slides and is put back on the road, and the bike breaks into debris.
#pragma once

#include <vector>

#include "engine/audio.hpp"
#include "engine/scene_object.hpp"

namespace velzar {

struct CrashState {
    bool crashed = false;
    bool crashedActorVisible = true;  ///< Clear while the rider is brought back to the middle.
    Handle<AudioSource> crashSound;
    float crashSoundVolume = 1;
    float verticalBrakeCrashFilter = 2;  ///< The transition time in seconds with which the slide slows.

    // Three waves shake the sliding rider. Frequencies are radians a second.
    float crashedVibrationAmplitude1 = 0.017f;
    float crashedVibrationFrequency1 = 89;
    float crashedVibrationAmplitude2 = 0.007f;
    float crashedVibrationFrequency2 = 197;
    float crashedVibrationAmplitude3 = 0.061f;
    float crashedVibrationFrequency3 = 31;
    float crashedVibrationOffset = 0.2f;  ///< Their height above the road.

    float crashedAngleSpin = 0;       ///< Degrees for each frame and unit of speed.
    float animateCrashTime = 0;       ///< Seconds since it began.
    float animateCrashTurnTime = -1;  ///< When the rider rolls onto one side. Never for 0 or less.
    float animateCrashWhen = 0;       ///< Game time of the last frame of the slide.

    /// What a restart puts back once the crash has been ended, so that nothing of the last crash is left, though the
    /// next crash would set it all anew.
    void restart() {
        const CrashState fresh;
        crashed = fresh.crashed;
        crashedActorVisible = fresh.crashedActorVisible;
        crashedAngleSpin = fresh.crashedAngleSpin;
        animateCrashTime = fresh.animateCrashTime;
        animateCrashTurnTime = fresh.animateCrashTurnTime;
        animateCrashWhen = fresh.animateCrashWhen;
    }

    VELZAR_FIELDS(CrashState, (),
                  (crashSound, crashSoundVolume, verticalBrakeCrashFilter, crashedVibrationAmplitude1,
                   crashedVibrationFrequency1, crashedVibrationAmplitude2, crashedVibrationFrequency2,
                   crashedVibrationAmplitude3, crashedVibrationFrequency3, crashedVibrationOffset),
                  (crashed, crashedActorVisible, crashedAngleSpin, animateCrashTime, animateCrashTurnTime,
                   animateCrashWhen))
};

/// During a crash all the lists are as long as the first.
struct DebrisState {
    std::vector<Handle<SceneObject>> animationVehicleParts;  ///< The pieces that together make the bike.
    std::vector<Handle<SceneObject>> crashedVehicleParts;    ///< Their copies on the road. Empty between crashes.
    std::vector<Vec3> crashedVehiclePartsPosSpeeds;          ///< Road units a second.
    std::vector<Vec3> crashedVehiclePartsEulerRotSpeeds;     ///< Degrees a second.
    std::vector<Quat> crashedVehiclePartsRotSpeeds;          ///< The same, for a copy that is not placed by the road.
    std::vector<Quat> crashedVehiclePartsRotTarget;          ///< Lying on one side.
    std::vector<float> crashedVehiclePartsRotTargetApply;    ///< The transition time to that; 0 once it spins freely.
    float animateCrashApplyTransition = 0;                   ///< Eases the free spin in, 0..1.

    /// What a restart puts back, once the crash's copies are gone. The pieces of the bike stay.
    void restart() { *this = {.animationVehicleParts = animationVehicleParts}; }

    VELZAR_FIELDS(DebrisState, (), (animationVehicleParts),
                  (crashedVehicleParts, crashedVehiclePartsPosSpeeds, crashedVehiclePartsEulerRotSpeeds,
                   crashedVehiclePartsRotSpeeds, crashedVehiclePartsRotTarget, crashedVehiclePartsRotTargetApply,
                   animateCrashApplyTransition))
};

}  // namespace velzar
