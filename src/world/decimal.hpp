// Base-10 coordinates, for worlds in which a float could no longer tell two neighbouring places apart.
#pragma once

#include <compare>
#include <cstddef>
#include <string>

namespace velzar {

/// At least 29 significant digits. Take differences in decimal, and turn only those into floats.
class Decimal {
public:
    /// Zero.
    Decimal();
    /// Rounded to 7 significant digits, so that 0.1f is exactly a tenth. Throws `std::overflow_error` for a value that
    /// is not finite.
    explicit Decimal(float value);
    Decimal(const Decimal& other);
    Decimal& operator=(const Decimal& other);

    /// The nearest float.
    float toFloat() const;
    /// Without an exponent or trailing zeros: "-1200.5".
    std::string toString() const;

    Decimal& operator+=(const Decimal& other);
    Decimal& operator-=(const Decimal& other);
    friend Decimal operator+(Decimal a, const Decimal& b) { return a += b; }
    friend Decimal operator-(Decimal a, const Decimal& b) { return a -= b; }

    std::strong_ordering operator<=>(const Decimal& other) const;
    bool operator==(const Decimal& other) const { return std::is_eq(*this <=> other); }

private:
    struct Number;
    Number& number();
    const Number& number() const;

    /// Room for a Boost.Multiprecision number, whose header is too heavy to include here.
    alignas(8) std::byte storage_[48];
};

}  // namespace velzar
