#include <optional>

#include <fmt/core.h>

#include "engine/application.hpp"
#include "menu_fixture.hpp"
#include "menus/stored_settings.hpp"

namespace velzar {
namespace {

class HotKeys : public MenuFixture {
protected:
    void SetUp() override { start(); }

    /// The notifications of that many presses, each followed by "|".
    std::string repliesTo(Key key, int presses) {
        std::string replies;
        for (int count = 0; count < presses; ++count) {
            tap(key);
            replies += notification.text.substr(notification.text.rfind(' ') + 1) + "|";
        }
        return replies;
    }
};

TEST_F(HotKeys, EachStepsItsSetting) {
    EXPECT_EQ(repliesTo(Key::F, 7), "30fps|60fps|90fps|120fps|144fps|240fps|AUTO|");
    EXPECT_EQ(quality().vSyncCount, 1);
    game.skyVisibility.skyObjectVisibleAuto = true;
    EXPECT_EQ(repliesTo(Key::K, 4), "FALSE|TRUE|AUTO|FALSE|");
    EXPECT_EQ(repliesTo(Key::L, 2), "OFF|ON|");
    EXPECT_EQ(repliesTo(Key::M, 2), "OFF|ON|");
    EXPECT_EQ(repliesTo(Key::H, 2), "True|False|");
    tap(Key::I);
    EXPECT_TRUE(game.graphicsMode.enableCameraBlur);
}

class HotKeysOverTheTitle : public HotKeys {
protected:
    void SetUp() override { startInTracksMenu(); }
};

// The intro run shows a sky that the graphics hide, but K steps on from what they chose, and the race keeps the step.
TEST_F(HotKeysOverTheTitle, KStepsTheSkyOnFromWhatTheGraphicsChose) {
    apply(MUX_MENU_ENTRIES::GFXPRESET, 0);
    step();
    ASSERT_TRUE(game.skyVisibility.skyObjectVisible) << "the intro run shows the sky";
    EXPECT_EQ(repliesTo(Key::K, 4), "TRUE|AUTO|FALSE|TRUE|");

    game.closeTracksMenu();
    game.performStartFinish();
    run(1);
    EXPECT_TRUE(game.skyVisibility.skyObjectVisible) << "in the race";
}

// A menu that opens or an entry of the tracks menu passes a setting through the dispatch before the frame's own pass,
// or in a frame that makes none.
class OnePress : public HotKeys {
protected:
    void SetUp() override {
        addEntry("Coast");
        addEntry("", "performance");
    }

    /// The hot keys that step a setting, and three of debug mode: 6 acts in every frame while held.
    static constexpr Key steppingKeys[]{Key::I, Key::N, Key::L, Key::K, Key::H, Key::B, Key::O, Key::Digit6};
    static constexpr const char* afterOnePress = "blur 1 mode 5 lights 0 sky FALSE horizon 1 model 2 overlay 1 moved 7";

    void knowSettings() {
        park();
        riderBefore = rider.position.z;
        game.setup.debugMode = true;
        game.graphicsMode.enableCameraBlur = false;
        game.graphicsMode.rendererMode = 4;
        game.lights.lightMode = true;
        game.skyVisibility.skyObjectVisibleAuto = true;
        game.skyVisibility.horizonObjectVisible = false;
        game.motion.behaviour = EnumBehaviourType::centered3D;
        game.overlay.loggerEnabled = false;
    }

    std::string settingsOfTheKeys() const {
        const SkyVisibilityState& sky = game.skyVisibility;
        // Over the title the sky shows whatever was chosen.
        const char* chosenSky = sky.skyObjectVisible && !sky.skyShownForIntro ? "TRUE" : "FALSE";
        return fmt::format("blur {:d} mode {} lights {:d} sky {} horizon {:d} model {} overlay {:d} moved {}",
                           game.graphicsMode.enableCameraBlur, game.graphicsMode.rendererMode, game.lights.lightMode,
                           sky.skyObjectVisibleAuto ? "AUTO" : chosenSky, sky.horizonObjectVisible,
                           static_cast<int>(game.motion.behaviour), game.overlay.loggerEnabled,
                           roundToInt(rider.position.z - riderBefore));
    }

    /// All of them down in one frame together with `other`, and up in the next.
    void pressTogetherWith(std::optional<Key> other) {
        std::vector<InputEvent> down;
        std::vector<InputEvent> up;
        for (const Key key : steppingKeys) down.emplace_back(KeyEvent{key, true});
        if (other) down.emplace_back(KeyEvent{*other, true});
        for (const InputEvent& event : down) up.emplace_back(KeyEvent{std::get<KeyEvent>(event).key, false});
        stepWith(down);
        stepWith(up);
    }

    float riderBefore = 0;
};

TEST_F(OnePress, KeysThatOpenTheTracksMenuOverTheTitleCountOnce) {
    game.setup.debugModeDisableIntros = false;
    start();
    knowSettings();
    pressTogetherWith(std::nullopt);
    ASSERT_TRUE(game.menu.tracksMenuVisible);
    EXPECT_EQ(settingsOfTheKeys(), afterOnePress);
}

TEST_F(OnePress, KeysPressedWithAStepOfThePerformanceEntryCountOnce) {
    startInTracksMenu();
    tap(Key::Down);
    knowSettings();
    pressTogetherWith(Key::Right);
    EXPECT_EQ(currentLine(), "Performance Settings: 30fps (eco)");
    EXPECT_EQ(settingsOfTheKeys(), afterOnePress);
}

TEST_F(OnePress, KeysPressedWithTheRestartThatOpensTheTracksMenuCountOnce) {
    start();
    game.race.timeUp = true;
    knowSettings();
    pressTogetherWith(Key::R);
    ASSERT_TRUE(game.menu.tracksMenuVisible);
    EXPECT_EQ(settingsOfTheKeys(), afterOnePress);
}

// The entry's own value and its missing Shift are not the player's: the press flips, steps back and is stored.
TEST_F(OnePress, APressThatAnEntryTakesCountsAsThePlayerMadeIt) {
    game.setup.debugModeDisableIntros = false;
    start();
    knowSettings();
    game.graphicsMode.enableCameraBlur = true;
    pressTogetherWith(Key::LeftShift);
    ASSERT_TRUE(game.menu.tracksMenuVisible);
    EXPECT_EQ(settingsOfTheKeys(), "blur 0 mode 3 lights 0 sky FALSE horizon 1 model 2 overlay 1 moved 7");
    EXPECT_EQ(settings().getFloat(StoredKey::lights), 0.0f);
}

// The menu that opens pauses the race, and the frame ends before its own pass.
TEST_F(OnePress, KeysPressedWithTheEscapeThatOpensTheOptionsMenuCountOnce) {
    start();
    knowSettings();
    pressTogetherWith(Key::Escape);
    ASSERT_TRUE(game.menu.menuVisible);
    ASSERT_FALSE(game.menu.tracksMenuVisible);
    EXPECT_EQ(settingsOfTheKeys(), afterOnePress);
}

// Without intros the press that ends game over opens the tracks menu, and its frame makes no pass of its own.
TEST_F(OnePress, KeysThatOpenTheTracksMenuAtGameOverCountOnce) {
    start();
    game.race.gameOver = true;
    game.race.gameOverWhen = 1e6f;
    run(3.5f);
    ASSERT_FALSE(game.menu.tracksMenuVisible);
    knowSettings();
    pressTogetherWith(std::nullopt);
    ASSERT_TRUE(game.menu.tracksMenuVisible);
    EXPECT_EQ(settingsOfTheKeys(), afterOnePress);
}

// Outside the intro the open tracks menu pauses the race, as the options menu does.
TEST_F(OnePress, KeysPressedWithAStepOfThePerformanceEntryOutsideTheIntroCountOnce) {
    start();
    game.performStart();
    step(2);
    ASSERT_TRUE(game.menu.tracksMenuVisible);
    ASSERT_FALSE(game.race.intro);
    tap(Key::Down);
    knowSettings();
    pressTogetherWith(Key::Right);
    EXPECT_EQ(currentLine(), "Performance Settings: 30fps (eco)");
    EXPECT_EQ(settingsOfTheKeys(), afterOnePress);
}

TEST_F(HotKeys, ShiftStepsBackAndChangesTheMusicTrack) {
    game.music.musicTrack = 1;
    hold(Key::LeftShift);
    EXPECT_EQ(repliesTo(Key::M, 2), "#3|#1|");
    EXPECT_TRUE(game.music.musicEnabled);
    EXPECT_EQ(repliesTo(Key::F, 2), "240fps|144fps|");
    EXPECT_FLOAT_EQ(game.skyVisibility.skyObjectVisibleAutoMinFps, 57.6f);
    tap(Key::N, 2);
    EXPECT_EQ(game.graphicsMode.rendererMode, 19);
}

TEST_F(HotKeys, RestartNeedsASecondPressWithinTwoSecondsUnlessTimeIsUp) {
    for (const auto& [pause, reply] :
         {std::pair{2.5f, "confirm!|"}, {2.5f, "confirm!|"}, {1.5f, "Restart!|"}, {2.5f, "confirm!|"}}) {
        run(pause);
        EXPECT_EQ(repliesTo(Key::R, 1), reply);
    }
    run(2.5f);
    game.race.timeUp = true;
    stepWith({NamedButtonEvent{"Fire1", true}});
    EXPECT_TRUE(game.menu.tracksMenuVisible);
}

TEST_F(HotKeys, DeveloperKeysNeedDebugMode) {
    park();
    tap(Key::Digit8);
    tap(Key::B);
    EXPECT_LT(rider.position.z, 1);
    EXPECT_EQ(game.motion.behaviour, EnumBehaviourType::centered3D);

    game.setup.debugMode = true;
    hold(Key::Digit8);
    hold(Key::Digit5);
    step();
    EXPECT_NEAR(rider.position.z, 500 - 2 * 7, 1);
    EXPECT_NE(notification.text.find("lap:24."), std::string::npos) << notification.text;
    release(Key::Digit5);
    EXPECT_EQ(repliesTo(Key::B, 2), "SIM|ARCADE|");
}

TEST_F(HotKeys, TheOverlayShowsStateAndInputUntilItIsSwitchedOff) {
    Text& overlay = make<Text>("Text");
    game.overlay.logger = overlay;
    game.setup.debugMode = true;
    game.drive.verticalMultiplier = 0;
    tap(Key::O);
    stepWith({KeyEvent{Key::Up, true}, KeyEvent{Key::Space, true}});
    for (const char* part : {"A----(", " eng=0% ", "| -0.75 60fps (28..55, ", "| NONE\ntouches:0  | US\nX:0 Y:1 "}) {
        EXPECT_NE(overlay.text.find(part), std::string::npos) << part << " in " << overlay.text;
    }
    EXPECT_EQ(rider.maxSpeed.z, 0);

    tap(Key::O);
    EXPECT_FALSE(overlay.object().activeSelf());
}

TEST_F(HotKeys, DeveloperKeysTheOverlayAndTheLooksGoWithoutRiderOrRivals) {
    Text& overlay = make<Text>("Text");
    overlay.object().setActive(false);
    game.overlay.logger = overlay;
    game.graphicsMode.cameraMaterial = make<CameraMaterial>("CameraMaterial");
    game.postLook.cameraMaterials.assign(3, std::make_shared<Material>());
    game.setup.debugMode = true;
    apply(MUX_MENU_ENTRIES::GFXPOST, 1);
    scene().destroy(&rider);
    scene().destroy(&enemies);
    step();

    hold(Key::Digit5);
    tap(Key::O);
    run(1);
    EXPECT_EQ(notification.text, "Log ENABLED");
    EXPECT_FALSE(overlay.object().activeSelf()) << "it shows the rider's state, and there is none";
}

}  // namespace
}  // namespace velzar
