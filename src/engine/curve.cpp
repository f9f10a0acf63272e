/*
 * Evaluates a curve by finding the nearest usable key on each side of the time and joining the two
 * with a cubic Bézier piece. Time and value are both Béziers of one parameter, so the parameter is
 * first solved from the time and then gives the value.
 */
#include "engine/curve.hpp"

#include "engine/maths.hpp"

namespace velzar {
namespace {

constexpr float hermiteWeight = 1.0f / 3;

float bezier(float p0, float p1, float p2, float p3, float u) {
    const float v = 1 - u;
    return v * v * v * p0 + 3 * v * u * (v * p1 + u * p2) + u * u * u * p3;
}

float weightOf(const Keyframe& key, WeightedMode side, float weight) {
    const bool weighted = key.weightedMode == side || key.weightedMode == WeightedMode::Both;
    return weighted && !std::isnan(weight) ? clamp01(weight) : hermiteWeight;
}

/// The curve parameter at which the time has come `share` of the way. Weights within 0..1 keep the time rising.
float parameterAt(float share, float outWeight, float inWeight) {
    // With both weights 1/3 the time is a straight line in the parameter, so there is nothing to
    // search for.
    if (outWeight == hermiteWeight && inWeight == hermiteWeight) return share;
    float low = 0;
    float high = 1;
    // Each step halves the interval, so the steps match the precision of a float and the loop ends
    // for any input.
    for (int i = 0; i < std::numeric_limits<float>::digits; ++i) {
        const float middle = (low + high) / 2;
        (bezier(0, outWeight, 1 - inWeight, 1, middle) < share ? low : high) = middle;
    }
    return (low + high) / 2;
}

float between(const Keyframe& from, const Keyframe& to, float time) {
    // A step holds the earlier value until the next key. The span below is above 0, because
    // `evaluate` passes keys with from.time <= time < to.time.
    if (time == from.time || !std::isfinite(from.outTangent) || !std::isfinite(to.inTangent)) return from.value;
    const float span = to.time - from.time;
    const float outWeight = weightOf(from, WeightedMode::Out, from.outWeight);
    const float inWeight = weightOf(to, WeightedMode::In, to.inWeight);
    // Keys (0, 0) and (2, 1) with flat tangents give the heights 0, 0, 1, 1; at time 1 the
    // parameter is 0.5 and the value 0.5.
    return bezier(from.value, from.value + from.outTangent * outWeight * span,
                  to.value - to.inTangent * inWeight * span, to.value,
                  parameterAt((time - from.time) / span, outWeight, inWeight));
}

}  // namespace

float AnimationCurve::evaluate(float time) const {
    const Keyframe* before = nullptr;
    const Keyframe* after = nullptr;
    for (const Keyframe& key : keys) {
        if (!std::isfinite(key.time) || std::isnan(key.value)) continue;
        if (key.time <= time) {
            // Of several keys at one time, the last in the list counts from that time on and the
            // first counts before it, which makes a jump.
            if (!before || key.time >= before->time) before = &key;
        } else if (!after || key.time < after->time) {
            after = &key;
        }
    }
    if (before && after) return between(*before, *after, time);
    // A NaN time is not at or after any key, so it gives the earliest key's value.
    return before ? before->value : after ? after->value : 0;
}

}  // namespace velzar
