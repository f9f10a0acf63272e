// The promise that all scripted tests rest on: a script and a seed decide the whole race.
#include <sstream>

#include <gtest/gtest.h>

#include "drive/script.hpp"
#include "support/log_capture.hpp"

namespace velzar::drive {
namespace {

/// How things stand after twenty seconds on the first shipped track.
std::string rideWithSeed(std::uint64_t seed) {
    std::istringstream script(R"(
until VEdevodovGameController.backgroundTimeVisible <= 0 within 600
tap Return
wait 30
tap Return
until VEdevodovGameController.pitlaneLights == 3 within 300
autopilot on
wait 1200
print VEdevodovGameController.playerActor.position
print VEdevodovGameController.score
print VEdevodovGameController.wheelRotationAngle
print VEdevodovEnemyController.spawnedEnemies
)");
    const LogCapture log;
    Driver driver({.seed = seed});
    std::ostringstream output;
    runScript(driver, "ride", script, output);
    return output.str();
}

TEST(Replay, SameScriptAndSeedGiveTheSameRace) {
    const std::string first = rideWithSeed(7);
    EXPECT_NE(rideWithSeed(8), first);
    EXPECT_EQ(rideWithSeed(7), first);
}

}  // namespace
}  // namespace velzar::drive
