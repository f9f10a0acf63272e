// The race against the clock: the countdown, time up, and the laps that extend it.
#include <algorithm>

#include <fmt/core.h>

#include "core/device.hpp"
#include "race/enemy_controller.hpp"
#include "race/game_controller.hpp"
#include "road/area.hpp"

namespace velzar {
namespace {

// Runs the race clock frame by frame and shows it on the countdown label. runCountdown keeps the
// clock full until the rider moves off, then passes each frame to countDown, which calls
// runOutOfTime once the value drops below zero. countLaps follows the rider's distance along the
// road and, on a new furthest lap, has extendPlay add time and lift the time-up state. They share
// the timing state, where lastCountdownValue marks the second last handled.
constexpr float movingOffSpeed = 0.25f;
constexpr int nothingShown = -999;

/// Keeps the countdown full and the lap timers at zero.
void holdAtStart(CountdownState& timing, float now) {
    timing.countdownValue = timing.initialCountdownValue;
    timing.lastStageBegin = timing.lastLapBegin = now;
}

// Reached once for each new whole second below zero, as countDown returns early while the second
// stays the same. timeUp is set right after timeUpStage, so the stage call is not repeated until
// extendPlay has cleared the flag.
void runOutOfTime(VEdevodovGameController& game, float now) {
    if (!game.race.timeUp) game.timeUpStage();
    game.race.timeUp = true;
    game.performNotification(GUtils::isTouchDevice() ? "TAP HERE TO RESTART" : "PRESS OK TO RESTART", 2);

    if (std::abs(game.drive.verticalFiltered) < game.race.gameOverSpeed) {
        game.beginGameOver(now);
    } else {
        game.drive.verticalFiltered *= 0.9f;
    }
}

void countDown(VEdevodovGameController& game, Text& label, const RaceFrame& frame) {
    CountdownState& timing = game.timing;
    timing.countdownValue -= frame.dt;
    // Only an arcade race can run out of time.
    if (!game.race.gameModeArcade && timing.countdownValue < 10) timing.countdownValue = timing.initialCountdownValue;

    // Rounding down makes 0.4 count as 0 and -0.1 as -1, so time is up only below zero.
    const int seconds = floorToInt(timing.countdownValue);
    if (seconds == timing.lastCountdownValue) {
        if (game.race.timeUp) label.text = frame.blinking("TIME UP!!");
        return;
    }
    timing.lastCountdownValue = seconds;
    if (seconds < 0) {
        runOutOfTime(game, frame.now);
    } else {
        // Outside an arcade race the clock merely paces the label: the rank is rewritten when the
        // whole second changes.
        label.text = game.race.gameModeArcade ? std::to_string(seconds) : game.race.rankText();
    }
}

}  // namespace

void VEdevodovGameController::runCountdown(const RaceFrame& frame) {
    if (messages.muxNotificationTime > 0) {  // A menu message has borrowed the text.
        messages.muxNotificationTime = std::max(messages.muxNotificationTime - frame.dt, 0.0f);
        return;
    }
    Text* label = timing.countdown.get();
    if (!label) return;

    if (!timing.countdownStarted || race.intro) {
        // The lap timers move along with the present time, so the wait before moving off is not
        // part of the first lap.
        holdAtStart(timing, frame.now);
        label->text = race.intro ? setup.appTitle.c_str() : frame.blinking("GET READY!");
        if (drive.verticalFiltered > movingOffSpeed) timing.countdownStarted = true;
    } else if (!race.finished) {
        countDown(*this, *label, frame);
    }
}

void VEdevodovGameController::extendPlay(int seconds) {
    // The bonus counts the seconds left before new ones are added, and there is none once time is
    // up. A negative value is carried over: -1.5 plus 30 leaves 28.5.
    if (timing.countdownValue > 0) incScore(scoring.scorePerExtraSecond, true, toInt(timing.countdownValue));
    timing.countdownValue += static_cast<float>(seconds);
    playCheckpointSound();
    VEdevodovEnemyController::setLevel(++race.level);
    race.timeUp = false;
    // Makes the next countDown see a changed second, so that the count replaces a TIME UP text at
    // once.
    timing.lastCountdownValue = nothingShown;
}

std::string VEdevodovGameController::announceTimes(float time, float bestTime) {
    return performNotification(fmt::format("{}\nTIME {}\nBEST TIME {}", race.gameModeArcade ? "EXTENDED PLAY" : "",
                                           displayLapTime(time), displayLapTime(bestTime)),
                               4);
}

void VEdevodovGameController::countLaps(const RaceFrame& frame) {
    VEdevodov3DArea* road = getArea();
    const int lapLength = road ? road->getViewportLen() : 0;
    if (lapLength <= 0) return;
    const int lap = floorToInt(getPosition().z / static_cast<float>(lapLength));
    // Riding back over the line and forward again earns nothing. With a lap length of 1000, z =
    // 2050 is lap 2.
    if (lap <= timing.lastLap) return;
    timing.lastLap = lap;

    extendPlay(timing.countdownValuePerLap);

    const float lapTime = frame.now - timing.lastLapBegin;
    timing.bestLapTime = std::min(timing.bestLapTime, lapTime);
    const float bestTime = nextStage(frame.now - timing.lastStageBegin);
    // Both timers restart only after the lap and stage times have been taken from them.
    timing.lastLapBegin = timing.lastStageBegin = frame.now;
    if (race.intro) return;
    // A short lap comes round every second or so.
    log(fmt::format("if (lap > this.lastLap): Added {} seconds (from this.countdownValuePerLap) because of "
                    "(performNotification message) {}",
                    timing.countdownValuePerLap, announceTimes(lapTime, bestTime)),
        "if (lap > this.lastLap): Added seconds (from this.countdownValuePerLap) because of");
}

}  // namespace velzar
