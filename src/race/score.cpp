// The score: awards and combos, the seconds that points earn, and the texts that show them.
#include <algorithm>
#include <cstdint>
#include <limits>

#include <fmt/core.h>

#include "core/clock.hpp"
#include "core/filters.hpp"
#include "core/logging.hpp"
#include "core/strings.hpp"
#include "race/actor.hpp"
#include "race/game_controller.hpp"

namespace velzar {
namespace {

constexpr int highestScore = 999'999'999;
constexpr float awardShownFor = 3;

int saturated(std::int64_t value, int highest = std::numeric_limits<int>::max()) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), highest));
}

/// Moves by at least 1, because truncation would leave the filter stalled short of its target.
int runAfter(int shown, int score, float dt) {
    if (shown == score) return score;
    const float transitionTime = std::int64_t{shown} - score > 100'000 ? 10 : 1;
    const int next = toInt(GUtils::filterf(static_cast<float>(shown), static_cast<float>(score), transitionTime, dt));
    return shown < score ? std::clamp(next, shown + 1, score) : std::clamp(next, score, shown - 1);
}

/// One second for each multiple of `pointsPerSecond` that the last award passed.
int takeEarnedSeconds(ControllerStatics& board, int pointsPerSecond, float now) {
    if (pointsPerSecond <= 0) return 0;
    const int seconds = saturated(std::int64_t{board.score / pointsPerSecond} - board.previousScore / pointsPerSecond);
    if (seconds <= 0) return 0;
    board.previousScore = board.score;
    board.timeAmountExtraScore = seconds;
    board.timetimeExtraScore = now + awardShownFor;
    return seconds;
}

std::string grouped(int value) {
    return GUtils::numericSeparator(value, 3, ".");
}

std::string scoreLine(const ControllerStatics& board, float now) {
    std::string line = "Score " + grouped(board.displayScore);
    if (now < board.timetimeExtraScore) {
        line += fmt::format("  +{} second", board.timeAmountExtraScore);
    } else if (now < board.timeExtraScore) {
        line += "  +" + grouped(board.extraScore);
        if (board.multExtraScore >= 2) line += " x " + grouped(board.multExtraScore);
    }
    return line;
}

std::string timersLine(const VEdevodovGameController& game, float now) {
    if (game.pitlane.isCounting()) return "";
    return game.displayLapTime(now - game.stages.stageStartTime) + "  " +
           game.displayLapTime(now - game.stages.raceStartTime);
}

void showNumber(Handle<Text> label, bool visible, int value) {
    setActive(label, visible);
    if (visible && label) label->text = std::to_string(value);
}

}  // namespace

void VEdevodovGameController::incScore(int points, bool extra, int mult) {
    ControllerStatics& board = controllerStatics();
    board.previousScore = board.score;
    setScore(saturated(board.score + std::int64_t{points} * mult, highestScore));
    if (!extra) return;

    const float now = GUtils::absoluteTime();
    const bool repeated = points == board.extraScore && now < board.timeExtraScore;
    board.multExtraScore = repeated ? saturated(std::int64_t{board.multExtraScore} + mult) : mult;
    board.extraScore = points;
    board.timeExtraScore = now + awardShownFor;
}

void VEdevodovGameController::setScore(int points) {
    ControllerStatics& board = controllerStatics();
    board.score = points;
    // Nobody rides the intro run, whose score grows for as long as the title is left standing. A restart's fade takes
    // back what is scored behind it, such as what the intro run's rider still overtakes on its way into the first race,
    // and the pit lane holds the score at 0, so what the start line's slide is awarded there never stands either.
    const VEdevodovGameController* game = instance();
    if (!game || (!game->race.intro && !game->restartFade.resetIsPending() && !game->pitlane.isCounting())) {
        board.topScore = std::max(board.topScore, points);
    }
}

void VEdevodovGameController::onEnemyBehind(VEdevodovActor* actor) {
    if (actor) {
        actor->isBehindPlayer = true;
        const VEdevodovGameController* game = instance();
        incScore(game ? game->scoring.scorePerOutrun : ScoringState::defaultScorePerOutrun, true);
    }
    GUtils::log("onEnemyBehind: " + GUtils::textOf(actor));
}

void VEdevodovGameController::onEnemyBeyond(VEdevodovActor* actor) {
    GUtils::log("onEnemyBeyond: " + GUtils::textOf(actor));
}

void VEdevodovGameController::showScoreTexts() {
    showNumber(scoring.scoreText, !race.intro, controllerStatics().score);
    showNumber(scoring.topScoreText, !race.intro, controllerStatics().topScore);
}

void VEdevodovGameController::showScoreLine(const RaceFrame& frame) {
    Text* line = scoring.scoreDisplay.get();
    if (!line) return;

    ControllerStatics& board = controllerStatics();
    board.displayScore = race.finished ? board.score : runAfter(board.displayScore, board.score, frame.dt);

    if (const int seconds = takeEarnedSeconds(board, scoring.secondPerExtraScore, frame.now)) {
        timing.countdownValue += static_cast<float>(seconds);
        if (race.gameModeArcade) playCheckpointSound();
    }

    if (race.gameModeArcade) {
        line->text = scoreLine(board, frame.now);
    } else if (!race.finished) {
        line->text = timersLine(*this, frame.now);
    }
}

}  // namespace velzar
