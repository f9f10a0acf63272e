/*
 * Checks the path from SDL events to what the game reads from Input. The tests push events into
 * SDL's queue, nextFrame hands them to the devices and advances Input with the result, and the
 * assertions read keys, pointers, touches and axes. Pads are virtual joysticks, which go through
 * SDL like real ones.
 */
#include "platform/input_devices.hpp"

#include <gtest/gtest.h>

#include "engine/input.hpp"
#include "engine/screen.hpp"

namespace velzar {
namespace {

class Devices : public testing::Test {
protected:
    Devices() {
        // The offscreen window does not have the focus, and without this hint SDL drops joystick
        // events in that state.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        Input::bindings().axes["Up"].analog = {{PadAxis::leftY}};
        Input::bindings().axes["Throttle"].analog = {{PadAxis::rightTrigger}};
    }

    /// The window is half the size of the back buffer.
    void nextFrame() {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) devices.handle(event, screen().size() / 2.0f);
        Input::advance(devices.takeEvents());
    }

    static void push(SDL_Event event) { SDL_PushEvent(&event); }

    static void pushKey(Uint32 type, SDL_Scancode place, SDL_Keycode symbol, Uint16 modifiers = KMOD_NONE) {
        push({.key = {.type = type, .keysym = {place, symbol, modifiers}}});
    }

    static void pushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
        push({.tfinger = {.type = type, .touchId = 7, .fingerId = finger, .x = x, .y = y}});
    }

    SDL_Joystick* plugInPad() {
        const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                    SDL_CONTROLLER_BUTTON_MAX, 0);
        SDL_Joystick* pad = SDL_JoystickOpen(index);
        // The pad's arrival is itself an event, and has to be handled before its buttons and axes
        // count.
        nextFrame();
        return pad;
    }

    static void unplug(SDL_Joystick* pad) {
        // Device indices shift as pads come and go, so the pad is found by its instance id.
        for (int index = 0; index < SDL_NumJoysticks(); ++index) {
            if (SDL_JoystickGetDeviceInstanceID(index) == SDL_JoystickInstanceID(pad)) SDL_JoystickDetachVirtual(index);
        }
    }

    GlWindow window{"", 1, 1, GlWindow::Kind::offscreen};
    InputDevices devices;
};

TEST_F(Devices, ATapWithinOneFrameIsSeenWhateverTheLayout) {
    constexpr SDL_Keycode cyrillicTse = 0x446;
    // The letter decides, not the place: on this layout the key in the place of Q types an A.
    pushKey(SDL_KEYDOWN, SDL_SCANCODE_Q, SDLK_a);
    pushKey(SDL_KEYUP, SDL_SCANCODE_Q, SDLK_a);
    // The symbol is no Latin letter, so the place decides and the key counts as W. It is not
    // released, and is still held in the next frame.
    pushKey(SDL_KEYDOWN, SDL_SCANCODE_W, cyrillicTse);
    pushKey(SDL_KEYDOWN, SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER);
    nextFrame();
    for (const Key key : {Key::A, Key::W, Key::KeypadEnter}) EXPECT_TRUE(Input::getKeyDown(key)) << keyName(key);
    nextFrame();
    EXPECT_FALSE(Input::getKey(Key::A));
    EXPECT_TRUE(Input::getKey(Key::W));
}

TEST_F(Devices, AltEnterTogglesFullScreenUnseenByTheGame) {
    pushKey(SDL_KEYDOWN, SDL_SCANCODE_LALT, SDLK_LALT, KMOD_LALT);
    pushKey(SDL_KEYDOWN, SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LALT);
    // Alt goes up first, so Return is released without the modifier. That release must be hidden
    // too, as its press was.
    pushKey(SDL_KEYUP, SDL_SCANCODE_LALT, SDLK_LALT);
    pushKey(SDL_KEYUP, SDL_SCANCODE_RETURN, SDLK_RETURN);
    nextFrame();
    EXPECT_FALSE(Input::anyKeyDown() || Input::getKeyUp(Key::Return));
    EXPECT_TRUE(devices.takeFullScreenToggle());
    EXPECT_FALSE(devices.takeFullScreenToggle());
}

TEST_F(Devices, LosingTheFocusReleasesKeysUntilTheyArePressedAgain) {
    pushKey(SDL_KEYDOWN, SDL_SCANCODE_UP, SDLK_UP);
    nextFrame();
    push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    nextFrame();
    EXPECT_FALSE(Input::getKey(Key::Up));
    pushKey(SDL_KEYDOWN, SDL_SCANCODE_UP, SDLK_UP);
    nextFrame();
    EXPECT_TRUE(Input::getKeyDown(Key::Up));
}

TEST_F(Devices, PointersArriveInBackBufferPixelsFromTheBottomLeft) {
    push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .x = 100, .y = 10}});
    // SDL makes this click out of a touch. It must not count as the left button or move the mouse.
    push({.button = {.type = SDL_MOUSEBUTTONDOWN, .which = SDL_TOUCH_MOUSEID, .button = SDL_BUTTON_LEFT}});
    // The ids differ only above 32 bits, so shortening them would merge the two fingers.
    pushFinger(SDL_FINGERDOWN, 1LL << 40, 0.25f, 0.25f);
    pushFinger(SDL_FINGERDOWN, 2LL << 40, 1, 1);
    nextFrame();
    // The middle of the window's pixel, 100.5 and 10.5, doubles to 201 and 21, and 720 - 21 is 699
    // from the bottom.
    EXPECT_LT(distance(Input::mousePosition(), Vec2(201, 699)), 0.01f);
    EXPECT_TRUE(Input::getKey(Key::MouseRight));
    EXPECT_FALSE(Input::getKey(Key::MouseLeft));

    pushFinger(SDL_FINGERUP, 2LL << 40, 1, 1);
    nextFrame();
    // A lifted finger stays in the list for the frame in which it ends.
    ASSERT_EQ(Input::touches().size(), 2u);
    EXPECT_EQ(Input::touches()[0].position, Vec2(320, 540));
    EXPECT_EQ(Input::touches()[1].phase, TouchPhase::Ended);
}

TEST_F(Devices, SticksAndTriggersRestAtZeroAndReachOne) {
    SDL_Joystick* pad = plugInPad();
    const auto move = [&](Sint16 stick, Sint16 trigger) {
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, stick);
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, trigger);
        nextFrame();
        return Vec2(Input::getAxis("Up"), Input::getAxis("Throttle"));
    };
    // SDL counts a stick's y downwards, so its lowest value is fully up.
    EXPECT_EQ(move(-32768, 32767), Vec2(1, 1));
    EXPECT_EQ(move(4000, -31000), Vec2(0, 0));
    // This is 0.59 of the way, but reads as a half: the range beyond the dead zone is stretched to
    // reach from 0 to 1.
    EXPECT_NEAR(move(19332, 0).x, -0.5f, 0.01f);
    unplug(pad);
}

TEST_F(Devices, AnUnpluggedPadReleasesOnlyWhatItHeld) {
    SDL_Joystick* first = plugInPad();
    SDL_Joystick* second = plugInPad();
    SDL_JoystickSetVirtualButton(first, SDL_CONTROLLER_BUTTON_A, 1);
    SDL_JoystickSetVirtualButton(first, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 1);
    SDL_JoystickSetVirtualAxis(first, SDL_CONTROLLER_AXIS_LEFTY, 32767);
    // Both pads now hold A, so it must outlast the first pad.
    SDL_JoystickSetVirtualButton(second, SDL_CONTROLLER_BUTTON_A, 1);
    nextFrame();
    EXPECT_TRUE(Input::getKey(Key::PadLeft));
    EXPECT_EQ(Input::getAxis("Up"), -1);

    unplug(first);
    nextFrame();
    EXPECT_TRUE(Input::getKey(Key::PadA));
    EXPECT_FALSE(Input::getKey(Key::PadLeft));
    EXPECT_EQ(Input::getAxis("Up"), 0);
    unplug(second);
}

}  // namespace
}  // namespace velzar
