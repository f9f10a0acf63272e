// Colours, as display (not linear) values.
#pragma once

#include <cstdint>

#include "engine/maths.hpp"

namespace velzar {

/// Channels are nominally 0..1 but are not clamped. Arithmetic takes in all four.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    constexpr Color() = default;
    // Alpha is 1 unless given, whereas `Color()` has alpha 0 and is clear.
    constexpr Color(float red, float green, float blue, float alpha = 1) : r(red), g(green), b(blue), a(alpha) {}

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }

    // Compares floats exactly: 0.5 stored in a `Color32` comes back as 128/255, about 0.502, and
    // is no longer equal.
    bool operator==(const Color&) const = default;
    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    // Alpha is scaled as well: white * 0.5 is grey with alpha 0.5. Follow it with `withAlpha` to
    // darken a colour without making it more transparent.
    friend constexpr Color operator*(Color x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }
};

namespace Colors {
inline constexpr Color clear{0, 0, 0, 0};
inline constexpr Color black{0, 0, 0};
inline constexpr Color white{1, 1, 1};
inline constexpr Color grey{0.5f, 0.5f, 0.5f};
inline constexpr Color red{1, 0, 0};
inline constexpr Color green{0, 1, 0};
inline constexpr Color blue{0, 0, 1};
}  // namespace Colors

/// A pixel or a vertex colour.
struct Color32 {
    // All four start at 0, so a pixel that nobody fills is transparent black.
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Color32&) const = default;
};

constexpr Color toColor(Color32 c) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

constexpr Color32 toColor32(Color c) {
    // Adding 0.5 rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128. The clamp has to come
    // first, since 1.5 would give 383, which wraps to 127 in a byte.
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(toInt(clamp01(channel) * 255 + 0.5f)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

}  // namespace velzar
