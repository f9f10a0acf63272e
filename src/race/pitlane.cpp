// The starting grid and the count to the green light.
#include <algorithm>

#include <fmt/core.h>

#include "core/clock.hpp"
#include "core/strings.hpp"
#include "race/actor.hpp"
#include "race/enemy_controller.hpp"
#include "race/game_controller.hpp"

namespace velzar {
namespace {

// Seconds. The intro cuts its count to `introCount` at the first whole-second step, so the race
// starts about a third of a second later.
constexpr float fullCount = 5;
constexpr float introCount = 0.333f;
constexpr float firstBeepAt = 3.5f;
// The start lights light no lamp for a value above 3, so 4 shows a dark grid.
constexpr int lampsOff = 4;

// `timeLeft` is already reduced by `dt`. At 2.98 after a step of 0.05, the whole number 3 lies
// within the step, so this holds. Landing on exactly 3 doesn't count, as the number isn't passed
// yet.
bool passedWholeSecond(float timeLeft, float dt) {
    const float above = std::ceil(timeLeft);
    return timeLeft != above && above <= timeLeft + dt;
}

void announceStart(VEdevodovGameController& game) {
    PitlaneState& pitlane = game.pitlane;
    game.playEffect(pitlane.pitlaneBeepSound, pitlane.pitlaneBeepSoundVolume);
    if (AudioSource* horn = pitlane.pitlaneHornSound.get()) {
        game.sfxSetVolume(horn, pitlane.pitlaneHornSoundVolume);
        horn->playDelayed(0.25f);
    }

    if (pitlane.alreadyShowWelcomeMessage) {
        game.performNotification("GO!!", 1.5f);
    } else {
        game.performNotifications(GUtils::repeatExcept("", 8, {"GO!!"}), 0.25f);
        pitlane.alreadyShowWelcomeMessage = true;
    }
}

void startRace(VEdevodovGameController& game) {
    // Both timers start from one reading of the clock, so stage and race times agree at first.
    game.stages.stageStartTime = game.stages.raceStartTime = GUtils::absoluteTime();
    if (!game.race.intro) announceStart(game);
    VEdevodovEnemyController::setPaused(false);
    game.timing.countdownStarted = true;
    game.timing.countdownValue = game.timing.initialCountdownValue;
    VEdevodovGameController::resetScore();
}

}  // namespace

bool VEdevodovGameController::initPitlane(bool debug) {
    if (playerActor) playerActor->position = {};
    const bool withGrid = debug || !setup.debugModeDisableIntros;
    if (withGrid) {
        VEdevodovEnemyController::initialSpawn();
        // The enemies wait on the grid until `startRace` lets them go.
        VEdevodovEnemyController::setPaused(true);
    }
    pitlane.pitlaneCountdown = withGrid ? fullCount : 0;
    controllerStatics().pitlaneLights = withGrid ? lampsOff : 0;
    resetScore();
    return true;
}

bool VEdevodovGameController::updatePitlane(float deltaTime) {
    if (!pitlane.isCounting()) return true;
    ControllerStatics& shared = controllerStatics();
    shared.score = shared.displayScore = 0;
    timing.countdownStarted = false;

    float& timeLeft = pitlane.pitlaneCountdown;
    // Stopping at exactly 0 is what lets the comparison below start the race, however long the
    // frame was.
    timeLeft = std::max(timeLeft - deltaTime, 0.0f);
    if (timeLeft > 0 && !passedWholeSecond(timeLeft, deltaTime)) return true;

    drive.verticalFiltered = 0;
    if (race.intro) timeLeft = std::min(timeLeft, introCount);
    // A count of 2.98 shows 3. Beeps come with 3, 2 and 1, since 4.98 and 3.98 lie above
    // `firstBeepAt`.
    shared.pitlaneLights = ceilToInt(timeLeft);
    log(fmt::format("updatePitlane: VEdevodovGameController.pitlaneLights set to {}", shared.pitlaneLights));

    if (timeLeft == 0) {
        startRace(*this);
    } else if (timeLeft <= firstBeepAt && !race.intro) {
        playEffect(pitlane.pitlaneBeepSound, pitlane.pitlaneBeepSoundVolume);
    }
    return true;
}

}  // namespace velzar
