// Road space: x across the road, y up, and z along it, counted in slides.
//
// A whole z is the origin of that slide. z is never folded back: the road is a ring of `len` slides, and the slide at z
// takes its design from, and lives in, the slot `wrapi(z, len)`.
#pragma once

#include "engine/geometry.hpp"

namespace velzar {

/// Where a rider is parked while its place on the road is not laid out.
inline constexpr Vec3 hidePosition{0, 99999, 0};

/// Track texts read an absent or unreadable number as NaN, and one NaN in a turn would spoil every later slide.
inline Vec3 finiteOr(Vec3 value, float fallback) {
    const auto component = [&](float v) { return std::isfinite(v) ? v : fallback; };
    return {component(value.x), component(value.y), component(value.z)};
}

}  // namespace velzar
