// Where a text sits in its box.
#pragma once

#include "engine/fields.hpp"

namespace velzar {

/// The sum of a horizontal part (left 1, centre 2, right 4, justified 8) and a vertical one (256, 512, 1024).
enum class TextAlignment {
    topLeft = 257,
    top = 258,
    topRight = 260,
    topJustified = 264,
    left = 513,
    center = 514,
    right = 516,
    justified = 520,
    bottomLeft = 1025,
    bottom = 1026,
    bottomRight = 1028,
    bottomJustified = 1032,
};
BOOST_DESCRIBE_ENUM(TextAlignment, topLeft, top, topRight, topJustified, left, center, right, justified, bottomLeft,
                    bottom, bottomRight, bottomJustified)

/// 0 at the left, 1 at the right. Lines are never stretched, so justified text starts at the left.
constexpr float horizontalShare(TextAlignment alignment) {
    const int code = static_cast<int>(alignment);
    return (code & 2) != 0 ? 0.5f : (code & 4) != 0 ? 1.0f : 0.0f;
}

/// 0 at the bottom, 1 at the top.
constexpr float verticalShare(TextAlignment alignment) {
    const int code = static_cast<int>(alignment);
    return (code & 512) != 0 ? 0.5f : (code & 256) != 0 ? 1.0f : 0.0f;
}

}  // namespace velzar
