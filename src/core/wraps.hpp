// Wrapping numbers and angles into a range, and rounding them.
#pragma once

#include <string_view>

#include "engine/maths.hpp"

namespace velzar::GUtils {

/// Into [0, len): -1 gives len - 1. Every wrap gives 0 for a `len` of 0.
constexpr int wrapi(int value, int len) {
    if (len == 0 || len == -1) return 0;  // The smallest int divided by -1 would overflow.
    const int remainder = value % len;
    if (value >= 0) return remainder;
    return remainder == 0 ? 0 : toInt(static_cast<double>(remainder) + len);
}

inline int wrapi(float value, int len) {
    if (len == 0) return 0;
    const float remainder = std::fmod(value, static_cast<float>(len));
    if (value >= 0) return toInt(remainder);
    const int wrapped = toInt(remainder + static_cast<float>(len));
    return wrapped < len ? wrapped : 0;
}

inline float wrapf(float value, float len) {
    if (len == 0) return 0;
    const float remainder = std::fmod(value, len);
    if (value >= 0) return remainder;
    const float wrapped = remainder + len;
    return wrapped >= len ? wrapped - len : wrapped;
}

/// Into [-180, 180).
inline float wrapa(float degrees) {
    return wrapf(degrees + 180, 360) - 180;
}

/// The nearest multiple of 90; an exact half goes up.
inline float angle90(float angle) {
    return (angle - wrapf(angle - 45, 90)) + 45;
}

/// `ceili` is one above `floori` even for whole numbers, because road queries always need two distinct slides:
/// floori(-2) is -3 and ceili(2) is 3.
constexpr int floori(float value) {
    return value >= 0 ? toInt(value) : toInt(toInt(value) - 1.0);
}
constexpr int ceili(float value) {
    return value >= 0 ? toInt(toInt(value) + 1.0) : toInt(value);
}

/// To a whole multiple of 1 / `scale`. An exact half goes to the even neighbour.
inline float roundScaled(float v, float scale) {
    return std::nearbyint(v * scale) / scale;
}
inline float round0(float v) {
    return roundScaled(v, 1);
}
inline float round1(float v) {
    return roundScaled(v, 10);
}
inline float round2(float v) {
    return roundScaled(v, 100);
}
inline float round3(float v) {
    return roundScaled(v, 1000);
}

/// Digits read without any check: every character counts as its distance from '0', and the sum wraps round.
constexpr int parsei(char16_t value) {
    return value - u'0';
}
int parsei(std::string_view value);

/// Write tables of results to the log.
void testWraps();
void testFloorCeil();
inline void testInitializedSlice(int /*z*/, int /*len*/) {}

}  // namespace velzar::GUtils
