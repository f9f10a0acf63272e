/*
 * Formats floats, and builds the vector and quaternion texts from them with the default number of
 * decimals. The two list helpers work on items that are already texts, and add only separators,
 * run counts and brackets.
 */
#include "core/dump.hpp"

#include <fmt/core.h>

namespace velzar::GUtils {

std::string dump(float f, int decimals) {
    const auto places = static_cast<float>(decimals);
    // Scales up, rounds and scales back: 0.0625 with 3 decimals becomes 62.5, then 62, then 0.062.
    const float rounded = std::nearbyint(std::pow(10.0f, places) * f) * std::pow(10.0f, -places);
    // A huge value such as 1e37 overflows to infinity when scaled, so it is written unrounded. NaN
    // and infinity also pass through as they came.
    return floatText(std::isfinite(rounded) ? rounded : f);
}

std::string dump(Vec2 v) {
    return fmt::format("({}, {})", dump(v.x), dump(v.y));
}

std::string dump(Vec3 v) {
    return fmt::format("({}, {}, {})", dump(v.x), dump(v.y), dump(v.z));
}

std::string dump(Quat q) {
    return fmt::format("({}, {}, {}, {})", dump(q.x), dump(q.y), dump(q.z), dump(q.w));
}

std::string dumping::withRuns(const Texts& items) {
    std::string text = "[";
    std::string_view previous;
    int run = 1;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i] == previous) {
            ++run;
            continue;
        }
        if (run > 1) {
            // The number before the colon is the index of the item that follows, which is hard to
            // count once a run is folded.
            text += fmt::format(" x {}, {}: ", run, i);
        } else if (i > 0) {
            text += ", ";
        }
        text += items[i];
        previous = items[i];
        run = 1;
    }
    if (run > 1) text += fmt::format(" x {}", run);
    return text + "]";
}

std::string dumping::inThrees(const Texts& items) {
    std::string text = "[";
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) text += ", ";
        if (i % 3 == 0) text += '(';
        text += items[i];
        if (i % 3 == 2) text += ')';
    }
    return text + "]";
}

}  // namespace velzar::GUtils
