// From touches, tilt, pads and keys to throttle, steering and nitro.
#include "core/device.hpp"
#include "engine/particles.hpp"
#include "race/race_rig.hpp"

namespace velzar {
namespace {

// Each reading is a pair of steering and throttle. Steering is read after its filter, so the
// filter is set to 0 to make it arrive within one frame; throttle is read before its filter and
// needs no such help.
class Controls : public RaceRig {
protected:
    Controls() { game.drive.horizontalFilter = 0; }

    /// Steering and throttle after one more frame.
    std::pair<float, float> read() {
        step();
        return {game.drive.horizontalFiltered, game.drive.verticalUnfiltered};
    }

    // The finger is lifted and one more frame passes before returning, so that the release has
    // been handled and the next touch begins as a new one.
    std::pair<float, float> readWhileTouching(Vec2 place) {
        touch(place);
        const auto result = read();
        touch(place, false);
        step();
        return result;
    }
};

// What an untouched screen gives with auto acceleration off and on.
constexpr std::pair<float, float> idle{0, 0};
constexpr std::pair<float, float> ahead{0, 1};

TEST_F(Controls, TouchZonesSteerBrakeAndSwitchAutoAcceleration) {
    // The order matters, as each touch leaves auto acceleration on or off for the reading after
    // it. The corner coasts but leaves it on, the brake at the bottom centre turns it off, and the
    // right side turns it on again.
    EXPECT_EQ(readWhileTouching({0.1f, 0.1f}), std::pair(-1.0f, 0.0f)) << "a bottom corner coasts";
    EXPECT_EQ(read(), ahead);
    EXPECT_EQ(readWhileTouching({0.5f, 0.1f}), std::pair(0.0f, -1.0f));
    EXPECT_EQ(read(), idle);
    EXPECT_EQ(readWhileTouching({0.9f, 0.5f}), std::pair(1.0f, 1.0f));
    EXPECT_EQ(read(), ahead);

    readWhileTouching({0.05f, 0.9f});
    EXPECT_TRUE(game.nitro.turboToggleEnabled);
    // In this preset the zone that gave full steering and throttle above does nothing.
    game.updateInputPreset(3);
    EXPECT_EQ(readWhileTouching({0.9f, 0.5f}), idle);
}

TEST_F(Controls, ZonesDefinedBeforeTheScreenHasASizeStillSteer) {
    const Vec2 size = screen().size();
    // With a size of zero, anything divided by the width is infinite or not a number. Such a value
    // would survive the later resize if it were kept, which the last check rules out.
    screen().width = screen().height = 0;
    start();
    screen().resizeWindow(toInt(size.x), toInt(size.y));
    touch({0.9f, 0.5f});
    step();
    // The finger moves while it is down, so that movement is covered as well as the first contact.
    touch({0.91f, 0.5f});
    EXPECT_EQ(read(), std::pair(1.0f, 1.0f));
    EXPECT_TRUE(std::isfinite(game.controls.vbuttaxes.x));
}

TEST_F(Controls, JoystickDrivesAndIsHiddenInTheIntroRun) {
    auto& knob = make<Image>("Knob");
    auto& brakeLamp = make<Image>("Brake");
    game.joystick.fgStick = knob;
    game.joystick.fgButton1 = brakeLamp;
    start();
    game.updateInputPreset(2);
    EXPECT_EQ(readWhileTouching({0.95f, 0.2f}), ahead);
    EXPECT_FALSE(brakeLamp.object().activeSelf());

    // Two fingers with their own numbers, one on the stick and one on the brake, have to work in
    // the same frame.
    touch({0.04f, 0.1f}, true, 1);
    touch({0.78f, 0.1f}, true, 2);
    EXPECT_EQ(read(), std::pair(-1.0f, -1.0f));
    EXPECT_EQ(knob.rect().anchoredPosition.x, -15);
    EXPECT_TRUE(brakeLamp.object().activeSelf());

    // Both fingers are still down, so the intro hides the controls even while they are in use.
    game.race.intro = true;
    step();
    EXPECT_FALSE(knob.object().activeSelf() || brakeLamp.object().activeSelf());
}

TEST_F(Controls, NamedAxesFollowThePresetAndTheDevice) {
    // Steering scales by 1.25, so 0.5 gives 0.625, and braking by a pulled axis scales by 2.5, so
    // 0.25 gives -0.625. Forward, 0.125 is already full throttle. The same axis changes its role:
    // Z steers in preset 0 but is the throttle in preset 1, unless the device has a touch screen.
    // The values are exact in binary, so the pairs can be compared with ==.
    const struct {
        bool touchDevice;
        int preset;
        const char* axis;
        float value;
        std::pair<float, float> expected;
    } cases[] = {
        {false, 0, "Horizontal", 0.5f, {0.625f, 0}},
        {false, 0, "Vertical", 0.125f, ahead},
        {false, 0, "Vertical", -0.25f, {0, -0.625f}},
        {false, 0, "Z", 0.5f, {0.625f, 0}},
        {false, 0, "RotX", 0.25f, {0, -0.625f}},
        {false, 1, "RotX", 0.5f, {0.625f, 0}},
        {false, 1, "Z", 0.5f, ahead},
        {true, 0, "RotY", 0.25f, {0, -0.625f}},
        {true, 1, "Z", 0.5f, {0.625f, 0}},
        {false, 0, "Fire3", 1, ahead},
        {true, 0, "Fire1", 1, ahead},
        {true, 0, "Fire2", 0.5f, {0, -0.625f}},
    };
    park();
    start();
    for (const auto& row : cases) {
        statics<GUtils::DeviceState>().emulateTouchDevice = row.touchDevice;
        game.updateInputPreset(row.preset);
        send(NamedAxisEvent{row.axis, row.value});
        EXPECT_EQ(read(), row.expected) << row.axis << " in preset " << row.preset << ", touch " << row.touchDevice;
        // Back to 0, so that this axis cannot add to the next row's reading.
        send(NamedAxisEvent{row.axis, 0});
    }
}

TEST_F(Controls, TiltSteersOnlyAfterAWideSwingAndFallsSilentWhenHeldStill) {
    park();
    const auto tiltFor = [&](float x, float seconds) {
        send(TiltEvent{{x, 0, 0}});
        run(seconds);
        return game.drive.horizontalFiltered;
    };
    // The first tilt is held without a swing before it, so it does not steer. The swing of 1.6 to
    // the other side wakes the steering. The readings fit a gain of 3.5 with a limit of 1: 0.1
    // gives 0.35, and -0.3 would give -1.05.
    EXPECT_EQ(tiltFor(-0.8f, 0.5f), 0);
    EXPECT_EQ(tiltFor(0.8f, 0.5f), 1);
    EXPECT_NEAR(tiltFor(0.1f, 0.5f), 0.35f, 0.01f);
    EXPECT_EQ(tiltFor(0.1f, 30), 0);
    EXPECT_EQ(tiltFor(-0.3f, 0.5f), -1) << "a small swing wakes it within a minute";
}

TEST_F(Controls, HelpShowsAtTheStartOnATouchScreenAndFadesAway) {
    auto& help = make<Image>("Help");
    game.controls.helpOverlay = help;
    step();
    EXPECT_FALSE(help.object().activeSelf());
    // The overlay waits for a first touch, wherever the fixture starts, and is gone again within 5
    // s of it.
    readWhileTouching({0.5f, 0.5f});
    EXPECT_TRUE(help.object().activeSelf());
    run(5);
    EXPECT_FALSE(help.object().activeSelf());
}

class Nitro : public RaceRig {
protected:
    /// In the frames that follow the bike rides at that share of its top speed.
    void rideAt(float share) {
        // The huge filter keeps the throttle from moving, so the share written below holds for the
        // frames that follow.
        game.drive.verticalFilter = 1e9f;
        game.drive.verticalFiltered = share * game.drive.verticalMultiplier;
        step();
    }

    void doublePress(float gap) {
        press(Key::Up);
        run(gap);
        press(Key::Up);
    }
};

TEST_F(Nitro, NeedsAQuickDoublePressAtSpeedAndThenRecharges) {
    rideAt(0.8f);
    doublePress(0.2f);
    EXPECT_FALSE(rider.nitro) << "too slow a bike";
    // The pause keeps the presses of the failed try from pairing with the next ones.
    run(1);
    rideAt(1);
    doublePress(0.4f);
    EXPECT_FALSE(rider.nitro) << "too slow a press";
    EXPECT_TRUE(rider.canNitro);
    // The press that came too late counts as the first of a new pair, so a single quick one now
    // fires. The failed tries have not used up the charge.
    press(Key::Up);
    ASSERT_TRUE(rider.nitro);

    const float from = rider.position.z;
    run(4);
    // The mean speed over the burn is about 1.22 * 59.8 = 73 units a second.
    EXPECT_NEAR((rider.position.z - from) / 4 / 59.8f, 1.22f, 0.02f);
    run(1.1f);
    doublePress(0.1f);
    EXPECT_FALSE(rider.nitro) << "not recharged";
    // About 5.2 s after firing the burn was over but the charge was not back; about 13.2 s after
    // it, it is.
    run(8);
    EXPECT_TRUE(rider.canNitro);
}

TEST_F(Nitro, FiresAgainForAKeptThrottleAndByItselfWithTheToggle) {
    rideAt(1);
    press(Key::W);
    // The second press of the pair is kept down. A burn and its recharge take less than 13.5 s, so
    // the nitro seen then is a second one, fired by the held key.
    send(KeyEvent{Key::W, true});
    run(13.5f);
    EXPECT_TRUE(rider.nitro);

    // With the key up, the running burn ends and none follows, though the charge is back. That is
    // why the toggle can fire within two frames.
    send(KeyEvent{Key::W, false});
    run(13.5f);
    EXPECT_FALSE(rider.nitro);
    game.nitro.turboToggleEnabled = true;
    step(2);
    EXPECT_TRUE(rider.nitro);
    game.nitro.nitrOFF = true;
    step();
    EXPECT_FALSE(rider.nitro);
}

TEST_F(Nitro, FlameBangsWhileItBurnsAndDiesDownAfterwards) {
    auto& flame = make<ParticleSystem>("Flame");
    flame.object().setActive(false);
    game.exhaust.nitroParticleSystem = flame.object();
    game.exhaust.backfireSounds = {makeSound(), makeSound()};
    game.display.fpsFilter = 0;
    rideAt(0.5f);
    game.display.fps = 9;                // So low that it bangs whenever it can,
    replaceRandom([] { return 1.0f; });  // even with the highest draw, which must pick the last sound.
    // The burn is set by its start time alone, as the bike is too slow to fire. A draw of 1.0
    // times two sounds would give index 2, one past the end, so it has to be held at 1.
    game.nitro.lastNitroTime = GUtils::absoluteTime();
    step(2);
    EXPECT_EQ(game.exhaust.backfireSounds[1]->startCount(), 1u);

    game.display.fps = 60;
    // Emission stops first and the object stays active for the particles already out. It is
    // switched off between 5.5 and 6.1 s after the start.
    run(5.5f);
    EXPECT_TRUE(flame.object().activeSelf());
    EXPECT_FALSE(flame.emissionEnabled);
    run(0.6f);
    EXPECT_FALSE(flame.object().activeSelf());
}

}  // namespace
}  // namespace velzar
