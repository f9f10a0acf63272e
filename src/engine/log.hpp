// The log. Lines go to stderr unless something captures them.
#pragma once

#include <functional>
#include <string_view>

namespace velzar::Log {

enum class Level { plain, warning, error };

void write(Level level, std::string_view line);
inline void info(std::string_view line) {
    write(Level::plain, line);
}
inline void warning(std::string_view line) {
    write(Level::warning, line);
}
inline void error(std::string_view line) {
    write(Level::error, line);
}

using Sink = std::function<void(Level, std::string_view)>;

/// Sends the lines to `sink` (to stderr again when it is empty) and returns the former one. Outlasts `resetStatics`.
Sink redirect(Sink sink);

}  // namespace velzar::Log
