// The camera that follows a rider along the road, and that moves the road's viewport with it.
#pragma once

#include "engine/color.hpp"
#include "engine/component.hpp"

namespace velzar {

class VEdevodov3DArea;
class VEdevodovActor;

class GCamera : public Component {
    VELZAR_FIELDS(GCamera, (Component), (), ())
};

/// Throughout, a `...Filter` is the transition time in seconds of the `...Filtered` value beside it.
struct CameraFollow {
    Vec3 followActorPositionFiltered;  ///< In the world.
    float followActorPositionFilter = 0.25f;
    bool followActorRotation = false;  ///< Turn with the rider as well as with the road.
    Vec3 followActorRotationFiltered;
    float followActorRotationFilter = 2.5f;
    Quat followRoadRotationFiltered;
    float followRoadRotationFilter = 0.5f;
    bool followActorInRoad = false;          ///< The offset follows the road's bends, not the camera's axes.
    float cameraHorizontalDisplacement = 0;  ///< Along the camera's own x.
    float safeh_filtered = 0;                ///< The least height above the rider.
    Quat rotation1filtered;
    Quat rotation2filtered;

    VELZAR_FIELDS(CameraFollow, (),
                  (followActorPositionFiltered, followActorPositionFilter, followActorRotation,
                   followActorRotationFiltered, followActorRotationFilter, followRoadRotationFiltered,
                   followRoadRotationFilter, followActorInRoad, cameraHorizontalDisplacement, safeh_filtered,
                   rotation1filtered, rotation2filtered),
                  ())
};

/// The field of view widens and the picture rolls with speed. In degrees.
struct CameraLens {
    float fovCameraZero = 60;    ///< At rest.
    float fovCameraMax = 90;     ///< At full speed.
    float fovCameraNitro = 120;  ///< At full speed with nitro.
    float fovCameraFiltered = 60;
    float fovCameraFilter = 4;
    float rollCameraMultiplier = 1;  ///< For each unit of steering, at full speed.
    float rollCameraFiltered = 0;
    float rollCameraFilter = 4;

    VELZAR_FIELDS(CameraLens, (),
                  (fovCameraZero, fovCameraMax, fovCameraNitro, fovCameraFiltered, fovCameraFilter,
                   rollCameraMultiplier, rollCameraFiltered, rollCameraFilter),
                  ())
};

/// An amplitude runs from `...Zero` at rest to `...Max` at full speed, with the share of speed raised to `...Pow`.
struct CameraShake {
    float vibrationCameraZero = 0;  ///< Metres.
    float vibrationCameraMax = 0.1f;
    float vibrationCameraPow = 2.5f;
    float vibrationRotationCameraZero = 0;  ///< Degrees.
    float vibrationRotationCameraMax = 0.1f;
    float vibrationRotationCameraPow = 2.5f;
    float vibrationOutOfTarmacFilter = 1;
    float vibrationOutOfTarmacFiltered = 0;
    float vibrationOutOfTarmacMultiplier = 2.5f;
    float vibrationPositionHookMultiplier = 0.2f;
    float vibrationRotationHookMultiplier = 0.4f;

    VELZAR_FIELDS(CameraShake, (),
                  (vibrationCameraZero, vibrationCameraMax, vibrationCameraPow, vibrationRotationCameraZero,
                   vibrationRotationCameraMax, vibrationRotationCameraPow, vibrationOutOfTarmacFilter,
                   vibrationOutOfTarmacFiltered, vibrationOutOfTarmacMultiplier, vibrationPositionHookMultiplier,
                   vibrationRotationHookMultiplier),
                  ())
};

/// Motion blur: a plane just in front of the lens shows the previous picture, faintly.
struct CameraBlur {
    bool enableCameraBlur = true;
    Handle<SceneObject> cameraBlurRenderObject;  ///< A unit square in its xy plane.
    float cameraBlurScale = 1;
    bool cameraBlurAmmountDeltaTime = false;          ///< Scale the opacity with the frame time.
    float cameraBlurAmmountDeltaTimeMultiplier = 60;  ///< The frame rate at which that scale is 1.
    float cameraBlurAmmount = 0.1f;                   ///< The opacity.
    Color cameraBlurColor = Colors::white;
    float filteredDeltaTime = 0;  ///< The scale in use.

    VELZAR_FIELDS(CameraBlur, (),
                  (enableCameraBlur, cameraBlurRenderObject, cameraBlurScale, cameraBlurAmmountDeltaTime,
                   cameraBlurAmmountDeltaTimeMultiplier, cameraBlurAmmount, cameraBlurColor, filteredDeltaTime),
                  ())
};

class VEdevodovCamera final : public GCamera {
public:
    bool autoUpdate = false;     ///< Runs `lateUpdate` in its frame step.
    bool autoLateUpdate = true;  ///< Runs it after all frame steps.

    /// The offset from the rider or from the hook; without a rider, the camera's own road position.
    Vec3 position{0, 1, -3};
    Vec3 rotation;  ///< Euler angles, after the road's and the rider's.
    Handle<VEdevodovActor> actor;
    Handle<VEdevodov3DArea> area;  ///< The rider's, when missing.
    bool updateAreaViewport = true;
    Vec3 updateAreaViewportDelta;

    Handle<SceneObject> cameraHook;              ///< For the view from the saddle. None leaves the camera free.
    float cameraHookCoeficient = 1;              ///< From 0, free, to 1, on the hook.
    Vec3 cameraHookFovCoeficients{0, 0.02f, 0};  ///< Added to the offset at the nitro's field of view.
    float cameraHookFovPowCoeficient = 3;

    CameraFollow follow;
    CameraLens lens;
    CameraShake shake;
    CameraBlur blur;

    Vec3 lastPosition{0, 0, largestFloat};  ///< At the last placement, like the next three.
    Vec3 lastRotation{0, 0, largestFloat};
    Vec3 lastActorPosition{0, 0, largestFloat};
    Vec3 lastActorRotation{0, 0, largestFloat};
    float finishedTimeout = 1;  ///< The strength of the drift after the finish, which fades to 0.

    void onFrame() override;
    void onLateFrame() override;
    std::vector<std::string> missingFromScene() const override;

    /// One step of the camera.
    void lateUpdate();

    /// One placement: at a road position, turned by the road and then by up to two eased rotations, and moved along
    /// its own axes.
    void lateUpdateWith(Vec3 untransformedPosition, bool rotate1, Vec3 rotation1, bool rotate2, Vec3 rotation2,
                        Vec3 moveTransformedPosition, bool nitro, float deltaTime);
    void lateUpdateWith(Vec3 untransformedPosition, Vec3 rotation1, Vec3 rotation2, Vec3 moveTransformedPosition,
                        bool nitro, float deltaTime);
    void lateUpdateWith(Vec3 untransformedPosition, Vec3 rotation1, Vec3 moveTransformedPosition, bool nitro,
                        float deltaTime);
    void lateUpdateWith(Vec3 untransformedPosition, Vec3 moveTransformedPosition, bool nitro, float deltaTime);

    /// `pos`, raised along the up of `trot` until it is a safe height above `tpos`.
    Vec3 overZ(Vec3 pos, Vec3 tpos, Quat trot, bool nitro, float deltaTime);

    Quat getFollowRoadRotationFiltered() const { return follow.followRoadRotationFiltered; }

    static constexpr bool groupsFields = true;

private:
    struct Placement;

    bool offsetChanged() const;
    void driftAway(float deltaTime);
    void followRider(const VEdevodovActor& rider, bool nitro, float deltaTime);
    void adjustLens(const VEdevodovActor& rider, float speedShare, bool nitro, float deltaTime);
    void fadeScreenPicture(float speedShare) const;
    void addShake(const VEdevodovActor& rider, float speedShare, float deltaTime);
    void place(const Placement& placement);
    Vec3 shiftedFrom(Vec3 origin, const SceneObject& axes, Vec3 offset) const;
    void placeFreely(const Placement& placement);
    void placeOnHook(const Placement& placement, const SceneObject& hook);
    void placeNearHook(const Placement& placement, const SceneObject& hook);
    void placeBlurPlane();

    bool placed_ = false;  ///< The last placement found the road.

    VELZAR_FIELDS(VEdevodovCamera, (GCamera),
                  (autoUpdate, autoLateUpdate, position, rotation, actor, area, updateAreaViewport,
                   updateAreaViewportDelta, cameraHook, cameraHookCoeficient, cameraHookFovCoeficients,
                   cameraHookFovPowCoeficient, follow, lens, shake, blur),
                  (lastPosition, lastRotation, lastActorPosition, lastActorRotation, finishedTimeout))
};

}  // namespace velzar
