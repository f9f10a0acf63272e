/*
 * Pins down the edge cases of the small number helpers: wrapping, rounding, interpolation, axis
 * swaps and the angle at which a crashed box comes to rest. The functions are called directly with
 * literal values, and the results are mostly compared exactly. Many of the inputs sit on a
 * boundary, such as a half, a whole negative number, NaN or an integer limit, where a simpler
 * formula would give another answer.
 */
#include <climits>

#include <gtest/gtest.h>

#include "core/axis_swaps.hpp"
#include "core/crash_angle.hpp"
#include "core/interpolation.hpp"
#include "core/wraps.hpp"
#include "support/log_capture.hpp"
#include "support/near.hpp"

namespace velzar {
namespace {

using namespace GUtils;

TEST(Wraps, NegativeValuesCountBackFromTheLength) {
    // A length of 0 gives 0 instead of a division by zero.
    const std::tuple<int, int, int> cases[] = {{7, 5, 2}, {5, 5, 0}, {-1, 5, 4}, {-5, 5, 0}, {-6, 5, 4}, {3, 0, 0}};
    for (const auto& [value, length, wrapped] : cases) {
        EXPECT_EQ(wrapi(value, length), wrapped) << value;
        EXPECT_EQ(wrapi(static_cast<float>(value), length), wrapped) << value;
        EXPECT_EQ(wrapf(value, length), wrapped) << value;
    }
    EXPECT_EQ(wrapi(-0.5f, 5), 4);
    // INT_MIN % -1 overflows in C++, so this pair needs its own way out.
    EXPECT_EQ(wrapi(INT_MIN, -1), 0);
    EXPECT_EQ(wrapi(notANumber, 5), 0);
}

TEST(Wraps, ATinyNegativeValueNeverReachesTheLength) {
    // Adding 5 to -1e-9 rounds to exactly 5 in a float, which would be one past the last valid
    // index.
    EXPECT_EQ(wrapi(-1e-9f, 5), 0);
    EXPECT_EQ(wrapf(-1e-9f, 5), 0);
}

TEST(Wraps, FloorAndCeilingAreAlwaysOneApart) {
    // Whole numbers are not treated alike: 2 gives 2 and 3, but -2 gives -3 and -2. NaN counts as
    // just below zero.
    const std::pair<float, int> cases[] = {{2, 2}, {2.5f, 2}, {0, 0}, {-0.5f, -1}, {-2, -3}, {notANumber, -1}};
    for (const auto& [value, below] : cases) {
        EXPECT_EQ(floori(value), below) << value;
        EXPECT_EQ(ceili(value), below + 1) << value;
    }
    EXPECT_EQ(floori(-infinity), INT_MIN);
    EXPECT_EQ(ceili(infinity), INT_MAX);
}

TEST(Wraps, AnglesFoldAndSnap) {
    // The range is from -180 up to, but not including, 180.
    EXPECT_EQ(wrapa(180), -180);
    EXPECT_EQ(wrapa(190), -170);
    EXPECT_EQ(wrapa(-190), 170);
    // Halves go upwards on both sides of zero: 45 gives 90, and -45 gives 0.
    EXPECT_EQ(angle90(45), 90);
    EXPECT_EQ(angle90(44), 0);
    EXPECT_EQ(angle90(-45), 0);
    EXPECT_EQ(angle90(-46), -90);
}

TEST(Wraps, HalvesRoundToEven) {
    EXPECT_EQ(round0(-2.5f), -2);
    EXPECT_EQ(round1(0.25f), 0.2f);
    EXPECT_EQ(round2(0.375f), 0.38f);
    EXPECT_EQ(round3(0.0625f), 0.062f);
}

TEST(Wraps, UncheckedDigitsWrapRound) {
    EXPECT_EQ(parsei(""), 0);
    // The letter is taken as a digit by its distance from '0', which is 49, so 1 * 10 + 49 = 59.
    // Below, 2^32 + 1 wraps to 1.
    EXPECT_EQ(parsei("1a"), 59);
    EXPECT_EQ(parsei("4294967297"), 1);
}

TEST(Wraps, SelfTestsLogValuesBesideTheirResults) {
    const LogCapture captured;
    testWraps();
    testFloorCeil();
    EXPECT_EQ(captured.lines.at(1), "-9 1");
    // The value comes first, then its floor and ceiling.
    EXPECT_EQ(captured.lines.at(captured.lines.size() - 2), "-2 -3 -2");
}

TEST(Interpolation, EndsAreExactAndIntegersTruncate) {
    // In floats, 1e8 + (0.1 - 1e8) gives 0, so the end has to be returned as it is.
    EXPECT_EQ(lerp(1e8f, 0.1f, 2), 0.1f);
    EXPECT_EQ(lerp(3.0f, 5.0f, notANumber), 3);
    EXPECT_EQ(lerpUnclamped(3.0f, 5.0f, -1), 1);
    EXPECT_EQ(lerpi(0, -3, 0.5f), -1);
    EXPECT_EQ(lerpb(0, 255, 0.5f), 127);
    EXPECT_EQ(GUtils::lerp(Vec3(0), Vec3(2), 3), Vec3(2));
    EXPECT_EQ(lerpUnclamped(Vec3(0), Vec3(2), 3), Vec3(6));
    // A negated quaternion is the same rotation, so the blend must take the short way, to 45
    // degrees.
    EXPECT_TRUE(isNear(lerpUnclamped(Quat(), -fromEuler(0, 90, 0), 0.5f), fromEuler(0, 45, 0)));
    EXPECT_FLOAT_EQ(powWithNegative(-8, 1.0f / 3), -2);
}

TEST(Interpolation, PointsAreMeasuredAlongLinesAndInTriangles) {
    const Vec3 a(1, 1, 1);
    const Vec3 b(3, 1, 1);
    const Vec3 c(2, 5, 1);
    const Vec3 point(4, 3, 5);
    EXPECT_EQ(GUtils::project(point, a, b), 1.5f);
    EXPECT_EQ(GUtils::project(point, a, a), 0);

    Vec3 normal;
    // The parts are shares of b - a, c - a and the normal: 1.25 * (2, 0, 0) + 0.5 * (1, 4, 0) +
    // 0.5 * (0, 0, 8) = (3, 2, 4), which is point - a. The normal is the cross product, not
    // brought to length 1.
    EXPECT_TRUE(isNear(toTriangle(point, a, b, c, normal), Vec3(1.25f, 0.5f, 0.5f)));
    EXPECT_EQ(normal, Vec3(0, 0, 8));
    EXPECT_EQ(fromTriangle({1.25f, 0.5f, 0.5f}, a, b, c), point);
}

TEST(AxisSwaps, TheNameSpellsTheResult) {
    const Vec3 v(1, 2, 3);
    EXPECT_EQ(toXZY(v), Vec3(1, 3, 2));
    // An m negates the letter after it, so XmZY reads x, -z, y.
    EXPECT_EQ(toXmZY(v), Vec3(1, -3, 2));
    EXPECT_EQ(tomYXZ(v), Vec3(-2, 1, 3));
    EXPECT_EQ(toZYmX(v), Vec3(3, 2, -1));
    EXPECT_EQ(toXmYmZ(v), Vec3(1, -2, -3));
    EXPECT_EQ(tomYZmX(v), Vec3(-2, 3, -1));
    EXPECT_EQ(tomZmXY(v), Vec3(-3, -1, 2));
    EXPECT_EQ(tomZmXmY(v), Vec3(-3, -1, -2));
}

TEST(CrashAngle, ABoxSettlesOnTheFaceThatItLeansTo) {
    const std::pair<float, float> square[] = {{44, 0},    {46, 90},    {130, 90},  {140, 180},
                                              {-46, -90}, {-130, -90}, {200, -180}};
    for (const auto& [angle, rest] : square) EXPECT_EQ(crashAngleInternal(angle, 1, 1, true), rest) << angle;
    // On a box of 1 by 2 the flag moves the tipping point: with true, 50 still falls back to 0,
    // while with false, 30 already goes on to 90.
    EXPECT_EQ(crashAngleInternal(50, 1, 2, true), 0);
    EXPECT_EQ(crashAngleInternal(30, 1, 2, false), 90);
    EXPECT_EQ(crashAngleInternal(-10, 0, 1, true), -90);
}

TEST(CrashAngle, FallsAtAFixedRateFromTheUnwrappedAngle) {
    // The rate is 360 degrees a second, so 0.1 s turns 50 into 86. From 80 the fall stops at 90.
    // 350 rests at 0 but is not wrapped first, so it goes down to 314.
    EXPECT_FLOAT_EQ(crashAngle(50, 1, 1, true, 0.1f), 86);
    EXPECT_EQ(crashAngle(80, 1, 1, true, 0.1f), 90);
    EXPECT_FLOAT_EQ(crashAngle(350, 1, 1, true, 0.1f), 314);
}

}  // namespace
}  // namespace velzar
