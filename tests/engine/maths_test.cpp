/*
 * Checks rotations, number conversions, animation curves and Unicode text against known results,
 * with the stress on input at the edge: zero vectors, NaN, infinity, values out of range and
 * malformed bytes. Rotations are compared through isNear, which allows for rounding.
 */
#include "engine/maths.hpp"

#include "engine/curve.hpp"
#include "engine/utf.hpp"
#include "support/near.hpp"

namespace velzar {
namespace {

TEST(Rotations, EulerAnglesActAboutZThenXThenY) {
    EXPECT_TRUE(isNear(fromEuler(0, 90, 0) * axisForward, axisRight));
    EXPECT_TRUE(isNear(fromEuler(90, 0, 0) * axisForward, -axisUp));
    EXPECT_TRUE(
        isNear(fromEuler(10, 20, 30), angleAxis(20, axisUp) * angleAxis(10, axisRight) * angleAxis(30, axisForward)));
}

TEST(Rotations, EulerAnglesComeBackWithinOneTurn) {
    // Angles come back within 0 to 360: -10 as 350, 400 as 40. At a pitch of 90 the turns about y
    // and z share one axis, so 50 and 20 fold into y = 50 - 20 = 30 with z = 0.
    const std::pair<Vec3, Vec3> cases[] = {
        {{10, 20, 30}, {10, 20, 30}},
        {{-10, -20, 400}, {350, 340, 40}},
        {{0, 360, 0}, {0, 0, 0}},
        {{90, 50, 20}, {90, 30, 0}},
    };
    for (const auto& [given, expected] : cases) EXPECT_TRUE(isNear(toEuler(fromEuler(given)), expected, 0.01f));
}

TEST(Rotations, ZeroParallelAndOppositeVectorsGiveDefinedResults) {
    EXPECT_TRUE(isNear(lookRotation({}), Quat()));
    EXPECT_TRUE(isNear(lookRotation(axisUp) * axisForward, axisUp));
    EXPECT_TRUE(isNear(lookRotation({1, 0, 1}), fromEuler(0, 45, 0)));
    EXPECT_TRUE(isNear(fromToRotation(axisUp, -axisUp) * axisUp, -axisUp));
    EXPECT_TRUE(isNear(fromToRotation({}, axisUp), Quat()));
    EXPECT_TRUE(isNear(angleAxis(30, {}), Quat()));
    EXPECT_TRUE(isNear(normalized(Vec3()), Vec3()));
}

TEST(Rotations, InterpolationGoesTheShortWay) {
    for (const auto interpolate : {lerpRotation, slerpRotation}) {
        // Half way from 10 to 350 degrees is 0, not 180.
        EXPECT_TRUE(isNear(interpolate(fromEuler(0, 10, 0), fromEuler(0, 350, 0), 0.5f), Quat()));
    }
}

TEST(Numbers, FloatToIntSaturatesAndTakesNanAsZero) {
    EXPECT_EQ(toInt(-2.9f), -2);
    EXPECT_EQ(toInt(notANumber), 0);
    EXPECT_EQ(toInt(infinity), INT_MAX);
    EXPECT_EQ(toInt(-3e9f), INT_MIN);
    EXPECT_EQ(roundToInt(2.5f), 2);
}

TEST(Curves, InterpolateAndHoldTheirEnds) {
    const AnimationCurve eased{{{0, 0}, {2, 10}}};
    const AnimationCurve untidy{{{2, 10, 5, 5}, {notANumber, 99}, {0, 0, 5, 5}}};
    const AnimationCurve stepped{{{0, 1, 0, infinity}, {1, 5}}};
    const AnimationCurve weighted{{{0, 0, 0, 0, 0, 1, WeightedMode::Both}, {1, 1, 0, 0, 0, 0, WeightedMode::Both}}};
    // Flat tangents ease: a quarter of the way gives 10 * (3 / 16 - 2 / 64) = 1.5625. In `untidy`
    // the keys are put in order and the NaN one is dropped, so slope 5 gives 2.5 at 0.5. In
    // `weighted` the Bezier parameter 0.5 falls at time 0.875 and value 0.5.
    const struct {
        AnimationCurve curve;
        float time, value;
    } cases[] = {
        {{}, 1, 0},           {{{{3, 7}}}, 0, 7}, {eased, 0.5f, 1.5625f}, {eased, -1, 0},           {eased, 9, 10},
        {untidy, 0.5f, 2.5f}, {stepped, 0.9f, 1}, {eased, notANumber, 0}, {weighted, 0.875f, 0.5f},
    };
    for (const auto& row : cases) EXPECT_NEAR(row.curve.evaluate(row.time), row.value, 1e-4f) << "at " << row.time;
}

TEST(Utf, ConvertsBothWaysAndReplacesWhatIsMalformed) {
    EXPECT_EQ(toUtf16("aș▲😀"), u"aș▲😀");
    EXPECT_EQ(toUtf8(u"aș▲😀"), "aș▲😀");
    EXPECT_EQ(toUtf16("\xC0\x80z\xE2\x96"), u"\uFFFDz\uFFFD");
    EXPECT_EQ(toUtf8(char16_t{0xD800}), "\uFFFD");
}

}  // namespace
}  // namespace velzar
