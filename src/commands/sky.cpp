/*
 * Poses the sky's objects from one frame's SkyRide, through the handles in SkyState and SunState.
 * turnSkyLayers and holdSun build on the dome's rotation as it stands, so placeDome has to run
 * first for them to share this frame's tilt. Turning angles are kept in the state as running
 * totals, which holdSun reads without adding to them.
 */
#include "commands/sky.hpp"

#include "core/filters.hpp"
#include "race/game_controller.hpp"

namespace velzar {
namespace {

constexpr float levellingDistance = 100;  ///< Slides over which the sky follows a change of the road's slope.

Quat yawed(Quat rotation, float degrees) {
    return rotation * fromEuler(0, degrees, 0);
}

Quat domeRotation(const SkyState& sky) {
    return sky.skyObject ? sky.skyObject->rotation() : Quat();
}

/// Tilts the object toward the road's up: gradually, unless it is far off.
void level(SceneObject& object, Vec3 roadUp, float extraYaw, float distanceRidden) {
    const Quat levelled = fromToRotation(object.up(), roadUp) * object.rotation();
    // Between unit vectors, 0.5 is a tilt of about 29 degrees. Beyond it the object snaps over in
    // one call, without extraYaw.
    if (distance(object.up(), roadUp) > 0.5f) {
        object.setRotation(levelled);
    } else {
        // Distance takes the place of the filter's time step. The yaw is added to the current
        // rotation, so a steady extraYaw keeps the object turning from call to call.
        object.setRotation(
            GUtils::filter4f(object.rotation(), yawed(levelled, extraYaw), levellingDistance, distanceRidden));
    }
}

void centreOn(SceneObject& object, Vec3 centre, Vec3 offset) {
    object.setPosition(centre + object.transformDirection(offset));
}

void putAtOrigin(Handle<SceneObject> object, Quat rotation) {
    if (object) object->setPose({}, rotation);
}

}  // namespace

void placeDome(const SkyState& sky, const SkyRide& ride) {
    if (!sky.skyObject || !ride.roadUp) return;
    level(*sky.skyObject, *ride.roadUp, sky.skyObjectDelta, ride.distance);
    centreOn(*sky.skyObject, ride.centre, sky.skyObjectPositionOffset);
}

bool turnSkyLayers(SkyState& sky, SunState& sun, const SkyRide& ride) {
    if (!sky.skyObject2 || !ride.roadYaw) return false;
    const Quat dome = domeRotation(sky);
    // Degrees for this frame: 0.5 slides at 2 degrees each, with steering 1 and a multiplier of 4,
    // give 0.5 * (2 + 4) = 3.
    const float turn = ride.distance * (*ride.roadYaw + ride.steering * sky.skyObjectsHorizontalMult);

    SceneObject& layer2 = *sky.skyObject2;
    if (ride.roadUp) level(layer2, *ride.roadUp, 0, ride.distance);
    // A step for this frame alone, laid on the current rotation about the world's up. Its second
    // term runs on while the rider stands still.
    const float drift =
        *ride.roadYaw * ride.distance * sky.sky2RotationMultiplier + sky.sky2RotationIncrease * ride.deltaTime;
    layer2.setRotation(angleAxis(drift, axisUp) * layer2.rotation());
    centreOn(layer2, ride.centre, sky.skyObject2PositionOffset);
    // A nonzero multiplier ties the layer to the dome, and the rotation set above is replaced.
    if (sky.skyObject2Mult != 0) {
        sky.skyObject2Delta += sky.skyObject2Mult * turn + sky.skyObject2Anim * ride.deltaTime;
        layer2.setRotation(yawed(dome, sky.skyObject2Delta));
    }

    if (SceneObject* layer1 = sky.skyObject1.get()) {
        const float perSecond = sky.skyObject1Anim + (ride.openingShot ? 0.5f : 0);
        sky.skyObject1Delta += sky.skyObject1Mult * turn + perSecond * ride.deltaTime;
        layer1->setRotation(yawed(dome, sky.skyObject1Delta));
        centreOn(*layer1, ride.centre, sky.skyObject1PositionOffset);
    }

    // With a multiplier of 0 the sun is neither turned nor moved here.
    if (sun.skyLightsParentObject && sun.skyLightsParentObjectMult != 0) {
        sun.skyLightsParentObjectDelta +=
            sun.skyLightsParentObjectMult * turn + sun.skyLightsParentObjectAnim * ride.deltaTime;
        sun.skyLightsParentObject->setPose(ride.centre, yawed(dome, sun.skyLightsParentObjectDelta));
    }
    return true;
}

void holdSun(const SkyState& sky, const SunState& sun, Vec3 centre) {
    if (!sun.skyLightsParentObject) return;
    sun.skyLightsParentObject->setPose(centre, sky.skyObject ? yawed(domeRotation(sky), sun.skyLightsParentObjectDelta)
                                                             : VEdevodovGameController::getDefaultSunRotation());
}

void placeHorizon(SceneObject& horizon, const SceneObject& farthestSlide, Vec3 riderPosition, float deltaTime) {
    const Vec3 target = farthestSlide.position() + 5.0f * farthestSlide.forward();
    // The facing comes from where the band stood before this move: both arguments are worked out
    // before setPose runs.
    horizon.setPose(GUtils::filter3f(horizon.position(), target, 0.25f, deltaTime),
                    lookRotation(horizon.position() - riderPosition, farthestSlide.up()));
}

void resetSky(SkyState& sky, SunState& sun) {
    putAtOrigin(sky.skyObject, {});
    putAtOrigin(sky.skyObject1, {});
    putAtOrigin(sky.skyObject2, fromEuler(0, 180, 0));
    putAtOrigin(sun.skyLightsParentObject, VEdevodovGameController::getDefaultSunRotation());
    // The light looks straight up, so up cannot also fix its roll, and forward serves instead.
    putAtOrigin(sun.skyLightsObject, lookRotation(axisUp, axisForward));
    if (sun.skyLightsSunObjectMaterial) sun.skyLightsSunObjectMaterial->color = Colors::white.withAlpha(0);
    sky.restart();
    sun.restart();
}

}  // namespace velzar
