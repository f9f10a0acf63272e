/*
 * Checks how ghost recordings and best times are written as text, kept per track and stage, and
 * merged with what another copy of the game saves. The Stages fixture rides short races through
 * the game and then looks at its answers or at the settings beneath them. Ghosts are kept under
 * the track's prefix plus the stage number, such as "coast1.ghost.time", with "stage" as the
 * prefix when no track is set. The game also caches them, so a test that wants the stored text
 * read again has to clear both caches first. SharedStore stands in for the settings file where a
 * second writer is needed.
 */
#include <fmt/core.h>

#include "core/number_text.hpp"
#include "engine/settings.hpp"
#include "race/race_rig.hpp"
#include "support/near.hpp"

namespace velzar {
namespace {

using Game = VEdevodovGameController;

/// The store in memory, as another copy of the game shares it: what that one saves is taken in at the next save here.
class SharedStore final : public SettingsStore {
public:
    // Goes straight to the file and past the settings in use, which learn of it only when persist
    // next runs.
    void saveElsewhere(const std::string& key, SettingsValue value) {
        file_.insert_or_assign(key, std::move(value));
        changedElsewhere_ = true;
    }

private:
    bool persist(bool /*mustLast*/, const Settle& settle) override {
        // settle gets a copy of the file if it was changed elsewhere, and otherwise nothing. What
        // it returns is the set of changes still to be written, where an entry without a value
        // means that the key is erased.
        const Changes& changes = settle(changedElsewhere_ ? std::optional(file_) : std::nullopt);
        for (const auto& [key, value] : changes) {
            if (value) {
                file_.insert_or_assign(key, *value);
            } else {
                file_.erase(key);
            }
        }
        // The flag is cleared only after settle has been given the file, or the foreign change
        // would go unnoticed.
        changedElsewhere_ = false;
        return true;
    }

    SettingsValues file_;
    bool changedElsewhere_ = false;
};

class Stages : public RaceRig {
public:
    void beginRace() {
        step();
        game.performRestart();
    }

    /// As a new run of the program would.
    void forgetCaches() {
        // Times and recordings are cached apart, so both go. The settings stay as they are, and
        // the next look at a ghost must start from them.
        game.stages.ghostRecordings.clear();
        game.stages.ghostRecordingsTimes.clear();
    }

    /// A race on the track of that prefix, ridden for so many seconds.
    void rideOn(const char* prefix, float seconds) {
        // The prefix is set before the race begins, so that the stage opens with this track's
        // ghost.
        trackStatics().currentTrackEntry.emplace().prefix = prefix;
        beginRace();
        run(seconds);
    }

    /// The store in use from now on, which another copy of the game shares.
    static SharedStore& shareStore() {
        const auto shared = std::make_shared<SharedStore>();
        useSettings(shared);
        // The local pointer ends here, so the reference is good only as long as the settings hold
        // on to the store.
        return *shared;
    }

    // Takes the prefix and the stage number together, as in "canyon1". Nothing is saved here; a
    // test that needs the values in the file calls save itself.
    static void store(const std::string& key, float time, std::string recording) {
        settings().setFloat(key + ".ghost.time", time);
        settings().setString(key + ".ghost.recording", std::move(recording));
    }
};

TEST(GhostText, HasTwoDecimalsAndToleratesMissingFields) {
    const Recording ride{{0.1f, {0, 0.5f, 1.25f}, {0, 0, -3.5f}, 1}, {0.2f, {0.125f, 0.375f, 3}, {}, 257}};
    // 0.125 and 0.375 are exact in binary, so they are true halves and go to the even digit: 0.12
    // and 0.38. An empty rotation is still written out as zeros.
    EXPECT_EQ(Game::recording2str(ride), "0.1;0,0.5,1.25;0,0,-3.5;1/0.2;0.12,0.38,3;0,0,0;257");
    // Every number has the store's own two-decimal form, however large or small.
    for (const float v : {-0.004f, -0.05f, -179.995f, 9999.99f, 9999.995f, 12345.67f, 1e7f, -3e38f, infinity}) {
        EXPECT_EQ(Game::recording2str({{v, {v, 0, 0}, {}, 0}}),
                  fmt::format("{0};{0},0,0;0,0,0;0", GUtils::floatToSer(v, 2)))
            << v;
    }

    // The first entry lacks rotation and flags, which become zero. The second has a field too
    // many, which is ignored. In the third, the time is no number and the position stops after x,
    // so time and y become NaN.
    const Recording read = Game::str2recording("1.5;2,0,10/2;1,1,1;4,5,6;257;more/x;1");
    ASSERT_EQ(read.size(), 3);
    EXPECT_TRUE(isNear(read[0].position, {2, 0, 10}));
    EXPECT_TRUE(isNear(read[0].rotation, {}));
    EXPECT_TRUE(isNear(read[1].rotation, {4, 5, 6}));
    EXPECT_EQ(read[1].flags, 257);
    EXPECT_TRUE(std::isnan(read[2].time) && std::isnan(read[2].position.y));
}

TEST(LapTime, IsNeverRoundedUp) {
    EXPECT_EQ(Game::displayLapTime(5.25f), "0'05\"25");
    EXPECT_EQ(Game::displayLapTime(59.999f), "0'59\"99");
    EXPECT_EQ(Game::displayLapTime(600), "10'00\"00");
    EXPECT_EQ(Game::displayLapTime(notANumber), "0'00\"00");
}

TEST_F(Stages, OnlyAFasterRunThatWasRiddenIsStoredUnderItsTrack) {
    trackStatics().currentTrackEntry.emplace().prefix = "coast";
    // Returns what nextStage gives back, which is the best time that stands afterwards and not
    // necessarily the claimed one.
    const auto ride = [&](float seconds, float claimed) {
        beginRace();
        run(seconds);
        return game.nextStage(claimed);
    };
    // A ride of 0.05 s is too short to count, so its claimed time is not taken either.
    EXPECT_EQ(ride(0.05f, 0.05f), noTime);
    EXPECT_EQ(ride(1, 30), 30);
    const auto recording = settings().getString("coast1.ghost.recording");
    // An equal time is not faster. The ride lasts 2 s instead of 1 so that a wrongly stored
    // recording would differ from the first.
    EXPECT_EQ(ride(2, 30), 30);
    EXPECT_EQ(settings().getString("coast1.ghost.recording"), recording);
    EXPECT_EQ(ride(2, 29), 29);
    EXPECT_NE(settings().getString("coast1.ghost.recording"), recording);
    EXPECT_EQ(settings().getFloat("coast1.ghost.time"), 29);
    EXPECT_FALSE(settings().hasKey("stage1.ghost.recording"));
}

TEST_F(Stages, TimeUpKeepsTheFarthestRunUntilThereIsABestTime) {
    const auto runOut = [&](float seconds) {
        beginRace();
        run(seconds);
        game.timeUpStage();
        // The time of the last sample tells how long the kept run was. The pointer is used
        // unchecked, so the first call must already have stored a ghost.
        return game.getGhostRecording(1)->back().time;
    };
    EXPECT_NEAR(runOut(2), 2, 0.15f);
    EXPECT_NEAR(runOut(1), 2, 0.15f);
    EXPECT_NEAR(runOut(3), 3, 0.15f);
    // A ghost kept at time-up brings no best time with it. Once a time of 50 is set, even the
    // longer run of 4 s no longer replaces the 3 s one.
    EXPECT_EQ(game.getGhostTime(1), noTime);
    game.setGhostTime(1, 50);
    EXPECT_NEAR(runOut(4), 3, 0.15f);
}

TEST_F(Stages, WhatAnotherCopySavedMeanwhileStandsWhereItIsBetter) {
    SharedStore& shared = shareStore();
    rideOn("coast", 2);
    // The other copy saves after this race has begun, so its ghost only comes to light when the
    // stage ends. Its 20 beats the claimed 30, and its single-sample recording comes along with
    // the time.
    shared.saveElsewhere("coast1.ghost.time", 20.0f);
    shared.saveElsewhere("coast1.ghost.recording", "0.1;0,0,1");
    EXPECT_EQ(game.nextStage(30), 20);
    EXPECT_EQ(game.getGhostTime(1), 20);
    EXPECT_EQ(game.getGhostRecording(1)->size(), 1);
    rideOn("coast", 2);
    // The claim of 10 beats the 20 taken over before, so this time the run here wins.
    EXPECT_EQ(game.nextStage(10), 10);

    // At time-up, a ghost that got farther stands, and so does a time.
    rideOn("canyon", 2);
    // No time is stored here, so distance decides, and z = 100000 is far beyond a ride of 2 s.
    shared.saveElsewhere("canyon1.ghost.recording", "0.1;0,0,100000");
    game.timeUpStage();
    EXPECT_EQ(game.getGhostRecording(1)->back().position.z, 100000);
    rideOn("mountain", 2);
    shared.saveElsewhere("mountain1.ghost.time", 50.0f);
    // This ghost only got to z = 1, nearer than the ride here, yet it stands because a time comes
    // with it.
    shared.saveElsewhere("mountain1.ghost.recording", "0.1;0,0,1");
    game.timeUpStage();
    EXPECT_EQ(game.getGhostTime(1), 50);
    EXPECT_EQ(settings().getString("mountain1.ghost.recording"), "0.1;0,0,1");
}

TEST_F(Stages, OpeningAStageWithoutASoundGhostLeavesWhatAnotherCopyStoresForIt) {
    SharedStore& shared = shareStore();
    const auto storeElsewhere = [&](const std::string& key) {
        shared.saveElsewhere(key + ".ghost.time", 20.0f);
        shared.saveElsewhere(key + ".ghost.recording", "0.1;0,0,1");
    };

    // With nothing stored there is nothing to mend, and the other copy stores its ghost after the stage has opened.
    rideOn("coast", 1);
    storeElsewhere("coast1");
    // A damaged ghost is mended, but not where the other copy has stored a sound one since this one read the file.
    store("canyon1", 30, "0.1;0,0,1/0.2;0,0");
    settings().save();
    storeElsewhere("canyon1");
    rideOn("canyon", 1);

    // An unrelated change is saved so that the file is taken in. A leftover write or removal of a
    // ghost would reach the other copy's values at this point.
    settings().setFloat("menu.sfxvolume", 1);
    settings().save();
    for (const char* prefix : {"coast", "canyon"}) {
        trackStatics().currentTrackEntry.emplace().prefix = prefix;
        EXPECT_EQ(game.getGhostTime(1), 20) << prefix;
        EXPECT_EQ(settings().getString(std::string(prefix) + "1.ghost.recording"), "0.1;0,0,1") << prefix;
    }
}

TEST_F(Stages, ForgottenGhostsAndTimesStayForgotten) {
    store("stage1", 30, "0.1;0,0,1");
    store("stage2", 40, "0.1;0,0,1");
    EXPECT_EQ(game.getGhostTime(1), 30);
    // This is set after the time was read once, so the caches must be cleared too, or the 30 would
    // still be found there.
    settings().setInt("ghost.local.version", 1);
    forgetCaches();

    EXPECT_EQ(game.getGhostRecording(1), nullptr);
    // The second call checks that the answer holds once the first has dealt with the old values.
    EXPECT_EQ(game.getGhostRecording(1), nullptr);
    game.setGhostRecording(2, std::make_shared<Recording>(1));
    // Storing a new recording for stage 2 must not bring its old time of 40 back.
    EXPECT_EQ(game.getGhostTime(2), noTime);
}

TEST_F(Stages, DamagedValuesCountAsMissing) {
    store("stage1", 30, "0.1;0,0,1/0.2;0,0");
    store("stage2", -1, "0.1;0,0,1");
    store("stage3", notANumber, "0.1;0,0,1");
    EXPECT_EQ(game.getGhostRecording(1), nullptr);
    // Reading the damaged recording also removes its text from the settings. The time of 30 that
    // belonged to it no longer counts below.
    EXPECT_EQ(settings().getString("stage1.ghost.recording"), "");
    for (int stage = 1; stage <= 3; ++stage) EXPECT_EQ(game.getGhostTime(stage), noTime) << stage;
}

TEST_F(Stages, StoredGhostSetsOffAtTheGreenLightAndKeepsInStep) {
    enableIntros();
    slideAt(200, "checkpoint");
    auto& ghostRider = make<VEdevodovActor>("Ghost");
    game.ghost.playerGhost = ghostRider;
    const auto paint = game.ghost.playerGhostBikeMaterial = std::make_shared<Material>();
    const auto rideFromTheLights = [&] {
        game.performStartFinish();
        run(1);
        // A failed ASSERT leaves only this lambda, and the test goes on. The wait ends at once
        // when no count is running, so a second is run first.
        ASSERT_TRUE(runUntil([&] { return !game.pitlane.isCounting(); }, 6));
    };
    start();
    rideFromTheLights();
    ASSERT_TRUE(runUntil([&] { return game.stages.stage == 2; }, 20));

    // The first ride stored the ghost of stage 1 on reaching stage 2. With the caches empty, the
    // second ride has to get it back from its text.
    forgetCaches();
    rideFromTheLights();
    for (int second = 0; second < 5; ++second) {
        run(1);
        // Both rides go the same way, so a ghost that set off too early or too late would show up
        // as a distance.
        EXPECT_NEAR(ghostRider.position.z, rider.position.z, 1.5f) << second;
    }
    EXPECT_TRUE(ghostRider.isVisible);
    EXPECT_LT(paint->color().a, 0.04f) << "it must not hide the player";

    park();
    // With the rider 15 back from the ghost, the paint rises from almost clear to an alpha of
    // 0.15.
    rider.position.z -= 15;
    run(0.5f);
    EXPECT_TRUE(isNear(paint->color(), {0, 0, 0, 0.15f}, 0.01f));
    game.ghost.playerGhostVisible = false;
    step();
    EXPECT_FALSE(ghostRider.object().activeSelf());
}

TEST_F(Stages, FirstRaceWithoutIntrosBeginsInStageOne) {
    slideAt(20, "checkpoint");
    // Nothing calls start or performStart here, so the race must have stage 1 open by itself for a
    // time to be stored under it.
    ASSERT_TRUE(runUntil([&] { return game.race.level == 2; }, 5));
    EXPECT_EQ(game.stages.stage, 2);
    EXPECT_NE(game.getGhostTime(1), noTime);
}

TEST_F(Stages, GhostDoesNotStayBehindInTheIntroRun) {
    enableIntros();
    game.ghost.playerGhost = make<VEdevodovActor>("Ghost");
    start();
    game.performStartFinish();
    run(1);
    // Without this check, a ghost that was never shown would pass the last line.
    ASSERT_TRUE(game.ghost.playerGhost->object().activeSelf());
    game.performStart();
    run(1);
    EXPECT_FALSE(game.ghost.playerGhost->object().activeSelf());
}

TEST_F(Stages, RunBehindTheRestartFadeSetsNoRecord) {
    game.titles.logoBackground = make<Image>("Fade");
    beginRace();
    run(3);
    game.performRestart();
    run(0.5f);
    // Both ways of ending a stage are tried half a second after the restart. Neither may store a
    // ghost, although 3 s were ridden before it.
    game.timeUpStage();
    game.nextStage(1);
    EXPECT_FALSE(settings().hasKey("stage1.ghost.recording"));
}

}  // namespace
}  // namespace velzar
