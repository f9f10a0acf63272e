// Contacts between an enemy and the player: their footprints are pushed apart, and either may crash or be turned.
#include <fmt/core.h>

#include "core/crash_angle.hpp"
#include "core/logging.hpp"
#include "core/vector_text.hpp"
#include "engine/random.hpp"
#include "race/actor.hpp"
#include "race/enemy_controller.hpp"
#include "race/game_controller.hpp"

namespace velzar {
namespace {

using enum CollisionType;

/// Relative to the rider. An enemy's yaw is ignored.
Rect enemyFootprint(const VEdevodovActor& enemy) {
    Rect footprint = enemy.widthLengthSize;
    // The lean moves the box sideways without widening it: a shift of 0.2 turns an x of -0.5 into
    // -0.7.
    footprint.x -= enemy.leanShift(enemy.rotation.z);
    return footprint;
}

/// With x across the road and y along it.
Rect onRoad(Rect footprint, const VEdevodovActor& rider) {
    return {rider.position.x + footprint.x, rider.position.z + footprint.y, footprint.width, footprint.height};
}

void showDebugBox(const VEdevodovActor& rider, Rect footprint, Handle<SceneObject> box, Handle<SceneObject> container) {
    if (!box) return;
    const auto at = [&](float x, float z) {
        const auto road = rider.roadTransformAt(rider.position + Vec3(x, 0, z));
        // Without a road transform the point falls back to the hide position, which then also
        // counts in the centre and the scale below.
        return road ? road->position : VEdevodovActor::hidePosition;
    };
    const Vec3 front = at(0, footprint.yMax());
    const Vec3 back = at(0, footprint.y);
    const Vec3 left = at(footprint.x, 0);
    const Vec3 right = at(footprint.xMax(), 0);

    if (container) {
        const auto road = rider.roadTransformAt(rider.position);
        container->setPose((front + back + left + right) / 4.0f, road ? road->rotation : Quat());
    }
    box->setActive(true);
    box->setLocalPosition({});
    box->setLocalRotation({});
    box->setLocalScale({distance(left, right), 1, distance(front, back)});
}

void showCrashed(VEdevodovActor& enemy, bool crashed) {
    constexpr int parts = 5;
    constexpr int crashedPart = 1;
    enemy.isCrashed = crashed;
    // An actor with too few parts still gets the crashed flag; just the swap of models is skipped.
    if (std::ssize(enemy.actorPartsByIndex) < parts) return;
    // When crashed, part 1 is shown alone; otherwise parts 0, 2, 3 and 4 are shown and 1 is
    // hidden.
    for (int i = 0; i < parts; ++i) setActive(enemy.actorPartsByIndex[i], (i == crashedPart) == crashed);
}

}  // namespace

// One overlap of the two boxes, measured once; pushApart does not update the depths. Equal centres
// count as right and front. With the player's box at x 0 to 1 and the enemy's at 0.7 to 1.7, the
// enemy is on the right and the depth across is 1 - 0.7 = 0.3.
struct VEdevodovEnemyController::Contact {
    Contact(VEdevodovActor& playerRider, Rect playerBox, VEdevodovActor& enemyRider, Rect enemyBox)
        : player(playerRider),
          enemy(enemyRider),
          onRight(playerBox.center().x <= enemyBox.center().x),
          atFront(playerBox.center().y <= enemyBox.center().y),
          depthAcross(onRight ? playerBox.xMax() - enemyBox.x : enemyBox.xMax() - playerBox.x),
          depthAlong(atFront ? playerBox.yMax() - enemyBox.y : enemyBox.yMax() - playerBox.y) {}

    /// The riders part along the axis on which they overlap least.
    bool noseToTail() const { return depthAlong <= depthAcross; }

    CollisionType zone() const {
        if (noseToTail()) return atFront ? (onRight ? FRONT_RIGHT : FRONT_LEFT) : (onRight ? BACK_RIGHT : BACK_LEFT);
        return atFront ? (onRight ? HEAD_RIGHT : HEAD_LEFT) : (onRight ? TAIL_RIGHT : TAIL_LEFT);
    }

    void pushApart() const {
        // With a depth along of 0.2 and the enemy ahead, the player goes back 0.1 and the enemy
        // forward 0.1, which leaves the boxes just touching.
        const Vec3 push = noseToTail() ? axisForward * (atFront ? depthAlong : -depthAlong)
                                       : axisRight * (onRight ? depthAcross : -depthAcross);
        player.position -= push / 2.0f;
        enemy.position += push / 2.0f;
    }

    VEdevodovActor& player;
    VEdevodovActor& enemy;
    // Members are initialized in the order of declaration, and the depths are worked out from
    // these two flags, so the flags must stay above them.
    bool onRight;  ///< Where the enemy is, like the next.
    bool atFront;
    float depthAcross;
    float depthAlong;
};

Vec3 VEdevodovEnemyController::tryCheckCollision(VEdevodovActor& playerRider, VEdevodovActor& enemy, Vec3 enemySpeed,
                                                 float deltaTime, bool nearest) {
    if (nearest) showDebugBoxes(playerRider, enemy);

    CollisionType& status = controllerStatics().collisionStatus;
    // The status is shared by all contacts, so a miss would otherwise leave the zone of an earlier
    // one standing.
    status = NONE;
    const Rect playerBox = onRoad(playerRider.getWidthLengthSize(), playerRider);
    const Rect enemyBox = onRoad(enemyFootprint(enemy), enemy);
    if (!playerBox.overlaps(enemyBox)) return enemySpeed;

    const Contact contact(playerRider, playerBox, enemy, enemyBox);
    // Taken before collideNoseToTail rewrites the player's forward speed, since turnPlayer needs
    // the speed at impact.
    const Vec3 closing = glm::abs(playerRider.speed - enemySpeed);
    status = contact.zone();
    contact.pushApart();
    if (contact.noseToTail()) {
        enemySpeed.z = collideNoseToTail(contact, enemySpeed.z);
    } else if (contact.onRight && contact.depthAcross / 2 > 0.1f) {
        crashBoth(enemy);
    }
    turnPlayer(contact, contact.noseToTail() ? closing.z : closing.x, deltaTime);
    return enemySpeed;
}

/// Returns the enemy's new forward speed.
float VEdevodovEnemyController::collideNoseToTail(const Contact& contact, float enemySpeed) const {
    const float ownSpeed = contact.player.speed.z;
    const bool playerIsFaster = std::abs(ownSpeed) > std::abs(enemySpeed);
    if (contact.atFront) {
        hitFromBehind(contact, std::abs(ownSpeed - enemySpeed), playerIsFaster);
        if (randomValue() > 0.6f && !playerIsFaster) performEnemyCrash(contact.enemy);
    } else if (!playerIsFaster && randomValue() > (contact.onRight ? 0.6f : 0.3f)) {
        performEnemyCrash(contact.enemy);
    }

    const float toSlower = contacts.collisionTransference;
    const float toFaster = 1 - toSlower;
    // With the share at 0.6, a player at 30 behind an enemy at 20 drops to 50 * 0.4 = 20. The
    // enemy's result builds on that new speed, (20 + 20) * 0.6 = 24, so the one in front pulls
    // away.
    contact.player.speed.z = (enemySpeed + ownSpeed) * (playerIsFaster ? toFaster : toSlower);
    return (enemySpeed + contact.player.speed.z) * (playerIsFaster ? toSlower : toFaster);
}

/// The player's front wheel has met the enemy's tail.
void VEdevodovEnemyController::hitFromBehind(const Contact& contact, float closingSpeed, bool playerIsFaster) const {
    // This player is the game controller, not the rider in the contact. Without it the limit is
    // infinite, so no hit counts as hard and the logged ratio is 0.
    const float crashSpeed = player ? player->motion.frontCrashSpeed : infinity;
    const bool hard = closingSpeed > crashSpeed;
    if (hard && playerIsFaster) {
        crashBoth(contact.enemy);
        return;
    }
    log(fmt::format("crash: enemy: speedDiffz={} rel {} player.position {} enemy.position {}",
                    GUtils::floatText(closingSpeed), GUtils::floatText(closingSpeed / crashSpeed),
                    GUtils::vectorText(contact.player.position), GUtils::vectorText(contact.enemy.position)));
    if (hard && randomValue() > 0.3f) performEnemyCrash(contact.enemy);
}

void VEdevodovEnemyController::crashBoth(VEdevodovActor& enemy) const {
    if (player) player->performCrash();
    performEnemyCrash(enemy);
}

void VEdevodovEnemyController::turnPlayer(const Contact& contact, float speedDelta, float deltaTime) const {
    const bool extra = contact.noseToTail() != contact.atFront;  // BACK and HEAD.
    // FRONT and TAIL contacts need only the first switch; BACK and HEAD need both.
    if (!contacts.rotatePlayerOnCollision || (extra && !contacts.extraRotationsPlayerOnCollision)) return;
    VEdevodovController* owner = contact.player.getController();
    if (!owner) return;

    const SceneObject& body = contact.player.object();
    const Rect size = contact.player.widthLengthSize;
    owner->setAngle(body,
                    targetAngle(owner->getAngle(body), size.width, size.height, speedDelta, deltaTime, contact.zone()),
                    deltaTime);
}

float VEdevodovEnemyController::targetAngle(float angle, float width, float length, float speedDelta, float deltaTime,
                                            CollisionType zone) const {
    // A closing speed of 1 or less counts as 1, so a slow touch still turns the player. With a
    // step of 0.02 and a multiplier of 31.4, a speed of 10 gives 6.28 and one of 0.5 gives 0.628.
    const float turn = (speedDelta > 1 ? speedDelta * deltaTime : deltaTime) * contacts.collisionForceMultiplier;
    const float settling = GUtils::crashAngle(angle, width, length, false, deltaTime);
    switch (zone) {
        case TAIL_LEFT:
        case FRONT_LEFT: return angle - turn;
        case TAIL_RIGHT:
        case FRONT_RIGHT: return angle + turn;
        // These four zones start from the angle that crashAngle returns, not the present one, and
        // turn the opposite way from the zones above on the same side.
        case BACK_LEFT:
        case HEAD_LEFT: return settling + turn;
        case BACK_RIGHT:
        case HEAD_RIGHT: return settling - turn;
        case NONE: break;
    }
    return angle;
}

void VEdevodovEnemyController::performEnemyCrash(VEdevodovActor& enemy) {
    showCrashed(enemy, true);
    // A roll of 0.5 gives a time of 4, and one of 0.5 below gives a yaw of 0. Another crash while
    // the enemy is down rolls both anew.
    enemy.crashTime = 3 + 2 * randomValue();
    enemy.crashYaw = 100 * randomValue() - 50;
}

void VEdevodovEnemyController::undoEnemyCrash(VEdevodovActor& enemy) {
    showCrashed(enemy, false);
}

void VEdevodovEnemyController::showDebugBoxes(const VEdevodovActor& playerRider, const VEdevodovActor& enemy) const {
    if (!contacts.debugAABB) {
        hideDebugBoxes();
        return;
    }
    showDebugBox(playerRider, playerRider.getWidthLengthSize(), contacts.debugPlayerAABB,
                 contacts.debugPlayerAABBContainer);
    showDebugBox(enemy, enemyFootprint(enemy), contacts.debugNearestAABB, contacts.debugNearestAABBContainer);
}

// The containers are left alone, as showDebugBox switches on the box but not its container.
void VEdevodovEnemyController::hideDebugBoxes() const {
    setActive(contacts.debugPlayerAABB, false);
    setActive(contacts.debugNearestAABB, false);
}

}  // namespace velzar
