/*
 * Checks which on-screen hints appear for touch steering, the menu button and nitro, and how they
 * blink. Each test hands the game the elements it should drive before start(), then runs frames or
 * calls updateHints() with a chosen time. Whether a touch screen is in use decides between the
 * nitro indicator and the toggle.
 */
#include "menus/hints.hpp"
#include "core/device.hpp"
#include "menu_fixture.hpp"

namespace velzar {
namespace {

using Hints = MenuFixture;

TEST_F(Hints, TouchDevicesGetSteeringHintsThatMakeWayForTheMenu) {
    game.hints.menuLeftMarker = line(6);
    game.hints.menuButton = make<Image>("Image").object();
    start();
    run(0.5f);
    // Nothing shows until a first touch proves that there is a touch screen.
    EXPECT_FALSE(line(6).object().activeSelf());
    EXPECT_FALSE(game.hints.menuButton->activeSelf());

    tapAt(0.3f, 0.5f);
    run(0.5f);
    EXPECT_TRUE(line(6).object().activeSelf());
    EXPECT_EQ(line(6).text, "◄");
    EXPECT_TRUE(game.hints.menuButton->activeSelf());

    tap(Key::Escape);
    EXPECT_FALSE(line(6).object().activeSelf());
}

TEST_F(Hints, NitroBlinksSlowlyWhenReadyAndFastWhileItBurns) {
    Text& indicator = make<Text>("Text");
    game.hints.turboIndicator = indicator;
    start();
    const auto pattern = [&] {
        std::string shown;
        // Twelve samples cover 0.75 seconds from time 0. Ready nitro is lit for 8/16 and dark for
        // 4/16 of a second, while burning nitro changes with every sample.
        for (int sixteenth = 0; sixteenth < 12; ++sixteenth) {
            updateHints(game, static_cast<float>(sixteenth) / 16);
            shown += indicator.object().activeSelf() ? 'x' : '.';
        }
        return shown;
    };
    EXPECT_EQ(pattern(), "............");
    rider.canNitro = true;
    EXPECT_EQ(pattern(), "xxxxxxxx....");
    rider.nitro = true;
    EXPECT_EQ(pattern(), "x.x.x.x.x.x.");

    // The pattern above ended dark. Time 0 lights the indicator again, so the dots that follow
    // prove that it is switched off.
    updateHints(game, 0);
    statics<GUtils::DeviceState>().touchScreenDetected = true;
    EXPECT_EQ(pattern(), "............") << "the toggle takes over at the first touch";
}

TEST_F(Hints, TheNitroToggleShowsItsStateAndBlinksAgainstIt) {
    Image& toggle = make<Image>("Image");
    game.hints.turboToggle = toggle.object();
    game.hints.turboToggleImageOn = std::make_shared<Texture>();
    game.hints.turboToggleImageOff = std::make_shared<Texture>();
    // Set before start(), so that the toggle is in use from the first frame.
    statics<GUtils::DeviceState>().emulateTouchDevice = true;
    start();
    EXPECT_EQ(toggle.sprite, game.hints.turboToggleImageOff);
    game.nitro.turboToggleEnabled = true;
    updateHints(game, 0);
    EXPECT_EQ(toggle.sprite, game.hints.turboToggleImageOn);
    // Time 0 falls in the lit part of the blink, which for the toggle means the picture opposite
    // to its state: it is on but shows off.
    rider.canNitro = true;
    updateHints(game, 0);
    EXPECT_EQ(toggle.sprite, game.hints.turboToggleImageOff);
}

}  // namespace
}  // namespace velzar
