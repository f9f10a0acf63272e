/*
 * Tests directions and segment crossings in the plane, and counts in the shared state how many
 * crossing tests run and how many get past the cheap range check.
 */
#include "world/map/helpers.hpp"

#include "world/map/state.hpp"

namespace velzar::GUtilsMap {
namespace {

bool rangesAreApart(float a1, float a2, float b1, float b2) {
    const float low = a1 < a2 ? a1 : a2;
    const float high = a1 < a2 ? a2 : a1;
    return (b1 < low && b2 < low) || (b1 > high && b2 > high);
}

/// A large scatter map makes more tests than 32 bits can count.
void countWrapping(int& counter) {
    counter = static_cast<int>(static_cast<std::uint32_t>(counter) + 1);
}

}  // namespace

float angle2(float x, float y) {
    // `atan2` gives -pi to pi, which becomes 0 to 1: (0, -1) gives 0.25, (1, 0) gives 0.5 and (0,
    // 1) gives 0.75.
    return std::atan2(y, x) * 0.5f / pi + 0.5f;
}

bool intersectsline(float x1, float y1, float x2, float y2, float xx1, float yy1, float xx2, float yy2) {
    countWrapping(state().intersectslinecount);
    if (rangesAreApart(x1, x2, xx1, xx2) || rangesAreApart(y1, y2, yy1, yy2)) return false;
    countWrapping(state().intersectslinefullcount);
    // Segments cross when the ends of each lie on different sides of the other.
    return intersectsccw(x1, y1, xx1, yy1, xx2, yy2) != intersectsccw(x2, y2, xx1, yy1, xx2, yy2) &&
           intersectsccw(x1, y1, x2, y2, xx1, yy1) != intersectsccw(x1, y1, x2, y2, xx2, yy2);
}

}  // namespace velzar::GUtilsMap
