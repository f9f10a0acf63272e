/*
 * Checks the pacing of frames against a clock that the test moves itself, so no real time passes.
 * A frame requests its pacing, works, perhaps waits for the simulated display, and then sleeps
 * until the time that finishFrame returns.
 */
#include "platform/frame_pacer.hpp"

#include <cmath>

#include <gtest/gtest.h>

namespace velzar {
namespace {

TEST(FramePacer, OneSourceSetsTheRate) {
    struct Case {
        const char* name;
        Pacing pacing;
        bool driverSyncs;
        double work;
        double rate;
        int swapInterval;
    };
    const Case cases[] = {
        {"working sync", {1, -1, 144}, true, 0.002, 144, 1},
        {"sync that is accepted and ignored", {1, -1, 144}, false, 0.002, 60, 0},
        {"a target rate", {0, 90, 60}, true, 0.002, 90, 0},
        {"a target that is out of reach", {0, 240, 60}, true, 0.01, 100, 0},
        {"no limit", {0, -1, 60}, true, 0.002, 500, 0},
    };
    for (const Case& test : cases) {
        FramePacer pacer;
        double now = 0;
        const auto runFrames = [&](int count) {
            const double start = now;
            for (int frame = 0; frame < count; ++frame) {
                pacer.request(test.pacing);
                now += test.work;
                const double refreshes = test.pacing.refreshRate;
                // A driver that syncs holds the frame until the next refresh; one that ignores the
                // request lets it through.
                if (test.driverSyncs && pacer.swapInterval() > 0) now = std::ceil(now * refreshes) / refreshes;
                now = pacer.finishFrame(now) + 0.0002;  // A sleep always overshoots.
            }
            return count / (now - start);
        };
        // Frames in which the pacer can find out whether sync works.
        runFrames(20);
        // At 90 Hz an overshoot of 0.2 ms added to each frame would give 88.4, outside the narrow
        // tolerance, so it has to be made up for.
        EXPECT_NEAR(runFrames(200), test.rate, test.rate * (test.rate < 100 ? 0.002 : 0.1)) << test.name;
        EXPECT_EQ(pacer.swapInterval(), test.swapInterval) << test.name;
    }
}

TEST(FramePacer, AStallIsNotMadeUpFor) {
    FramePacer pacer;
    pacer.request({0, 50, 60});
    EXPECT_DOUBLE_EQ(pacer.finishFrame(10), 10);
    // The next frame is due 20 ms after the late one.
    EXPECT_DOUBLE_EQ(pacer.finishFrame(10.001), 10.02);
}

}  // namespace
}  // namespace velzar
