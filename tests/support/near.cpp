/*
 * Each overload lays its value out as a list of floats and leaves the comparison to one helper, so
 * the tolerance is absolute and holds for each component on its own, not for a distance.
 */
#include "support/near.hpp"

#include <vector>

namespace velzar {
namespace {

testing::AssertionResult allNear(const std::vector<float>& actual, const std::vector<float>& expected,
                                 float tolerance) {
    // Both lists must be equally long, as the index runs over `actual` alone.
    for (std::size_t i = 0; i < actual.size(); ++i) {
        // Written as a negated `<=` so that a NaN fails; with `>` it would pass.
        if (!(std::abs(actual[i] - expected[i]) <= tolerance)) {
            return testing::AssertionFailure()
                   << testing::PrintToString(actual) << " is not " << testing::PrintToString(expected);
        }
    }
    return testing::AssertionSuccess();
}

}  // namespace

testing::AssertionResult isNear(Vec3 actual, Vec3 expected, float tolerance) {
    return allNear({actual.x, actual.y, actual.z}, {expected.x, expected.y, expected.z}, tolerance);
}

testing::AssertionResult isNear(Vec2 actual, Vec2 expected, float tolerance) {
    return allNear({actual.x, actual.y}, {expected.x, expected.y}, tolerance);
}

testing::AssertionResult isNear(Color actual, Color expected, float tolerance) {
    return allNear({actual.r, actual.g, actual.b, actual.a}, {expected.r, expected.g, expected.b, expected.a},
                   tolerance);
}

testing::AssertionResult isNear(Rect actual, Rect expected, float tolerance) {
    return allNear({actual.x, actual.y, actual.width, actual.height},
                   {expected.x, expected.y, expected.width, expected.height}, tolerance);
}

testing::AssertionResult isNear(Quat actual, Quat expected, float tolerance) {
    // Brings both to the same side: (0, 0, 0, -1) against (0, 0, 0, 1) has the dot product -1, is
    // negated and matches.
    if (dot(actual, expected) < 0) actual = -actual;
    return allNear({actual.x, actual.y, actual.z, actual.w}, {expected.x, expected.y, expected.z, expected.w},
                   tolerance);
}

}  // namespace velzar
