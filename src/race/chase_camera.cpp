/*
 * Places the camera for a frame: at a point above the road, on a hook object, or between the two.
 * `lateUpdate` chooses the course: after the finish the camera drifts off, without a rider it
 * shows its own road position, and with one it sets the lens, follows and then shakes. Both ways
 * of showing the road end in the longest `lateUpdateWith`, which looks up the road, eases the
 * rotations and hands the result to `place`. The eased values live in `lens`, `follow`, `shake`
 * and `blur` between frames, so a second call in one frame moves them on again.
 */
#include "race/chase_camera.hpp"

#include "core/clock.hpp"
#include "core/filters.hpp"
#include "core/interpolation.hpp"
#include "engine/random.hpp"
#include "engine/renderers.hpp"
#include "engine/time.hpp"
#include "race/actor.hpp"
#include "race/game_controller.hpp"
#include "road/area.hpp"

namespace velzar {
namespace {

using GUtils::filter3f;
using GUtils::filter4f;
using GUtils::filterf;
using GUtils::perceivedAsImmediate;

/// The factor on the newest picture's opacity for a motion-blur setting: the lower, the longer the trails.
float blurOpacityFactor(float setting, float speedShare) {
    // The lowest settings depend on speed: the factor falls from 2.5 at rest to 1 at full speed.
    // Negative settings do not get here, as the caller gives them full opacity.
    if (setting < 0.15f) return 2.5f - 1.5f * speedShare;
    if (setting < 0.25f) return 2.5f;
    if (setting < 0.5f) return 1.25f;
    if (setting < 0.75f) return 0.5f;
    return 1;
}

float shakeAmplitude(float atRest, float atFullSpeed, float power, float speedShare) {
    // The share must not be negative, or a fractional power gives NaN. From 0 at rest to 0.2 at
    // full speed with a power of 2, half speed gives 0.05.
    return atRest + (atFullSpeed - atRest) * std::pow(speedShare, power);
}

/// Each component within half the amplitude of 0.
Vec3 jitter(float amplitude) {
    // Drawn one by one, because the order in which a call's arguments are evaluated is not fixed,
    // and the same random sequence could then give different axes.
    const float x = randomValue();
    const float y = randomValue();
    const float z = randomValue();
    return amplitude * (Vec3(x, y, z) - 0.5f);
}

}  // namespace

struct VEdevodovCamera::Placement {
    Vec3 roadPoint;     ///< In the world.
    Quat roadRotation;  ///< Eased.
    Quat rotation;      ///< The road's, and then the extra ones.
    // Applied along the camera's axes once it is turned, where `roadPoint` is already in the
    // world.
    Vec3 move;
    bool nitro;
    float deltaTime;
};

// Without a rider it takes its road from the scene, and shows it from its own road position. Without either it would
// stand where it is, and the road would never be laid out farther than it is at the start.
std::vector<std::string> VEdevodovCamera::missingFromScene() const {
    if (actor || area) return {};
    return {"needs an actor: it follows that rider, and lays the road out around it"};
}

void VEdevodovCamera::onFrame() {
    if (autoUpdate) lateUpdate();
}

void VEdevodovCamera::onLateFrame() {
    if (autoLateUpdate) lateUpdate();
}

void VEdevodovCamera::lateUpdate() {
    const float deltaTime = controllerStatics().cameraUseGameTime ? GUtils::deltaTime() : Time::deltaTime();
    const VEdevodovGameController* game = VEdevodovGameController::instance();
    if (game && game->race.finished) {
        driftAway(deltaTime);
        return;
    }
    // Back to full strength, so that the next finish starts its drift at full speed.
    finishedTimeout = 1;

    const VEdevodovActor* rider = actor.get();
    if (!rider) {
        const bool nitro = game && game->playerActor && game->playerActor->nitro;
        if (offsetChanged()) lateUpdateWith(position, rotation, Vec3(), nitro, deltaTime);
        return;
    }

    // Riding backwards counts like riding forwards, and the limit of 1 keeps the blends below
    // within their two ends.
    const float speedShare = std::min(std::abs(rider->speedShare()), 1.0f);
    // The order matters: `adjustLens` eases the roll and the field of view that `followRider`
    // uses, and `addShake` displaces the pose that `followRider` has set.
    adjustLens(*rider, speedShare, rider->nitro, deltaTime);
    fadeScreenPicture(speedShare);
    followRider(*rider, rider->nitro, deltaTime);
    addShake(*rider, speedShare, deltaTime);
}

bool VEdevodovCamera::offsetChanged() const {
    // While the road was not found at the last attempt, this holds even for an offset that stands
    // still, so the camera tries again.
    return !placed_ || !nearlyEqual(position, lastPosition) || !nearlyEqual(rotation, lastRotation);
}

void VEdevodovCamera::driftAway(float deltaTime) {
    SceneObject& self = object();
    lens.fovCameraFiltered = filterf(lens.fovCameraFiltered, lens.fovCameraZero, lens.fovCameraFilter, deltaTime);
    // It starts at half a unit up and seven back per second, along the camera's own axes, and
    // slows as `finishedTimeout` eases to 0.
    self.setPosition(self.position() + (self.up() * 0.5f - self.forward() * 7.0f) * finishedTimeout * deltaTime);
    finishedTimeout = filterf(finishedTimeout, 0, 1.5f, deltaTime);
}

void VEdevodovCamera::adjustLens(const VEdevodovActor& rider, float speedShare, bool nitro, float deltaTime) {
    float fieldOfView = speedShare * lens.fovCameraMax + (1 - speedShare) * lens.fovCameraZero;
    // Nitro widens the view by the same amount at any speed, and never narrows it. With 60 at
    // rest, 80 at full speed and 90 for nitro, half speed gives 70, and 80 with nitro.
    if (nitro) fieldOfView += std::max(lens.fovCameraNitro - lens.fovCameraMax, 0.0f);
    lens.fovCameraFiltered = filterf(lens.fovCameraFiltered, fieldOfView, lens.fovCameraFilter, deltaTime);
    if (auto* camera = object().getComponent<Camera>()) camera->fieldOfView = lens.fovCameraFiltered;

    VEdevodovController* owner = rider.getController();
    if (const auto* game = owner ? owner->getGameController(rider.object()) : nullptr) {
        const float roll = speedShare * game->drive.horizontalFiltered * lens.rollCameraMultiplier;
        lens.rollCameraFiltered = filterf(lens.rollCameraFiltered, roll, lens.rollCameraFilter, deltaTime);
    }
}

void VEdevodovCamera::fadeScreenPicture(float speedShare) const {
    const VEdevodovGameController* game = VEdevodovGameController::instance();
    if (!game || !game->graphicsMode.enableRenderToTextureCameraBlur) return;
    RawImage* picture = game->display.uiRenderer.get();
    if (!picture) return;

    const float setting = game->postLook.gfxBlur;
    // A negative setting means no trails. Otherwise, an amount of 0.8, a filtered time of 1 and a
    // setting of 0.6 give 0.8 * 1 * 0.5 = 0.4. The filtered time is the one that the last
    // placement left.
    const float alpha =
        setting < 0 ? 1 : blur.cameraBlurAmmount * blur.filteredDeltaTime * blurOpacityFactor(setting, speedShare);
    const float light = game->postLook.forceLightFilter >= 0 ? game->postLook.forceLightFilter : 1;
    picture->color = {light, light, light, alpha};
    if (picture->material) picture->material->setVector("_LightScale", {light, light, light, alpha});
}

void VEdevodovCamera::followRider(const VEdevodovActor& rider, bool nitro, float deltaTime) {
    // The rider's road is taken only while the camera has none, so one that was set beforehand
    // stays.
    if (!area) area = rider.area;
    // Under the options menu nothing moves, and the camera still has to ease all the way to a new offset.
    const bool settling = !controllerStatics().cameraUseGameTime;
    if (!settling && !offsetChanged() && nearlyEqual(rider.position, lastActorPosition) &&
        nearlyEqual(rider.rotation, lastActorRotation)) {
        return;
    }

    if (follow.followActorRotation) {
        follow.followActorRotationFiltered =
            filter3f(follow.followActorRotationFiltered, rider.rotation, follow.followActorRotationFilter, deltaTime);
    }
    // In the road, the offset is added before the lookup, so the camera follows the bends: with an
    // offset of -5 along z and a rider at 100, it stands where the road is at 95. Otherwise the
    // road is looked up at the rider, and the offset runs straight along the camera's axes.
    const Vec3 roadPosition = follow.followActorInRoad ? position + rider.position : rider.position;
    const Vec3 move = follow.followActorInRoad ? Vec3() : position;
    lateUpdateWith(roadPosition, follow.followActorRotation, follow.followActorRotationFiltered, true,
                   rotation + Vec3(0, 0, lens.rollCameraFiltered), move, nitro, deltaTime);
    lastActorPosition = rider.position;
    lastActorRotation = rider.rotation;
}

void VEdevodovCamera::addShake(const VEdevodovActor& rider, float speedShare, float deltaTime) {
    const auto* game = rider.object().getComponent<VEdevodovGameController>();
    if (!game) return;

    // Eased below, so that the shaking grows and fades gradually at the edge of the tarmac.
    const float roughness = game->drive.outOfTarmac ? shake.vibrationOutOfTarmacMultiplier : 1;
    shake.vibrationOutOfTarmacFiltered =
        filterf(shake.vibrationOutOfTarmacFiltered, roughness, shake.vibrationOutOfTarmacFilter, deltaTime);

    float metres =
        shakeAmplitude(shake.vibrationCameraZero, shake.vibrationCameraMax, shake.vibrationCameraPow, speedShare) *
        shake.vibrationOutOfTarmacFiltered;
    float degrees = shakeAmplitude(shake.vibrationRotationCameraZero, shake.vibrationRotationCameraMax,
                                   shake.vibrationRotationCameraPow, speedShare) *
                    shake.vibrationOutOfTarmacFiltered;
    if (cameraHook) {
        metres *= shake.vibrationPositionHookMultiplier;
        degrees *= shake.vibrationRotationHookMultiplier;
    }

    SceneObject& self = object();
    // The jitter goes into the object alone and not into `followActorPositionFiltered`, so the
    // eased position does not gather it up.
    if (metres > 0) self.setPosition(self.position() + jitter(metres));
    if (degrees > 0) self.setRotation(self.rotation() * fromEuler(jitter(degrees)));
}

void VEdevodovCamera::lateUpdateWith(Vec3 untransformedPosition, bool rotate1, Vec3 rotation1, bool rotate2,
                                     Vec3 rotation2, Vec3 moveTransformedPosition, bool nitro, float deltaTime) {
    VEdevodov3DArea* road = area.get();
    // Done before the lookup and whatever its outcome, so that a camera beyond the end of the
    // laid-out road still draws the road towards it.
    if (road && updateAreaViewport) road->position = untransformedPosition + updateAreaViewportDelta;

    const auto spot = roadTransformAt(road, untransformedPosition);
    placed_ = spot.has_value();
    if (spot) {
        Quat& roadRotation = follow.followRoadRotationFiltered;
        // Two upright directions are 0.5 apart at about 29 degrees. Beyond that the rotation jumps
        // to the road's at once. The camera's own up is from its last pose, with its extra turns.
        const bool tooSharpToEase = distance(object().up(), spot->rotation * axisUp) > 0.5f;
        roadRotation = tooSharpToEase
                           ? spot->rotation
                           : filter4f(roadRotation, spot->rotation, follow.followRoadRotationFilter, deltaTime);
        // Both turns are eased even when their flags leave them out, so that one switched on later
        // does not set out from an old value.
        follow.rotation1filtered =
            filter4f(follow.rotation1filtered, fromEuler(rotation1), perceivedAsImmediate, deltaTime);
        follow.rotation2filtered =
            filter4f(follow.rotation2filtered, fromEuler(rotation2), perceivedAsImmediate, deltaTime);

        // Each turn works in the axes that the one before it has left, so the order cannot be
        // changed freely.
        Quat turned = roadRotation;
        if (rotate1) turned *= follow.rotation1filtered;
        if (rotate2) turned *= follow.rotation2filtered;
        place({spot->position, roadRotation, turned, moveTransformedPosition, nitro, deltaTime});
    }

    lastPosition = position;
    lastRotation = rotation;
    // With the option on, a longer frame makes the newest picture more opaque. With it off, the
    // factor of 1 leaves the opacity independent of the frame time.
    blur.filteredDeltaTime =
        blur.cameraBlurAmmountDeltaTime
            ? filterf(blur.filteredDeltaTime, blur.cameraBlurAmmountDeltaTimeMultiplier * deltaTime, 3, deltaTime)
            : 1;
    placeBlurPlane();
}

void VEdevodovCamera::lateUpdateWith(Vec3 untransformedPosition, Vec3 rotation1, Vec3 rotation2,
                                     Vec3 moveTransformedPosition, bool nitro, float deltaTime) {
    lateUpdateWith(untransformedPosition, true, rotation1, true, rotation2, moveTransformedPosition, nitro, deltaTime);
}

void VEdevodovCamera::lateUpdateWith(Vec3 untransformedPosition, Vec3 rotation1, Vec3 moveTransformedPosition,
                                     bool nitro, float deltaTime) {
    lateUpdateWith(untransformedPosition, true, rotation1, false, {}, moveTransformedPosition, nitro, deltaTime);
}

void VEdevodovCamera::lateUpdateWith(Vec3 untransformedPosition, Vec3 moveTransformedPosition, bool nitro,
                                     float deltaTime) {
    lateUpdateWith(untransformedPosition, false, {}, false, {}, moveTransformedPosition, nitro, deltaTime);
}

// A coefficient of 0.99999 or more counts as wholly on the hook. Without a hook the coefficient
// has no effect.
void VEdevodovCamera::place(const Placement& placement) {
    const SceneObject* hook = cameraHook.get();
    if (!hook) {
        placeFreely(placement);
    } else if (cameraHookCoeficient >= 0.99999f) {
        placeOnHook(placement, *hook);
    } else {
        placeNearHook(placement, *hook);
    }
}

/// `origin`, moved by the offset and the sideways displacement along that object's axes.
Vec3 VEdevodovCamera::shiftedFrom(Vec3 origin, const SceneObject& axes, Vec3 offset) const {
    return origin + axes.transformVector(offset + axisRight * follow.cameraHorizontalDisplacement);
}

void VEdevodovCamera::placeFreely(const Placement& placement) {
    SceneObject& self = object();
    // This must come first, because `shiftedFrom` reads the object's axes to turn the offset.
    self.setRotation(placement.rotation);
    Vec3& eased = follow.followActorPositionFiltered;
    eased = filter3f(eased, shiftedFrom(placement.roadPoint, self, placement.move), follow.followActorPositionFilter,
                     placement.deltaTime);
    // The lift is not written back to `eased`, so it does not build up from frame to frame.
    self.setPosition(overZ(eased, placement.roadPoint, placement.roadRotation, placement.nitro, placement.deltaTime));
}

void VEdevodovCamera::placeOnHook(const Placement& placement, const SceneObject& hook) {
    const Vec3 seat = shiftedFrom(hook.position(), hook, position);
    // Not used here, but the next free placement sets out from it.
    Vec3& eased = follow.followActorPositionFiltered;
    eased = filter3f(eased, seat, follow.followActorPositionFilter, placement.deltaTime);
    // The seat is its own reference point, so its height is 0 and the whole safe height is added:
    // once eased, 0.6 above the seat, or 1 with nitro.
    object().setPose(overZ(seat, seat, placement.roadRotation, placement.nitro, placement.deltaTime), hook.rotation());
}

void VEdevodovCamera::placeNearHook(const Placement& placement, const SceneObject& hook) {
    SceneObject& self = object();
    const float share = cameraHookCoeficient;
    self.setRotation(lerpRotation(placement.rotation, hook.rotation(), share));

    const float fovRange = lens.fovCameraNitro - lens.fovCameraZero;
    // 0 at the resting field of view and 1 at the nitro one: with 60 and 90, a current 75 gives
    // 0.5. If the two are equal, dividing by 1 avoids a division by zero.
    const float fovShare = (lens.fovCameraFiltered - lens.fovCameraZero) / (fovRange == 0 ? 1 : fovRange);
    const Vec3 fovOffset = cameraHookFovCoeficients * GUtils::powWithNegative(fovShare, cameraHookFovPowCoeficient);
    const Vec3 seat = hook.position() + hook.transformVector(position + fovOffset);
    const Vec3 free = shiftedFrom(placement.roadPoint, self, placement.move);

    Vec3& eased = follow.followActorPositionFiltered;
    eased = filter3f(eased, GUtils::lerp(free, seat, share), follow.followActorPositionFilter, placement.deltaTime);
    // The share counts twice, the second time without easing, which holds the camera closer to a
    // moving seat. With a share of 0.5 and the easing settled, the target lies 0.75 of the way
    // from the free place to the seat.
    Vec3 target = GUtils::lerp(eased, seat, share);
    if (const VEdevodovActor* rider = actor.get()) {
        target =
            GUtils::filter3f_noForward(self.position(), target, rider->object().forward(), 0.1f, placement.deltaTime);
    }
    self.setPosition(overZ(target, placement.roadPoint, placement.roadRotation, placement.nitro, placement.deltaTime));
}

// Raises `pos` along the road's up until it is at least the safe height above `tpos`, and never
// lowers it. At a height of 0.2 with a safe height of 0.6 it rises by 0.4. Each call also eases
// the safe height, so call it once for a placement.
Vec3 VEdevodovCamera::overZ(Vec3 pos, Vec3 tpos, Quat trot, bool nitro, float deltaTime) {
    const Vec3 up = trot * axisUp;
    const float height = dot(pos - tpos, up);
    follow.safeh_filtered = filterf(follow.safeh_filtered, nitro ? 1 : 0.6f, 0.999f, deltaTime);
    return height < follow.safeh_filtered ? pos + up * (follow.safeh_filtered - height) : pos;
}

void VEdevodovCamera::placeBlurPlane() {
    SceneObject* plane = blur.cameraBlurRenderObject.get();
    if (!plane) return;
    const SceneObject& self = object();
    const auto* camera = self.getComponent<Camera>();
    plane->setActive(blur.enableCameraBlur && camera);
    // Past this line there is a camera, since the plane is made active only with one.
    if (!plane->activeSelf()) return;

    // Just beyond the near plane, or the camera would clip it away.
    plane->setPose(self.position() + self.forward() * (camera->nearClip + 0.001f), self.rotation());
    plane->setLocalScale(Vec3(camera->viewSizeAt(camera->nearClip), 1) * blur.cameraBlurScale);

    const auto* renderer = plane->getComponent<MeshRenderer>();
    if (Material* material = renderer ? renderer->material() : nullptr) {
        blur.cameraBlurColor.a = blur.cameraBlurAmmount * blur.filteredDeltaTime;
        material->setColor(blur.cameraBlurColor);
    }
}

}  // namespace velzar
