// The part of the game controller's state that exists once for the whole program.
#pragma once

#include "engine/fields.hpp"
#include "engine/handle.hpp"
#include "engine/statics.hpp"
#include "race/enemy_records.hpp"

namespace velzar {

class VEdevodovGameController;

struct ControllerStatics {
    Handle<VEdevodovGameController> instance;  ///< The controller that ran last.

    int pitlaneLights = -1;         ///< 3, 2 or 1 red lamps; 0 is all green; anything else is all off.
    float globalSfxVolume = 1;      ///< The effects volume setting.
    bool cameraUseGameTime = true;  ///< When clear, the chase camera moves even while the game clock stands.
    CollisionType collisionStatus = CollisionType::NONE;  ///< Where the player last touched an enemy.

    int score = 0;
    int previousScore = 0;  ///< Before the last award.
    int displayScore = 0;   ///< Runs after `score`.
    int topScore = 0;       ///< The best that a race has scored since the program started.

    int extraScore = 0;            ///< The points of the current combo.
    int multExtraScore = 0;        ///< How often it was earned.
    float timeExtraScore = 0;      ///< Game time until which it is shown and can grow.
    int timeAmountExtraScore = 0;  ///< The seconds last earned with points.
    float timetimeExtraScore = 0;  ///< Game time until which those are shown.

    /// What a restart clears: the score, and what is shown of the last race's awards. The top score stays.
    void restartScore() {
        score = previousScore = displayScore = extraScore = multExtraScore = timeAmountExtraScore = 0;
        timeExtraScore = timetimeExtraScore = 0;
    }

    VELZAR_FIELDS(ControllerStatics, (), (),
                  (instance, pitlaneLights, globalSfxVolume, cameraUseGameTime, collisionStatus, score, previousScore,
                   displayScore, topScore, extraScore, multExtraScore, timeExtraScore, timeAmountExtraScore,
                   timetimeExtraScore))
};

inline ControllerStatics& controllerStatics() {
    return statics<ControllerStatics>();
}

}  // namespace velzar
