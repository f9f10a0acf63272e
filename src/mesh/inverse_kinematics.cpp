/*
 * Takes one step of a random search each time `applyIKChain` is called. It first judges the pose
 * left by the previous call, keeps it or restores the older angles, and only then turns and slides
 * each bone again. The state between calls lives in the chain and its bones, so the same chain
 * must be passed each time.
 */
#include "mesh/inverse_kinematics.hpp"

#include <utility>

#include "core/number_text.hpp"
#include "core/vector_text.hpp"
#include "engine/log.hpp"
#include "engine/random.hpp"

namespace velzar::GUtilsAnim {
namespace {

constexpr float degreesPerSquareMetre = 50;

void turnAtRandom(IKBone& bone, float squaredDistance) {
    for (int axis = 0; axis < 3; ++axis) {
        const float draw = randomValue();
        // A draw of 0.5 gives no turn. With a squared distance of 0.04, a scale of 1 and a draw of
        // 0.75, the step is 0.04 * 50 * 0.5 = 1 degree.
        const float step = squaredDistance * degreesPerSquareMetre * (bone.rndEulerAngles[axis] * (draw - 0.5f) * 2);
        float& angle = bone.eulerAngles[axis];
        angle = clampTo(angle + step, bone.minEulerAngles[axis], bone.maxEulerAngles[axis]);
    }
}

void slide(const IKBone& bone, SceneObject& object) {
    if (bone.mix == IKBoneMix::NONE || !bone.mixCurve) return;
    // The members run through the three axes for each of the three angles.
    const int member = static_cast<int>(bone.mix) - static_cast<int>(IKBoneMix::PITCH_TO_X);
    // `YAW_TO_Z` is member 5: 5 / 3 picks angle 1, and 5 % 3 picks axis 2.
    const float turns = bone.eulerAngles[member / 3] / 360;
    Log::info(GUtils::floatText(turns));

    const float length = bone.mixCurve->evaluate(turns);
    // Starting from the initial position keeps slides from adding up over calls.
    Vec3 position = bone.initPosition;
    position[member % 3] += length;
    object.setLocalPosition(position);
    Log::info(GUtils::vectorText(position) + " " + GUtils::floatText(length));
}

void stepBone(IKBone& bone, SceneObject& object, float squaredDistance) {
    if (!bone.init) {
        bone.initPosition = object.localPosition();
        bone.initEulerAngles = object.localEulerAngles();
        bone.init = true;
    }
    turnAtRandom(bone, squaredDistance);
    slide(bone, object);
    object.setLocalEulerAngles(bone.initEulerAngles + bone.eulerAngles);
}

}  // namespace

IKChain* applyIKChain(IKChain* chain) {
    if (!chain || !chain->target || !chain->reference) return chain;
    const float squaredDistance = squaredLength(chain->target->position() - chain->reference->position());
    // The new distance is stored even when it is no better, so each call compares with the one
    // before it, not with the best so far. The initial largest float lets the first pose stand.
    const bool noCloser = squaredDistance >= std::exchange(chain->targetDist, squaredDistance);
    for (IKBone& bone : chain->bones) {
        if (noCloser) bone.eulerAngles = bone.oldEulerAngles;
        // Must come before `stepBone`, which changes the angles that the next call may have to
        // restore.
        bone.oldEulerAngles = bone.eulerAngles;
        if (SceneObject* object = bone.target.get()) stepBone(bone, *object, squaredDistance);
    }
    return chain;
}

}  // namespace velzar::GUtilsAnim
