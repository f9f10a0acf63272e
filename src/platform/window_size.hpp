// The size of a window as it is written on a command line.
#pragma once

#include <optional>
#include <string_view>

namespace velzar {

struct WindowSize {
    int width = 1280;
    int height = 720;
};

/// Reads "1280x720". Nothing for any other form, or for a size that no display has.
std::optional<WindowSize> parseWindowSize(std::string_view text);

}  // namespace velzar
