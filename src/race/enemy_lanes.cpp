// Where across the road an enemy wants to be, and who rides next to it.
#include "core/filters.hpp"
#include "core/logging.hpp"
#include "engine/random.hpp"
#include "race/actor.hpp"
#include "race/enemy_controller.hpp"

namespace velzar {
namespace {

constexpr float clearance = 1;     ///< Kept to the player's side when passing.
constexpr float dodgeTime = 0.5f;  ///< Seconds.

/// The enemy keeps to its own side of the player, unless its lanes leave no room there.
float dodgeTarget(const EnemyProperties& prototype, float enemyX, float playerX) {
    const float left = playerX - clearance;
    const float right = playerX + clearance;
    if (left < prototype.position.x) return right;
    if (right > prototype.position.x + prototype.positionXrand) return left;
    return enemyX > playerX ? right : left;
}

/// Keeps in `neighbour` the nearest enemy on one side of `z`: ahead for a `direction` of 1, behind for -1.
void keepNearest(EnemyProperties*& neighbour, EnemyProperties& candidate, float z, float direction) {
    const auto gapTo = [&](const EnemyProperties& other) { return (other.actor->position.z - z) * direction; };
    if (neighbour && (!neighbour->actor || gapTo(*neighbour) < 0)) neighbour = nullptr;
    if (gapTo(candidate) > 0 && (!neighbour || gapTo(candidate) < gapTo(*neighbour))) neighbour = &candidate;
}

}  // namespace

void VEdevodovEnemyController::applyLogic(EnemyProperties* props, const VEdevodovActor* playerRider, float deltaTime) {
    if (!props) {
        GUtils::logRepeating(GUtils::ERROR,
                             GUtils::typeNamePref(*this) + "applyLogic: (EnemyProperties props) is null");
        return;
    }
    const EnemyProperties& prototype = props->prototype();

    props->logicTimeout -= deltaTime;
    if (props->logicTimeout < 0) {
        props->logicTimeout += difficulty.evalLogicInterval;
        if (randomValue() <= difficulty.evalLogicProbability) {
            const float lane = prototype.position.x + prototype.positionXrand * randomValue();
            const float time = 10 + 7 * randomValue();
            applyNewTarget(*props, lane, time);
        }
    }

    if (!playerRider) {
        // For every rival on every frame.
        GUtils::logRepeating(GUtils::ERROR,
                             GUtils::typeNamePref(*this) + "applyLogic: (VEdevodovActor player) is null");
        return;
    }
    Vec3& place = props->actor->position;
    const Vec3 rival = playerRider->position;
    if (place.z < rival.z && std::abs(place.x - rival.x) < clearance) {
        applyNewTarget(*props, dodgeTarget(prototype, place.x, rival.x), dodgeTime);
    }
    place.x = GUtils::filterf(place.x, props->targetPositionX, props->targetPositionTimeX, deltaTime);
}

void VEdevodovEnemyController::applyNewTarget(EnemyProperties& props, float x, float time) const {
    props.targetPositionX = x;
    props.targetPositionTimeX = time;
    props.speed = rollSpeed(props.prototype());
}

void VEdevodovEnemyController::checkNeighbors(EnemyProperties& props) const {
    const auto count = static_cast<int>(enemyInstances.size());
    if (count == 0) return;
    props.scanning = props.scanning >= 1 && props.scanning <= count ? props.scanning - 1 : count - 1;

    EnemyProperties& candidate = *enemyInstances[props.scanning];
    if (candidate.uid == props.uid || !candidate.actor) return;
    const float z = props.actor->position.z;
    keepNearest(props.inBack, candidate, z, -1);
    keepNearest(props.inFront, candidate, z, 1);
}

}  // namespace velzar
