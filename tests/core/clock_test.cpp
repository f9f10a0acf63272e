/*
 * Checks the game's own clock against the engine's, advancing the engine by hand and reading the
 * clock between frames. The exact times expected here need engine and clock to start afresh for a
 * test.
 */
#include "core/clock.hpp"

#include <gtest/gtest.h>

#include "engine/maths.hpp"
#include "engine/time.hpp"

namespace velzar {
namespace {

using namespace GUtils;

// A sixteenth is exact in binary, so sums of frames can be compared with ==.
constexpr float frame = 0.0625f;

TEST(GameClock, TheTimeStepIsZeroBeforeTheFirstFrame) {
    EXPECT_EQ(deltaTime(), 0);
    EXPECT_EQ(absoluteTime(), -1);
    EXPECT_EQ(sinceStartupTime(), -1);
}

TEST(GameClock, AdvancesOnceInEachFrameThatReadsIt) {
    Time::advance(frame);
    EXPECT_EQ(absoluteTime(), 2 * frame) << "it starts one step ahead of the engine";
    // The read above already moved the clock in this frame, so there is nothing left to add.
    EXPECT_EQ(computeTime(), 0);
    EXPECT_EQ(deltaTime(), frame);

    for (int i = 0; i < 5; ++i) Time::advance(frame);
    // Five frames went by unread, yet the clock moves by one step, from 2 to 3.
    EXPECT_EQ(sinceStartupTime(), 3 * frame);
    EXPECT_EQ(absoluteTime(), 3 * frame);
}

TEST(GameClock, GoesOnFromWhereItWasStopped) {
    Time::advance(frame);
    const float start = absoluteTime();
    timeSpeed(0);
    Time::advance(frame);
    EXPECT_EQ(deltaTime(), 0);
    timeSpeed(2);
    Time::advance(frame);
    EXPECT_EQ(absoluteTime(), start + 2 * frame);
}

TEST(GameClock, NaNHandsOverToTheEngineUntilASpeedIsSetAgain) {
    timeSpeed(3);
    Time::advance(frame);
    computeTime();
    EXPECT_TRUE(std::isnan(timeSpeed(notANumber)));
    EXPECT_EQ(timeSpeed(), 1);
    EXPECT_EQ(absoluteTime(), frame);
    EXPECT_EQ(deltaTime(), frame);

    timeSpeed(1);
    // Setting a speed starts the clock anew, and it has no time until the next frame. The engine
    // is then at 2 frames and the clock one step ahead, at 3.
    EXPECT_EQ(absoluteTime(), -1);
    EXPECT_EQ(deltaTime(), 0);
    Time::advance(frame);
    EXPECT_EQ(absoluteTime(), 3 * frame);
}

}  // namespace
}  // namespace velzar
