/*
 * Moves a kept value toward its target by a fraction of the gap between them. Apart from cfilterf,
 * which takes a rate directly, the filters get that fraction from one helper and pass it to an
 * interpolation suited to their type. The caller stores each result and hands it back as
 * `filteredValue` on the next frame, since nothing is remembered here. The three-channel colour
 * filters run the four-channel ones and then put the old alpha back.
 */
#include "core/filters.hpp"

#include <algorithm>

#include "core/interpolation.hpp"

namespace velzar::GUtils {
namespace {

/// The part of the remaining way that one step covers. It has no lower bound.
float share(float transitionTime, float deltaTime) {
    // The test for 0 avoids a division by zero, and the cap keeps a long frame from overshooting
    // the target. A transition of 1 second and a frame of 0.1 seconds give a share of about 0.27.
    return transitionTime == 0 ? 1 : std::min(EXP * deltaTime / transitionTime, 1.0f);
}

// The mixer decides on clamping and rounding, so one body serves both float and byte channels.
template <class Colour, class Mix>
Colour mixChannels(Colour from, Colour to, float k, Mix mix) {
    return {mix(from.r, to.r, k), mix(from.g, to.g, k), mix(from.b, to.b, k), mix(from.a, to.a, k)};
}

template <class Colour>
Colour withAlphaOf(Colour source, Colour colour) {
    colour.a = source.a;
    return colour;
}

}  // namespace

float filterf(float filteredValue, float unfilteredValue, float transitionTime, float deltaTime) {
    return lerpUnclamped(filteredValue, unfilteredValue, share(transitionTime, deltaTime));
}

float digitalfilterf(float filteredValue, float unfilteredValue, float multiplier, float transitionTime,
                     float deltaTime) {
    const float level = unfilteredValue > 0 ? multiplier : -multiplier;
    // An input of exactly 0 needs its own test, as the line above would give it the negative
    // level. With a multiplier of 5, the inputs 0.2, 0 and -3 aim for 5, 0 and -5.
    return filterf(filteredValue, unfilteredValue == 0 ? 0 : level, transitionTime, deltaTime);
}

float cfilterf(float filteredValue, float unfilteredValue, float coef, float deltaTime) {
    // With a `coef` of 5, a frame of 0.1 seconds closes half of the gap, and one of 0.2 seconds or
    // more closes all of it.
    return lerpUnclamped(filteredValue, unfilteredValue, std::min(coef * deltaTime, 1.0f));
}

Vec3 filter3f(Vec3 filteredValue, Vec3 unfilteredValue, float transitionTime, float deltaTime) {
    return lerp(filteredValue, unfilteredValue, share(transitionTime, deltaTime));
}

Vec3 filter3f_noAdvance(Vec3 filteredValue, Vec3 unfilteredValue, Vec3& auxAdvanceVector, float transitionTime,
                        float deltaTime) {
    const Vec3 advance = unfilteredValue - filteredValue;
    // The vector is both read and updated, so the caller must keep it between frames, one for each
    // filtered value.
    auxAdvanceVector = filter3f(auxAdvanceVector, advance, 10 * transitionTime, deltaTime);
    // The start works out as the kept value plus the learned advance. On one axis, with 10 kept, a
    // target of 12 and a learned advance of 2, it is 12 and no lag remains.
    return filter3f(unfilteredValue + (auxAdvanceVector - advance), unfilteredValue, transitionTime, deltaTime);
}

Vec3 filter3f_noForward(Vec3 filteredValue, Vec3 unfilteredValue, Vec3 forwardVector, float transitionTime,
                        float deltaTime) {
    const float size = length(forwardVector);
    // A vector within 0.01 of unit length is used as it is. A zero vector is left alone, because
    // dividing by its length would give NaN.
    if (size != 0 && std::abs(size - 1) > 0.01f) forwardVector /= size;
    const Vec3 lag = unfilteredValue - filteredValue;
    const Vec3 sideways = lag - velzar::project(lag, forwardVector);
    // The old position enters only through the sideways lag. From the origin, with a target 3 to
    // the side and 4 ahead, filtering starts at 6 to the side and 4 ahead; a share of one half
    // then gives 4.5 and 4.
    return filter3f(unfilteredValue + sideways, unfilteredValue, transitionTime, deltaTime);
}

Quat filter4f(Quat filteredValue, Quat unfilteredValue, float transitionTime, float deltaTime) {
    return lerpRotation(filteredValue, unfilteredValue, share(transitionTime, deltaTime));
}

Color filter3c(Color filteredValue, Color unfilteredValue, float transitionTime, float deltaTime) {
    return withAlphaOf(filteredValue, filter4c(filteredValue, unfilteredValue, transitionTime, deltaTime));
}

Color filter4c(Color filteredValue, Color unfilteredValue, float transitionTime, float deltaTime) {
    // `lerp` is used for floats and vectors alike, so its bare name would not tell the template
    // which form to take; the lambda settles it.
    return mixChannels(filteredValue, unfilteredValue, share(transitionTime, deltaTime),
                       [](float from, float to, float k) { return lerp(from, to, k); });
}

Color filterc(Color filteredValue, Color unfilteredValue, float transitionTime, float deltaTime) {
    return lerpClamped(filteredValue, unfilteredValue, share(transitionTime, deltaTime));
}

Color32 filter3c32(Color32 filteredValue, Color32 unfilteredValue, float transitionTime, float deltaTime) {
    return withAlphaOf(filteredValue, filter4c32(filteredValue, unfilteredValue, transitionTime, deltaTime));
}

Color32 filter4c32(Color32 filteredValue, Color32 unfilteredValue, float transitionTime, float deltaTime) {
    return mixChannels(filteredValue, unfilteredValue, share(transitionTime, deltaTime), lerpb);
}

Color32 filterc32(Color32 filteredValue, Color32 unfilteredValue, float transitionTime, float deltaTime) {
    // The lambda takes floats, so byte channels are widened before the mix and narrowed to a byte
    // only after it.
    return mixChannels(
        filteredValue, unfilteredValue, share(transitionTime, deltaTime),
        [](float from, float to, float k) { return static_cast<std::uint8_t>(toInt(lerpClamped(from, to, k))); });
}

}  // namespace velzar::GUtils
