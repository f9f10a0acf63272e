// Numbers and truth values as text, and back. Stored forms are the same in every locale.
#pragma once

#include <span>
#include <string>

#include "core/nullable.hpp"
#include "engine/maths.hpp"

namespace velzar::GUtils {

/// At most 7 significant digits, with "." as the decimal mark: "0.5", "1E-05", "1.234568E+07", "NaN", "-Infinity".
std::string floatToSer(float v);
/// Rounded to `decimals` places first, an exact half to the even neighbour. Trailing zeros are not written.
std::string floatToSer(float v, int decimals);
std::string intToSer(int v);

/// Allows white space around the number. A "," or a value beyond the range of float makes the text unreadable.
std::optional<float> readFloat(MaybeText text);
/// White space, a sign and decimal digits, within 32 bits.
std::optional<int> readInt(MaybeText text);

inline float serToFloat(MaybeText s, float iferror = notANumber) {
    return readFloat(s).value_or(iferror);
}
inline float parseFloatWithDot(MaybeText s, float iferror = notANumber) {
    return serToFloat(s, iferror);
}
/// `iferror` also for an index outside `ss`.
float serToFloat(std::span<const std::string> ss, int i, float iferror = notANumber);

/// Both throw `std::invalid_argument` when there is no number to read.
float serToFloatUnhandled(MaybeText s);
float serToFloatUnhandled(std::span<const std::string> ss, int i);

inline int parseInt(MaybeText s, int iferror) {
    return readInt(s).value_or(iferror);
}
inline int serToInt(MaybeText s, int iferror) {
    return parseInt(s, iferror);
}

/// "1", "-1" and "true" against "0" and "false", in any letter case.
bool parseBool(MaybeText s, bool iferror = false);

// Text for people, which is never read back

/// The device's way of writing numbers, found out on first use.
struct NumberCulture {
    NumberCulture();

    char16_t DECIMAL_SEPARATOR;
    bool COMMA_DECIMAL_SEPARATOR;
};

/// As `floatToSer`, with the device's decimal mark. The form of a float in log lines and on the screen.
std::string floatText(float v);
/// Exactly `decimals` places, a half going away from zero, with the device's decimal mark: "1.50".
std::string fixedText(float v, int decimals);
/// "True" or "False".
inline std::string boolText(bool v) {
    return v ? "True" : "False";
}

}  // namespace velzar::GUtils
