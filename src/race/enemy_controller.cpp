// The enemy controller's life, its difficulty level and what it tells about its enemies.
#include "race/enemy_controller.hpp"

#include <algorithm>
#include <ranges>

#include <fmt/core.h>

#include "core/constants.hpp"
#include "core/logging.hpp"
#include "core/wraps.hpp"
#include "race/actor.hpp"
#include "race/game_controller.hpp"

namespace velzar {
namespace {

using GUtils::floatText;

/// How many more enemies than at level 0 may be alive at once.
int extraEnemies(const EnemyDifficulty& difficulty) {
    // The three formulas meet at the limits. With limits of 3 and 5, level 2 gives 2, level 3
    // gives 2 * 3 - 3 = 3, level 4 gives 5, level 5 gives 3 * 5 - 3 - 5 = 7 and level 6 gives 10.
    const int level = difficulty.level;
    if (level < difficulty.easyLevels) return level;
    if (level < difficulty.mediumLevels) return 2 * level - difficulty.easyLevels;
    return 3 * level - difficulty.easyLevels - difficulty.mediumLevels;
}

void applyLevel(EnemyDifficulty& difficulty, int level) {
    const auto step = static_cast<float>(level);
    // Has to be set before extraEnemies runs, which reads the level from the struct.
    difficulty.level = level;
    difficulty.maxSpawnedEnemies = difficulty.startupMaxEnemies - 1 + extraEnemies(difficulty);
    // Dividing by a power of level + 1 leaves the base value at level 0, and expects no level
    // below that. With a base of 2 and a power of 1, level 3 gives 2 / 4 = 0.5 seconds.
    difficulty.spawnCycleInterval = difficulty.spawnInterval / std::pow(step + 1, difficulty.spawnPowPerLevel);
    difficulty.evalLogicInterval = difficulty.logicIntervalBase / std::pow(step + 1, difficulty.logicIntervalExponent);
    // Grows in a straight line with no cap here: 0.1 + 0.05 * 3 = 0.25 at level 3, and above 1
    // past level 18.
    difficulty.evalLogicProbability = difficulty.logicProbabilityBase + difficulty.logicProbabilityIncrement * step;
}

std::string kmhText(float speed) {
    return floatText(GUtils::round2(speed * GUtils::MTS_TO_KMH));
}

}  // namespace

VEdevodovEnemyController* VEdevodovEnemyController::getInstance() {
    return statics<Statics>().instance.get();
}

void VEdevodovEnemyController::setLevel(int level) {
    if (auto* registered = getInstance()) registered->setLevelImpl(level);
}

void VEdevodovEnemyController::restart() {
    // Live enemies, the level and the pause stay as they are.
    if (auto* registered = getInstance()) registered->thisRace.restart();
}

void VEdevodovEnemyController::initialSpawn() {
    if (auto* registered = getInstance()) registered->initialSpawnImpl();
}

bool VEdevodovEnemyController::getPaused() {
    const auto* registered = getInstance();
    return !registered || registered->paused;
}

void VEdevodovEnemyController::setPaused(bool value) {
    if (auto* registered = getInstance()) registered->paused = value;
}

std::vector<VEdevodovActor*> VEdevodovEnemyController::getEnemyActors() {
    const auto* registered = getInstance();
    return registered ? registered->getEnemyActorsImpl() : std::vector<VEdevodovActor*>();
}

void VEdevodovEnemyController::onCreate() {
    if (!player) player = object().getComponent<VEdevodovGameController>();
    // The first to register keeps the place. A later one stays unregistered, so the static calls
    // pass it by and its onFrame returns at once.
    if (getInstance() && getInstance() != this) {
        GUtils::logWarn(GUtils::typeNamePref(*this) +
                        "Start: Only one enabled VEdevodovEnemyController instance is allowed at once!!!");
        return;
    }
    statics<Statics>().instance = this;
}

std::vector<std::string> VEdevodovEnemyController::missingFromScene() const {
    // Also accepts a game controller on the same object that onCreate has yet to pick up.
    if (player || object().getComponent<VEdevodovGameController>()) return {};
    return {"needs a player, or a VEdevodovGameController on its own object: every step reads it"};
}

void VEdevodovEnemyController::onFrame() {
    // With nobody registered this instance still runs; only another registered one silences it.
    if (getInstance() && getInstance() != this) return;
    if (!player || player->race.gameOver) return;
    trySpawnCycle();
    updateEnemies();
}

void VEdevodovEnemyController::log(std::string_view message) const {
    GUtils::logInfo(GUtils::typeNamePref(*this).append(message));
}

void VEdevodovEnemyController::log(std::string_view message, std::string_view what) const {
    if (layingGrid) {
        log(message);
        return;
    }
    const std::string prefix = GUtils::typeNamePref(*this);
    GUtils::logRepeating(GUtils::INFO, prefix + std::string(message), prefix + std::string(what));
}

void VEdevodovEnemyController::setLevelImpl(int level) {
    applyLevel(difficulty, level);
    const std::string line = fmt::format(
        "setLevelImpl: Set difficulty Level {}, max enemies {}, spawn interval {}, logic interval {}, logic "
        "probability {}",
        level, difficulty.maxSpawnedEnemies, floatText(difficulty.spawnCycleInterval),
        floatText(difficulty.evalLogicInterval), floatText(difficulty.evalLogicProbability));
    // Only checkpoints and laps raise it, and a track can put those at every slide; the first level comes with a start
    // or a restart, which the player makes.
    if (level <= 1) {
        log(line);
    } else {
        log(line, "setLevelImpl: Set difficulty Level");
    }
}

std::vector<VEdevodovActor*> VEdevodovEnemyController::getEnemyActorsImpl() const {
    std::vector<VEdevodovActor*> riders;
    for (const auto& record : std::views::reverse(enemyInstances)) {
        // A record whose actor is gone is left out. The pointers are borrowed and hold only while
        // the actors exist.
        if (VEdevodovActor* rider = record->actor.get()) riders.push_back(rider);
    }
    return riders;
}

float VEdevodovEnemyController::playerZ() const {
    return player ? player->getPosition().z : 0;
}

float VEdevodovEnemyController::playerSpeed() const {
    return player ? player->getInputZ() : 0;
}

std::string VEdevodovEnemyController::pickEnemyLog() const {
    std::string text = "(player " + kmhText(playerSpeed()) + ") ";
    // Lists the enemies from front to back without reordering the records: each round finds the
    // one furthest along that is still behind the last one listed. For z of 50, 120 and 90 the
    // rounds give 120, 90 and 50, and the fourth finds none and returns. Enemies at exactly the
    // same z are listed once, as the comparison is strict.
    float listedZ = infinity;
    for (int place = 0;; ++place) {
        const EnemyProperties* next = nullptr;
        for (const auto& record : enemyInstances) {
            const VEdevodovActor* rider = record->actor.get();
            if (rider && rider->position.z < listedZ && (!next || rider->position.z > next->actor->position.z)) {
                next = record.get();
            }
        }
        if (!next) return text;
        appendProps(text, place, playerZ(), *next);
        listedZ = next->actor->position.z;
    }
}

void VEdevodovEnemyController::appendProps(std::string& sb, int n, float playerz, const EnemyProperties& props) {
    const float lead = props.actor->position.z - playerz;
    // Places count from 1 in the text. A lead of 12.4 shows as +12 and one of -7.6 as -8, whose
    // sign comes with the number. The actor must exist, which pickEnemyLog has checked.
    sb +=
        fmt::format("{}º {}{}({}) ", n + 1, lead > 0 ? "+" : "", roundToInt(lead), kmhText(length(props.actor->speed)));
}

}  // namespace velzar
