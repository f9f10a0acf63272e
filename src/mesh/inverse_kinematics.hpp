// Brings the end of a chain of bones to a goal by trial: each call turns the bones a little at random, and the next
// takes that back unless the end came closer. Angles are Euler degrees.
#pragma once

#include <optional>
#include <vector>

#include "engine/curve.hpp"
#include "engine/scene_object.hpp"

namespace velzar::GUtilsAnim {

/// Which of a bone's angles slides it along which axis of its parent.
enum class IKBoneMix {
    NONE,
    PITCH_TO_X,
    PITCH_TO_Y,
    PITCH_TO_Z,
    YAW_TO_X,
    YAW_TO_Y,
    YAW_TO_Z,
    ROLL_TO_X,
    ROLL_TO_Y,
    ROLL_TO_Z,
};

struct IKBone {
    Handle<SceneObject> target;
    bool init = false;  ///< `initPosition` and `initEulerAngles` have been taken from the object's local pose.
    Vec3 initPosition;
    Vec3 oldEulerAngles;  ///< Before the last step.
    Vec3 initEulerAngles;
    Vec3 prefEulerAngles;  ///< Not used by the solver.
    Vec3 eulerAngles;      ///< Added to `initEulerAngles`, and kept within the next two.
    Vec3 minEulerAngles;
    Vec3 maxEulerAngles;
    Vec3 rndEulerAngles;  ///< Scales the random step about each axis.
    IKBoneMix mix = IKBoneMix::NONE;
    std::optional<AnimationCurve> mixCurve;  ///< From the angle, in turns, to the length of the slide.
};

struct IKChain {
    Vec3 targetPosition;  ///< Neither this nor the next is used by the solver.
    Quat targetRotation;
    float targetDist = largestFloat;  ///< The squared distance at the last call.
    Handle<SceneObject> target;       ///< The goal.
    Handle<SceneObject> reference;    ///< The end that is to reach it.
    std::vector<IKBone> bones;
};

/// One step, which shrinks with the squared distance. Every slide is logged. Returns the chain.
IKChain* applyIKChain(IKChain* chain);

}  // namespace velzar::GUtilsAnim
