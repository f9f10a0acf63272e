/*
 * Reads a number from its digits, and logs tables of what the wrapping and rounding functions
 * return, without comparing them to expected values.
 */
#include "core/wraps.hpp"

#include <cstdint>

#include <fmt/core.h>

#include "core/strings.hpp"
#include "core/type_names.hpp"
#include "engine/log.hpp"

namespace velzar::GUtils {
namespace {

/// One line for each value from `-bound` up to but not including `bound`: the value, then its result.
template <class Number, class Function>
void logSeries(Number bound, Number step, Function function) {
    Number value = -bound;
    while (value < bound) {
        Log::info(textOf(value) + " " + textOf(function(value)));
        value += step;
    }
}

std::string floorAndCeiling(float value) {
    return fmt::format("{} {}", floori(value), ceili(value));
}

}  // namespace

int parsei(std::string_view value) {
    // Unsigned, so that too many digits wrap round, where a signed overflow would be undefined.
    // "12" goes to 1, then to 1 * 10 + 2.
    std::uint32_t number = 0;
    for (const char16_t character : toUtf16(value))
        number = number * 10 + static_cast<std::uint32_t>(parsei(character));
    return static_cast<int>(number);
}

void testWraps() {
    // The parameter type of each lambda picks the `int` or the `float` overload of `wrapi`.
    logSeries(10, 1, [](int value) { return wrapi(value, 5); });
    logSeries(10.0f, 1.0f, [](float value) { return wrapi(value, 5); });
    logSeries(10.0f, 1.0f, [](float value) { return wrapf(value, 5); });
    logSeries(10.0f, 0.2f, [](float value) { return wrapi(value, 1); });
    logSeries(10, 1, [](int value) { return wrapi(value, 0); });
}

void testFloorCeil() {
    logSeries(3.0f, 0.2f, floorAndCeiling);
    // Steps of 0.2 add up rounding errors and may miss a whole number, so two are logged exactly.
    for (const float whole : {-2.0f, 2.0f}) Log::info(floatText(whole) + " " + floorAndCeiling(whole));
}

}  // namespace velzar::GUtils
