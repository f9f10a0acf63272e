#include "core/number_text.hpp"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include <fmt/core.h>

#include "core/strings.hpp"
#include "core/wraps.hpp"
#include "engine/application.hpp"
#include "engine/statics.hpp"

namespace velzar::GUtils {
namespace {

/// The nearest number to all of `text`, which may begin with a "+".
template <class Number>
std::optional<Number> readWhole(std::string_view text) {
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

/// A float's first seven digits, an exact half going away from zero.
double sevenDigits(float v) {
    // A nudge far below a float's precision breaks the ties that the conversion would send to the even digit.
    const double nudged = std::nextafter(static_cast<double>(v), std::copysign(HUGE_VAL, v));
    return readWhole<double>(fmt::format("{:.6e}", nudged)).value_or(v);
}

std::string withDeviceMark(std::string text) {
    if (statics<NumberCulture>().COMMA_DECIMAL_SEPARATOR) std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

MaybeText element(std::span<const std::string> texts, int index) {
    return index >= 0 && index < std::ssize(texts) ? MaybeText(texts[index]) : std::nullopt;
}

}  // namespace

std::string floatToSer(float v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    if (v == 0) return "0";
    return fmt::format("{:.7G}", sevenDigits(v));
}

std::string floatToSer(float v, int decimals) {
    const float rounded = roundScaled(v, std::pow(10.0f, static_cast<float>(decimals)));
    // A value too large to be scaled has no fraction to lose.
    return floatToSer(std::isfinite(rounded) ? rounded : v);
}

std::string intToSer(int v) {
    return std::to_string(v);
}

std::optional<float> readFloat(MaybeText text) {
    if (!text) return std::nullopt;
    const std::string_view number = trimmedView(*text);
    if (number == "NaN") return notANumber;
    if (number == "Infinity" || number == "+Infinity") return infinity;
    if (number == "-Infinity") return -infinity;
    // The standard reader knows other spellings of those, such as "inf".
    if (number.find_first_not_of("0123456789+-.eE") != number.npos) return std::nullopt;

    if (const auto value = readWhole<float>(number)) return value;
    const auto tiny = readWhole<double>(number);
    return tiny && std::abs(*tiny) < 1 ? std::optional(static_cast<float>(*tiny)) : std::nullopt;
}

std::optional<int> readInt(MaybeText text) {
    return text ? readWhole<int>(trimmedView(*text)) : std::nullopt;
}

float serToFloat(std::span<const std::string> ss, int i, float iferror) {
    return serToFloat(element(ss, i), iferror);
}

float serToFloatUnhandled(MaybeText s) {
    if (const auto value = readFloat(s)) return *value;
    throw std::invalid_argument(fmt::format("\"{}\" is not a number", s.value_or("")));
}

float serToFloatUnhandled(std::span<const std::string> ss, int i) {
    return serToFloatUnhandled(element(ss, i));
}

bool parseBool(MaybeText s, bool iferror) {
    const std::string word = toUpper(trimmedView(s.value_or("")));
    if (word == "1" || word == "-1" || word == "TRUE") return true;
    if (word == "0" || word == "FALSE") return false;
    return iferror;
}

NumberCulture::NumberCulture()
    : DECIMAL_SEPARATOR(application().decimalMark), COMMA_DECIMAL_SEPARATOR(DECIMAL_SEPARATOR == u',') {}

std::string floatText(float v) {
    return withDeviceMark(floatToSer(v));
}

std::string fixedText(float v, int decimals) {
    if (!std::isfinite(v)) return floatToSer(v);
    const int places = std::clamp(decimals, 0, 15);
    const double scale = std::pow(10.0, places);
    // Rounded as the digits that people see, so that 2.675 gives 2.68 although the float lies just below it.
    const double rounded = std::round(sevenDigits(v) * scale * (1 + 1e-15)) / scale;
    return withDeviceMark(fmt::format("{:.{}f}", rounded == 0 ? 0.0 : rounded, places));
}

}  // namespace velzar::GUtils
