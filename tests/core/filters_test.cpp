/*
 * Checks the filters that move a value part of the way to its target in each time step. The share
 * covered is the step times EXP divided by the transition time, limited to the whole way. Numbers,
 * vectors, rotations and colours follow the same idea but differ in how they treat negative time,
 * alpha and rounding.
 */
#include "core/filters.hpp"

#include <gtest/gtest.h>

#include "support/near.hpp"

namespace velzar {
namespace {

using namespace GUtils;

/// With a time step of 1, the transition time that covers half the way.
constexpr float halfway = 2 * EXP;

TEST(Filters, CoverAShareOfTheWayAndNeverOvershoot) {
    EXPECT_FLOAT_EQ(filterf(0, 1, 1, 0.1f), 0.27182817f);
    EXPECT_EQ(filterf(0, 1, 1, 0.5f), 1);
    // With no transition time the target is reached at once, even in a step of 0, and exactly,
    // despite the huge start.
    EXPECT_EQ(filterf(1e8f, 0.1f, 0, 0), 0.1f);
    EXPECT_EQ(filterf(0.3f, 1, 1, 0), 0.3f);
    // Here the change has a fixed rate: 5 * 0.1 gives 0.5, while 5 * 0.3 would pass the target and
    // stops at 1.
    EXPECT_EQ(cfilterf(0, 1, 5, 0.1f), 0.5f);
    EXPECT_EQ(cfilterf(0, 1, 5, 0.3f), 1);
    EXPECT_TRUE(isNear(filter4f(Quat(), fromEuler(0, 90, 0), halfway, 1), fromEuler(0, 45, 0)));
}

TEST(Filters, OnlyScalarsRunBackwardsInNegativeTime) {
    EXPECT_FLOAT_EQ(filterf(0, 1, 1, -0.1f), -0.27182817f);
    EXPECT_EQ(filter3f(Vec3(0), Vec3(1), 1, -0.1f), Vec3(0));
    EXPECT_EQ(filter4c(Colors::black, Colors::white, 1, -0.1f), Colors::black);
}

TEST(Filters, TheDigitalTargetDependsOnlyOnTheSign) {
    // The sign picks -3, 0 or 3 as the target, and half the way from 1 leads to -1, 0.5 or 2.
    EXPECT_EQ(digitalfilterf(1, -0.2f, 3, halfway, 1), -1);
    EXPECT_EQ(digitalfilterf(1, 0, 3, halfway, 1), 0.5f);
    EXPECT_EQ(digitalfilterf(1, 9, 3, halfway, 1), 2);
}

TEST(Filters, ForwardLagIsDroppedAndSidewaysLagMirrored) {
    // Plain filtering would give (0.5, 0, -2). The result has the opposite sign, and its part
    // along the direction is removed. The direction has length 2, so it need not be normalised.
    EXPECT_TRUE(isNear(filter3f_noForward({1, 0, -4}, Vec3(0), {0, 0, 2}, halfway, 1), Vec3(-0.5f, 0, 0)));
    EXPECT_TRUE(isNear(filter3f_noForward({1, 0, -4}, Vec3(0), Vec3(0), halfway, 1), Vec3(-0.5f, 0, 2)));
}

TEST(Filters, TheAdvanceIsLearnedTenTimesMoreSlowly) {
    Vec3 advance;
    // The advance learns a share of 0.0272 and is added to the start, so the result is 0.0272 +
    // 0.9728 * 0.2718 = 0.2916. It is kept in the caller's variable for the next step.
    EXPECT_TRUE(isNear(filter3f_noAdvance(Vec3(0), {1, 0, 0}, advance, 1, 0.1f), Vec3(0.2916f, 0, 0)));
    EXPECT_TRUE(isNear(advance, Vec3(0.0272f, 0, 0)));
}

TEST(Filters, ThreeChannelFormsKeepTheAlphaAndBytesTruncate) {
    const Color from(0, 1, 0, 1);
    const Color to(1, 0, 0.5f, 0);
    EXPECT_EQ(filter3c(from, to, halfway, 1), Color(0.5f, 0.5f, 0.25f, 1));
    EXPECT_EQ(filter4c(from, to, halfway, 1), Color(0.5f, 0.5f, 0.25f, 0.5f));
    EXPECT_EQ(filterc(from, to, halfway, 1), Color(0.5f, 0.5f, 0.25f, 0.5f));

    const Color32 fromBytes{0, 255, 10, 200};
    const Color32 toBytes{255, 0, 11, 100};
    // 127.5 becomes 127 both on the way up and on the way down, so the result is truncated and not
    // the step.
    EXPECT_EQ(filter3c32(fromBytes, toBytes, halfway, 1), (Color32{127, 127, 10, 200}));
    EXPECT_EQ(filter4c32(fromBytes, toBytes, halfway, 1), (Color32{127, 127, 10, 150}));
    EXPECT_EQ(filterc32(fromBytes, toBytes, halfway, 1), (Color32{127, 127, 10, 150}));
}

}  // namespace
}  // namespace velzar
