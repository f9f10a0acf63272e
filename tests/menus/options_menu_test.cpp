/*
 * Drives the options menu through keys, buttons and touch in a running race and checks both the
 * lines it shows and the game fields it changes. Each test begins with the menu closed, after
 * start-up and a short ride. The tests depend on rows wrapping round, so a row can be reached with
 * Down alone, and on the menu halting the game clock while it is open. Many checks turn on timing,
 * such as how long a key is held or how far apart two presses are.
 */
#include "core/clock.hpp"
#include "engine/application.hpp"
#include "input/areas.hpp"
#include "menu_fixture.hpp"
#include "menus/options_table.hpp"

namespace velzar {
namespace {

class OptionsMenu : public MenuFixture {
protected:
    void SetUp() override {
        start();
        run(3);
    }

    // A missing stamp reads as 0, so the first reset of the ghosts shows as 1.
    static int ghostVersion() { return settings().getInt("ghost.local.version").value_or(0); }
};

TEST_F(OptionsMenu, PausesTheRaceUntilItIsContinued) {
    game.sounds.windSound = make<AudioSource>("AudioSource");
    tap(Key::Escape);
    const float pausedAt = GUtils::absoluteTime();
    run(1);
    // Exact equality is meant: the clock has to stand still, not merely run slowly.
    EXPECT_EQ(GUtils::absoluteTime(), pausedAt);
    EXPECT_EQ(game.sounds.windSound->volume, 0);
    EXPECT_EQ(currentLine(), "Continue Game");
    EXPECT_EQ(line(3).text, "Camera: near");
    EXPECT_LT(line(2).color.b, 0.1f) << "the current row turns yellow";
    EXPECT_EQ(GUtilsInput::getAreaByPosition({0.5f, 0.4f})->name, "menu.vbutt");

    tap(Key::Return);
    run(1);
    // The margin below a full second leaves room for the frames around the key press.
    EXPECT_GT(GUtils::absoluteTime(), pausedAt + 0.9f);
    EXPECT_FALSE(line(2).object().activeSelf());
    EXPECT_NE(GUtilsInput::getAreaByPosition({0.3f, 0.4f})->name, "menu.vbutt");
}

TEST_F(OptionsMenu, EscapeGoesToEndGameBeforeItCloses) {
    // The first Escape opens the menu and the second moves to End Game. Only an Escape on that row
    // closes it, and the next opening starts at the top again.
    tap(Key::Escape, 2);
    EXPECT_EQ(currentLine(), "End Game");
    tap(Key::Escape);
    EXPECT_FALSE(game.menu.menuVisible);
    tap(Key::Escape);
    EXPECT_EQ(currentLine(), "Continue Game");
}

TEST_F(OptionsMenu, TheInputPresetDecidesWhichButtonsOpenIt) {
    const struct {
        int preset;
        const char* button;
        bool opens;
    } cases[]{{0, "Fire7", true}, {1, "Fire7", false}, {2, "Fire4", true}, {3, "Fire4", false}};
    for (const auto& [preset, button, opens] : cases) {
        // Closes whatever the case before left open, so that each button starts from the same
        // state.
        game.toggleMenu(false);
        game.updateInputPreset(preset);
        stepWith({NamedButtonEvent{button, true}});
        stepWith({NamedButtonEvent{button, false}});
        EXPECT_EQ(game.menu.menuVisible, opens) << preset << " " << button;
    }
}

TEST_F(OptionsMenu, RowsAndChoicesWrapRoundAndOnlyChoicesRepeat) {
    tap(Key::Escape);
    // From the first row, Up wraps to the last one. Holding it for a second must still move a
    // single row, or the menu would end up above Exit Game.
    hold(Key::Up);
    run(1);
    release(Key::Up);
    EXPECT_EQ(currentLine(), "Exit Game");
    EXPECT_EQ(line(4).color.a, 0.1f);

    goToRow("Sound Volume");
    // The volume starts at 100%, so Right wraps to 0% and Left then wraps back to 100%. Holding
    // Left for another 0.55 seconds adds one repeat, which gives 75%.
    tap(Key::Right);
    EXPECT_EQ(currentLine(), "Sound Volume: 0%");
    hold(Key::Left);
    EXPECT_EQ(game.music.sfxVolume, 1);
    run(0.55f);
    EXPECT_EQ(game.music.sfxVolume, 0.75f);
}

TEST_F(OptionsMenu, EveryChoiceReachesItsFieldAndShowsAgainAfterReopening) {
    for (int row = 0; row <= lastMenuRow(); ++row) {
        // Rows without a highest choice are actions such as quitting and must not be pressed here.
        if (maxMenuOption(row) == 0) continue;
        for (int choice = 0; choice <= maxMenuOption(row); ++choice) {
            // The colon keeps a title from matching another row that merely begins with the same
            // words.
            goToRow(menuRowTitle(row) + ":");
            const std::string before = currentLine();
            tap(Key::Return);
            const std::string chosen = currentLine();
            EXPECT_NE(chosen, before);

            // Closes the menu, so that goToRow() has to open it afresh and the text comes from the
            // game's state rather than from the last key press.
            game.toggleMenu();
            goToRow(menuRowTitle(row) + ":");
            step();
            EXPECT_EQ(currentLine(), chosen);
        }
    }
}

TEST_F(OptionsMenu, ANewCameraShowsAtOnceThoughTheClockStands) {
    goToRow("Camera");
    tap(Key::Right, 2);
    EXPECT_EQ(currentLine(), "Camera: far");
    // The offset (0, 2.5, -5) has a length of about 5.59. The camera must already be there,
    // although no game time has passed that could have eased it into place.
    EXPECT_NEAR(distance(rider.object().position(), chaseCamera.object().position()), length(Vec3(0, 2.5f, -5)), 0.1f);
    EXPECT_TRUE(controllerStatics().cameraUseGameTime);
}

TEST_F(OptionsMenu, ShowsWhatAHotKeyChangedSinceTheLastOpening) {
    // The row is shown once before the hot key is used, so a text kept from that first opening
    // would be caught.
    goToRow("Motorbike Lights");
    game.toggleMenu();
    tap(Key::L);
    tap(Key::Escape);
    goToRow("Motorbike Lights");
    EXPECT_EQ(currentLine(), "Motorbike Lights: off");
}

TEST_F(OptionsMenu, KeysHeldWhilePausingDoNothingUntilPressedAgain) {
    for (const Key key : {Key::Up, Key::Left, Key::Right, Key::Return}) {
        // The key goes down before the menu opens. Neither holding it for a second nor letting it
        // go may act on the first row.
        hold(key);
        tap(Key::Escape);
        run(1);
        release(key);
        step();
        EXPECT_TRUE(game.menu.menuVisible) << keyName(key);
        EXPECT_EQ(currentLine(), "Continue Game") << keyName(key);

        tap(key);
        // Up wraps to Exit Game, while an OK on Continue Game closes the menu; either one proves
        // that the fresh press was taken.
        EXPECT_TRUE(!game.menu.menuVisible || currentLine() == "Exit Game") << keyName(key);
        game.toggleMenu(false);
    }
}

TEST_F(OptionsMenu, GhostsAreForgottenOnlyByTwoQuickPressesOnTheirOwnRow) {
    game.stages.ghostRecordingsTimes["stage1"] = 30;
    goToRow("Ghost");
    tap(Key::Return);
    // Moving to another row between the presses breaks the pair, so the second one only asks for
    // confirmation again.
    tap(Key::Down);
    tap(Key::Return);
    EXPECT_EQ(notification.text, "Double press quickly to confirm ACTION!");

    game.toggleMenu();
    goToRow("Continue Game");
    // Sets the row directly instead of walking there with keys.
    game.optionsMenu.menuOffset = menuRowOf(MUX_MENU_ENTRIES::RESETGHOSTS);
    tap(Key::Return);
    // A gap of 0.8 seconds is too long to confirm, so the version stays 0. The late press still
    // counts as a first one: the next follows after 0.6 seconds and completes the pair.
    run(0.8f);
    tap(Key::Return);
    EXPECT_EQ(ghostVersion(), 0);

    run(0.6f);
    tap(Key::Return);
    EXPECT_EQ(ghostVersion(), 1);
    EXPECT_FALSE(game.stages.ghostRecordingsTimes.contains("stage1"));
}

TEST_F(OptionsMenu, RestartNeedsADoublePressAndSixSingleOnesSwitchTheOverlay) {
    goToRow("Restart Game");
    for (int press = 0; press < 6; ++press) {
        EXPECT_FALSE(game.overlay.loggerEnabled);
        // A second between presses keeps them single, so none confirms a restart. The overlay is
        // still off before the sixth and on after it.
        run(1);
        tap(Key::Return);
    }
    EXPECT_TRUE(game.overlay.loggerEnabled);
    EXPECT_FALSE(log.contains("performRestart"));

    // This press comes straight after the sixth, so the two form the double press that restarts.
    tap(Key::Return);
    EXPECT_TRUE(log.contains("performRestart"));
    EXPECT_FALSE(game.menu.menuVisible);
}

TEST_F(OptionsMenu, WorksOnTheGameOverScreenWithoutLeavingIt) {
    game.beginGameOver(GUtils::absoluteTime());
    run(3);
    goToRow("Sound Volume");
    tap(Key::Left);
    EXPECT_EQ(settings().getFloat("menu.sfxvolume"), 0.75f);

    goToRow("Forget Ghost Data");
    tap(Key::Return);
    EXPECT_EQ(notification.text, "Double press quickly to confirm ACTION!");

    goToRow("Continue Game");
    // Right on a row without choices works as an OK.
    tap(Key::Right);
    EXPECT_FALSE(game.menu.menuVisible);
    EXPECT_TRUE(game.race.gameOver);
}

TEST_F(OptionsMenu, WorksByTouchAndADragIsNoOk) {
    // The three taps open the menu, go down one row to Camera and change its choice.
    tapAt(0.95f, 0.95f);
    tapAt(0.5f, 0.25f);
    tapAt(0.05f, 0.4f);
    EXPECT_EQ(currentLine(), "Camera: first person");
    EXPECT_EQ(game.view.cameraPreset, 2);

    fingerAt(0.5f, 0.35f);
    fingerAt(0.5f, 0.85f);
    EXPECT_EQ(currentLine(), "Motorbike Lights: on");
    step();
    // Lifting the finger after a drag leaves the volume at 100%. The short tap that follows is an
    // OK and wraps it to 0%.
    fingerAt(0.5f, 0.85f, false);
    EXPECT_EQ(currentLine(), "Sound Volume: 100%");

    tapAt(0.5f, 0.4f);
    EXPECT_EQ(currentLine(), "Sound Volume: 0%");
}

TEST_F(OptionsMenu, EndGameLeadsToTheTracksMenuAndExitQuits) {
    // Switched on only after start-up, so the race in SetUp() ran without an intro and the next
    // start has one.
    game.setup.debugModeDisableIntros = false;
    goToRow("Exit Game");
    tap(Key::Return);
    // Quitting merely sets a flag here, which lets the test go on with the same game.
    EXPECT_TRUE(application().quitRequested);

    goToRow("End Game");
    tap(Key::Return);
    run(1);
    EXPECT_TRUE(game.race.intro);
    EXPECT_TRUE(game.menu.tracksMenuVisible);
    // The pause of the options menu must not carry over into the intro.
    EXPECT_EQ(GUtils::timeSpeed(), 1);
}

}  // namespace
}  // namespace velzar
