// The nitro boost, and the lights, flame and bangs that go with it. All times are seconds.
#pragma once

#include <vector>

#include "engine/audio.hpp"
#include "engine/scene_object.hpp"

namespace velzar {

struct NitroState {
    float verticalWithNitroTime = 5;                ///< How long it burns.
    float verticalWithoutNitroTime = 13;            ///< From one start to the earliest next.
    float verticalWithNitroNeededSpeed = 0.9f;      ///< The share of the top speed that it needs.
    float verticalWithNitroPressInterval = 0.333f;  ///< The longest gap in a double press.
    float verticalWithNitro = 1.25f;                ///< Added to the throttle while it burns.
    float verticalMultiplierWithNitro = 89.8f;      ///< The top speed that the motion is measured by meanwhile.

    float extraNitroSpeed = 1.1f;     ///< The factor on the distance covered, as a boost begins.
    float extraNitroSpeedMax = 1.3f;  ///< What that factor grows to.
    float extraNitroSpeedMaxTime = 5;
    float extraNitroSpeedValue = 1.1f;

    bool turboToggleEnabled = false;  ///< It fires by itself, unless the nitro button is held.
    bool turboToggleOn = true;        ///< What the menu's button shows of that.
    bool nitrOFF = false;             ///< A track command has taken it away.

    float lastNitroTime = lowestFloat;         ///< Game time of the last start.
    float lastNitroButtonTime = lowestFloat;   ///< The first half of a double press.
    bool lastAccelerationEnabledNitro = true;  ///< The throttle has been held since the last start.

    /// What a restart puts back first: the nitro is the track's again.
    void restart() { nitrOFF = false; }

    /// What a restart puts back with the bike: the nitro is ready as at the program's start, and no press is pending.
    void recharge() { lastNitroTime = lastNitroButtonTime = lowestFloat; }

    VELZAR_FIELDS(NitroState, (),
                  (verticalWithNitroTime, verticalWithoutNitroTime, verticalWithNitroNeededSpeed,
                   verticalWithNitroPressInterval, verticalWithNitro, verticalMultiplierWithNitro, extraNitroSpeed,
                   extraNitroSpeedMax, extraNitroSpeedMaxTime, turboToggleEnabled),
                  (extraNitroSpeedValue, turboToggleOn, nitrOFF, lastNitroTime, lastNitroButtonTime,
                   lastAccelerationEnabledNitro))
};

/// The indicators are coloured through their renderers' materials.
struct BikeLightState {
    bool lightMode = true;  ///< The head light comes on at night.
    Handle<SceneObject> frontLight;
    Handle<SceneObject> frontIndicator;  ///< Active while it is on.
    Handle<SceneObject> rearIndicator;
    Handle<SceneObject> hudLeftIndicator;   ///< Speed and brake.
    Handle<SceneObject> hudRightIndicator;  ///< Nitro.

    VELZAR_FIELDS(BikeLightState, (),
                  (lightMode, frontLight, frontIndicator, rearIndicator, hudLeftIndicator, hudRightIndicator), ())
};

struct ExhaustState {
    Handle<SceneObject> nitroParticleSystem;  ///< The flame, of a boost and of a backfire.
    float nitroParticleSystemActiveFor = 0;   ///< Left of a backfire, or of a flame that is dying down.
    Handle<AudioSource> nitroSound;
    float nitroSoundVolume = 1.2f;

    std::vector<Handle<AudioSource>> backfireSounds;  ///< One is picked at random.
    Handle<AudioSource> backfireSound;                ///< For when that list is empty.
    float backfireSoundVolume = 1.2f;
    float backfireSoundWhileNitroVolume = 0.2f;
    float backFireProbMaxSpeedMult = 1;
    float backFireProbStationaryMult = 1;

    VELZAR_FIELDS(ExhaustState, (),
                  (nitroParticleSystem, nitroSound, nitroSoundVolume, backfireSounds, backfireSound,
                   backfireSoundVolume, backfireSoundWhileNitroVolume, backFireProbMaxSpeedMult,
                   backFireProbStationaryMult),
                  (nitroParticleSystemActiveFor))
};

}  // namespace velzar
