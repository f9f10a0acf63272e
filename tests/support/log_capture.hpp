// Collects the log's lines for as long as it lives.
#pragma once

#include <string>
#include <vector>

#include "engine/log.hpp"

namespace velzar {

class LogCapture {
public:
    LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture();

    /// How many lines of any level hold that text.
    int count(std::string_view part) const;
    bool contains(std::string_view part) const { return count(part) > 0; }
    void clear();

    std::vector<std::string> lines;  ///< Of all levels.
    std::vector<std::string> warnings;
    std::vector<std::string> errors;

private:
    Log::Sink previous_;
};

}  // namespace velzar
