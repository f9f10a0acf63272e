/*
 * Drives Input with hand-made events, one call of advance per frame, and checks what it answers
 * between the calls. Its functions are static, so held keys and touches carry over from one frame
 * to the next, and the order of the frames within a test is part of what is tested.
 */
#include "engine/input.hpp"

#include "support/near.hpp"

namespace velzar {
namespace {

void frame(const std::vector<InputEvent>& events = {}) {
    Input::advance(events);
}

TEST(Input, ATapWithinOneFrameShowsAsAPressAndThenARelease) {
    Input::bindings().axes["Fire1"].positive = {Key::Space};
    frame({KeyEvent{Key::Space, true}, KeyEvent{Key::Space, false}});
    EXPECT_TRUE(Input::getKeyDown(Key::Space) && Input::getButtonDown("Fire1") && Input::anyKeyDown());
    frame();
    EXPECT_TRUE(Input::getKeyUp(Key::Space) && Input::getButtonUp("Fire1"));
    EXPECT_FALSE(Input::getKey(Key::Space));
    frame();
    EXPECT_FALSE(Input::getKeyUp(Key::Space));
}

TEST(Input, AnAxisSumsItsSourcesWithinOne) {
    // The left key counts as -1 and the stick as its reading times 0.5, so the first frame gives
    // -1 + 0.5 * 0.5 = -0.75.
    Input::bindings().axes["Steer"] = {{Key::Left}, {Key::Right}, {{PadAxis::leftX, 0.5f}}};
    frame({KeyEvent{Key::Left, true}, PadAxisEvent{PadAxis::leftX, 0.5f}});
    EXPECT_EQ(Input::getAxis("Steer"), -0.75f);
    frame({NamedAxisEvent{"Steer", -1}});
    EXPECT_EQ(Input::getAxis("Steer"), -1);
    frame({NamedAxisEvent{"Steer", 0}, ReleaseAllEvent{}});
    EXPECT_EQ(Input::getAxis("Steer"), 0);
    EXPECT_EQ(Input::getAxis("Unknown"), 0);
}

TEST(Input, EveryPhaseOfATouchGetsAFrame) {
    const auto phase = [] { return Input::touches().front().phase; };
    // Three events for one finger in a single frame are spread out: the later two wait, and the
    // empty frames below bring them.
    frame({TouchEvent{3, true, {10, 10}}, TouchEvent{3, false, {10, 10}}, TouchEvent{3, true, {50, 50}}});
    ASSERT_EQ(Input::touches().size(), 1U);
    EXPECT_EQ(phase(), TouchPhase::Began);
    frame();
    EXPECT_EQ(phase(), TouchPhase::Ended);
    frame();
    EXPECT_EQ(phase(), TouchPhase::Began);
    frame({TouchEvent{3, true, {52, 50}}, TouchEvent{3, true, {55, 49}}});
    EXPECT_EQ(phase(), TouchPhase::Moved);
    EXPECT_TRUE(isNear(Input::touches().front().deltaPosition, {5, -1}));
    frame();
    EXPECT_EQ(phase(), TouchPhase::Stationary);
    frame({ReleaseAllEvent{}});
    EXPECT_EQ(phase(), TouchPhase::Canceled);
    frame({KeyEvent{Key::MouseLeft, true}});
    EXPECT_TRUE(Input::touches().empty());
}

}  // namespace
}  // namespace velzar
