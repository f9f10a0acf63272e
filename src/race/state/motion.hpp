// How steering and speed move the bike. Angles are degrees, and a "filter" is a transition time in seconds.
#pragma once

#include "engine/fields.hpp"
#include "engine/maths.hpp"

namespace velzar {

/// The motion models. The player knows `pure3D` as "SIM" and `centered3D` as "ARCADE".
enum class EnumBehaviourType { original, modified, pure3D, centered3D };
BOOST_DESCRIBE_ENUM(EnumBehaviourType, original, modified, pure3D, centered3D)

struct MotionState {
    EnumBehaviourType behaviour = EnumBehaviourType::original;
    float degreesToRadians = 0.017453292f;
    float eulerMultiplier = 13;                        ///< On the road's yaw.
    float horizontalRollMultiplier = -1.05f;           ///< Lean for each unit of steering and of speed.
    int playerActorPositionMoreSlideDesignIndex = -1;  ///< The layer of the road that the bike rides on.

    // The two flat models, in which the steering is the heading.
    float horizontalMultiplier = 21;  ///< The heading at full lock.
    float eulerFilter = 1.75f;
    float eulerFiltered = 0;  ///< How far the bend throws the heading off.
    bool eulerRotatesActor = true;
    float eulerRotatesActorMultiplier = 0.5f;

    // The two 3D models, in which the steering turns the heading.
    float horizontalAngle = 0;                    ///< The heading, against the road's.
    float frontWheelToCarRotationMultiplier = 4;  ///< Turn for each unit of steering and of distance.
    float eulerToCarRotationMultiplier = -1;      ///< Turn for each unit of road yaw and of distance.
    float turnBrakeBypass = 0.1f;                 ///< The share of extra steering while braking.
    float horizontalVibration = 0.07f;            ///< Jitter for each frame at top speed.
    float horizontalRecenteringTime = 1.15f;      ///< `centered3D` pulls the heading back to the road's.

    // Steering is divided by the speed to this power, which follows the throttle.
    float frontWheelRotationSpeedPowerDamp = 0.25f;
    float frontWheelRotationSpeedPowerDampWhenBrake = 0.35f;
    float frontWheelRotationSpeedPowerDampWhenIdle = 0.4f;
    float frontWheelRotationSpeedPowerDampWhenAccel = 0.45f;
    float frontWheelRotationSpeedPowerDampFilter = 0.25f;

    float grippingAmmount = 0;  ///< How hard the tyres work in a turn. They squeal fully at 1.
    float maxBrakeSoundGrip = 15;
    float maxBrakeSoundGripPow = 1.75f;

    // At the road's limits.
    float sideCrashSpeed = 15;   ///< Touching one at a higher sideways speed is a crash.
    float frontCrashSpeed = 20;  ///< Running into an enemy with a greater difference of speed is one too.
    float dampSpeedOnOutCrashTime = 0.5f;
    float horizontalAngleDamp = 19;  ///< The part of a forced turn that is covered in a second.
    float horizontalDampeningOnBorder = 0.3f;

    /// What a restart puts back: the bike points along the road.
    void restart() { horizontalAngle = 0; }

    VELZAR_FIELDS(MotionState, (),
                  (behaviour, degreesToRadians, eulerMultiplier, horizontalRollMultiplier, horizontalMultiplier,
                   eulerFilter, eulerRotatesActor, eulerRotatesActorMultiplier, frontWheelToCarRotationMultiplier,
                   eulerToCarRotationMultiplier, turnBrakeBypass, horizontalVibration, horizontalRecenteringTime,
                   frontWheelRotationSpeedPowerDampWhenBrake, frontWheelRotationSpeedPowerDampWhenIdle,
                   frontWheelRotationSpeedPowerDampWhenAccel, frontWheelRotationSpeedPowerDampFilter, maxBrakeSoundGrip,
                   maxBrakeSoundGripPow, sideCrashSpeed, frontCrashSpeed, dampSpeedOnOutCrashTime, horizontalAngleDamp,
                   horizontalDampeningOnBorder),
                  (playerActorPositionMoreSlideDesignIndex, eulerFiltered, horizontalAngle,
                   frontWheelRotationSpeedPowerDamp, grippingAmmount))
};

/// The wheelies, wobble and camera sway of the `centered3D` model.
struct SwayState {
    float pitchFiltered = 0;  ///< Negative is front up.
    float pitchFilter = 0.33f;
    float pitchMultiplier = 2;
    float pitch75Multiplier = 4;  ///< For a wheelie: above three quarters throttle, at low speed.

    float vecticalOscilationMultiplierWhenIdle = 0;
    float vecticalOscilationMultiplierWhenMax = 5;
    float vecticalOscilationFrecuencyMultiplier = 0.1f;
    float lastOscilationAmplitude = 0;
    float lastOscilationFrequency = 0;
    float lastInputZ = 0;  ///< The previous frame's speed.

    float horizontalRollCameraDisplacementMultiplier = -0.5f;  ///< The camera's shift at a lean of 90 degrees.
    float horizontalRollCameraDisplacementMultiplierWhenNitro = -1.5f;
    float horizontalRollCameraDisplacementMultiplierMix = 0;  ///< On its way to one of the two.

    VELZAR_FIELDS(SwayState, (),
                  (pitchFilter, pitchMultiplier, pitch75Multiplier, vecticalOscilationMultiplierWhenIdle,
                   vecticalOscilationMultiplierWhenMax, vecticalOscilationFrecuencyMultiplier,
                   horizontalRollCameraDisplacementMultiplier, horizontalRollCameraDisplacementMultiplierWhenNitro),
                  (pitchFiltered, lastOscilationAmplitude, lastOscilationFrequency, lastInputZ,
                   horizontalRollCameraDisplacementMultiplierMix))
};

}  // namespace velzar
