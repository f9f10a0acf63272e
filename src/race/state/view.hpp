// The player's view: which camera preset is chosen, and how far the camera has got on its way there.
#pragma once

#include "engine/camera.hpp"
#include "engine/scene_object.hpp"

namespace velzar {

struct ViewState {
    Handle<Camera> cameraRenderer;   ///< Its object carries the `VEdevodovCamera`.
    bool enableCameraOffset = true;  ///< When clear, that component is left to itself.

    int cameraPreset = 1;                    ///< The player's choice. A crash or the intro run only borrows another.
    int cameraPresets = 4;                   ///< How many the player can choose from.
    int allCameraPresets = 6;                ///< How many the intro run draws from.
    int cameraPresetChangeEachSlides = 250;  ///< In the intro run.
    float firstCameraUntil = 15;             ///< Game time until which the intro run keeps its opening view.

    Vec3 targetCameraOffset{0, 2, -3};  ///< From the rider, in road space.
    float targetCameraInclination = 0;
    bool targetFirstPersonCamera = false;
    float targetCameraTransitionTime = 1;  ///< Seconds.
    Vec3 cameraOffset;
    float cameraInclination = -0.2f;  ///< Height for each unit of distance; on the hook, plain height.
    bool firstPersonCamera = false;
    bool adjustedCameraOffset = false;    ///< The debug keys have taken the offset over.
    float playerActorXMultiplier = 0.1f;  ///< The share of the rider's x by which the camera stays toward the middle.

    Handle<SceneObject> cameraHook;  ///< Where the first-person camera sits on the bike.
    Handle<SceneObject> cameraHookCrashed;
    Vec3 cameraHookDelta{0, 1, 0.37f};
    Vec3 cameraHookDeltaSpeed{0, 0.002f, 0.0038f};  ///< Added for each unit of speed.
    Handle<SceneObject> revCounter;                 ///< The needle, which only that view shows.
    Vec3 revCounterLow{39, 0, 147};                 ///< Its Euler angles at rest.
    Vec3 revCounterHigh{39, 0, -147};

    VELZAR_FIELDS(ViewState, (),
                  (cameraRenderer, enableCameraOffset, cameraPreset, cameraPresets, allCameraPresets,
                   cameraPresetChangeEachSlides, firstCameraUntil, playerActorXMultiplier, cameraHook,
                   cameraHookCrashed, cameraHookDelta, cameraHookDeltaSpeed, revCounter, revCounterLow, revCounterHigh),
                  (targetCameraOffset, targetCameraInclination, targetFirstPersonCamera, targetCameraTransitionTime,
                   cameraOffset, cameraInclination, firstPersonCamera, adjustedCameraOffset))
};

}  // namespace velzar
