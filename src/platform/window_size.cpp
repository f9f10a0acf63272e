/*
 * Splits the text at its first 'x' and accepts it only when both halves are whole numbers from 1
 * to 16384.
 */
#include "platform/window_size.hpp"

#include <charconv>

namespace velzar {
namespace {

std::optional<int> parseSide(std::string_view text) {
    constexpr int largestSide = 16384;
    int side = 0;
    const char* end = text.data() + text.size();
    // Comparing with the end refuses trailing characters, as in "720p". Empty or overflowing text
    // leaves the side at 0, which the range refuses.
    if (std::from_chars(text.data(), end, side).ptr != end || side < 1 || side > largestSide) return std::nullopt;
    return side;
}

}  // namespace

std::optional<WindowSize> parseWindowSize(std::string_view text) {
    const std::size_t separator = text.find('x');
    if (separator == std::string_view::npos) return std::nullopt;
    const std::optional<int> width = parseSide(text.substr(0, separator));
    const std::optional<int> height = parseSide(text.substr(separator + 1));
    if (!width || !height) return std::nullopt;
    return WindowSize{*width, *height};
}

}  // namespace velzar
