// The preset scale: one float that stands for one of six steps. Graphics presets and post looks both use it.
#pragma once

#include <optional>
#include <string_view>

namespace velzar {

/// The six steps begin at 0, 0.15, 0.25, 0.5, 0.75 and 1, and the last one ends at 1.25.
enum class PresetStep { veryLow, low, mid, high, veryHigh, ultra, negative, unknown };

PresetStep presetStepOf(float value);

std::string_view getNameGfxPreset(float muxValue);
/// Never below "low", except that a value outside the scale gives "very low".
float worserGfxPreset(float muxValue);
/// A value outside the scale gives "ultra".
float betterGfxPreset(float muxValue);

/// The input presets divide the same range into plain quarters.
inline constexpr float valuePerInputPreset = 0.25f;
std::optional<int> inputPresetOf(float value);

}  // namespace velzar
