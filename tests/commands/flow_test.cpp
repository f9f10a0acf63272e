/*
 * Checks what changes between races: the message queue, the credits, the choice and volume of
 * music, and the way from restart or start back to riding. The tests call the controller's methods
 * directly and hand the seconds to countDownMessages themselves, so timing is exact where it
 * matters. Messages and Restart are other names for the plain rig, which gives their tests suite
 * names of their own, while Music adds a sound source and six tracks.
 */
#include <set>

#include "race/race_rig.hpp"

namespace velzar {
namespace {

using Messages = RaceRig;
using Restart = RaceRig;

TEST_F(Messages, QueueShowsItsLinesInTurnAndCanBeExtendedAtBothEnds) {
    EXPECT_EQ(game.performNotifications({"a", "b", "c"}, 2), 1);
    // An empty list is answered with -1 and leaves the queue alone, as the lines seen below still
    // begin with a.
    EXPECT_EQ(game.performNotifications({}, 2), -1);
    EXPECT_EQ(game.appendNotifications({"d"}, 1), 1);
    EXPECT_EQ(game.prependNotifications({"x", "y"}, 1, 0.5f), 0);

    std::string seen;
    // The text is read before each second is counted down. The limit of 20 ends the loop if the
    // notification never goes away; the expected run takes 12 rounds.
    for (int second = 0; second < 20 && notification.object().activeSelf(); ++second) {
        seen += notification.text;
        game.countDownMessages(1);
    }
    // Every letter stands for one second on screen. The prepended x and y wait for a, which is
    // already showing, and go ahead of b; d comes last.
    EXPECT_EQ(seen, "aaxxyybbccdd");
    EXPECT_EQ(notification.color.a, 0.5f);
    EXPECT_FALSE(game.messages.queuedNotifications);
}

TEST_F(Messages, CreditsRollForAMinuteButOnlyInTheIntro) {
    auto& credits = make<Text>("Credits");
    game.messages.credits = credits;
    game.messages.appUrl = "the README";
    // Steps of 0.75 add up without rounding: 14 make 10.5 seconds, 50 make 37.5, 79 make 59.25 and
    // 80 exactly 60, when the credits go.
    const auto pass = [&](int lines) {
        for (int i = 0; i < lines; ++i) game.countDownMessages(0.75f);
    };
    game.initCredits();
    pass(14);
    EXPECT_EQ(credits.text, "");
    pass(36);
    EXPECT_EQ(credits.text, "More info at the README");
    EXPECT_EQ(credits.color.a, 0.2f);
    pass(29);
    EXPECT_TRUE(credits.object().activeSelf());
    pass(1);
    EXPECT_FALSE(credits.object().activeSelf());

    // Begun again, the credits would have a minute to run, but the end of the intro hides them at
    // the next step.
    game.initCredits();
    game.race.intro = false;
    pass(1);
    EXPECT_FALSE(credits.object().activeSelf());
}

class Music : public RaceRig {
public:
    Music() {
        game.music.musicSound = source;
        game.music.lastRandMusicTrack = 3;
        // Each track takes the clip of a sound made just for it, so the clips can be told apart
        // from the one in source.
        for (int i = 0; i < 6; ++i) game.music.musicTracks.push_back({std::to_string(i), makeSound().clip, 0.5f});
    }

    AudioSource& source = makeSound();
};

TEST_F(Music, ChanceStaysInItsRangeAndAvoidsTheTrackThatPlayed) {
    std::set<int> chosen;
    // The set drops repeats, and sixty draws make it unlikely that one of the three possible
    // tracks is missed. Track 2 is the one to avoid, and 4 and 5 lie beyond lastRandMusicTrack.
    for (int i = 0; i < 60; ++i) chosen.insert(game.performMusicChange(2, 2, true));
    EXPECT_EQ(chosen, (std::set{0, 1, 3}));
    EXPECT_FALSE(source.isPlaying());

    // With the same random number at each draw, the choice falls on track 2 each time, the one to
    // avoid. The call must return it rather than draw for ever.
    replaceRandom([] { return 0.6f; });
    EXPECT_EQ(game.performMusicChange(-1, 2), 2) << "it gives up in the end";
}

TEST_F(Music, VolumesFollowTheSettings) {
    game.music.musicVolume = 0.5f;
    int selected = -1;
    EXPECT_EQ(game.performMusicChange(5, -1, false, selected), "5");
    EXPECT_TRUE(source.isPlaying() && source.loop);
    EXPECT_EQ(source.clip, game.music.musicTracks[selected].track);
    // The track's own volume of 0.5 times the music volume of 0.5.
    EXPECT_EQ(source.volume, 0.25f);
    game.music.musicEnabled = false;
    game.performMusicChange(1, -1);
    EXPECT_EQ(source.volume, 0);

    game.sfxSetVolume(source, 3);
    EXPECT_EQ(source.volume, 0) << "in the intro run";
    game.race.intro = false;
    game.sfxSetVolume(source, 3);
    // The 3 asked for comes out as 1, the full volume.
    EXPECT_EQ(source.volume, 1);
}

TEST_F(Music, RestartPlaysThePendingTrackAndThenOthers) {
    start();
    game.performMusicChange(5, -1);
    game.music.defaultMusicTrack = 2;
    game.performRestart();
    EXPECT_EQ(game.music.musicTrack, 2);
    // The pending track serves one restart; the next one has to choose another.
    game.performRestart();
    EXPECT_NE(game.music.musicTrack, 2);
}

TEST_F(Restart, LeavesNothingOfTheLastRace) {
    // Set before the commands run, this is the value that must survive the restart, while the 0.1
    // from fog.near must not.
    game.fog.fogNearFactorMultiplier = 0.8f;
    slideAt(5, "fog.near 0.1;fog.far 0.1;fog.color.r 1;hour 2;nitroff;dust.density 9;dust.color.r 1;checkpoint");
    run(2);
    // Without this the checks below could pass although the slide's commands had never run.
    ASSERT_EQ(game.race.level, 2);
    game.motion.horizontalAngle = 40;
    game.race.timeUp = game.race.finished = true;
    game.tilt.accelerometerActive = true;
    game.tilt.maxAccelerometer = 0.8f;

    park();
    game.performRestart();
    EXPECT_EQ(game.motion.horizontalAngle, 0);
    EXPECT_FALSE(game.tilt.accelerometerActive);
    EXPECT_EQ(game.tilt.maxAccelerometer, 0) << "the tilt's range is learned anew";
    run(0.5f);
    // The tmp_ fields take what commands change, and the fields without the prefix hold the
    // settings they go back to.
    EXPECT_EQ(game.dustSettings.tmp_dustParticlesColor.r, game.dustSettings.dustParticlesColor.r);
    EXPECT_EQ(game.fog.fogNearFactorMultiplier, 0.8f);
    EXPECT_EQ(game.fog.fogFarFactorMultiplier, 1);
    EXPECT_FALSE(game.fog.fogColorOverride || game.nitro.nitrOFF || game.race.timeUp || game.race.finished);
    EXPECT_EQ(game.dustSettings.tmp_dustParticleDensityMultiplier, 1);
    // Hour 20 as a part of the full circle, about 5.24, and no longer the hour 2 of the slide.
    EXPECT_NEAR(game.dayNight.dayNightOffsetCurrentValue, 2 * pi * 20 / 24, 1e-3f);
    EXPECT_EQ(game.race.level, 1);
    EXPECT_EQ(game.stages.stage, 1);
    EXPECT_EQ(rider.position.z, 0);
    EXPECT_TRUE(rider.isVisible);
    EXPECT_FALSE(rider.nitro) << "the program is younger than a boost is long";
}

TEST_F(Restart, StartLeadsThroughTheIntroToTheTracksMenuAndOnEvenWithoutAFade) {
    enableIntros();
    game.titles.logoBackground = nullptr;
    // Three entries, 0 to 2, leave room for the saved offset of 2.
    game.tracksMenu.trackMenuEntries.resize(3);
    start();
    game.race.intro = false;
    game.tracksMenu.saved_tracksMenuOffset = 2;

    game.performStart();
    EXPECT_TRUE(game.race.intro && game.menu.menuVisible && game.menu.tracksMenuVisible);
    EXPECT_EQ(game.tracksMenu.tracksMenuOffset, 2);

    // The menu is closed before the start is finished; after both, neither intro nor menu may
    // remain.
    game.closeTracksMenu();
    game.performStartFinish();
    EXPECT_FALSE(game.race.intro || game.menu.menuVisible);
}

}  // namespace
}  // namespace velzar
