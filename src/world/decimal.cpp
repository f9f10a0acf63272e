/*
 * Does base-10 arithmetic on a Boost number that lives in the raw bytes of each Decimal. The
 * constructors build that number in place, and the other methods here reach it through number().
 * Floats enter and leave as decimal text, save for one fallback in toFloat.
 */
#include "world/decimal.hpp"

#include <charconv>
#include <cmath>
#include <new>
#include <stdexcept>
#include <type_traits>

#include <fmt/core.h>
#include <boost/multiprecision/cpp_dec_float.hpp>

namespace velzar {

struct Decimal::Number : boost::multiprecision::cpp_dec_float<29> {
    using cpp_dec_float::cpp_dec_float;
};

Decimal::Decimal() {
    static_assert(sizeof(Number) <= sizeof(storage_) && alignof(Number) <= alignof(Decimal));
    // The class declares no destructor, so the number's own would never run.
    static_assert(std::is_trivially_destructible_v<Number>);
    new (storage_) Number();
}

Decimal::Decimal(float value) {
    if (!std::isfinite(value)) throw std::overflow_error("a decimal must be a finite number");
    // Six places after the leading digit make seven digits in all: 0.1f prints as 1.000000e-01.
    new (storage_) Number(fmt::format("{:.6e}", value).c_str());
}

Decimal::Decimal(const Decimal& other) {
    new (storage_) Number(other.number());
}

Decimal& Decimal::operator=(const Decimal& other) {
    number() = other.number();
    return *this;
}

Decimal::Number& Decimal::number() {
    return *std::launder(reinterpret_cast<Number*>(storage_));
}

const Decimal::Number& Decimal::number() const {
    return *std::launder(reinterpret_cast<const Number*>(storage_));
}

float Decimal::toFloat() const {
    // Straight from the digits: going by way of a double would round twice.
    const std::string digits = number().str(0, std::ios_base::scientific);
    float nearest = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), nearest);
    // from_chars leaves `nearest` alone when the value is outside the range of float, hence the
    // second way.
    return error == std::errc() ? nearest : static_cast<float>(number().extract_double());
}

std::string Decimal::toString() const {
    constexpr int decimalPlaces = 28;
    std::string text = number().str(decimalPlaces, std::ios_base::fixed);
    // The fixed places put a point into the text, so this stops there and 100 keeps its own zeros:
    // "100.", then "100".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text;
}

Decimal& Decimal::operator+=(const Decimal& other) {
    number() += other.number();
    return *this;
}

Decimal& Decimal::operator-=(const Decimal& other) {
    number() -= other.number();
    return *this;
}

std::strong_ordering Decimal::operator<=>(const Decimal& other) const {
    return number().compare(other.number()) <=> 0;
}

}  // namespace velzar
