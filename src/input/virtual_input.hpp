// Virtual buttons: any analog value as a button with a threshold, edges and auto-repeat.
#pragma once

#include <optional>
#include <string>

namespace velzar::GUtilsInput {

struct VirtualInput {
    std::string tag;  ///< Free for callers.
    bool pressed = false;
    bool pressedBefore = false;
    float value = 0;
    float threshold = 0.5f;  ///< Pressed above it.
    float pressedWhen = -1;
    float readPressWhen = -1;  ///< When auto-repeat last answered.
    float repeatInitial = -1;
    float repeatSuccesive = -1;
};

/// Makes the button when there is none. Negative repeat times take the layer's. The press state stays.
VirtualInput& GetButtonInit(std::optional<VirtualInput>& input, float value, float threshold, float repeatInitial,
                            float repeatSuccesive);

/// Each samples `value` first, making the button on first use. A negative `time` means the game clock.
bool GetButtonDown(std::optional<VirtualInput>& input, float value, float time);
bool GetButtonUp(std::optional<VirtualInput>& input, float value, float time);
bool GetButtonRepeat(std::optional<VirtualInput>& input, float value, float time);

/// An unchanged value is ignored for `lapseVirtualInput` after a press, so an edge can last several frames.
void refreshVirtualInput(VirtualInput& input, float value, float time);

}  // namespace velzar::GUtilsInput
