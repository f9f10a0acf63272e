// Start-up, the start sequence, the countdown and its end.
#include "engine/application.hpp"
#include "race/props.hpp"
#include "race/race_rig.hpp"

namespace velzar {
namespace {

using StartUp = RaceRig;
using StartSequence = RaceRig;
using Countdown = RaceRig;

// Both links are cleared before the first step, which starts the engine, so they have to be found
// again. The second frame would double the count of a message logged per frame.
TEST_F(StartUp, FindsItsRiderAndRoadAndCompletesTheVersion) {
    application().version = "1.2";
    game.setup.appVersion = "v$ ($)";
    game.setup.releaseText = make<Text>("Release");
    game.playerActor = nullptr;
    rider.area = nullptr;
    step(2);

    EXPECT_EQ(game.getArea(), &road);
    EXPECT_EQ(rider.maxSpeed.z, 59.8f);
    EXPECT_TRUE(game.setup.releaseText->text.ends_with("VELZAR v1.2 (1.2)")) << game.setup.releaseText->text;
    EXPECT_FALSE(game.race.intro);
    EXPECT_EQ(log.count("STARTUP COMPLETE"), 1);
    EXPECT_EQ(log.count("Changed resolution to 1280x720 (before was 0x0)"), 1);
    ASSERT_EQ(log.errors.size(), 1);
    EXPECT_TRUE(log.contains("removing time record from stage 1")) << "the stage has never been ridden";
}

TEST_F(StartUp, RunsWithoutAnyOptionalPartOfTheScene) {
    // enableIntros() is not used, so the intros run without a logo or title to show. The rig's
    // references to the destroyed parts must not be used from here on.
    game.setup.debugModeDisableIntros = false;
    for (Component* part : std::initializer_list<Component*>{&rider, &chaseCamera, &countdown, &notification}) {
        scene().destroy(part);
    }
    run(5);
    press(Key::Space);
    EXPECT_TRUE(game.menu.tracksMenuVisible);
    EXPECT_EQ(log.errors, std::vector<std::string>{});
}

TEST_F(StartUp, RenderPanelOverhangsAScreenNarrowerThanTwoToOne) {
    auto& panel = make<RawImage>("Panel");
    game.display.uiRenderer = panel;
    step();
    panel.object().setActive(true);
    step();
    // 1280x720 is 1.78 times as wide as high, and 2 / 1.78 is 1.125 screen widths; the extra 0.125
    // is shared by both sides, 0.0625 each. At 2100x900, wider than two to one, the right anchor
    // is 1.
    EXPECT_FLOAT_EQ(panel.rect().anchorMin.x, -0.0625f);
    EXPECT_FLOAT_EQ(panel.rect().anchorMax.x, 1.0625f);

    screen().resizeWindow(2100, 900);
    step();
    EXPECT_EQ(panel.rect().anchorMax.x, 1);
}

TEST_F(StartSequence, LeadsFromTheLogoOverTheTitleToTheRace) {
    enableIntros();
    run(1);
    press(Key::Space);
    EXPECT_FALSE(game.menu.tracksMenuVisible) << "the logo still shows";

    run(3);
    EXPECT_FALSE(game.titles.logoBackground->object().activeSelf());
    EXPECT_EQ(game.titles.titleImage->color.a, 1);
    EXPECT_EQ(notification.text, "PRESS TO START");
    EXPECT_FALSE(countdown.object().activeSelf());
    EXPECT_GT(rider.position.z, 20) << "the intro run rides by itself";
    press(Key::Space);
    ASSERT_TRUE(game.menu.tracksMenuVisible);

    game.closeTracksMenu();
    game.performStartFinish();
    run(2);
    EXPECT_EQ(log.count("--- performRestartFinish ---"), 1);
    EXPECT_FALSE(game.titles.titleImage->object().activeSelf());
    EXPECT_TRUE(countdown.object().activeSelf());
    EXPECT_EQ(rider.position.z, 0);

    ASSERT_TRUE(runUntil([&] { return notification.text == "GO!!"; }, 4));
    run(1.5f);
    EXPECT_EQ(countdown.text, "44");
    EXPECT_GT(rider.position.z, 5);
}

// A step of 0.25 is exact in binary, so no rounding carries the count past zero. The list begins
// with the 4 already there and takes on changes only, which shows the lamps going up to 5 before
// they count down.
TEST_F(StartSequence, CountThatLandsExactlyOnZeroStartsTheRace) {
    game.pitlane.pitlaneBeepSound = makeSound();
    game.pitlane.pitlaneHornSound = makeSound();
    start();
    game.initPitlane(true);
    ASSERT_TRUE(VEdevodovEnemyController::getPaused());

    std::vector<int> lamps{controllerStatics().pitlaneLights};
    for (int i = 0; i < 20; ++i) {
        game.updatePitlane(0.25f);
        if (controllerStatics().pitlaneLights != lamps.back()) lamps.push_back(controllerStatics().pitlaneLights);
    }
    EXPECT_EQ(lamps, (std::vector{4, 5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(game.pitlane.pitlaneBeepSound->startCount(), 4u);
    EXPECT_EQ(game.pitlane.pitlaneHornSound->startCount(), 1u);
    EXPECT_TRUE(game.timing.countdownStarted);
    EXPECT_FALSE(VEdevodovEnemyController::getPaused());
}

TEST_F(StartSequence, LampsShowTheCount) {
    auto& gantry = make<PropLightController>("Gantry");
    gantry.green = std::make_shared<Material>();
    gantry.red = std::make_shared<Material>();
    gantry.light1 = make<MeshRenderer>("1");
    gantry.light2 = make<MeshRenderer>("2");
    gantry.light3 = make<MeshRenderer>("3");

    for (const auto& [count, expected] :
         {std::pair{4, "---"}, {3, "rrr"}, {2, "rr-"}, {1, "r--"}, {0, "ggg"}, {-1, "---"}}) {
        controllerStatics().pitlaneLights = count;
        gantry.onFrame();
        std::string shown;
        for (const auto lamp : {gantry.light1, gantry.light2, gantry.light3}) {
            // A lamp that is lit but not green is taken as red. A count of 2 lights the first two,
            // "rr-"; 4 and -1 lie outside the count and leave all three dark.
            shown += !lamp->isActiveAndEnabled() ? '-' : lamp->material() == gantry.green.get() ? 'g' : 'r';
        }
        EXPECT_EQ(shown, expected) << "at " << count;
    }
}

TEST_F(StartSequence, NothingOfTheOldPlaceCountsDuringTheRestartFade) {
    enableIntros();
    slideAt(5, "goal");
    game.titles.backgroundTimeVisible = 0;
    step();
    game.performStartFinish();
    // This place is past the end of the lap and, as 2005 - 2000 = 5, on the goal slide too. The
    // five frames stay within the fade, so neither may count.
    rider.position.z = lapLength + 5;
    step(5);
    EXPECT_FALSE(game.race.finished);
    EXPECT_EQ(game.timing.lastLap, 0);
}

TEST_F(StartSequence, FrameLongerThanTheFadeStillResetsOnce) {
    enableIntros();
    start();
    game.performRestart();
    game.updateRestart(10);
    EXPECT_EQ(log.count("--- performRestartFinish ---"), 1);
    EXPECT_EQ(game.restartFade.restartingTime, 0);
}

TEST_F(Countdown, WaitsForTheBikeToMoveOff) {
    park();
    run(2.5f);
    EXPECT_EQ(countdown.text, "GET READY!");
    // Without park() the bike would drive off by itself and the count would begin before this
    // input.
    send(NamedAxisEvent{"Vertical", 1});
    run(0.5f);
    EXPECT_EQ(countdown.text, "45");
}

TEST_F(Countdown, RunsOutSlowsTheBikeAndEndsTheGame) {
    game.timing.initialCountdownValue = 2;
    game.sounds.windSound = makeSound();
    ASSERT_TRUE(runUntil([&] { return countdown.text == "TIME UP!!"; }, 3));
    EXPECT_EQ(notification.text, "PRESS OK TO RESTART");
    EXPECT_FALSE(game.race.gameOver) << "the bike still rolls";

    ASSERT_TRUE(runUntil([&] { return game.race.gameOver; }, 20));
    EXPECT_EQ(countdown.text, "GAME OVER");
    EXPECT_EQ(game.sounds.windSound->volume, 0);

    run(1);
    // This press and the next both come too early. The second is about 2.5 seconds after the game
    // ended, longer than the 2.1 that suffice below, so it would open the menu had the first not
    // started the wait anew.
    press(Key::Space);
    run(1.5f);
    press(Key::Space);
    EXPECT_FALSE(game.menu.tracksMenuVisible) << "each early press puts the restart off";
    run(2.1f);
    press(Key::Space);
    EXPECT_TRUE(game.menu.tracksMenuVisible);
}

TEST_F(Countdown, GameOverReturnsToARidingIntroRunByItself) {
    enableIntros();
    run(4);
    game.race.intro = false;
    // Time up and a speed of zero are what a lost game leaves behind; the intro run has to get
    // going in spite of both to be above 10 at the end.
    game.race.timeUp = true;
    game.drive.verticalFiltered = 0;
    game.beginGameOver(GUtils::absoluteTime());
    run(14);
    EXPECT_TRUE(game.race.intro);
    EXPECT_TRUE(game.menu.tracksMenuVisible);
    EXPECT_GT(game.drive.verticalFiltered, 10);
}

TEST_F(Countdown, KeysOfTheMenuDoNotLeaveTheGameOverScreen) {
    step();
    game.beginGameOver(GUtils::absoluteTime());
    // Three seconds are enough for a key to count, so an Escape could leave the screen if the menu
    // did not claim it. The second one moves to the last row and the third closes the menu.
    run(3);
    press(Key::Escape);
    ASSERT_TRUE(game.menu.menuVisible);
    press(Key::Escape);
    run(3);
    press(Key::Escape);
    EXPECT_FALSE(game.menu.menuVisible);
    EXPECT_FALSE(log.contains("--- performStart ---"));
}

TEST_F(Countdown, RestartKeyAtGameOverStartsOnlyOnce) {
    step();
    game.beginGameOver(GUtils::absoluteTime());
    run(3);
    press(Key::R);
    EXPECT_EQ(log.count("--- performStart ---"), 1);
}

TEST_F(Countdown, RestartBegunAtGameOverIsNotDivertedByAKeyOrTheTimeLimit) {
    enableIntros();
    run(4);
    game.race.intro = false;
    game.beginGameOver(GUtils::absoluteTime());
    // The restart begins late in the game-over screen, which leads back to the intro if left
    // alone. Neither the key nor the time that passes may replace it, so the pit lane has to be
    // counting at the end.
    run(9.7f);
    game.performRestart();
    press(Key::Up);
    run(2);
    EXPECT_FALSE(game.race.intro);
    EXPECT_TRUE(game.pitlane.isCounting());
}

TEST_F(Countdown, RaceModeShowsTheRankAndNeverRunsOut) {
    enemies.enabled = false;
    game.race.gameModeArcade = false;
    game.timing.initialCountdownValue = 11;
    step();
    game.setRank(2, 6);
    // 13.5 seconds exceed the limit of 11, yet time is not up outside arcade mode. The enemies are
    // off, so the rank shown is the one set by hand.
    run(13.5f);
    EXPECT_EQ(countdown.text, "2/6");
    EXPECT_FALSE(game.race.timeUp);
    EXPECT_TRUE(scoreLine.text.starts_with("0'13\"")) << scoreLine.text;
}

TEST_F(Countdown, LapAddsTimeAndPaysForTheSecondsLeft) {
    run(1);
    game.timing.countdownValue = 7.9f;
    game.race.timeUp = true;
    rider.position.z = lapLength;
    step();
    // The lap adds 32 seconds, 7.9 + 32 = 39.9, and the tolerance covers the one frame that
    // passes. The seconds left are paid in whole ones, so 7.9 gives 7.
    EXPECT_NEAR(game.timing.countdownValue, 39.9f, 0.05f);
    EXPECT_EQ(controllerStatics().multExtraScore, 7);
    EXPECT_EQ(game.race.level, 2);
    EXPECT_FALSE(game.race.timeUp);
    EXPECT_TRUE(notification.text.starts_with("EXTENDED PLAY\nTIME ")) << notification.text;
}

TEST_F(Countdown, EmptyTrackAndZeroDivisorsLeaveEverythingFinite) {
    road.slideDesigns = road.old_slideDesigns = u"";
    game.scoring.secondPerExtraScore = 0;
    game.drive.verticalMultiplier = 0;
    game.motor.engineSound = makeSound();
    rider.position.z = 1;
    run(1);
    EXPECT_EQ(game.timing.lastLap, 0);
    EXPECT_TRUE(isFinite(rider.position) && isFinite(rider.rotation));
    // The sum tests both values at once, as an infinite or NaN term makes it non-finite.
    EXPECT_TRUE(std::isfinite(game.motor.engineSound->pitch + game.motor.engineSound->volume));
}

}  // namespace
}  // namespace velzar
