/*
 * Checks when a held button fires again and how long its down and up edges last. Touch areas are
 * driven by finger samples, one per frame, while virtual buttons get a value and a time with each
 * call and keep their memory in the caller's optional. That optional must therefore be passed on
 * from call to call, with times that rise.
 */
#include "core/clock.hpp"
#include "touch_fixture.hpp"

namespace velzar::GUtilsInput {
namespace {

using Buttons = TouchFixture;

// Sixteen frames a second: the press, the first frame after half a second, and then every second frame.
constexpr std::string_view heldPattern = "x........x.x.x";

TEST_F(Buttons, AHeldAreaRepeatsOnTimeEvenAfterAPause) {
    define("next", leftHalf);
    // The speed stays at zero during the presses too, so the repeat cannot depend on a clock that
    // this stops.
    GUtils::timeSpeed(0);
    for (int frame = 0; frame < 40; ++frame) sample();

    // The second press must start the pattern afresh, with the long wait first.
    for (int press = 0; press < 2; ++press) {
        std::string answers;
        while (answers.size() < heldPattern.size()) {
            sample({finger(answers.empty() ? TouchPhase::Began : TouchPhase::Stationary, onLeft)});
            answers += GetButtonRepeat("next") ? 'x' : '.';
        }
        EXPECT_EQ(answers, heldPattern);
        sample({finger(TouchPhase::Ended, onLeft)});
        EXPECT_FALSE(GetButtonRepeat("next"));
    }
}

TEST_F(Buttons, AVirtualButtonRepeatsAboveItsThreshold) {
    std::optional<VirtualInput> button;
    // A value of 0.5 does not press the button, while 0.6 below does.
    EXPECT_FALSE(GetButtonRepeat(button, 0.5f, 0));
    std::string answers;
    for (float time = 1; answers.size() < heldPattern.size(); time += frameLength) {
        answers += GetButtonRepeat(button, 0.6f, time) ? 'x' : '.';
    }
    EXPECT_EQ(answers, heldPattern);
}

TEST_F(Buttons, AVirtualButtonsEdgesLastUntilShortlyAfterThePress) {
    std::optional<VirtualInput> button;
    EXPECT_TRUE(GetButtonDown(button, 1, 1));
    EXPECT_TRUE(GetButtonDown(button, 1, 1.09f));
    EXPECT_FALSE(GetButtonDown(button, 1, 1.11f));

    EXPECT_TRUE(GetButtonUp(button, 0, 2));
    EXPECT_TRUE(GetButtonDown(button, 1, 3));
    EXPECT_TRUE(GetButtonUp(button, 0, 3.02f));
    EXPECT_TRUE(GetButtonUp(button, 0, 3.09f));
    // The edge is timed from the press at 3 and not from the release at 3.02, which would still be
    // within a tenth of a second.
    EXPECT_FALSE(GetButtonUp(button, 0, 3.11f));
}

}  // namespace
}  // namespace velzar::GUtilsInput
