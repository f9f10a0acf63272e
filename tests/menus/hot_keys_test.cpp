#include <optional>
#include <ostream>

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
// or in a frame that makes none. All the stepping keys go down in one frame with another key, or alone, and each
// setting moves one step.
enum class Before {
    titleWithIntros,          ///< The first press of the intro opens the tracks menu.
    performanceEntry,         ///< The tracks menu over the title, on the performance entry.
    timeUp,                   ///< R opens the tracks menu.
    racing,                   ///< Escape opens the options menu, which pauses the race.
    gameOver,                 ///< Without intros the press that ends it opens the tracks menu, in a frame of its own.
    performanceEntryInARace,  ///< Outside the intro the open tracks menu pauses the race, as the options menu does.
};
enum class Opens { tracksMenu, performanceStep, optionsMenu };

struct OnePressCase {
    const char* name;
    Before before;
    std::optional<Key> with;
    Opens opens;
    bool blur = false;  ///< Before the press.
    const char* after = "blur 1 mode 5 lights 0 sky FALSE horizon 1 model 2 overlay 1 moved 7";
};

void PrintTo(const OnePressCase& each, std::ostream* out) {
    *out << each.name;
}

class OnePress : public HotKeys, public testing::WithParamInterface<OnePressCase> {
protected:
    void SetUp() override {
        addEntry("Coast");
        addEntry("", "performance");
    }

    /// The hot keys that step a setting, and three of debug mode: 6 acts in every frame while held.
    static constexpr Key steppingKeys[]{Key::I, Key::N, Key::L, Key::K, Key::H, Key::B, Key::O, Key::Digit6};

    void bringAbout(Before before) {
        switch (before) {
            case Before::titleWithIntros:
                game.setup.debugModeDisableIntros = false;
                start();
                break;
            case Before::performanceEntry:
                startInTracksMenu();
                tap(Key::Down);
                break;
            case Before::timeUp:
                start();
                game.race.timeUp = true;
                break;
            case Before::racing: start(); break;
            case Before::gameOver:
                start();
                game.race.gameOver = true;
                game.race.gameOverWhen = 1e6f;
                run(3.5f);
                ASSERT_FALSE(game.menu.tracksMenuVisible);
                break;
            case Before::performanceEntryInARace:
                start();
                game.performStart();
                step(2);
                ASSERT_TRUE(game.menu.tracksMenuVisible);
                ASSERT_FALSE(game.race.intro);
                tap(Key::Down);
                break;
        }
    }

    void knowSettings(bool blur) {
        park();
        riderBefore = rider.position.z;
        game.setup.debugMode = true;
        game.graphicsMode.enableCameraBlur = blur;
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

    void expectOpened(Opens opens) const {
        switch (opens) {
            case Opens::tracksMenu: EXPECT_TRUE(game.menu.tracksMenuVisible); break;
            case Opens::performanceStep: EXPECT_EQ(currentLine(), "Performance Settings: 30fps (eco)"); break;
            case Opens::optionsMenu:
                EXPECT_TRUE(game.menu.menuVisible);
                EXPECT_FALSE(game.menu.tracksMenuVisible);
                break;
        }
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

TEST_P(OnePress, KeysPressedTogetherWithAnotherThatActsCountOnce) {
    const OnePressCase& each = GetParam();
    bringAbout(each.before);
    if (HasFatalFailure()) return;
    knowSettings(each.blur);
    pressTogetherWith(each.with);
    expectOpened(each.opens);
    EXPECT_EQ(settingsOfTheKeys(), each.after);
    EXPECT_EQ(settings().getFloat(StoredKey::lights), 0.0f) << "the press is the player's, and is stored";
}

INSTANTIATE_TEST_SUITE_P(
    HotKeys, OnePress,
    testing::Values(
        OnePressCase{"OpeningTheTracksMenuOverTheTitle", Before::titleWithIntros, {}, Opens::tracksMenu},
        OnePressCase{"WithAStepOfThePerformanceEntry", Before::performanceEntry, Key::Right, Opens::performanceStep},
        OnePressCase{"WithTheRestartThatOpensTheTracksMenu", Before::timeUp, Key::R, Opens::tracksMenu},
        // The entry's own value and its missing Shift are not the player's: the press flips and steps back.
        OnePressCase{"WithAShiftThatTheOpeningEntryTakes", Before::titleWithIntros, Key::LeftShift, Opens::tracksMenu,
                     true, "blur 0 mode 3 lights 0 sky FALSE horizon 1 model 2 overlay 1 moved 7"},
        OnePressCase{"WithTheEscapeThatOpensTheOptionsMenu", Before::racing, Key::Escape, Opens::optionsMenu},
        OnePressCase{"OpeningTheTracksMenuAtGameOver", Before::gameOver, {}, Opens::tracksMenu},
        OnePressCase{"WithAStepOfThePerformanceEntryOutsideTheIntro", Before::performanceEntryInARace, Key::Right,
                     Opens::performanceStep}),
    [](const auto& test) { return std::string(test.param.name); });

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
