/*
 * Turns a sampled number into button edges and repeats. The three readers settle the time, make
 * the button on first use and pass the sample through refreshVirtualInput, which alone moves the
 * press state. They then compare that state with the one before it. All state lives in the
 * caller's optional, so every virtual button needs its own.
 */
#include "input/virtual_input.hpp"

#include "core/clock.hpp"
#include "input/auto_repeat.hpp"
#include "input/state.hpp"

namespace velzar::GUtilsInput {
namespace {

float timeOrGameClock(float time) {
    return time < 0 ? GUtils::absoluteTime() : time;
}

VirtualInput& sampled(std::optional<VirtualInput>& input, float value, float time) {
    if (!input) GetButtonInit(input, value, 0.5f, -1, -1);
    refreshVirtualInput(*input, value, time);
    return *input;
}

}  // namespace

VirtualInput& GetButtonInit(std::optional<VirtualInput>& input, float value, float threshold, float repeatInitial,
                            float repeatSuccesive) {
    VirtualInput& button = input ? *input : input.emplace();
    button.value = value;
    button.threshold = threshold;
    button.repeatInitial = repeatInitial < 0 ? state().repeatInitial : repeatInitial;
    button.repeatSuccesive = repeatSuccesive < 0 ? state().repeatSuccesive : repeatSuccesive;
    return button;
}

bool GetButtonDown(std::optional<VirtualInput>& input, float value, float time) {
    const VirtualInput& button = sampled(input, value, timeOrGameClock(time));
    return button.pressed && !button.pressedBefore;
}

bool GetButtonUp(std::optional<VirtualInput>& input, float value, float time) {
    const VirtualInput& button = sampled(input, value, timeOrGameClock(time));
    return button.pressedBefore && !button.pressed;
}

bool GetButtonRepeat(std::optional<VirtualInput>& input, float value, float time) {
    const float now = timeOrGameClock(time);
    VirtualInput& button = sampled(input, value, now);
    if (!button.pressed) return false;
    // A read time older than the press marks a press that has not been answered yet, so it answers
    // at once. Setting both times equal hands later calls to repeatIsDue.
    if (button.readPressWhen < button.pressedWhen) {
        button.readPressWhen = button.pressedWhen;
        return true;
    }
    if (!repeatIsDue(button, now, button.repeatInitial, button.repeatSuccesive)) return false;
    button.readPressWhen = now;
    return true;
}

void refreshVirtualInput(VirtualInput& input, float value, float time) {
    // With a lapse of 0.1 and a press at 2.0, the same value at 2.05 returns here, so
    // pressedBefore stays false and GetButtonDown answers true again. A changed value gets through
    // at once.
    if (time <= input.pressedWhen + state().lapseVirtualInput && value == input.value) return;
    input.value = value;
    input.pressedBefore = input.pressed;
    input.pressed = value > input.threshold;
    if (input.pressed && !input.pressedBefore) input.pressedWhen = time;
}

}  // namespace velzar::GUtilsInput
