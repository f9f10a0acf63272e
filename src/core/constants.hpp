// Conversion factors and named transition times.
#pragma once

namespace velzar::GUtils {

inline constexpr float DEGREES_TO_RADIANS = 0.017453292f;
inline constexpr float RADIANS_TO_DEGREES = 57.295776f;
inline constexpr float EXP = 2.7182817f;
inline constexpr float KMH_TO_MTS = 0.2777778f;
inline constexpr float MTS_TO_KMH = 3.6f;

/// Transition times for the smoothing filters, in seconds.
inline constexpr float immediate = 0;
inline constexpr float perceivedAsImmediate = 0.333f;

}  // namespace velzar::GUtils
