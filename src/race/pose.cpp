// The rider's pose: the rules that choose it, the labelled poses that override them, and the easing.
#include <algorithm>
#include <ranges>
#include <utility>

#include <fmt/core.h>

#include "core/logging.hpp"
#include "core/number_text.hpp"
#include "core/wraps.hpp"
#include "mesh/pose_easing.hpp"
#include "race/actor.hpp"
#include "race/game_controller.hpp"

namespace velzar {
namespace {

using Action = EnumActionType;
using Condition = EnumConditionType;

constexpr float easingPerMixTime = 1.5f;  ///< By then the pose has all but arrived.
constexpr float fluidPeriod = 0.3f;

/// How many of the switching and mixing rules so far held, and how many did not.
struct Tally {
    int applied = 0;
    int skipped = 0;
};

// The last match wins. With three known sources and a match in the middle, the reverse distance is
// 2 and the index 1; a source that isn't known gives -1.
void chooseSource(PoseState& pose, Handle<SceneObject> source) {
    pose.animationMixSource = source;
    const auto& known = pose.animationMixSources;
    pose.animationMixSourceIndex = static_cast<int>(known.rend() - std::find(known.rbegin(), known.rend(), source)) - 1;
}

// Makes `source` the pose to ease into and restarts the easing time. If updates run slower than
// they did originally, a change of source brings the original rate back for `fluidPeriod`, so the
// switch isn't choppy. An empty `fluid` list grants this to every source.
void mixToward(PoseState& pose, Handle<SceneObject> source, float time) {
    const auto& fluid = pose.fluidAnimationsUpdates;
    const bool slowedDown = pose.animationsUpdateNthUpdates > pose.original_animationsUpdateNthUpdates;
    // Must come before `chooseSource`, which overwrites the source compared here.
    if (slowedDown && source != pose.animationMixSource && (fluid.empty() || std::ranges::count(fluid, source) > 0)) {
        pose.temporal_animationsUpdateNthUpdates_lapse = time + fluidPeriod;
        pose.temporal_animationsUpdateNthUpdates = pose.original_animationsUpdateNthUpdates;
    }
    chooseSource(pose, source);
    pose.animationMixRemainingTime = pose.animationMixTime * easingPerMixTime;
}

// The tally conditions look only at the rules before this one, so `ifNone` and `ifAll` both hold
// at the start of the walk. Without a rider the speed and roll conditions fail, which the caller's
// inversion can turn into a hold.
bool conditionHolds(const AnimationRule& rule, const Tally& tally, const VEdevodovActor* rider) {
    switch (rule.whenCondition) {
        case Condition::always: return true;
        case Condition::ifNone: return tally.applied == 0;
        case Condition::ifAny: return tally.applied > 0;
        case Condition::ifAll: return tally.skipped == 0;
        case Condition::speedFasterThan: return rider && length(rider->speed) > rule.valueCondition;
        case Condition::speedSlowerThan: return rider && length(rider->speed) < rule.valueCondition;
        case Condition::rollAngleMoreThan: return rider && rider->rotation.z > rule.valueCondition;
        case Condition::rollAngleLessThan: return rider && rider->rotation.z < rule.valueCondition;
        default: return false;
    }
}

/// False when the rule ends the walk.
bool act(PoseState& pose, const AnimationRule& rule, bool holds, Tally& tally, float time) {
    // `halt` ends the walk when its condition holds, `next` when it doesn't. These two and
    // `mixTime` return before the tally, so they don't affect later `ifNone`, `ifAny` or `ifAll`
    // rules.
    switch (rule.performAction) {
        case Action::halt: return !holds;
        case Action::next: return holds;
        case Action::mixTime:
            if (holds) pose.animationMixTime = rule.valueCondition;
            return true;
        case Action::activateSceneObject:
        case Action::deactivateSceneObject:
            if (holds) setActive(rule.sceneObject, rule.performAction == Action::activateSceneObject);
            break;
        case Action::mixSceneObject:
            if (holds && rule.sceneObject) mixToward(pose, rule.sceneObject, time);
            break;
        default: return true;
    }
    ++(holds ? tally.applied : tally.skipped);
    return true;
}

/// Of two rules for one object, the earlier decides how it rests.
void undoSwitches(const std::vector<AnimationRule>& rules) {
    // Say rule 0 activates an object and rule 3 deactivates it: going backwards, it is first
    // switched on and then off, so it rests off.
    for (const AnimationRule& rule : std::views::reverse(rules)) {
        if (rule.performAction == Action::activateSceneObject) setActive(rule.sceneObject, false);
        if (rule.performAction == Action::deactivateSceneObject) setActive(rule.sceneObject, true);
    }
}

}  // namespace

// Starts the first rule whose condition and action are both `label` and whose number matches; with
// no match the pose stays as it was. The mix time comes from the argument, else from the pose,
// else from a `mixTime` rule with a `label` condition that stands before the match.
bool VEdevodovGameController::performAnimation(int animationLabel, float animationDuration, float animationMixTime) {
    float mixTime = animationMixTime > 0 ? animationMixTime : pose.animationMixTime;
    for (const AnimationRule& rule : pose.animations) {
        if (rule.whenCondition != Condition::label) continue;
        if (mixTime <= 0 && rule.performAction == Action::mixTime) mixTime = rule.valueCondition;
        const bool matches = std::abs(rule.valueCondition - static_cast<float>(animationLabel)) < 0.01f;
        if (rule.performAction != Action::label || !matches || !rule.sceneObject) continue;

        pose.performingAnimation = animationLabel;
        chooseSource(pose, rule.sceneObject);
        // A mix time of 0.4 without a duration runs for 0.6 seconds; a duration of 0.9 without a
        // mix time eases with 0.6.
        pose.animationMixRemainingTime = animationDuration > 0 ? animationDuration : mixTime * easingPerMixTime;
        pose.animationMixTime = mixTime > 0 ? mixTime : animationDuration / easingPerMixTime;
        // The recovery asks for its pose on every frame until the rider is back on the road.
        GUtils::logRepeating(
            GUtils::DEBUG,
            GUtils::typeNamePref(*this) +
                fmt::format("performAnimation: set to perform animation with label={} mixTime={} for {}s from "
                            "gameObject={}",
                            animationLabel, GUtils::floatText(pose.animationMixTime),
                            GUtils::floatText(pose.animationMixRemainingTime), rule.sceneObject->name));
        return true;
    }
    return false;
}

void VEdevodovGameController::evaluateAnimation(float time) {
    // A labelled pose holds off the rules until `applyAnimation` has run its time down.
    if (pose.performingAnimation >= 0) return;
    undoSwitches(pose.animations);
    Tally tally;
    for (const AnimationRule& rule : pose.animations) {
        const bool holds = conditionHolds(rule, tally, playerActor.get()) != rule.invertCondition;
        if (!act(pose, rule, holds, tally, time)) break;
    }
}

void VEdevodovGameController::applyAnimation(SceneObject* target, float time, float deltaTime) {
    const int period = time < pose.temporal_animationsUpdateNthUpdates_lapse ? pose.temporal_animationsUpdateNthUpdates
                                                                             : pose.animationsUpdateNthUpdates;
    pose.animationsUpdateNthDeltaTime += deltaTime;
    // With a period of 3, two calls only gather time and the third eases with the sum of all
    // three, so fewer updates don't slow the pose down.
    if (GUtils::wrapi(++pose.animationsUpdateNthUpdate, period) != 0) return;

    // Emptied even when nothing is left to mix, or idle time would pour into the next easing.
    const float gathered = std::exchange(pose.animationsUpdateNthDeltaTime, 0);
    if (pose.animationMixRemainingTime <= 0) return;
    if (target && pose.animationMixSource) {
        pose.animationMixTargetCache = GUtilsAnim::applyAnimationMix(
            pose.animationMixTargetCache, *target, *pose.animationMixSource, pose.animationMixTime, gathered,
            pose.animatePositions, pose.animateRotations, pose.animateScales);
    }
    // Runs down without a target or source too, so a labelled pose can't block the rules for good.
    pose.animationMixRemainingTime -= gathered;
    if (pose.animationMixRemainingTime <= 0) pose.performingAnimation = PoseLabel::none;
}

}  // namespace velzar
