// The particles that follow the rider: exhaust smoke, spray from the wheels, and road dust.
#pragma once

#include "engine/handle.hpp"
#include "engine/material.hpp"

namespace velzar {

class SceneObject;

struct SmokeState {
    float renderParticles = 1;  ///< The player's setting: a factor on the rate of all three effects.
    Handle<SceneObject> smokeLeftParticleSystem;
    Handle<SceneObject> smokeRightParticleSystem;

    VELZAR_FIELDS(SmokeState, (), (renderParticles, smokeLeftParticleSystem, smokeRightParticleSystem), ())
};

struct SprayState {
    bool enableWheelParticleSystemManagement = true;
    Handle<SceneObject> wheelParticleSystem;
    Handle<SceneObject> wheelDustParticleSystem;  ///< Only takes the spray's colour.

    float wheelParticleMultiplier = 0;               ///< The strength, smoothed.
    float wheelParticleMultiplierWhenTarmac = 0.1f;  ///< The strength at full speed, like the next two.
    float wheelParticleMultiplierWhenOutside = 1;
    float wheelParticleMultiplierWhenBraking = 1;
    float wheelParticleGripMultiplier = 1;
    float wheelParticleThreshold = 0.1f;  ///< No spray up to this strength.

    float wheelParticlesAlpha = 0;
    float wheelParticlesAlphaWhenIdle = 0.25f;
    float wheelParticlesAlphaWhenMax = 0.7f;
    float wheelParticleSystemTimeToDeactivate = 0;  ///< Seconds left for the last particles to fade.

    /// What a restart puts back: no spray, and the strengths that track commands may have changed.
    void restart() {
        const SprayState fresh;
        wheelParticleMultiplier = fresh.wheelParticleMultiplier;
        wheelParticleMultiplierWhenTarmac = fresh.wheelParticleMultiplierWhenTarmac;
        wheelParticleMultiplierWhenOutside = fresh.wheelParticleMultiplierWhenOutside;
        wheelParticleMultiplierWhenBraking = fresh.wheelParticleMultiplierWhenBraking;
    }

    VELZAR_FIELDS(SprayState, (),
                  (enableWheelParticleSystemManagement, wheelParticleSystem, wheelDustParticleSystem,
                   wheelParticleMultiplier, wheelParticleMultiplierWhenTarmac, wheelParticleMultiplierWhenOutside,
                   wheelParticleMultiplierWhenBraking, wheelParticleGripMultiplier, wheelParticleThreshold,
                   wheelParticlesAlpha, wheelParticlesAlphaWhenIdle, wheelParticlesAlphaWhenMax,
                   wheelParticleSystemTimeToDeactivate),
                  ())
};

struct DustState {
    bool enableDustParticleSystemManagement = true;
    Handle<SceneObject> dustParticleSystem;
    std::shared_ptr<Material> dustParticleSystemMaterial;

    Vec3 dustParticleSystemPosition{0, 2, 3};                    ///< In the emitter's own axes.
    Vec3 dustParticleSystemRotation{-90, 0, 0};                  ///< Against the road.
    Vec3 dustParticleSystemVelocityMultiplier{0.25f, 0, 0.75f};  ///< Seconds of riding by which it is placed ahead.
    Vec3 dustParticlesVelocity;                                  ///< The wind.

    float dustParticleDensity = 0;  ///< Particles a second, smoothed.
    float dustParticleDensityWhenIdle = 8;
    float dustParticleDensityWhenMax = 16;
    float dustParticleThreshold = 0.75f;  ///< No dust up to this density.
    float dustParticlesLifeTime = 0;      ///< Seconds, smoothed.
    float dustParticlesLifeTimeWhenIdle = 1;
    float dustParticlesLifeTimeWhenMax = 3;

    int dustParticleUpdateNthUpdates = 15;         ///< Frames between adjustments of the emitter.
    int dustParticleUpdateNthUpdate = 0;           ///< Counts them.
    float dustParticleSystemTimeToDeactivate = 0;  ///< Seconds left for the last particles to fade.

    VELZAR_FIELDS(DustState, (),
                  (enableDustParticleSystemManagement, dustParticleSystem, dustParticleSystemMaterial,
                   dustParticleSystemPosition, dustParticleSystemRotation, dustParticleSystemVelocityMultiplier,
                   dustParticlesVelocity, dustParticleDensity, dustParticleDensityWhenIdle, dustParticleDensityWhenMax,
                   dustParticleThreshold, dustParticlesLifeTime, dustParticlesLifeTimeWhenIdle,
                   dustParticlesLifeTimeWhenMax, dustParticleUpdateNthUpdates, dustParticleUpdateNthUpdate,
                   dustParticleSystemTimeToDeactivate),
                  ())
};

/// What track commands can change about the dust. Each setting has a configured value; a `tmp_` copy, which commands
/// write and which is applied; a `shadow_` copy, by which a change of the configured value is noticed; and an
/// `OnFirstLevel` value with which a race begins.
struct DustSettings {
    bool dustParticlesApplyLight = false;  ///< Tint it with the ambient light.
    bool tmp_dustParticlesApplyLight = false;
    bool shadow_dustParticlesApplyLight = false;
    bool dustParticlesApplyLightOnFirstLevel = false;

    float dustParticleDensityMultiplier = 0;
    float tmp_dustParticleDensityMultiplier = 1;
    float shadow_dustParticleDensityMultiplier = 1;
    float dustParticleDensityMultiplierOnFirstLevel = 1;

    float dustParticlesLifeTimeMultiplier = 0;
    float tmp_dustParticlesLifeTimeMultiplier = 1;
    float shadow_dustParticlesLifeTimeMultiplier = 1;
    float dustParticlesLifeTimeMultiplierOnFirstLevel = 1;

    Color dustParticlesColor = Colors::grey;
    Color tmp_dustParticlesColor = Colors::grey;
    Color shadow_dustParticlesColor = Colors::grey;

    Vec3 dustParticleShapePosition{0, 0, 4};  ///< The emitter's box, in road axes.
    Vec3 tmp_dustParticleShapePosition{0, 0, 4};
    Vec3 shadow_dustParticleShapePosition{0, 0, 4};
    Vec3 dustParticleShapePositionOnFirstLevel{0, -1, 4};

    Vec3 dustParticleShapeScale{14, 3.5f, 8};
    Vec3 tmp_dustParticleShapeScale{14, 3.5f, 8};
    Vec3 shadow_dustParticleShapeScale{14, 3.5f, 8};
    Vec3 dustParticleShapeScaleOnFirstLevel{14, 3.5f, 8};

    /// Calls `visit(configured, working, shadow)` for each setting.
    void forEachSetting(auto visit) {
        visit(dustParticlesApplyLight, tmp_dustParticlesApplyLight, shadow_dustParticlesApplyLight);
        visit(dustParticleDensityMultiplier, tmp_dustParticleDensityMultiplier, shadow_dustParticleDensityMultiplier);
        visit(dustParticlesLifeTimeMultiplier, tmp_dustParticlesLifeTimeMultiplier,
              shadow_dustParticlesLifeTimeMultiplier);
        visit(dustParticlesColor, tmp_dustParticlesColor, shadow_dustParticlesColor);
        visit(dustParticleShapePosition, tmp_dustParticleShapePosition, shadow_dustParticleShapePosition);
        visit(dustParticleShapeScale, tmp_dustParticleShapeScale, shadow_dustParticleShapeScale);
    }

    /// What a restart puts back first: what commands have set is forgotten.
    void restart() {
        forEachSetting([](const auto& configured, auto& working, auto& shadow) { working = shadow = configured; });
    }

    /// The values with which a restarted race begins. The shadows keep the configured values, so these last until a
    /// configured value changes.
    void applyFirstLevel() {
        tmp_dustParticlesApplyLight = dustParticlesApplyLightOnFirstLevel;
        tmp_dustParticleDensityMultiplier = dustParticleDensityMultiplierOnFirstLevel;
        tmp_dustParticlesLifeTimeMultiplier = dustParticlesLifeTimeMultiplierOnFirstLevel;
        tmp_dustParticleShapePosition = dustParticleShapePositionOnFirstLevel;
        tmp_dustParticleShapeScale = dustParticleShapeScaleOnFirstLevel;
    }

    VELZAR_FIELDS(DustSettings, (),
                  (dustParticlesApplyLight, dustParticlesApplyLightOnFirstLevel, dustParticleDensityMultiplier,
                   dustParticleDensityMultiplierOnFirstLevel, dustParticlesLifeTimeMultiplier,
                   dustParticlesLifeTimeMultiplierOnFirstLevel, dustParticlesColor, dustParticleShapePosition,
                   dustParticleShapePositionOnFirstLevel, dustParticleShapeScale, dustParticleShapeScaleOnFirstLevel),
                  (tmp_dustParticlesApplyLight, shadow_dustParticlesApplyLight, tmp_dustParticleDensityMultiplier,
                   shadow_dustParticleDensityMultiplier, tmp_dustParticlesLifeTimeMultiplier,
                   shadow_dustParticlesLifeTimeMultiplier, tmp_dustParticlesColor, shadow_dustParticlesColor,
                   tmp_dustParticleShapePosition, shadow_dustParticleShapePosition, tmp_dustParticleShapeScale,
                   shadow_dustParticleShapeScale))
};

}  // namespace velzar
