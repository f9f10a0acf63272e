// The road prototype's frame: controls, camera, car and status line.

#include "world/road_manager.hpp"

#include <utility>

#include <fmt/core.h>

#include "core/interpolation.hpp"
#include "core/number_text.hpp"
#include "core/wraps.hpp"
#include "engine/application.hpp"
#include "engine/camera.hpp"
#include "engine/input.hpp"
#include "engine/log.hpp"
#include "engine/random.hpp"
#include "engine/scene.hpp"
#include "engine/time.hpp"
#include "engine/ui.hpp"

namespace velzar {
namespace {

constexpr float carShake = 0.025f;  ///< The highest bounce at full speed.

/// A road position as a part and the way from it to the next, 0..1.
struct Place {
    int part;
    float fraction;
};

// With `len` 10, 12.25 wraps to 2.25, which is part 2 and fraction 0.25; -0.25 wraps to 9.75,
// which is part 9 and fraction 0.75.
Place placeOf(float zposition, int len) {
    // Both from one wrap: just below 0 two wraps would round differently, and be a whole part off.
    const float wrapped = RoadManager::Clampf(zposition, len);
    return {toInt(wrapped), RoadManager::Clampf(wrapped, 1)};
}

// The new turn is multiplied on the right, so `axis` is read in the object's own frame.
void turn(SceneObject& object, float degrees, Vec3 axis) {
    object.setRotation(object.rotation() * angleAxis(degrees, axis));
}

}  // namespace

int RoadManager::IntParseFast(std::string_view value) {
    return GUtils::parsei(value);
}

int RoadManager::IntParseFast(char16_t value) {
    return GUtils::parsei(value);
}

int RoadManager::Clampi(int position, int len) {
    return GUtils::wrapi(position, len);
}

int RoadManager::Clampi(float position, int len) {
    return toInt(Clampf(position, len));
}

float RoadManager::Clampf(float position, float len) {
    const float wrapped = GUtils::wrapf(position, len);
    // A wrap that ends in NaN or infinity becomes 0, which keeps such values out of the part
    // numbers made from the result.
    return std::isfinite(wrapped) ? wrapped : 0;
}

float RoadManager::Clampf(float position, int len) {
    return Clampf(position, static_cast<float>(len));
}

void RoadManager::onCreate() {
    Log::info(typeName() + " is awake.");
    if (!application().isPlaying) return;
    destroyChildren();
    manage();
}

void RoadManager::onFrame() {
    if (application().isPlaying) {
        manage();
    } else {
        serveEditRequests();
    }
}

void RoadManager::serveEditRequests() {
    // Each request is reset as it is read, so it is served once. With both set, the road is laid
    // and then removed again.
    if (std::exchange(placeAllRoadInEditMode, false)) {
        Log::info("PLACING ALL ROAD IN EDIT MODE!");
        destroyChildren();
        init();
        manageParts(true);
    }
    if (std::exchange(removeAllRoadInEditMode, false)) {
        Log::info("REMOVING ALL ROAD IN EDIT MODE!");
        destroyChildren();
    }
}

// One frame of play, in a fixed order: parts are laid before anything looks them up, the target
// moves before the camera that follows it, and `placeCar` sets the rotation that `turnCar` then
// adds to.
void RoadManager::manage() {
    layOut();
    const Drive drive = readControls();
    if (!roadDesign.empty()) {
        moveTarget();
        if (controlledCamera && zposition != old_zposition2) moveCamera(*controlledCamera, drive);
        if (car) {
            placeCar(*car);
            turnCar(*car, drive);
        }
    }

    // Saved before the advance is added, so that the next frame can tell a moving road position
    // from a resting one.
    old_zposition2 = zposition;
    // Sideways movement scales with the advance, so there is none at rest: advance 0.5, steer 0.4
    // and drift 0.1 add 0.15.
    xposition += drive.advance * (drive.steer - horizontalDisplacementFiltered);
    zposition += drive.advance;
    showStatus();

    if (Input::getKeyDown(Key::M)) curvesMode = !curvesMode;
    if (Input::getKeyDown(Key::Escape)) application().quitRequested = true;
}

void RoadManager::layOut() {
    if (std::isnan(old_zposition) || roadDesign.size() != old_roadDesign.size()) init();
    // Parts change only when a whole number is crossed: 3.2 to 3.9 does nothing, 3.9 to 4.1 goes
    // on. A NaN in `old_zposition` equals nothing and so goes on too.
    if (roadDesign.empty() || std::floor(zposition) == std::floor(old_zposition)) return;
    // Needs a road that is not empty, or the upper limit would be -1. `visibility` goes first
    // because it bounds the delta: with 10 parts, 12 and -12 become 9 and -9.
    visibility = clampTo(visibility, 0, roadLen() - 1);
    visibilityDelta = clampTo(visibilityDelta, -visibility, 0);
    manageParts(false);
}

RoadManager::Drive RoadManager::readControls() {
    const float throttle = Input::getAxis("Vertical");
    // Covers a fixed share of the way to the input in each frame: with a filter of 0.1 and full
    // throttle, 0 becomes 0.1 and then 0.19.
    verticalFiltered = GUtils::lerpUnclamped(verticalFiltered, throttle, verticalFilter);
    horizontalFiltered = GUtils::lerpUnclamped(horizontalFiltered, Input::getAxis("Horizontal"), horizontalFilter);
    return {.throttle = throttle,
            .advance = zpositionTestAutoAnim + verticalFiltered * verticalInputSpeed,
            .steer = horizontalFiltered * horizontalInputSpeed};
}

void RoadManager::moveTarget() {
    Handle<SceneObject>& target = controlledCameraTransformUnFiltered;
    // Made ahead of the early returns, because `moveCamera` dereferences it without a test.
    if (!target) target = scene().create("controlledCameraTransformUnFiltered.transform");
    if (zposition == old_zposition2) return;

    const auto [part, fraction] = placeOf(zposition, roadLen());
    const SceneObject* here = livePart(part);
    const SceneObject* ahead = livePart(part + 1);
    if (!here || !ahead) return;
    target->setPose(lerpClamped(here->position(), ahead->position(), fraction),
                    lerpRotation(here->rotation(), ahead->rotation(), fraction));
}

void RoadManager::moveCamera(Camera& camera, const Drive& drive) {
    const SceneObject& target = *controlledCameraTransformUnFiltered;
    const float effort = std::abs(drive.throttle);
    const Vec3 offset = controlledCameraRelativePosition * (1 - effort) +
                        controlledCameraRelativePositionSpeed * effort + axisRight * xposition;
    controlledCameraTransformUnFilteredPositionDelta = target.transformVector(offset);

    SceneObject& eye = camera.object();
    const Vec3 goal = target.position() + controlledCameraTransformUnFilteredPositionDelta;
    eye.setPose(lerpClamped(eye.position(), goal, controlledCameraPositionFilter),
                lerpRotation(eye.rotation(), target.rotation(), controlledCameraRotationFilter));
    if (horizontalCameraRotationMultiplier != 0) {
        const float lean = horizontalCameraRotationMultiplier * drive.advance * drive.steer;
        horizontalCameraRotationFiltered =
            GUtils::lerpUnclamped(horizontalCameraRotationFiltered, lean, horizontalCameraRotationFilter);
        turn(eye, horizontalCameraRotationFiltered, horizontalCameraRotationAxis);
    }
    // The square makes both directions change the view alike and eases the start: between 60 and
    // 80, a filtered throttle of 0.5 gives 65.
    camera.fieldOfView = fovCameraZero + (fovCameraSpeed - fovCameraZero) * (verticalFiltered * verticalFiltered);
}

void RoadManager::placeCar(SceneObject& body) {
    const auto [part, fraction] = placeOf(zposition, roadLen());
    const SceneObject* first = livePart(part + 1);
    const SceneObject* second = livePart(part + 2);
    const SceneObject* third = livePart(part + 3);
    if (!first || !second || !third) return;

    // It stands one part ahead of the rotation that it takes, so that it seems to slide into a bend.
    const Quat alongRoad = lerpRotation(first->rotation(), second->rotation(), fraction);
    body.setRotation(lerpRotation(body.rotation(), alongRoad, horizontalDisplacementFilter));
    const float bounce = randomValue() * carShake * verticalFiltered;
    // Uses the rotation just set, so the offset lies across the car. Sideways it is twice the
    // `xposition` that the camera gets.
    carPositionDelta = body.transformVector({xposition * 2, bounce, 0});
    body.setPosition(lerpClamped(second->position(), third->position(), fraction) + carPositionDelta);
}

void RoadManager::turnCar(SceneObject& body, const Drive& drive) {
    // The inner wrap gives a valid part, but adding 2 can pass the end: with 10 parts, 9.5 gives
    // 9, then 11, then 1.
    const float bend = deltaLook(roadDesign[Clampi(Clampi(zposition, roadLen()) + 2, roadLen())]).x;
    const float drift = bend * (drive.advance > 0 ? horizontalSlipMultiplier : horizontalRevSlipMultiplier);
    horizontalDisplacementFiltered = drift;
    horizontalDisplacementRotationFiltered =
        drift * horizontalDisplacementRotationFilter * horizontalDisplacementRotationMultiplier +
        horizontalDisplacementRotationFiltered * (1 - horizontalDisplacementRotationFilter);

    // This turn answers the steering even at a standstill; the one after it is zero without an
    // advance.
    turn(body, (drive.steer - horizontalDisplacementRotationFiltered) * horizontalRotationMultiplier,
         horizontalRotationAxis);
    turn(body, drive.advance * drive.steer * horizontalInputRotationMultiplier, horizontalInputRotationAxis);
}

void RoadManager::showStatus() {
    // A running average in which the new frame weighs 3 in 100: a steady 60 stays 1.8 + 58.2 = 60.
    // The test avoids a division by zero.
    if (Time::deltaTime() > 0) fps = 0.03f / Time::deltaTime() + fps * 0.97f;
    if (!logger) return;
    logger->text = fmt::format("({}, 0, {}) {}fps", GUtils::floatText(xposition), GUtils::floatText(zposition),
                               GUtils::floatText(GUtils::round1(fps)));
}

}  // namespace velzar
