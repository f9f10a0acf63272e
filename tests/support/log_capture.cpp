/*
 * Takes over the log's sink while it lives, files lines by level and then puts the former sink
 * back. Captures can nest if the inner one ends first.
 */
#include "support/log_capture.hpp"

#include <algorithm>

namespace velzar {

LogCapture::LogCapture() {
    // The sink holds `this`, so the object must stay where it is.
    previous_ = Log::redirect([this](Log::Level level, std::string_view line) {
        lines.emplace_back(line);
        if (level == Log::Level::warning) warnings.emplace_back(line);
        if (level == Log::Level::error) errors.emplace_back(line);
    });
}

LogCapture::~LogCapture() {
    Log::redirect(std::move(previous_));
}

int LogCapture::count(std::string_view part) const {
    const auto holdsPart = [part](const std::string& line) { return line.find(part) != std::string::npos; };
    return static_cast<int>(std::ranges::count_if(lines, holdsPart));
}

void LogCapture::clear() {
    lines.clear();
    warnings.clear();
    errors.clear();
}

}  // namespace velzar
