// The rider's pose: a table of rules picks a source pose, and the visible rider is eased toward it.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene_object.hpp"

namespace velzar {

namespace GUtilsAnim {
struct Cache;
}

/// `ifNone`, `ifAny` and `ifAll` look at the switching and mixing rules before this one.
enum class EnumConditionType {
    never,
    always,
    ifNone,
    ifAny,
    ifAll,
    speedFasterThan,
    speedSlowerThan,
    rollAngleMoreThan,
    rollAngleLessThan,
    label
};
BOOST_DESCRIBE_ENUM(EnumConditionType, never, always, ifNone, ifAny, ifAll, speedFasterThan, speedSlowerThan,
                    rollAngleMoreThan, rollAngleLessThan, label)

/// `halt` ends the walk when its condition holds, and `next` when it does not. `jump` does nothing.
enum class EnumActionType {
    halt,
    next,
    jump,
    activateSceneObject,
    deactivateSceneObject,
    mixSceneObject,
    mixTime,
    nop,
    label
};
BOOST_DESCRIBE_ENUM(EnumActionType, halt, next, jump, activateSceneObject, deactivateSceneObject, mixSceneObject,
                    mixTime, nop, label)

struct AnimationRule {
    EnumConditionType whenCondition = EnumConditionType::never;
    float valueCondition = 0;  ///< A threshold, a mix time or a label.
    bool invertCondition = false;
    EnumActionType performAction = EnumActionType::activateSceneObject;
    Handle<SceneObject> sceneObject;  ///< What is switched, or the source pose.

    VELZAR_FIELDS(AnimationRule, (), (whenCondition, valueCondition, invertCondition, performAction, sceneObject), ())
};

/// The poses that the game asks for by number.
namespace PoseLabel {
inline constexpr int none = -1;
inline constexpr int reset = 0;
inline constexpr int slide = 1;
inline constexpr int oneSide = 2;
inline constexpr int otherSide = 3;
inline constexpr int recovery = 4;
}  // namespace PoseLabel

/// All times are seconds.
struct PoseState {
    std::vector<AnimationRule> animations;
    Handle<SceneObject> animationMixTarget;                ///< The visible rider.
    std::vector<Handle<SceneObject>> animationMixSources;  ///< Ghosts record a pose by its place in this list.
    bool animatePositions = true;
    bool animateRotations = true;
    bool animateScales = false;

    Handle<SceneObject> animationMixSource;
    int animationMixSourceIndex = -1;  ///< -1 for a source that is not listed.
    float animationMixTime = 0.5f;
    float animationMixRemainingTime = 0;
    int performingAnimation = PoseLabel::none;  ///< The rules rest while a label runs.
    std::shared_ptr<GUtilsAnim::Cache> animationMixTargetCache;

    // Easing is costly, so it runs on every nth frame, with the time of all of them.
    int animationsUpdateNthUpdates = 3;
    int original_animationsUpdateNthUpdates = 3;  ///< As the scene set it. Graphics presets raise the one above.
    int animationsUpdateNthUpdate = 0;
    float animationsUpdateNthDeltaTime = 0;

    // For a moment after a change of pose it runs at the scene's rate again.
    std::vector<Handle<SceneObject>> fluidAnimationsUpdates;  ///< The poses that deserve it. Empty means all.
    int temporal_animationsUpdateNthUpdates = 3;
    float temporal_animationsUpdateNthUpdates_lapse = 0;  ///< Game time at which that ends.

    /// What a restart puts back: the easing starts its rhythm anew, and drops the time gathered in the last race.
    void restart() {
        animationsUpdateNthUpdate = 0;
        animationsUpdateNthDeltaTime = 0;
    }

    VELZAR_FIELDS(PoseState, (),
                  (animations, animationMixTarget, animationMixSources, animatePositions, animateRotations,
                   animateScales, animationMixTime, animationsUpdateNthUpdates, fluidAnimationsUpdates),
                  (animationMixSource, animationMixSourceIndex, animationMixRemainingTime, performingAnimation,
                   original_animationsUpdateNthUpdates, animationsUpdateNthUpdate, animationsUpdateNthDeltaTime,
                   temporal_animationsUpdateNthUpdates, temporal_animationsUpdateNthUpdates_lapse))
};

}  // namespace velzar
