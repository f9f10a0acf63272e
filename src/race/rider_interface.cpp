// What riders, enemies and cameras ask of the game controller.
#include "core/filters.hpp"
#include "race/actor.hpp"
#include "race/game_controller.hpp"

namespace velzar {

// One heading serves whoever asks; the rider argument makes no difference.
float VEdevodovGameController::getAngle(const SceneObject& /*rider*/) {
    return motion.horizontalAngle;
}

// Eases towards `value` rather than taking it over, so the angle may need several calls to arrive.
void VEdevodovGameController::setAngle(const SceneObject& /*rider*/, float value, float deltaTime) {
    motion.horizontalAngle = GUtils::cfilterf(motion.horizontalAngle, value, motion.horizontalAngleDamp, deltaTime);
}

VEdevodovGameController* VEdevodovGameController::getGameController(const SceneObject& /*rider*/) {
    return this;
}

VEdevodov3DArea* VEdevodovGameController::getArea() const {
    return playerActor ? playerActor->getArea() : nullptr;
}

// The origin stands in when there is no rider.
Vec3 VEdevodovGameController::getPosition() const {
    return playerActor ? playerActor->position : Vec3();
}

float VEdevodovGameController::getInputZ() const {
    return drive.speed();
}

// The rank is stored in any case, but the text is rewritten only when the position changes; a new
// `last` alone doesn't refresh it.
void VEdevodovGameController::setRank(int position, int last) {
    const bool changed = position != race.gameModeRank;
    race.gameModeRank = position;
    race.gameModeRankLast = last;
    const bool racingForRank = !race.gameModeArcade && !race.intro && !race.finished && !race.gameOver;
    if (changed && racingForRank && timing.countdown) timing.countdown->text = race.rankText();
}

}  // namespace velzar
