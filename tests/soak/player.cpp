/*
 * Plays through the driver one frame at a time: whatever takes time ends in `runFrame`, which
 * checks the poses and notes the states reached. The clock is the count of those frames, so
 * durations and deadlines are in game time. Menus are worked by looking at the game, sending a tap
 * and looking again, until the goal holds or patience runs out.
 */
#include "soak/player.hpp"

#include "engine/scene.hpp"
#include "menus/options_table.hpp"
#include "race/game_controller.hpp"
#include "soak/health.hpp"

namespace velzar::soak {
namespace {

constexpr float patience = 30;  ///< Seconds.

// `menuVisible` alone does not tell which menu is up.
bool optionsAreOpen(const VEdevodovGameController& game) {
    return game.menu.menuVisible && !game.menu.tracksMenuVisible;
}

}  // namespace

// The complement gives the dice another seed than the one in the options, while a run can still be
// repeated from that one number.
Player::Player(const drive::Options& options)
    : driver_(options), dice_(~options.seed), framesPerSecond_(options.framesPerSecond) {}

// Looked up on each call, not kept; there must be an active controller.
const VEdevodovGameController& Player::game() const {
    return *scene().findActive<VEdevodovGameController>();
}

void Player::runFrame() {
    driver_.runFrames(1);
    driver_.takeTimings();  // They would pile up.
    ++frames_;
    checkTransforms();
    noteState();
}

void Player::noteState() {
    const VEdevodovGameController& now = game();
    if (now.race.intro) return;
    // The coverage check at the end of the soak looks these names up, so both lists must agree to
    // the letter.
    const std::pair<bool, const char*> states[]{
        {now.crash.crashed, "a crash"},    {now.race.level > 1, "a checkpoint"},
        {now.timing.lastLap > 0, "a lap"}, {now.race.finished, "the goal"},
        {now.race.gameOver, "game over"},  {now.restartFade.resetIsPending(), "a restart"},
    };
    for (const auto& [holds, name] : states) {
        if (holds) seen_.insert(name);
    }
}

void Player::wait(float seconds) {
    // Rounds up, so that any time above 0 runs a frame: 0.1 s at 24 frames a second is 2.4, hence
    // 3.
    for (int left = ceilToInt(seconds * framesPerSecond_); left > 0; --left) runFrame();
}

void Player::tap(Key key) {
    // Time passes after the press and after the release, so the game sees both, and a second tap
    // is a new press.
    for (const bool down : {true, false}) {
        driver_.send(KeyEvent{key, down});
        wait(0.1f);
    }
}

void Player::rideWell(float seconds) {
    driver_.setAutopilot(true);
    // The state is looked at once a second, so the ride can run over its end by up to about a
    // second.
    const float end = secondsPlayed() + seconds;
    while (secondsPlayed() < end && !game().race.intro && !game().menu.menuVisible) wait(1);
    driver_.setAutopilot(false);
}

void Player::rideWildly(float seconds) {
    // Stays down for the whole ride; `calmDown` lets go of it.
    driver_.send(KeyEvent{Key::Up, true});
    for (const float end = secondsPlayed() + seconds; secondsPlayed() < end && !game().race.intro;) {
        driver_.send(PadAxisEvent{PadAxis::leftX, dice_.between(-1, 1)});
        driver_.send(KeyEvent{Key::Space, dice_.below(4) == 0});
        wait(dice_.between(0.2f, 2));
    }
    calmDown(driver_);
}

void Player::mashEverything(float seconds) {
    const float eventsPerFrame = dice_.between(3, 100) / framesPerSecond_;
    for (const float end = secondsPlayed() + seconds; secondsPlayed() < end; runFrame()) {
        // The random part settles the fraction: at 15 events a second and 60 frames, 0.25 a frame,
        // about one frame in four sends an event.
        for (int left = toInt(dice_.between(0, 1) + eventsPerFrame); left > 0; --left) sendRandomEvent(driver_, dice_);
    }
    calmDown(driver_);
    // Gives the game frames in which to take in the release before the next input.
    wait(0.2f);
}

void Player::persist(const std::string& goal, const std::function<bool()>& holds, const std::function<void()>& action) {
    // The goal is tested before the deadline, so a last action that reaches it still counts. The
    // action must run frames, or the clock stands still and the loop does not end.
    for (const float end = secondsPlayed() + patience; !holds(); action()) {
        if (secondsPlayed() > end) throw Fault("input does not lead to " + goal);
    }
}

void Player::headForTracksMenu() {
    // In the intro Return is enough; in a race it must confirm the row that ends the game.
    if (game().race.intro || goToOptionsRow(menuRowOf(MUX_MENU_ENTRIES::ENDGAME))) tap(Key::Return);
    wait(1);
}

void Player::goToTracksEntry(int index) {
    const auto isThere = [&] { return game().menu.tracksMenuVisible && game().tracksMenu.tracksMenuOffset == index; };
    persist("an entry of the tracks menu", isThere, [&] {
        if (!game().menu.tracksMenuVisible) return headForTracksMenu();
        tap(game().tracksMenu.tracksMenuOffset < index ? Key::Down : Key::Up);
    });
}

void Player::startRace(int index) {
    goToTracksEntry(index);
    persist(
        "a race", [&] { return !game().menu.tracksMenuVisible; }, [&] { tap(Key::Return); });
    const auto isOnTheGrid = [&] { return game().restartFade.restartingTime <= 0 && game().pitlane.isCounting(); };
    // Sends no input, only lets frames pass until the restart is over and the lights count.
    persist("the start lights", isOnTheGrid, [&] { runFrame(); });
}

bool Player::goToOptionsRow(int row) {
    // The intro also ends the search, as there is no row to reach there; hence the second look at
    // `isThere` below.
    const auto isThere = [&] { return optionsAreOpen(game()) && game().optionsMenu.menuOffset == row; };
    persist(
        "a row of the options menu", [&] { return isThere() || game().race.intro; },
        [&] {
            if (!optionsAreOpen(game())) return tap(Key::PadStart);
            tap(game().optionsMenu.menuOffset < row ? Key::Down : Key::Up);
        });
    return isThere();
}

void Player::closeOptions() {
    persist(
        "a closed menu", [&] { return !optionsAreOpen(game()); }, [&] { tap(Key::Escape); });
}

}  // namespace velzar::soak
