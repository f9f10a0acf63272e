// A restart gives a fresh race: after a ride, the game stands as it does when a track is chosen from the title.
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "core/clock.hpp"
#include "drive/driver.hpp"
#include "engine/random.hpp"
#include "engine/time.hpp"
#include "field_snapshot.hpp"
#include "race/actor.hpp"
#include "race/enemy_controller.hpp"
#include "race/game_controller.hpp"
#include "road/area.hpp"
#include "support/log_capture.hpp"

namespace velzar::drive {
namespace {

/// The fields that a restart keeps on purpose, by the reason. A name covers the parts and elements of its field.
const std::vector<std::pair<std::string, std::vector<std::string>>> keptFields = {
    {"they belong to the program's run, not to one race",
     {"topScore", "bestLapTime", "alreadyShowWelcomeMessage", "commandsStatus.executedCommandCount"}},
    {"the enemies are numbered over the program's run, and the prototypes take their turns over it",
     {"uid", "totalSpawnedEnemies"}},
    {"the player's best times and ghosts, which the settings file keeps and the next race rides against",
     {"ghostRecordings", "ghostRecordingsTimes", "stageRecoverList"}},
    {"each race draws its music anew, other than the track that played", {"musicTrack"}},
    {"the line that announces the restart stays up through it", {"notificationTime"}},
    {"the credits roll only in the intro run, which starts them anew",
     {"creditsTime", "queuedCredits", "queuedCreditsi", "queuedCreditsAlpha", "queuedCreditsTime"}},
    {"the dust in the air settles by itself",
     {"dustParticleDensity", "dustParticlesLifeTime", "dustParticleSystemTimeToDeactivate",
      "dustParticleUpdateNthUpdate"}},
    {"they only show how far the wheels have turned",
     {"wheelRotationAngle", "wheelSceneObjectCurrentFrame", "wheelSceneObjectFrames"}},
    {"the menus' own: when they animate next, and so the hints' pulse; how long the tracks menu has been open; what "
     "the nitro indicator shows",
     {"menuUpdateNthUpdate", "menuMarkerColor", "updateMenuTracksFrames", "turboIndicatorOn"}},
};

VEdevodovGameController& game() {
    return *VEdevodovGameController::instance();
}

VEdevodovEnemyController& enemies() {
    return *VEdevodovEnemyController::getInstance();
}

/// The game controller and the enemy controller with their static parts, the riders, and the road with its own.
Fields readGame() {
    Fields fields;
    readFields(valueOf(game()), "VEdevodovGameController", fields);
    readFields(valueOf(*game().playerActor), "playerActor", fields);
    readFields(valueOf(enemies()), "VEdevodovEnemyController", fields);
    for (std::size_t i = 0; i < enemies().enemyInstances.size(); ++i) {
        if (VEdevodovActor* rival = enemies().enemyInstances[i]->actor.get()) {
            readFields(valueOf(*rival), fmt::format("rival{}", i), fields);
        }
    }
    readFields(valueOf(*game().playerActor->getArea()), "road", fields);
    return fields;
}

/// The game as the restart leaves it, one whole frame after the reset so that what other components derive from the
/// race has caught up, and as it is when the light turns green.
struct Race {
    Fields reset;
    Fields start;
};

/// The intro run behind the title passes one checkpoint by then, and the ride two.
constexpr int restartFrame = 5100;

/// Beyond what either game has numbered by the restart.
constexpr int enemiesNumbered = 1000;

/// Plays the shipped game and restarts it at `restartFrame`. From then on the two games' clocks agree, each draw gives
/// the same number, however many draws each makes, and the two number their enemies on from the same count, which the
/// restart keeps. The automatic throttle is off in both, as the ride's own throttle would switch it off in one.
Race raceAfter(const std::function<void(Driver&)>& play, const std::function<void()>& restart) {
    Driver driver({.overrides = {"VEdevodovGameController.autoaccelconfig=-1"}});
    play(driver);
    driver.setAutopilot(false);
    driver.runFrames(restartFrame - Time::frameCount());
    replaceRandom([] { return 0.5f; });
    statics<VEdevodovEnemyController::Statics>().uid = enemies().totalSpawnedEnemies = enemiesNumbered;
    restart();

    Race race;
    while (game().restartFade.resetIsPending()) driver.runFrames(1);
    driver.runFrames(1);
    race.reset = readGame();
    while (game().pitlane.isCounting()) driver.runFrames(1);
    race.start = readGame();
    return race;
}

/// What OK does on the tracks menu's entry of the game mode, until the game is in that mode.
void chooseMode(bool arcade) {
    const TracksMenuState& menu = game().tracksMenu;
    for (int i = 0; i < menu.entryCount() && game().race.gameModeArcade != arcade; ++i) {
        if (menu.entryAt(i)->commands == "gamemode") game().selectedTracksMenu(i, menu.entryAt(i), 0);
    }
    ASSERT_EQ(game().race.gameModeArcade, arcade);
}

/// In that game mode, which the intro run behind the menu takes on too.
void openTracksMenu(Driver& driver, bool arcade) {
    driver.runFrames(240);
    driver.send(KeyEvent{Key::Return, true});
    driver.runFrames(1);
    driver.send(KeyEvent{Key::Return, false});
    driver.runFrames(30);
    chooseMode(arcade);
}

/// What OK does in the tracks menu.
void chooseTrack() {
    const int entry = game().tracksMenu.tracksMenuOffset;
    game().selectedTracksMenu(entry, game().tracksMenu.entryAt(entry), 0);
}

/// Frames before the restart at which the ride turns into a crash, so that the bike still slides at the restart.
constexpr int crashLead = 150;

/// Through two checkpoints, and into a crash shortly before the restart.
void ride(Driver& driver, bool arcade) {
    openTracksMenu(driver, arcade);
    chooseTrack();
    driver.setAutopilot(true);
    for (int i = 0; i < 4500 && game().race.level < 3; ++i) driver.runFrames(1);
    ASSERT_EQ(game().race.level, 3);
    ASSERT_LT(Time::frameCount(), restartFrame - crashLead);
    driver.runFrames(restartFrame - crashLead - Time::frameCount());

    const float sideCrashSpeed = std::exchange(game().motion.sideCrashSpeed, 3.0f);
    driver.setAutopilot(false);
    driver.send(KeyEvent{Key::Up, true});
    driver.send(KeyEvent{Key::Right, true});
    for (int i = 0; i < crashLead && !game().crash.crashed; ++i) driver.runFrames(1);
    driver.send(KeyEvent{Key::Up, false});
    driver.send(KeyEvent{Key::Right, false});
    game().motion.sideCrashSpeed = sideCrashSpeed;
    ASSERT_TRUE(game().crash.crashed);
}

/// What "Restart" does in the options menu, here while the bike slides along the road in pieces.
void restartInTheCrash() {
    EXPECT_TRUE(game().crash.crashed && std::abs(game().drive.verticalFiltered) > 1 &&
                !game().debris.crashedVehicleParts.empty())
        << "the crash no longer slides at the restart";
    game().performUpdateSettingFromMenu(false, MUX_MENU_ENTRIES::RESTART, -1, true, GUtils::absoluteTime());
}

/// The name by which the list of kept fields knows the value at that path, if it lists it.
std::optional<std::string> keptName(const std::string& path) {
    const std::string_view name = std::string_view(path).substr(path.find('.') + 1);
    for (const auto& [reason, names] : keptFields) {
        for (const std::string& kept : names) {
            if (name == kept || (name.starts_with(kept) && name[kept.size()] == '.')) return kept;
        }
    }
    return std::nullopt;
}

std::string textAt(const Fields& fields, const std::string& path) {
    const auto found = fields.find(path);
    return found == fields.end() ? "(none)" : found->second.text;
}

/// The paths of both games, each field that differs reported once.
std::set<std::string> compare(const Race& chosen, const Race& restarted) {
    std::set<std::string> paths;
    for (const Fields* fields : {&chosen.reset, &restarted.reset}) {
        for (const auto& [path, leaf] : *fields) paths.insert(path);
    }
    std::set<std::string> reported;
    for (const std::string& path : paths) {
        const std::string expected = textAt(chosen.reset, path);
        const std::string actual = textAt(restarted.reset, path);
        if (actual == expected || keptName(path)) continue;
        const bool settles = chosen.reset.contains(path) && chosen.reset.at(path).settles;
        if (settles && nearlyEqual(textAt(restarted.start, path), textAt(chosen.start, path))) continue;

        const std::string field = path.substr(0, path.find('.', path.find('.') + 1));
        if (!reported.insert(field).second) continue;
        ADD_FAILURE() << path << " is " << actual << " after a restart, but " << expected
                      << " when a track is chosen from the title"
                      << (settles ? fmt::format("; at the green light {}, but {}", textAt(restarted.start, path),
                                                textAt(chosen.start, path))
                                  : "");
    }
    return paths;
}

// Every field that the game controller, the enemy controller, the riders and the road describe takes part, and whether
// each object that they hold is shown. The enemies race for a rank in one mode and come and go in the other, so each
// mode plays. A field that the ride changes fails here until a restart resets it or the list above keeps it. What the
// ride leaves as a chosen race has it, this cannot see: the ride reaches no goal and no time-up and never tilts, the
// commands of the title's road and of the track's first slides set the fog and dust alike in both games, and the list
// of checkpoints passed is no described field. The restart's unit tests cover those resets:
// Restart.LeavesNothingOfTheLastRace (the goal, time-up, fog, dust and tilt),
// Countdown.GameOverReturnsToARidingIntroRunByItself (time-up and game over) and
// Commands.CheckpointExtendsPlayOncePerPlaceAndRace (the checkpoints passed).
TEST(Restart, LeavesTheGameAsChoosingATrackFromTheTitleDoes) {
    const LogCapture log;
    std::set<std::string> paths;
    for (const bool arcade : {true, false}) {
        SCOPED_TRACE(arcade ? "arcade mode" : "race mode");
        const Race chosen = raceAfter([&](Driver& driver) { openTracksMenu(driver, arcade); }, chooseTrack);
        const Race restarted = raceAfter([&](Driver& driver) { ride(driver, arcade); }, restartInTheCrash);
        paths.merge(compare(chosen, restarted));
    }
    for (const auto& [reason, names] : keptFields) {
        for (const std::string& kept : names) {
            EXPECT_TRUE(std::ranges::any_of(paths, [&](const std::string& path) { return keptName(path) == kept; }))
                << "the kept " << kept << " is no field";
        }
    }
}

}  // namespace
}  // namespace velzar::drive
