// Points, and the slides that earn them.
#include "race/race_rig.hpp"

namespace velzar {
namespace {

class Score : public RaceRig {
protected:
    Score() {
        park();
        // Riding earns nothing here, so the scores below hold just the points that a test awards
        // itself.
        game.scoring.scorePerSlide = 0;
        step();
    }
};

TEST_F(Score, RepeatedAwardsMakeACombo) {
    game.incScore(1567, true);
    run(2.9f);
    EXPECT_EQ(scoreLine.text, "Score 1.567  +1.567");
    game.incScore(1567, true);
    // The second award is now 2.9 seconds old and the first 5.8, yet the combo still shows: a new
    // award starts the wait of about three seconds again.
    run(2.9f);
    EXPECT_EQ(scoreLine.text, "Score 3.134  +1.567 x 2");
    run(0.2f);
    EXPECT_EQ(scoreLine.text, "Score 3.134");

    game.incScore(1567, true);
    EXPECT_EQ(controllerStatics().multExtraScore, 1) << "too late for the combo";
    game.resetScore();
    EXPECT_EQ(controllerStatics().topScore, 4701);
}

TEST_F(Score, HugeAwardStopsAtTheCapAndIsShownInFull) {
    game.incScore(567, false, 2'000'000'000);
    EXPECT_EQ(controllerStatics().score, 999'999'999);
    run(30);
    EXPECT_EQ(scoreLine.text, "Score 999.999.999");
}

TEST_F(Score, PointsEarnSeconds) {
    game.scoring.secondPerExtraScore = 567;
    game.timing.countdownStarted = true;
    game.setScore(1000);
    game.incScore(200, false);
    // From 1000 to 1200 the score passes 1134, twice 567, which earns one second although the
    // award alone is below 567. The two steps take two frame times off the countdown.
    step(2);
    EXPECT_NEAR(game.timing.countdownValue, 47 - 2 * frameTime, 1e-3f);
    EXPECT_TRUE(scoreLine.text.ends_with("  +1 second")) << scoreLine.text;
}

using TopScore = RaceRig;

// However long the title is left standing, its ride is nobody's, and nor is what it overtakes as it rides on behind the
// restart's fade, or the start line's slide, which the pit lane takes back: the top score is the best that a race
// scored, in either game mode, while the intro run rides, at the green light of the race that the tracks menu starts
// from it, and after it.
TEST_F(TopScore, IsTheBestThatARaceScoredNeverWhatTheIntroRunScores) {
    enableIntros();
    VEdevodovActor& overtaken = make<VEdevodovActor>("Rival");
    const ControllerStatics& board = controllerStatics();
    int best = 0;
    float raceSeconds = 5;
    for (const bool arcade : {true, false}) {
        SCOPED_TRACE(arcade ? "arcade mode" : "race mode");
        game.race.gameModeArcade = arcade;
        // The ride must outscore the best race so far, or an unchanged top score would prove
        // nothing. Its 20 seconds beat the first race's 10.
        run(20);
        ASSERT_TRUE(game.race.intro);
        EXPECT_GT(board.score, best) << "the intro run scores more than the races";
        EXPECT_EQ(board.topScore, best) << "while the intro run rides";

        game.closeTracksMenu();
        game.performStartFinish();
        step();
        ASSERT_TRUE(game.restartFade.resetIsPending());
        // This has to come while the reset still waits, since it is the points won behind the fade
        // that must not count.
        VEdevodovGameController::onEnemyBehind(&overtaken);
        EXPECT_EQ(board.topScore, best) << "behind the fade";
        ASSERT_TRUE(runUntil([&] { return !game.restartFade.resetIsPending() && !game.pitlane.isCounting(); }, 8));
        EXPECT_EQ(board.topScore, best) << "at the green light";
        run(raceSeconds *= 2);
        EXPECT_GT(board.score, best) << "the race rides longer than the last one";
        EXPECT_EQ(board.topScore, board.score) << "after the race";
        best = board.score;
        game.performStart();
    }
}

using Slides = RaceRig;

TEST_F(Slides, EachReachedSlideIsHandedOverOnce) {
    park();
    // The whole part of z is the slide reached: 10.9 hands over 1 to 10, and 13.9 adds nothing to
    // 13. Going back to 11.1 hands over 12 and 11, and 260 then gives 12 to 260, which is 249. The
    // jump of 250 to 510 is not walked, so one slide counts.
    const struct {
        float to;
        int slides;
    } moves[] = {{0, 1}, {10.9f, 10}, {13.2f, 3}, {13.9f, 0}, {11.1f, 2}, {260, 249}, {510, 1}};
    start();
    for (const auto& move : moves) {
        game.resetScore();
        rider.position.z = move.to;
        step();
        EXPECT_EQ(controllerStatics().score, 7 * move.slides) << "to " << move.to;
    }
}

TEST_F(Slides, DisabledPipelineCatchesUpOnCommandsLater) {
    park();
    slideAt(5, "goal");
    step();
    // The rider passes slide 5 while nothing is handed over. The pipeline keeps its old place, so
    // the first step after it is enabled again walks the missed slides and meets the goal.
    game.slides.inenable = false;
    rider.position.z = 10;
    step();
    EXPECT_FALSE(game.race.finished);
    game.slides.inenable = true;
    step();
    EXPECT_TRUE(game.race.finished);
}

TEST_F(Slides, RestartDoesNotWalkBackOverTheOldRace) {
    park();
    step();
    rider.position.z = 100;
    step();
    game.performRestart();
    step();
    // Seven points are one slide. Walking back from 100 would have paid for the slides in between
    // as well.
    EXPECT_EQ(controllerStatics().score, 7);
}

TEST_F(Slides, ObstacleCrashesOnlyARiderThatOverlapsIt) {
    step();
    // The rider reaches from -0.25 to 0.25. On row 3 one box begins at 0.25 and the other ends at
    // -1.25 + 1 = -0.25, so both just touch; on row 4 the second box begins at 0.2 and overlaps by
    // 0.05.
    road.liveMoreSlideDesignAABB.allocate(lapLength);
    *road.liveMoreSlideDesignAABB.find(3) = {{0.25f, 0, 1, 1}, {-1.25f, 0, 1, 1}};
    *road.liveMoreSlideDesignAABB.find(4) = {{5, 0, 1, 1}, {0.2f, 0, 1, 1}};
    rider.position.x = 0;
    rider.resetWidthLengthSize().setSpeed({0, 0, 80}).setNitro(true);
    game.drive.verticalFiltered = 80;
    game.resetScore();

    game.updateSlide(3, road.getAttributesFor(plainSlide));
    EXPECT_FALSE(game.crash.crashed) << "touching is no crash";
    EXPECT_EQ(controllerStatics().score, 7 + 80 * 11 + 23);
    // Boxes are kept for one lap, so this slide looks in row 4.
    game.updateSlide(lapLength + 4, road.getAttributesFor(plainSlide));
    EXPECT_TRUE(game.crash.crashed) << "on a later lap too";
}

}  // namespace
}  // namespace velzar
