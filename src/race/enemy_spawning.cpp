// How enemies come and go: the starting grid, the arcade mode's traffic, and their removal.
#include <algorithm>

#include <fmt/core.h>

#include "core/clock.hpp"
#include "core/logging.hpp"
#include "core/random.hpp"
#include "core/vector_text.hpp"
#include "core/wraps.hpp"
#include "engine/scene.hpp"
#include "race/actor.hpp"
#include "race/enemy_controller.hpp"
#include "race/game_controller.hpp"

namespace velzar {
namespace {

constexpr float trafficBeginsAt = 100;  ///< Slides from the start.
constexpr float engineVolume = 0.33f;
constexpr Vec3 outOfSight{0, -99999, 0};

/// A template may be a copy of the player, controllers and all.
void removeControllers(const SceneObject& clone) {
    // Gathered first, so that nothing is destroyed while the loop still walks the clone's
    // components.
    std::vector<Component*> controllers;
    for (const auto& component : clone.components()) {
        if (componentCast<VEdevodovController>(*component)) controllers.push_back(component.get());
    }
    for (Component* controller : controllers) {
        controller->enabled = false;
        scene().destroy(controller);
    }
}

// Leaves out the actor, uid and speed, which `spawnEnemy` fills in. `updateEnemy` clamps x to the
// position and width copied here, while `applyLogic` picks lanes from the shared prototype.
std::shared_ptr<EnemyProperties> recordFrom(const std::shared_ptr<EnemyProperties>& prototype) {
    auto record = std::make_shared<EnemyProperties>();
    record->proto = prototype;
    record->rotation = prototype->rotation;
    record->position = prototype->position;
    record->positionXrand = prototype->positionXrand;
    record->speedZrand = prototype->speedZrand;
    record->speedZrandPerLevel = prototype->speedZrandPerLevel;
    record->probability = prototype->probability;
    record->eulerToRollMultiplier = prototype->eulerToRollMultiplier;
    return record;
}

void nudge(SceneObject& parent) {
    // Separate statements fix the order of the three draws, which constructor arguments would not.
    const float x = randomValue();
    const float y = randomValue();
    const float z = randomValue();
    parent.setPosition(0.001f * Vec3(x, y, z));
}

}  // namespace

void VEdevodovEnemyController::initialSpawnImpl() {
    layingGrid = true;
    while (!enemyInstances.empty()) {
        removeEnemyFromEverywhere(static_cast<int>(enemyInstances.size()) - 1, *enemyInstances.back());
    }

    auto startSpeeds = raceStartSpeeds;
    GUtils::shuffle(startSpeeds);
    const bool arcade = player && player->race.gameModeArcade;
    for (std::size_t i = 0; i < initialEnemies.size(); ++i) {
        const EnemySpawns& place = initialEnemies[i];
        EnemyProperties* record = spawnEnemy(place.enemyIndex, true);
        if (!record) continue;

        // Replaces the place relative to the player that `spawnEnemy` chose. The target x is the
        // grid x too, so the rider holds its line until `applyLogic` sets another target.
        record->position = place.position;
        record->targetPositionX = place.position.x;
        // With more places than speeds the list starts again: of 3 speeds, the fourth place (i =
        // 3) takes the first. The rider itself starts at rest and gathers this speed in
        // `moveEnemy`.
        record->speed = arcade ? place.initialVelocity : Vec3(0, 0, startSpeeds[i % startSpeeds.size()]);
        VEdevodovActor& rider = *record->actor;
        rider.position = place.position;
        rider.speed = {};
        // `updateEnemy` reports a rider behind the player only while this is false.
        rider.isBehindPlayer = false;
    }
    layingGrid = false;
}

void VEdevodovEnemyController::trySpawnCycle() {
    const float time = GUtils::absoluteTime();
    if (time - thisRace.lastRun <= difficulty.spawnCycleInterval) return;
    // Moved on before the attempt, so a cycle that spawns nothing uses up the interval as well.
    thisRace.lastRun = time;
    spawnCycle(time);
}

void VEdevodovEnemyController::spawnCycle(float time) {
    // `mustSpawnEnemy` has to come last: it draws a random number and stamps `lastSpawnCycle`,
    // which the other conditions must be able to prevent.
    if (enemies.empty() || !player || !player->race.gameModeArcade || !mustSpawnEnemy(time)) return;

    // One without a template takes no turn, or it would keep the turn for ever.
    std::vector<int> usable;
    for (int i = 0; i < std::ssize(enemies); ++i) {
        if (templateOf(i)) usable.push_back(i);
    }
    if (usable.empty()) return;

    // The total grows only when a spawn succeeds, so a prototype that loses its draw keeps the
    // turn. With usable prototypes {0, 2} and 5 spawned so far, 5 wraps to 1 and prototype 2 is
    // next.
    const int turn = usable[GUtils::wrapi(totalSpawnedEnemies, static_cast<int>(usable.size()))];
    if (randomValue() <= enemies[turn]->probability && !player->race.finished) spawnEnemy(turn, false);
}

bool VEdevodovEnemyController::mustSpawnEnemy(float time) {
    if (spawnedEnemies >= difficulty.maxSpawnedEnemies) return false;
    thisRace.lastSpawnCycle = time;
    // The chance shrinks with each enemy on the road: for a `spawnProbability` of 0.5 it is 0.5
    // with none, but 0.125 with two.
    return randomValue() < std::pow(spawnProbability, static_cast<float>(spawnedEnemies + 1));
}

// Null for an index out of range, an empty slot or a prototype without an actor. This covers the
// default `enemyIndex` of -1.
const VEdevodovActor* VEdevodovEnemyController::templateOf(int enemy) const {
    return enemy >= 0 && enemy < std::ssize(enemies) && enemies[enemy] ? enemies[enemy]->actor.get() : nullptr;
}

VEdevodovActor* VEdevodovEnemyController::allocEnemy(const VEdevodovActor* actor) {
    return actor ? scene().clone(actor->object()).getComponent<VEdevodovActor>() : nullptr;
}

// Returns null when nothing was spawned. Otherwise `enemyInstances` owns the record, so the
// pointer is good only until the enemy is removed. `force` skips the distance check, which the
// starting grid could not pass.
EnemyProperties* VEdevodovEnemyController::spawnEnemy(int enemy, bool force) {
    if (!force && !(playerZ() > trafficBeginsAt)) return nullptr;
    VEdevodovActor* rider = allocEnemy(templateOf(enemy));
    if (!rider) return nullptr;
    ++totalSpawnedEnemies;

    const EnemyProperties& prototype = *enemies[enemy];
    const std::shared_ptr<EnemyProperties> record = recordFrom(enemies[enemy]);
    record->uid = ++statics<Statics>().uid;
    record->actor = rider;

    SceneObject& body = rider->object();
    body.name = fmt::format("[{}] {}", record->uid, body.name);
    if (enemyParent) body.setParent(enemyParent.get());
    // Must precede `setActive`, so that no copied controller is still enabled when the clone is
    // switched on.
    removeControllers(body);
    body.setPosition(outOfSight);
    body.setActive(true);
    if (auto* sound = body.getComponent<AudioSource>()) {
        record->soundVolume = engineVolume;
        sound->volume = 0;
    }

    // Has to be set before `placeNearPlayer`, which compares it with the player's speed.
    record->speed = rollSpeed(prototype);
    record->targetPositionX = prototype.position.x + randomValue() * prototype.positionXrand;
    rider->setController(this).setArea(player ? player->getArea() : nullptr).setSpeed(record->speed);
    rider->rotation = prototype.rotation;
    placeNearPlayer(enemy, *record);
    if (SceneObject* parent = body.parent()) nudge(*parent);

    enemyInstances.push_back(record);
    ++spawnedEnemies;
    return record.get();
}

// Chance only ever adds to the base speed, and the level widens its range. With a base z of 0.4,
// `speedZrand` 10, 1 per level, level 3 and a draw of 0.5, the result is 0.4 + 0.5 * 13 = 6.9.
Vec3 VEdevodovEnemyController::rollSpeed(const EnemyProperties& prototype) const {
    const float most = prototype.speedZrand + prototype.speedZrandPerLevel * static_cast<float>(difficulty.level);
    return prototype.speed + Vec3(0, 0, randomValue() * most);
}

/// Behind a slower player and ahead of a faster one, so that the two will meet.
void VEdevodovEnemyController::placeNearPlayer(int enemy, const EnemyProperties& record) const {
    VEdevodovActor& rider = *record.actor;
    // On equal speeds, or without a player, the enemy goes ahead.
    rider.isBehindPlayer = player && record.speed.z > playerSpeed();
    rider.position = {record.targetPositionX, record.position.y,
                      playerZ() + (rider.isBehindPlayer ? spawnBehindPlayer : spawnBeyondPlayer)};

    using GUtils::floatText;
    const std::string it =
        fmt::format("enemy(speed:{}, pos:{})", floatText(record.speed.z), GUtils::vectorText(rider.position));
    const std::string rival =
        fmt::format("player(speed.z:{}, pos.z:{})", floatText(playerSpeed()), floatText(playerZ()));
    const bool behind = rider.isBehindPlayer;
    const SceneObject* parent = rider.object().parent();
    log(fmt::format("spawnEnemy: spawn enemy #{} {} the player: {} is faster than {} instance: {} @ {}", enemy,
                    behind ? "behind" : "beyond", behind ? it : rival, behind ? rival : it, rider.object().name,
                    parent ? parent->name : ""),
        fmt::format("spawnEnemy: spawn enemy #{} {} the player", enemy, behind ? "behind" : "beyond"));
}

void VEdevodovEnemyController::removeEnemyFromEverywhere(int i, const EnemyProperties& props) {
    // The list may hold the last reference to the record. Without this one, `props` and the
    // neighbours' raw pointers, which `removeFromChecks` still reads, would dangle after the
    // erase.
    const std::shared_ptr<EnemyProperties> keptAlive = enemyInstances.at(i);
    enemyInstances.erase(enemyInstances.begin() + i);
    removeFromChecks(props.uid);
    destroyEnemy(&props);
}

void VEdevodovEnemyController::removeFromChecks(int uid) {
    for (const auto& record : enemyInstances) {
        if (record->inFront && record->inFront->uid == uid) record->inFront = nullptr;
        if (record->inBack && record->inBack->uid == uid) record->inBack = nullptr;
    }
}

void VEdevodovEnemyController::destroyEnemy(const EnemyProperties* props) {
    // By the kind of enemy: the ones of a restart go at once, and each is told.
    const auto kind = std::ranges::find(enemies, props ? props->proto : nullptr);
    log(fmt::format("destroyEnemy: will destroy enemy #{}({})", props ? std::to_string(props->uid) : "null",
                    GUtils::textOf(props)),
        fmt::format("destroyEnemy: will destroy enemy of kind {}", kind - enemies.begin()));
    const VEdevodovActor* rider = props ? props->actor.get() : nullptr;
    // Leaves before the count goes down, so `spawnedEnemies` drops only when a rider is destroyed,
    // matching the increment in `spawnEnemy`.
    if (!rider) return;
    if (auto* sound = rider->object().getComponent<AudioSource>()) sound->stop();
    scene().destroy(&rider->object());
    --spawnedEnemies;
}

}  // namespace velzar
