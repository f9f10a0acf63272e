/*
 * Sorts a float into one of the preset steps by fixed lower bounds, then reads its name and its
 * worse and better neighbours from a table. That table is indexed by the step's enum value, so
 * both must keep the same order.
 */
#include "menus/preset_scale.hpp"

#include <array>
#include <limits>

#include "engine/maths.hpp"

namespace velzar {
namespace {

constexpr float endOfScale = 1.25f;
constexpr std::array starts{0.0f, 0.15f, 0.25f, 0.5f, 0.75f, 1.0f};

struct Step {
    std::string_view name;
    float worse;
    float better;
};

// clang-format off
constexpr std::array<Step, 8> steps{{
    {"very low",  0.15f, 0.15f},
    {"low",       0.15f, 0.25f},
    {"mid",       0.15f, 0.5f},
    {"high",      0.25f, 0.75f},
    {"very high", 0.5f,  1},
    {"ultra",     0.75f, 1},
    {"auto",      0,     1},
    {"unknown",   0,     1},
}};
// clang-format on

const Step& stepAt(float value) {
    return steps[static_cast<std::size_t>(presetStepOf(value))];
}

}  // namespace

PresetStep presetStepOf(float value) {
    if (value < 0) return PresetStep::negative;
    // Written as a negation so that NaN, which fails every comparison, also ends up as unknown.
    if (!(value < endOfScale)) return PresetStep::unknown;
    // Searches down from the top: 0.3 passes over 1, 0.75 and 0.5 and stops at 0.25, "mid".
    // Negative values are gone by now, so the bound 0 always ends the loop.
    std::size_t step = starts.size() - 1;
    while (value < starts[step]) --step;
    return static_cast<PresetStep>(step);
}

std::string_view getNameGfxPreset(float muxValue) {
    return stepAt(muxValue).name;
}

float worserGfxPreset(float muxValue) {
    return stepAt(muxValue).worse;
}

float betterGfxPreset(float muxValue) {
    return stepAt(muxValue).better;
}

std::optional<int> inputPresetOf(float value) {
    const bool onScale = value >= -std::numeric_limits<float>::denorm_min() && value < endOfScale;
    return onScale ? std::optional(toInt(value / valuePerInputPreset)) : std::nullopt;
}

}  // namespace velzar
