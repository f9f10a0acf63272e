// The pass over the live enemies in every frame: their motion and sound, the player's rank, and the rank labels.
#include <fmt/core.h>

#include "core/clock.hpp"
#include "core/filters.hpp"
#include "core/logging.hpp"
#include "core/vector_text.hpp"
#include "engine/random.hpp"
#include "race/actor.hpp"
#include "race/enemy_controller.hpp"
#include "race/enemy_pace.hpp"
#include "race/game_controller.hpp"

namespace velzar {
namespace {

using GUtils::filterf;

constexpr float fastSpeed = 30;         ///< From here on an enemy leans fully and reacts slowly.
constexpr float standstill = 0.9f;      ///< Below this speed a crashed enemy gets up again.
constexpr float inaudible = 0.05f;      ///< A volume.
constexpr float volumeFade = 0.25f;     ///< Seconds.
constexpr float labelHeight = 1.75f;    ///< Above the road.
constexpr float positionsLogEvery = 5;  ///< Seconds.

// The lean grows with the square of the speed. At speed 15 the share is 0.5, so a road yaw of 20
// with a multiplier of 2 gives 0.25 * 40 = 10 degrees, and the filter aims for 13. The limit of 70
// applies before the 1.3, so the aim can reach 91. A crashed rider keeps turning; any other faces
// straight ahead at once.
void leanAndSpin(VEdevodovActor& rider, float eulerToRoll, float speed, float deltaTime) {
    const float share = std::min(speed / fastSpeed, 1.0f);
    const float roll = clampTo(share * share * rider.areaEulerRotation.y * eulerToRoll, -70.0f, 70.0f);
    rider.rotation.z = filterf(rider.rotation.z, 1.3f * roll, 1.5f, deltaTime);
    rider.rotation.y = rider.isCrashed ? rider.rotation.y + deltaTime * rider.crashYaw : 0;
}

bool showsRankLabels(const VEdevodovGameController& game) {
    const RaceState& race = game.race;
    // A negative preset does not count as low, and neither does 0.25 itself.
    const bool lowGraphics = game.presets.gfxPreset >= 0 && game.presets.gfxPreset < 0.25f;
    return !race.gameModeArcade && !race.intro && !race.finished && !race.gameOver && !game.pitlane.isCounting() &&
           !lowGraphics;
}

}  // namespace

/// What one pass is given, and what it finds out.
struct VEdevodovEnemyController::Pass {
    VEdevodovGameController& game;
    VEdevodovActor* playerRider;
    float playerZ;
    float deltaTime;
    // Taken at the start and not lowered by removals, so the total in the ranks stays the same
    // throughout the pass.
    int count;

    int ahead = 0;  ///< Enemies level with the player or ahead.
    int nearest = -1;
    float nearestGap = largestFloat;
    float boostTime = 5;  ///< The slowest reaction.

    // The foremost enemy so far, which changes as the pass goes on. Because z starts at 0, an
    // enemy at or below 0 never takes the lead, and a factor of -1 means that none has.
    struct Leader {
        float z = 0;
        float factor = -1;
        Vec3 velocity{};
        float lead = 0;
    } leader{};

    Handle<VEdevodovActor> labelled1{};  ///< The nearest visible enemy ahead,
    Handle<VEdevodovActor> labelled2{};  ///< and the one that it displaced.
    float labelledGap = largestFloat;
};

void VEdevodovEnemyController::updateEnemies() {
    if (!player) return;
    Pass pass{*player, player->object().getComponent<VEdevodovActor>(), playerZ(), GUtils::deltaTime(),
              static_cast<int>(enemyInstances.size())};
    // While paused the pass finds no riders to label, so both labels below are hidden.
    if (!paused) {
        if (contacts.debugAABB) contacts.collisionProbe = 100;
        // Downward, so that removing an enemy shifts only the places already dealt with.
        for (int i = pass.count - 1; i >= 0; --i) updateEnemy(pass, i);
        finishPass(pass);
    }
    // The player's rank is `ahead` + 1. With 3 of 5 enemies ahead the player is 4/6, and the
    // labels read 3/6 and 2/6.
    showLabel(pass, label1, pass.labelled1, pass.ahead);
    showLabel(pass, label2, pass.labelled2, pass.ahead - 1);
}

void VEdevodovEnemyController::updateEnemy(Pass& pass, int index) {
    EnemyProperties& record = *enemyInstances[index];
    VEdevodovActor* rider = record.actor.get();
    if (!rider) return;

    const float lead = rider->position.z - pass.playerZ;
    if (lead > 0 && lead < pass.labelledGap && rider->isVisible) {
        pass.labelledGap = lead;
        // When a rider at 12 follows one at 40, the exchange hands the farther one on to the
        // second label.
        pass.labelled2 = std::exchange(pass.labelled1, rider);
    }

    // Changes z, so `ahead` counts the new position while `lead` and `gap` keep the one from
    // before the move.
    Vec3 velocity = moveEnemy(pass, record, index);
    if (rider->position.z >= pass.playerZ) {
        ++pass.ahead;
    } else if (!rider->isBehindPlayer) {
        VEdevodovGameController::onEnemyBehind(rider);
    }

    const bool gone = updateEngineSound(pass, record, velocity);
    if (gone && pass.game.race.gameModeArcade) {
        // May free the record, so neither `record` nor `rider` can be used after this.
        removeEnemyFromEverywhere(index, record);
        // The pass runs down the list, so a nearest enemy found so far has just moved down one place.
        if (pass.nearest >= 0) --pass.nearest;
        return;
    }

    const float gap = std::abs(lead);
    if (gap < pass.nearestGap) {
        pass.nearestGap = gap;
        pass.nearest = index;
    }

    checkNeighbors(record);
    applyLogic(&record, pass.playerRider, pass.deltaTime);
    // `thisRace.nearestEnemy` is still the result of the previous pass, since `finishPass` has not
    // run yet.
    if (pass.playerRider && gap < contacts.collisionProbe) {
        velocity =
            tryCheckCollision(*pass.playerRider, *rider, velocity, pass.deltaTime, index == thisRace.nearestEnemy);
    } else if (index == thisRace.nearestEnemy) {
        hideDebugBoxes();
    }
    // Comes after the lane logic and the collision, which both may have pushed the rider out of
    // its lanes.
    rider->position.x = clampTo(rider->position.x, record.position.x, record.position.x + record.positionXrand);
    // The next `moveEnemy` filters from this velocity, so the effect of a collision carries over.
    rider->speed = velocity;
}

float VEdevodovEnemyController::speedFactor(const Pass& pass, float z, int index) const {
    if (pass.game.race.gameModeArcade) return thisRace.raceModeOfflineBoost;
    const float base = thisRace.raceModeOfflineBoost * 1.07f;
    // The rubber band pulls only in some frames, and in fewer for the later enemies, which spreads the field.
    const bool pulled = randomValue() > 0.65f + 0.05f * static_cast<float>(index);
    // Enemy 0 is pulled in about 35% of the frames, enemy 4 in about 15%, and from index 8 on none
    // is. An enemy 50 behind the player gets 1.15 * 1.1 = 1.265 if it leads the others seen so
    // far, and `base` otherwise.
    return pulled ? catchUpFactor(z - pass.playerZ, z > pass.leader.z, base) : base;
}

/// Returns its velocity.
Vec3 VEdevodovEnemyController::moveEnemy(Pass& pass, EnemyProperties& record, int index) const {
    VEdevodovActor& rider = *record.actor;
    const float lead = rider.position.z - pass.playerZ;
    const float factor = speedFactor(pass, rider.position.z, index);
    pass.boostTime = std::max(pass.boostTime, record.reactionTime);

    // After the finish, or in a crash, the rider brakes to a stop instead of losing its speed at
    // once.
    const Vec3 target = pass.game.race.finished || rider.isCrashed ? Vec3() : record.speed * factor;
    const Vec3 velocity =
        GUtils::filter3f(rider.speed, target, rider.isCrashed ? rider.crashTime : record.reactionTime, pass.deltaTime);
    const float speed = length(velocity);
    if (speed < standstill) undoEnemyCrash(rider);
    // Eases toward 13 seconds above `fastSpeed` and back toward 5 below it, so a change of speed
    // does not switch the handling abruptly. It takes effect in the next frame.
    record.reactionTime = filterf(record.reactionTime, speed > fastSpeed ? 13 : 5, 13, pass.deltaTime);

    rider.position += velocity * pass.deltaTime;
    if (rider.position.z > pass.leader.z) pass.leader = {rider.position.z, factor, velocity, lead};
    leanAndSpin(rider, record.eulerToRollMultiplier, speed, pass.deltaTime);
    return velocity;
}

// Returns true once the enemy is out of range and no longer heard, which lets arcade mode remove
// it. Without a sound source, being out of range is enough.
bool VEdevodovEnemyController::updateEngineSound(const Pass& pass, const EnemyProperties& record, Vec3 velocity) const {
    const float z = record.actor->position.z;
    // The margin of 1 keeps a rider in range that was just placed at exactly one of the spawn
    // distances.
    const bool inRange = z >= pass.playerZ + spawnBehindPlayer - 1 && z <= pass.playerZ + spawnBeyondPlayer + 1;
    auto* sound = record.actor->object().getComponent<AudioSource>();
    if (!sound) return !inRange;

    if (inRange) {
        const EngineSoundState& motor = pass.game.motor;
        const float revs = std::abs(ratioOrZero(length(velocity), pass.game.drive.verticalMultiplier));
        const float pitch =
            motor.engineSoundIdlePitch + (motor.engineSoundMaxPitch - motor.engineSoundIdlePitch) * revs;
        // An inaudible engine jumps to its pitch, so it does not fade in with a stale one.
        sound->pitch = sound->volume >= inaudible ? filterf(sound->pitch, pitch, 0.75f, pass.deltaTime) : pitch;
    }

    const bool muted = pass.deltaTime == 0 || (inRange && pass.game.race.intro);
    // Only enemies level with the player or ahead are heard; one that falls behind fades out.
    const float wanted = inRange && z >= pass.playerZ ? record.soundVolume : 0;
    sound->volume =
        muted ? 0 : filterf(sound->volume, wanted, volumeFade, pass.deltaTime) * controllerStatics().globalSfxVolume;
    return !inRange && sound->volume < inaudible;
}

void VEdevodovEnemyController::finishPass(const Pass& pass) {
    thisRace.nearestEnemy = pass.nearest;
    if (thisRace.nearestEnemy < 0) hideDebugBoxes();
    logPositions(pass);
    pass.game.setRank(pass.ahead + 1, pass.count + 1);

    // With 5 enemies all ahead the goal is 0.8, and with none ahead and the nearest 300 away it is
    // 1.5. The filter follows the slowest reaction, so the boost does not jump when a rank
    // changes.
    const float goal = pass.game.race.gameModeArcade ? 1 : boostGoal(pass.ahead, pass.count, pass.nearestGap);
    thisRace.raceModeOfflineBoost = filterf(thisRace.raceModeOfflineBoost, goal, pass.boostTime, pass.deltaTime);
}

void VEdevodovEnemyController::logPositions(const Pass& pass) {
    const float time = GUtils::absoluteTime();
    if (time <= thisRace.lastEnemyLog + positionsLogEvery) return;
    thisRace.lastEnemyLog = time;

    using GUtils::floatText;
    const bool playerLeads = pass.ahead == 0;
    GUtils::logInfo(fmt::format("Enemy positions 1/{0} {1} ({2} speed {3} (boost x{4}), nearer {5}/{0} {6}",
                                pass.count + 1, floatText(pass.leader.z - pass.playerZ), floatText(pass.leader.lead),
                                GUtils::vectorText(pass.leader.velocity), floatText(pass.leader.factor),
                                playerLeads ? 2 : pass.ahead,
                                floatText(playerLeads ? -pass.nearestGap : pass.nearestGap)));
}

void VEdevodovEnemyController::showLabel(const Pass& pass, Handle<Text> label, Handle<VEdevodovActor> rider, int rank) {
    // Only hiding happens here. Whether a label with a rider is shown depends on the camera, so
    // `updateLabel` decides that.
    if (!label || !rider || !showsRankLabels(pass.game)) {
        setActive(label, false);
        return;
    }
    updateLabel(*rider, *label, pass.game);
    label->text = fmt::format("{}/{}", rank, pass.count + 1);
}

void VEdevodovEnemyController::updateLabel(const VEdevodovActor& actor, Text& label,
                                           const VEdevodovGameController& gameController) {
    const Camera* camera = gameController.view.cameraRenderer.get();
    const SceneObject& body = actor.object();
    // Measured along the body's own up, so the label tilts with a leaning rider. Without a camera
    // z is 0, which hides the label.
    const Vec3 seen = camera ? camera->worldToViewport(body.position() + body.up() * labelHeight) : Vec3();
    label.object().setActive(seen.z > 0);
    // Viewport coordinates run from 0 to 1, as anchors do. Setting both anchors to one point pins
    // the label there; a point behind the camera has no useful place on the screen.
    if (seen.z > 0) label.rect().anchorMin = label.rect().anchorMax = Vec2(seen);
}

}  // namespace velzar
