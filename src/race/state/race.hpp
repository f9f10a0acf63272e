// Where the race stands: its flags, its countdown and laps, and the slides that the rider has reached.
#pragma once

#include <string>

#include "engine/ui.hpp"

namespace velzar {

struct RaceState {
    bool intro = true;      ///< The bike drives itself behind the title and the menus.
    bool finished = false;  ///< The goal was passed.
    bool timeUp = false;    ///< The countdown ran out, and the bike is slowing down.
    bool gameOver = false;
    float finishedSpeed = 0;  ///< At the goal.

    bool gameModeArcade = true;  ///< Against the countdown and for score, not for a rank.
    int gameModeRank = -1;       ///< 1 is the lead.
    int gameModeRankLast = -1;   ///< How many ride.
    int level = 1;               ///< One more for each checkpoint and lap.

    float gameOverSpeed = 1;  ///< After time up, the game is over below this speed.
    float gameOverWhen = 0;
    float lastInputTime = 0;             ///< The last press on the game-over screen.
    int performStartAgainInNFrames = 0;  ///< Counts down to a start that needs no press.

    /// What a restart puts back first: the first level, and no rank. `finished` is cleared as soon as the restart is
    /// asked for, so that nothing that the rider does behind the fade counts. The rank is cleared then too, but the
    /// enemies go on ranking the last race behind the fade, and are held still from here to the green light.
    void restart() {
        level = 1;
        gameModeRank = gameModeRankLast = -1;
    }

    /// What a restart puts back with the bike: how the last race ended.
    void clearEnd() { timeUp = gameOver = false; }

    /// "2/6", or nothing without opponents.
    std::string rankText() const {
        if (gameModeRank < 1 || gameModeRankLast < 2) return "";
        return std::to_string(gameModeRank) + "/" + std::to_string(gameModeRankLast);
    }

    VELZAR_FIELDS(RaceState, (), (intro, gameModeArcade, gameOverSpeed),
                  (finished, timeUp, gameOver, finishedSpeed, gameModeRank, gameModeRankLast, level, gameOverWhen,
                   lastInputTime, performStartAgainInNFrames))
};

/// All times are seconds.
struct CountdownState {
    Handle<Text> countdown;  ///< Also shows the rank and the ends of the race. Without it the time never runs out.
    float initialCountdownValue = 46;
    int countdownValuePerLap = 32;
    float countdownValue = -1;
    int lastCountdownValue = 0;  ///< The whole seconds last shown.
    bool countdownStarted = false;

    int lastLap = 0;  ///< Laps completed.
    float lastLapBegin = 0;
    float bestLapTime = largestFloat;
    float lastStageBegin = 0;

    /// What a restart puts back. Forgetting the second last shown makes the new race show its first one. `bestLapTime`
    /// stays: it is the best since the program started.
    void restart() {
        countdownStarted = false;
        lastCountdownValue = CountdownState{}.lastCountdownValue;
        lastLap = 0;
    }

    VELZAR_FIELDS(CountdownState, (), (countdown, initialCountdownValue, countdownValuePerLap),
                  (countdownValue, lastCountdownValue, countdownStarted, lastLap, lastLapBegin, bestLapTime,
                   lastStageBegin))
};

/// Hands each slide that the rider reaches to the track commands.
struct SlidePipelineState {
    static constexpr int noSlideYet = -10000;  ///< So far back that nothing is caught up on.

    int lastProcessedCommandsZ = noSlideYet;
    bool inenable = true;
    int inpipelinemask = 1;  ///< Bit 0 enables the hand-over.
    int inpipelinestep = 0;

    /// What a restart puts back: the slides of the last race are not walked back over.
    void restart() { lastProcessedCommandsZ = noSlideYet; }

    VELZAR_FIELDS(SlidePipelineState, (), (inenable, inpipelinemask), (lastProcessedCommandsZ, inpipelinestep))
};

}  // namespace velzar
