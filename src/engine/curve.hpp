// Animation curves: a value as a function of time, through key frames.
#pragma once

#include <vector>

#include "engine/fields.hpp"

namespace velzar {

/// Which of a key's weights count. A side without one has the weight 1/3, which makes the piece a cubic Hermite.
enum class WeightedMode { None, In, Out, Both };
BOOST_DESCRIBE_ENUM(WeightedMode, None, In, Out, Both)

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;  ///< A slope. An infinite one makes a step.
    float outTangent = 0;
    float inWeight = 0;  ///< The tangent's reach, as a share of the time to the neighbouring key.
    float outWeight = 0;
    WeightedMode weightedMode = WeightedMode::None;

    bool operator==(const Keyframe&) const = default;

    VELZAR_FIELDS(Keyframe, (), (time, value, inTangent, outTangent, inWeight, outWeight, weightedMode), ())
};

struct AnimationCurve {
    std::vector<Keyframe> keys;  ///< In any order. Keys without a finite time or with a NaN value are ignored.

    /// Holds the end values beyond the ends. 0 without keys.
    float evaluate(float time) const;

    bool operator==(const AnimationCurve&) const = default;

    VELZAR_FIELDS(AnimationCurve, (), (keys), ())
};

}  // namespace velzar
