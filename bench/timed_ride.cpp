// timed_ride TRACK PRESET LEGS SETTINGS: times every frame of the autopilot's ride, drawn off screen and with
// its sound, and prints the figures in milliseconds for `speed`.

#include <chrono>
#include <iostream>
#include <sstream>

#include <fmt/core.h>

#include "drive/driver.hpp"
#include "drive/script.hpp"
#include "engine/log.hpp"
#include "platform/sound/mixer.hpp"

namespace velzar::drive {
namespace {

constexpr int framesOfAChange = 150;  ///< Past the fade to black and back.
constexpr int framesOfALeg = 1200;

class TimedGame {
public:
    explicit TimedGame(const std::filesystem::path& settingsFolder)
        : driver_({.settingsFolder = settingsFolder, .render = true}) {
        mixer_.prepare();
    }

    /// Not timed.
    void run(const std::string& script) {
        std::istringstream lines(script);
        runScript(driver_, "timed_ride", lines, std::cout);
    }

    /// Taps the key, and adds the times of that many frames from then on.
    void timeFrom(const std::string& key, int frames, std::vector<double>& times) {
        run("key " + key + " down");
        times.push_back(timeFrame());
        run("key " + key + " up");
        for (int i = 1; i < frames; ++i) times.push_back(timeFrame());
    }

private:
    double timeFrame() {
        const auto start = std::chrono::steady_clock::now();
        driver_.runFrames(1);
        mixer_.update();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }

    Driver driver_;
    sound::Mixer mixer_{sound::Output::speakers};
};

void ride(int track, const std::string& preset, int legs, const std::filesystem::path& settingsFolder) {
    TimedGame game(settingsFolder);
    game.run("set VEdevodovGameController.gfxPreset " + preset);
    game.run("until VEdevodovGameController.backgroundTimeVisible <= 0 within 600\ntap Return\nwait 30");
    for (int row = 0; row < track; ++row) game.run("tap Down");
    game.run("print VEdevodovGameController.menuLines.2.text");

    std::vector<double> changes;
    game.timeFrom("Return", framesOfAChange, changes);
    game.run("autopilot on\nuntil VEdevodovGameController.playerActor.speed.z > 20 within 900");

    // Each leg opens with a change of music.
    std::vector<double> race;
    for (int leg = 0; leg < legs; ++leg) {
        game.timeFrom("M", framesOfALeg, race);
        game.run("expect VEdevodovEnemyController.enemyInstances.size > 0");
    }
    if (legs > 1) game.run("expect VEdevodovGameController.level > 1");

    game.run("autopilot off\ntap R");  // The second press confirms the restart.
    game.timeFrom("R", framesOfAChange, changes);
    game.run("expect VEdevodovGameController.playerActor.position.z < 200");

    fmt::print("mean = {:.3f}\nmedian = {:.3f}\np99 = {:.3f}\nchange = {:.3f}\n", mean(race), percentile(race, 0.5),
               percentile(race, 0.99), percentile(changes, 1));
}

}  // namespace
}  // namespace velzar::drive

int main(int argc, char** argv) {
    using namespace velzar;
    try {
        if (argc != 5) throw std::invalid_argument("usage: timed_ride TRACK PRESET LEGS SETTINGS");
        Log::redirect([](Log::Level, std::string_view) {});
        drive::ride(std::stoi(argv[1]), argv[2], std::stoi(argv[3]), argv[4]);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
