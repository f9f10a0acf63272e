// Feeds the touch input layer one frame at a time.
#pragma once

#include <vector>

#include <gtest/gtest.h>

#include "engine/screen.hpp"
#include "engine/time.hpp"
#include "input/input.hpp"
#include "support/log_capture.hpp"
#include "support/near.hpp"

namespace velzar::GUtilsInput {

class TouchFixture : public testing::Test {
protected:
    static constexpr float frameLength = 0.0625f;
    static constexpr Rect leftHalf{0, 0, 0.5f, 1};
    static constexpr Rect rightHalf{0.5f, 0, 0.5f, 1};
    static constexpr Vec2 onLeft{0.25f, 0.5f};
    static constexpr Vec2 onRight{0.75f, 0.5f};

    static int define(std::string_view name, Rect bounds, int priority = 0, MaybeText group = std::nullopt) {
        return defineArea(name, group, bounds, 0, priority, 1, Behaviour::MovingClamp);
    }

    /// `place` is in fractions of the screen.
    static DeviceTouch finger(TouchPhase phase, Vec2 place, int id = 0) {
        return {.fingerId = id, .phase = phase, .position = place * screen().size()};
    }

    /// A frame in which the device reports exactly these touches.
    static void sample(const std::vector<DeviceTouch>& touches = {}) {
        Time::advance(frameLength);
        update(Time::time(), touches);
    }

    /// A frame with these events of the mouse.
    static void mouse(const std::vector<InputEvent>& events = {}) {
        Input::advance(events);
        sample();
    }

    /// "down", "held", "up" or "free".
    static std::string edgeOf(std::string_view name) {
        if (GetButtonDown(name)) return "down";
        if (GetButtonUp(name)) return "up";
        return GetButton(name) ? "held" : "free";
    }

    LogCapture logged;
};

}  // namespace velzar::GUtilsInput
