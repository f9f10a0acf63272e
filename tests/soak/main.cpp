// soak: plays every track in both modes, over and over, by turns well, not at all and wildly, and uses every row of
// both menus. It fails on a logged error, a pose that is not finite, a state that input cannot leave, anything that
// piles up, and a part of the game that it never reached.

#include <deque>
#include <iostream>

#include <fmt/core.h>
#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "engine/log.hpp"
#include "menus/options_table.hpp"
#include "race/game_controller.hpp"
#include "soak/health.hpp"
#include "soak/player.hpp"

namespace velzar::soak {
namespace {

/// Keeps the end of the game's log for the report of a fault.
class LogTail {
public:
    LogTail() {
        Log::redirect([this](Log::Level level, std::string_view line) {
            // The game also says this of a stage that has no ghost yet.
            const bool isExpected = line.find("recovered with -1 nodes, 0 bytes") != std::string_view::npos;
            if (level == Log::Level::error && !isExpected && firstError_.empty()) firstError_ = line;
            lines_.emplace_back(line);
            if (lines_.size() > 20) lines_.pop_front();
        });
    }
    ~LogTail() { Log::redirect({}); }

    void checkForErrors() const {
        if (!firstError_.empty()) throw Fault("an error was logged: " + firstError_);
    }
    void print() const {
        for (const std::string& line : lines_) std::cerr << line << '\n';
    }

private:
    std::deque<std::string> lines_;
    std::string firstError_;
};

class Soak {
public:
    explicit Soak(const drive::Options& options) : player_(options) {
        for (int i = 0; i < entries().entryCount(); ++i) (entries().entryAt(i)->area ? tracks_ : choices_).push_back(i);
    }

    float minutesPlayed() const { return player_.secondsPlayed() / 60; }

    void playRound() {
        const int trackCount = static_cast<int>(tracks_.size());
        const int track = tracks_[rounds_ % trackCount];
        const bool arcade = rounds_ / trackCount % 2 == 0;
        useTracksMenu();
        chooseMode(arcade);
        player_.startRace(track);
        countAtStartLine(entries().entryAt(track)->name, rounds_ < 2 * trackCount);
        race();
        ++rounds_;
    }

    void checkCoverage() const {
        if (rounds_ <= 2 * std::ssize(tracks_))
            throw Fault("too short for every track in both modes and a second look");
        if (rowsUsed_ <= lastMenuRow()) throw Fault("too short for every row of the options menu");
        for (const char* state : {"a crash", "a checkpoint", "a lap", "the goal", "game over", "a restart"}) {
            if (!player_.seen().contains(state)) throw Fault(fmt::format("never saw {}", state));
        }
    }

private:
    const TracksMenuState& entries() const { return player_.game().tracksMenu; }

    void useTracksMenu() {
        for (int i = 0; i < 2; ++i) {
            player_.goToTracksEntry(choices_[choicesUsed_++ % choices_.size()]);
            pressSomeTimes();
        }
    }

    void chooseMode(bool arcade) {
        for (const int choice : choices_) {
            if (entries().entryAt(choice)->commands != "gamemode") continue;
            player_.goToTracksEntry(choice);
            if (player_.game().race.gameModeArcade != arcade) player_.tap(Key::Left);
        }
        if (player_.game().race.gameModeArcade != arcade) throw Fault("the mode cannot be chosen");
    }

    void countAtStartLine(const std::string& track, bool warmingUp) {
        const Census census = takeCensus();
        std::cout << fmt::format("{:6.1f} min  {:<20}{:<7}", minutesPlayed(), track,
                                 player_.game().race.gameModeArcade ? "arcade" : "race");
        for (const auto& [what, count] : census) std::cout << fmt::format("{:>7} {}", count, what);
        std::cout << std::endl;
        growth_.record(track, census, warmingUp);
    }

    /// The ways of riding come round at another pace than the tracks and modes, so that in time all meet.
    void race() {
        constexpr float wholeRace = 240;
        constexpr float untilGameOver = 65;
        Dice& dice = player_.dice();
        switch (rounds_ % 3) {
            case 0: player_.rideWell(wholeRace); break;
            case 1: player_.wait(untilGameOver); break;
            default: player_.rideWell(dice.between(0, 40)); player_.rideWildly(45);
        }
        for (int i = 0; i < 3; ++i) {
            useOptionsMenu();
            player_.rideWildly(dice.between(0, 10));
        }
        player_.mashEverything(dice.between(10, 60));
    }

    void useOptionsMenu() {
        if (!player_.goToOptionsRow(rowsUsed_ % (lastMenuRow() + 1))) return;
        ++rowsUsed_;
        pressSomeTimes();
        player_.closeOptions();
    }

    /// At least twice, which confirms the rows that ask for it.
    void pressSomeTimes() {
        for (int left = 2 + player_.dice().below(5); left > 0 && player_.game().menu.menuVisible; --left) {
            player_.tap(Key::Return);
        }
    }

    Player player_;
    GrowthWatch growth_;
    std::vector<int> tracks_;   ///< Entries of the tracks menu, like the next.
    std::vector<int> choices_;  ///< Those that start no race.
    int rounds_ = 0;
    int choicesUsed_ = 0;
    int rowsUsed_ = 0;
};

int run(const drive::Options& options, float minutes) {
    LogTail log;
    Soak soak(options);
    try {
        while (soak.minutesPlayed() < minutes) {
            soak.playRound();
            log.checkForErrors();
        }
        soak.checkCoverage();
    } catch (const Fault& fault) {
        log.print();
        std::cerr << fmt::format("FAILED after {:.2f} minutes: {}\n", soak.minutesPlayed(), fault.what());
        return EXIT_FAILURE;
    }
    std::cout << fmt::format("Sound after {:.1f} minutes.\n", soak.minutesPlayed());
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace velzar::soak

int main(int argc, char** argv) {
    velzar::drive::Options options;
    float minutes = 120;
    CLI::App app("Plays Velzar at random for a long time, and checks that it stays sound.", "soak");
    app.add_option("--seed", options.seed, "The seed of the game and of the input (default: 1)");
    app.add_option("--minutes", minutes, "Minutes of game time (default: 120)")->check(CLI::PositiveNumber);
    app.add_option("--fps", options.framesPerSecond, "Frames a second (default: 60)")->check(CLI::PositiveNumber);
    CLI11_PARSE(app, argc, argv);
    return velzar::soak::run(options, minutes);
}
