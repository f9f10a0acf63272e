// What earns points, and the texts that show them. The score itself is in `ControllerStatics`.
#pragma once

#include "engine/ui.hpp"

namespace velzar {

struct ScoringState {
    static constexpr int defaultScorePerOutrun = 567;

    int scorePerSlide = 7;
    int scorePerSpeed = 11;  ///< For each slide and unit of speed.
    int scorePerNitro = 23;  ///< For each slide with the nitro burning.
    int scorePerOutrun = defaultScorePerOutrun;
    int scorePerExtraSecond = 567;  ///< For each second left at a lap.
    int secondPerExtraScore = 567;  ///< The points that earn one more second.

    Handle<Text> scoreDisplay;  ///< The score line, or the two timers. Without it points earn no seconds.
    Handle<Text> scoreText;
    Handle<Text> topScoreText;

    VELZAR_FIELDS(ScoringState, (),
                  (scorePerSlide, scorePerSpeed, scorePerNitro, scorePerOutrun, scorePerExtraSecond,
                   secondPerExtraScore, scoreDisplay, scoreText, topScoreText),
                  ())
};

}  // namespace velzar
