// How the wheels of the player's bike spin, steer and spring. Angles are degrees.
#pragma once

#include <vector>

#include "engine/scene_object.hpp"

namespace velzar {

struct WheelState {
    std::vector<Handle<SceneObject>> wheelSceneObjectFrames;  ///< Tread pictures, shown in turn.
    int wheelSceneObjectUpdateNthUpdates = 20;                ///< Frames for each picture.
    int wheelSceneObjectUpdateNthUpdate = 0;
    int wheelSceneObjectCurrentFrame = 0;
    int wheelSceneObjectFramesMakeVisibleEach = 0;  ///< 0 shows one picture; n + 1 shows every nth.

    std::vector<Handle<SceneObject>> wheelRotationSceneObjects;
    float wheelRotationAngle = 0;
    float wheelRotationMultiplier = 3;  ///< For each frame and unit of speed. 0 leaves the objects alone.
    Vec3 wheelRotationAxis = axisRight;

    std::vector<Handle<SceneObject>> wheelDirectionRotationSceneObjects;
    float wheelDirectionRotationMultiplier = -10;  ///< At full lock. 0 leaves the objects alone.
    Vec3 wheelDirectionRotationAxis = axisForward;

    Handle<SceneObject> frontLeftWheel;
    Handle<SceneObject> frontRightWheel;
    float frontWheelRotationMultiplier = 20;  ///< At full lock.

    Handle<SceneObject> rearLeftWheel;
    Handle<SceneObject> rearRightWheel;
    Vec3 rearLeftWheelLocalPosition;  ///< At rest. Zero until it is first needed.
    Vec3 rearRightWheelLocalPosition;
    float rearWheelSuspensionHeight = 0.3f;  ///< Travel at a roll of 90 degrees.

    VELZAR_FIELDS(WheelState, (),
                  (wheelSceneObjectFrames, wheelSceneObjectUpdateNthUpdates, wheelSceneObjectFramesMakeVisibleEach,
                   wheelRotationSceneObjects, wheelRotationMultiplier, wheelRotationAxis,
                   wheelDirectionRotationSceneObjects, wheelDirectionRotationMultiplier, wheelDirectionRotationAxis,
                   frontLeftWheel, frontRightWheel, frontWheelRotationMultiplier, rearLeftWheel, rearRightWheel,
                   rearWheelSuspensionHeight),
                  (wheelSceneObjectUpdateNthUpdate, wheelSceneObjectCurrentFrame, wheelRotationAngle,
                   rearLeftWheelLocalPosition, rearRightWheelLocalPosition))
};

}  // namespace velzar
