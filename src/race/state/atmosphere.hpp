// The time of day, and the fog, sun and sky that follow from it.
#pragma once

#include "engine/renderers.hpp"

namespace velzar {

/// The day is an angle in radians, which grows with the distance ridden. At 0 it is brightest.
struct DayNightState {
    float dayNightFactor = 0.0011f;        ///< Radians a slide.
    float dayNightOffset = 0;              ///< The angle at road position 0.
    float dayNightOffsetCurrentValue = 0;  ///< The angle on show.
    float dayNightHourDelta = -10;         ///< The hour at angle 0.
    float defaultRaceStartHour = 10;
    float introRaceStartHour = 8;

    bool adjustGlobalLight = true;                    ///< The start-up switches the fog on and sets the first light.
    int lightingUpdateNthUpdates = 15;                ///< Frames between updates of the lighting.
    int lightingUpdateNthUpdate = 0;                  ///< Counts them.
    float lightingUpdateNthUpdatesDisabledUntil = 0;  ///< Until this game time it is updated every frame.

    bool shadowDistanceFactorAbsolute = false;  ///< The next is in metres, not a share of the fog's mean distance.
    float shadowDistanceFactorMultiplier = 0.25f;

    VELZAR_FIELDS(DayNightState, (),
                  (dayNightFactor, dayNightOffset, dayNightOffsetCurrentValue, dayNightHourDelta, defaultRaceStartHour,
                   introRaceStartHour, adjustGlobalLight, lightingUpdateNthUpdates, lightingUpdateNthUpdate,
                   lightingUpdateNthUpdatesDisabledUntil, shadowDistanceFactorAbsolute, shadowDistanceFactorMultiplier),
                  ())
};

struct FogState {
    // Track commands set these.
    float fogNearFactorMultiplier = 1;
    float fogFarFactorMultiplier = 1;
    bool fogColorOverride = false;  ///< By day the fog has `fogColorValue`.
    Color fogColorValue = Colors::grey;

    Color fogcolor = Colors::grey;  ///< On show.

    /// What every race begins with.
    struct {
        float nearFactor = 1;
        float farFactor = 1;
        bool colorOverride = false;
    } atStartUp;

    /// What a restart puts back: what track commands have set. The colour on show follows by itself.
    void restart() {
        fogNearFactorMultiplier = atStartUp.nearFactor;
        fogFarFactorMultiplier = atStartUp.farFactor;
        fogColorOverride = atStartUp.colorOverride;
    }

    VELZAR_FIELDS(FogState, (),
                  (fogNearFactorMultiplier, fogFarFactorMultiplier, fogColorOverride, fogColorValue, fogcolor), ())
};

/// A layer's `...Delta` is its yaw against the dome, in degrees. That grows by `...Mult` for each degree that the road
/// turns, and by `...Anim` every second.
struct SkyState {
    Handle<SceneObject> skyObject;      ///< The dome.
    Handle<SceneObject> skyObjectComb;  ///< An overlay, which moves with the dome as its child.
    Vec3 skyObjectPositionOffset{0, 0.1f, 0};
    float skyObjectDelta = 0;

    Handle<SceneObject> skyObject1;
    Vec3 skyObject1PositionOffset{0, 0.1f, 0};
    float skyObject1Mult = 0.1f;
    float skyObject1Anim = 0;
    float skyObject1Delta = 0;

    Handle<SceneObject> skyObject2;
    Vec3 skyObject2PositionOffset{0, 0.05f, 0};
    float skyObject2Mult = 0.15f;  ///< With 0 the layer drifts on its own, by the next two.
    float sky2RotationMultiplier = -0.15f;
    float sky2RotationIncrease = -1;
    float skyObject2Anim = 0;
    float skyObject2Delta = 0;

    float skyObjectsHorizontalMult = 0.5f;  ///< How much steering counts as a turn of the road.
    Handle<SceneObject> horizonObject;

    // The lighting tints these. For the first four, none means the material of the object's renderer.
    std::shared_ptr<Material> skyObjectMaterial;
    std::shared_ptr<Material> skyObjectCombMaterial;
    std::shared_ptr<Material> skyObject1Material;
    std::shared_ptr<Material> skyObject2Material;
    std::shared_ptr<Material> sideFogMaterial;
    std::shared_ptr<Material> skyGradientMaterial;

    /// What a restart puts back of the layers' turns. The dome keeps its own, and the objects are put back apart.
    void restart() { skyObject1Delta = skyObject2Delta = 0; }

    VELZAR_FIELDS(SkyState, (),
                  (skyObject, skyObjectComb, skyObjectPositionOffset, skyObjectDelta, skyObject1,
                   skyObject1PositionOffset, skyObject1Mult, skyObject1Anim, skyObject1Delta, skyObject2,
                   skyObject2PositionOffset, skyObject2Mult, sky2RotationMultiplier, sky2RotationIncrease,
                   skyObject2Anim, skyObject2Delta, skyObjectsHorizontalMult, horizonObject, skyObjectMaterial,
                   skyObjectCombMaterial, skyObject1Material, skyObject2Material, sideFogMaterial, skyGradientMaterial),
                  ())
};

struct SunState {
    Handle<SceneObject> skyLightsParentObject;  ///< Turns like a layer of the sky.
    float skyLightsParentObjectMult = 0.15f;
    float skyLightsParentObjectAnim = 0;
    float skyLightsParentObjectDelta = 0;

    Handle<SceneObject> skyLightsObject;           ///< Its child, which carries the light.
    Vec3 skyLightsObjectBaseRotation{15, 180, 0};  ///< At dawn and dusk.

    Handle<SpriteRenderer> skyLightsSunObjectMaterial;  ///< The sun's disc.
    Handle<SceneObject> sunSpriteObject;                ///< Set when the disc's own scale has been noted in the next.
    Vec3 skyLightsSunObjectMaterialScale{1, 1, 1};
    float skyLightsSunObjectMaterialScaleMultiplier = 1;

    /// What a restart puts back of the sun's turn. The objects are put back apart.
    void restart() { skyLightsParentObjectDelta = 0; }

    VELZAR_FIELDS(SunState, (),
                  (skyLightsParentObject, skyLightsParentObjectMult, skyLightsParentObjectAnim,
                   skyLightsParentObjectDelta, skyLightsObject, skyLightsObjectBaseRotation, skyLightsSunObjectMaterial,
                   skyLightsSunObjectMaterialScale, skyLightsSunObjectMaterialScaleMultiplier),
                  ())
};

/// The sky and the mirrors are the first things that a slow device goes without.
struct SkyVisibilityState {
    bool skyObjectVisible = false;
    bool horizonObjectVisible = false;  ///< Wanted whenever the sky is shown.
    bool skyObjectVisibleAuto = true;   ///< Hide the sky below the first frame rate and show it above the second.
    float skyObjectVisibleAutoMinFps = 25;
    float skyObjectVisibleAutoMaxFps = 50;
    float skyObjectVisibleAutoLastChange = 0;  ///< Game time.
    /// The settings hide the sky and only the intro run shows it, so a race hides it again. Any later change of the sky
    /// decides anew.
    bool skyShownForIntro = false;

    int skyUpdateNthUpdatesWhenNotVisible = 15;  ///< Frames between placements of a hidden sky.
    int original_skyUpdateNthUpdatesWhenNotVisible = 15;
    int skyUpdateNthUpdateWhenNotVisible = 0;  ///< Counts them.

    bool runUpdateSkyVisible = false;  ///< Hide what is not wanted after `runUpdateSkyVisibleTime` seconds.
    float runUpdateSkyVisibleTime = 0;
    bool runUpdateSkyVisiblePrevious = false;

    bool mirrorObjectVisibleAuto = true;  ///< The mirrors follow the sky, not the next.
    bool mirrorObjectVisible = false;
    Handle<SceneObject> mirrorLeftRTGroup;
    Handle<SceneObject> mirrorRightRTGroup;

    VELZAR_FIELDS(SkyVisibilityState, (),
                  (skyObjectVisible, horizonObjectVisible, skyObjectVisibleAuto, skyObjectVisibleAutoMinFps,
                   skyObjectVisibleAutoMaxFps, skyObjectVisibleAutoLastChange, skyUpdateNthUpdatesWhenNotVisible,
                   original_skyUpdateNthUpdatesWhenNotVisible, skyUpdateNthUpdateWhenNotVisible, runUpdateSkyVisible,
                   runUpdateSkyVisibleTime, runUpdateSkyVisiblePrevious, mirrorObjectVisibleAuto, mirrorObjectVisible,
                   mirrorLeftRTGroup, mirrorRightRTGroup),
                  (skyShownForIntro))
};

}  // namespace velzar
