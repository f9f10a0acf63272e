/*
 * Plays sequences of touches and mouse events into the touch layer and checks the button edges,
 * touch lists and listener calls that follow. The screen is split into two areas, and a touch
 * stays with the area it began in, wherever it moves later. The layer keeps its state between
 * samples, so each step of a test builds on the frames before it. The last test goes without the
 * fixture and lets a running engine do the sampling.
 */
#include "core/device.hpp"
#include "engine/engine.hpp"
#include "engine/scene.hpp"
#include "input/touch_event_system.hpp"
#include "touch_fixture.hpp"

namespace velzar::GUtilsInput {
namespace {

using enum TouchPhase;

class Touches : public TouchFixture {
protected:
    // The halves meet without overlapping, so a touch at onLeft or onRight can belong to just one
    // area and priorities play no part.
    void SetUp() override {
        define("left", leftHalf);
        define("right", rightHalf);
    }

    // Mouse events carry pixels, so the fraction is scaled by the screen size, as finger() does
    // for touches.
    static MouseMoveEvent pointAt(Vec2 place) { return {place * screen().size()}; }
};

TEST_F(Touches, EachEdgeOfATapLastsOneFrameHoweverOftenTheLayerIsSampled) {
    sample({finger(Began, onLeft)});
    // This samples again without advancing the time. It is still the same frame, so the Stationary
    // phase must not turn "down" into "held" or empty the list of begun touches.
    update(Time::time(), std::vector{finger(Stationary, onLeft)});
    EXPECT_EQ(edgeOf("left"), "down");
    EXPECT_TRUE(getBeganTouches().contains(0));

    sample({finger(Stationary, onLeft)});
    EXPECT_EQ(edgeOf("left"), "held");
    EXPECT_TRUE(getBeganTouches().empty());

    // A cancelled touch releases its button just as an ended one does, but is listed separately.
    sample({finger(Canceled, onLeft)});
    EXPECT_EQ(edgeOf("left"), "up");
    EXPECT_EQ(getCanceledTouches().at(0)->area, getAreaByName("left"));
    EXPECT_TRUE(getActiveTouches().empty());

    sample();
    EXPECT_EQ(edgeOf("left"), "free");
    EXPECT_TRUE(getCanceledTouches().empty());
}

TEST_F(Touches, AMissedBeginIsRepairedUnlessRepairsAreOff) {
    // Neither finger was seen to begin. The end of finger 0 still gives an "up", and the move of
    // finger 1 counts as its begin. That begin has a phase of its own and stays out of the list of
    // begun touches.
    sample({finger(Ended, onLeft), finger(Moved, onRight, 1)});
    EXPECT_EQ(edgeOf("left"), "up");
    EXPECT_EQ(edgeOf("right"), "down");
    EXPECT_EQ(getActiveTouches().at(1)->phase, Phase::EmulatedBegan);
    EXPECT_TRUE(getBeganTouches().empty());

    // With repairs off, the unknown finger 2 is ignored, and finger 1 keeps its area although this
    // sample no longer reports it.
    state().emulationSafe = false;
    sample({finger(Moved, onLeft, 2)});
    EXPECT_EQ(edgeOf("left"), "free");
    EXPECT_EQ(edgeOf("right"), "down") << "nor is a lost touch removed";
}

TEST_F(Touches, OneThatVanishesReleasesItsArea) {
    sample({finger(Began, onLeft)});
    // A finger missing from the sample is taken as lifted.
    sample();
    EXPECT_EQ(getEndedTouches().at(0)->phase, Phase::EmulatedRemove);
    EXPECT_EQ(edgeOf("left"), "up");
    EXPECT_TRUE(getActiveTouches().empty());
}

TEST_F(Touches, AFingerThatBeginsAgainLeavesNoButtonStuck) {
    sample({finger(Began, onLeft)});
    // The same finger begins elsewhere without having ended, so its old area has to be released
    // before the new one is pressed.
    sample({finger(Began, onRight)});
    EXPECT_EQ(edgeOf("left"), "up");
    EXPECT_EQ(edgeOf("right"), "down");

    // Beginning and ending within one sample must leave neither area pressed a frame later,
    // including the right one that the finger still held.
    sample({finger(Began, onLeft), finger(Ended, onLeft)});
    sample();
    EXPECT_EQ(edgeOf("left"), "free");
    EXPECT_EQ(edgeOf("right"), "free");

    // Two presses with no release between them must free the first area too, and without logging
    // an error.
    emulateMouseDown(7, pointAt(onLeft).position, 0);
    emulateMouseDown(7, pointAt(onRight).position, 0);
    EXPECT_FALSE(GetButton("left"));
    EXPECT_TRUE(logged.errors.empty());
}

TEST_F(Touches, PressureIsAShareOfTheMaximumAndFullWithoutOne) {
    DeviceTouch contact = finger(Began, onLeft);
    contact.pressure = 1;
    contact.maximumPossiblePressure = 4;
    sample({contact});
    // 1 of a possible 4 gives 0.25.
    EXPECT_EQ(getActiveTouches().at(0)->pressure, 0.25f);

    contact.phase = Moved;
    // A maximum of 0 cannot be divided by, so the pressure counts as full.
    contact.maximumPossiblePressure = 0;
    sample({contact});
    EXPECT_EQ(getActiveTouches().at(0)->pressure, 1);
}

TEST_F(Touches, TheMouseIsOneFingerWhateverButtonsAreHeld) {
    mouse({pointAt(onLeft), KeyEvent{Key::MouseLeft, true}});
    EXPECT_EQ(edgeOf("left"), "down");

    // The second button adds no second touch: the pointer is over the right half, but the touch
    // still belongs to the left area. Its axis reads the distance moved, 0.75 - 0.25 = 0.5.
    mouse({pointAt(onRight), KeyEvent{Key::MouseRight, true}});
    EXPECT_EQ(edgeOf("left"), "held");
    EXPECT_EQ(edgeOf("right"), "free");
    EXPECT_EQ(getAreaButton("left"), 1);
    EXPECT_FLOAT_EQ(GetAxis("left"), 0.5f);

    mouse({KeyEvent{Key::MouseLeft, false}, KeyEvent{Key::MouseRight, false}});
    EXPECT_EQ(edgeOf("left"), "up");
    mouse();
    EXPECT_EQ(edgeOf("left"), "free");
    EXPECT_FALSE(GUtils::isTouchDevice());
}

TEST_F(Touches, TheFirstFingerRetiresTheMouse) {
    mouse({pointAt(onLeft), KeyEvent{Key::MouseLeft, true}});
    // A real finger ends the touch that the held mouse button had started.
    sample({finger(Began, onRight)});
    EXPECT_TRUE(GUtils::isTouchDevice());
    EXPECT_EQ(edgeOf("left"), "up");

    // The pointer is still over the left half, so this press would show there if the mouse were
    // still listened to.
    mouse({KeyEvent{Key::MouseRight, true}});
    EXPECT_EQ(edgeOf("left"), "free");
}

TEST_F(Touches, ListenersOfTheTouchHearBeforeThoseOfItsArea) {
    struct Recorder : IListener {
        Recorder(std::string& story, char name) : story_(story), name_(name) {}
        void onBegan(Touch& /*touch*/) override { note("began"); }
        void onMoved(Touch& /*touch*/) override { note("moved"); }
        void onEnded(Touch& /*touch*/) override { note("ended"); }
        // The brackets make a string first; name_ + ":" alone would add a char to a pointer.
        void note(const char* event) { story_ += name_ + (":" + std::string(event) + " "); }

        std::string& story_;
        char name_;
    };
    std::string story;
    // The null entry has to be skipped without keeping the listener after it from being called.
    getAreaByName("left")->listeners = {nullptr, std::make_shared<Recorder>(story, 'a')};
    sample({finger(Began, onLeft)});
    // The touch exists only after its first sample, so this listener joins late and the story has
    // no "t:began".
    getTouchByAreaName("left")->listeners = {std::make_shared<Recorder>(story, 't')};
    sample({finger(Moved, onRight)});
    sample({finger(Ended, onRight)});
    EXPECT_EQ(story, "a:began t:moved a:moved t:ended a:ended ");
}

TEST(TouchEventSystem, SamplesTheEnginesTouchesInEveryFrame) {
    Engine engine;
    scene().create("Touches").addComponent<GTouchEventSystem>();
    // No test code calls update() here; the component does. The event's pixels, a quarter of the
    // screen each way, come back as the fraction 0.25.
    engine.step({.events = {TouchEvent{3, true, screen().size() / 4.0f}}});
    EXPECT_TRUE(isNear(getActiveTouches().at(3)->position, Vec2(0.25f)));
}

}  // namespace
}  // namespace velzar::GUtilsInput
