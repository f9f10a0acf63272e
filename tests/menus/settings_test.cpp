/*
 * Follows settings between the store, the three update stages and the game objects they end in.
 * Stored values are read during start(), so tests write them first; later changes go through
 * apply(). What is stored should be the player's choice: defaults shown by a menu or limits set by
 * the game must not end up there.
 */
#include <limits>

#include "engine/application.hpp"
#include "menu_fixture.hpp"

namespace velzar {
namespace {

using namespace MUX_MENU_ENTRIES;
using Settings = MenuFixture;

TEST_F(Settings, StoredOnesAreAppliedAtStartUp) {
    const std::pair<const char*, float> stored[]{
        {"menu.camera", -1},    {"menu.ghost", 0},       {"menu.inputpreset", 0.5f}, {"menu.gfxpreset", 0.25f},
        {"menu.gfxpost", 0.5f}, {"menu.gfxblur", -1},    {"menu.autoaccel", -1},     {"menu.sfxvolume", 0.25f},
        {"menu.lights", 0},     {"menu.musicvolume", 0}, {"menu.fps", 144},          {"menu.particles", 1}};
    // Has to come before start(), which reads the store.
    for (const auto& [key, value] : stored) settings().setFloat(key, value);
    start();
    EXPECT_EQ(game.view.cameraPreset, 3);
    EXPECT_FALSE(game.ghost.playerGhostVisible);
    EXPECT_EQ(game.controls.inputPreset, 2);
    EXPECT_EQ(game.smoke.renderParticles, 0.25f) << "from the preset: the amount itself is never read back";
    EXPECT_EQ(game.graphicsMode.forceCrtFilter, 0.063f);
    EXPECT_EQ(game.postLook.gfxBlur, -1);
    EXPECT_EQ(game.controls.autoaccelconfig, -1);
    EXPECT_EQ(controllerStatics().globalSfxVolume, 0.25f);
    EXPECT_EQ(game.music.musicSound->volume, 0);
    EXPECT_FALSE(game.lights.lightMode);
    EXPECT_EQ(application().targetFrameRate, 144);
    EXPECT_EQ(quality().vSyncCount, 0);
}

TEST_F(Settings, UnusableStoredNumbersCountAsMissing) {
    // The numbers are too large for an int or infinite, and the volume is stored as text instead
    // of a number. Each setting must fall back to its default, and stay there through a restart.
    settings().setFloat("menu.camera", 1e20f);
    settings().setFloat("menu.fps", infinity);
    settings().setFloat("menu.autoaccel", -3e9f);
    settings().setString("menu.sfxvolume", "0");
    start();
    game.performRestart();
    EXPECT_EQ(game.view.cameraPreset, 1);
    EXPECT_EQ(game.display.targetFrameRateMode, -1);
    EXPECT_EQ(game.controls.autoaccelconfig, 0);
    EXPECT_EQ(game.music.sfxVolume, 1);
}

TEST_F(Settings, TheGhostStampWrapsRound) {
    // Adding 1 to the largest int overflows, which is undefined for signed numbers in C++, so the
    // step to the smallest int has to be made on purpose.
    settings().setInt("ghost.local.version", std::numeric_limits<int>::max());
    game.performUpdateSettingFromMenu(true, RESETGHOSTS, -1, true, 0);
    EXPECT_EQ(settings().getInt("ghost.local.version"), std::numeric_limits<int>::min());
}

TEST_F(Settings, AResetIsNotUndoneByOpeningAMenu) {
    // These entries show stored settings, so opening a menu gives them the chance to write their
    // defaults back.
    for (const char* word : {"graphics", "postprocess", "performance"}) addEntry("", word);
    settings().setString("menu.country", "FR");
    start();
    apply(SFXVOLUME, 0);
    apply(GFXPRESET, 0.5f);
    apply(RESET, -1);
    EXPECT_EQ(controllerStatics().globalSfxVolume, 0.75f);
    EXPECT_EQ(quality().current, 3);

    // Opening the menu reads the values that were just reset; reading must not create the keys
    // again.
    tap(Key::Escape);
    for (const char* key : {"menu.sfxvolume", "menu.gfxpreset", "menu.gfxpost", "menu.fps"}) {
        EXPECT_FALSE(settings().hasKey(key)) << key;
    }
    // The country is not among the settings that a reset clears.
    EXPECT_TRUE(settings().hasKey("menu.country"));

    // Stepping the graphics entry stores its own key and leaves the one for postprocessing absent.
    game.onKeyTracksMenuEntry(0, game.tracksMenu.entryAt(0), Key::Right);
    EXPECT_EQ(settings().getFloat("menu.gfxpreset"), 0.75f);
    EXPECT_FALSE(settings().hasKey("menu.gfxpost"));
}

TEST_F(Settings, TheFrameRateCapDoesNotReplaceTheStoredMode) {
    addEntry("", "performance");
    start();
    apply(FPS, 240);
    // Frames of one millisecond are far quicker than the chosen 240 per second, and the game
    // answers with a cap of 60. That cap goes to the application only; the store keeps 240, even
    // after a menu has been opened.
    for (int frame = 0; frame < 30; ++frame) engine.step({.duration = 0.001f});
    EXPECT_EQ(application().targetFrameRate, 60);
    run(1);
    tap(Key::Escape);
    EXPECT_EQ(settings().getFloat("menu.fps"), 240);
}

TEST_F(Settings, AVolumeWithoutAValueStepsAQuarterAndIsStoredAsApplied) {
    start();
    // A value of -1 asks for the next step. Full volume wraps to 0, and 0.1 goes to 0.25 rather
    // than 0.35, because steps end on whole quarters.
    for (const auto& [before, after] : {std::pair{1.0f, 0.0f}, {0.1f, 0.25f}, {0.75f, 1.0f}}) {
        game.music.sfxVolume = before;
        apply(SFXVOLUME, -1);
        EXPECT_EQ(game.music.sfxVolume, after);
        EXPECT_EQ(settings().getFloat("menu.sfxvolume"), after);
    }
    EXPECT_EQ(notification.text, "Set SFX volume to 100%");

    // Without a music source the volume cannot be applied, so it must not be stored either.
    game.music.musicSound = nullptr;
    apply(MUSICVOLUME, 0.5f);
    EXPECT_FALSE(settings().hasKey("menu.musicvolume"));
}

TEST_F(Settings, AnInputValueOffTheScaleLeavesThePreset) {
    start();
    // The cases run on one game, so a rejected value shows the preset of the case before. The
    // value times 4, cut to a whole number, gives the preset: 1.2 becomes 4.8 and so 4, and 0.24
    // becomes 0.96 and so 0. With 1.25 the result is 5, which is off the scale and leaves 4.
    for (const auto& [value, preset] : {std::pair{0.25f, 1}, {-1.0f, 1}, {1.2f, 4}, {1.25f, 4}, {0.24f, 0}}) {
        apply(INPUTPRESET, value);
        EXPECT_EQ(game.controls.inputPreset, preset) << value;
    }
}

}  // namespace
}  // namespace velzar
