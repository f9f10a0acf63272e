#include "engine/log.hpp"

#include <cstdio>
#include <string>
#include <utility>

namespace velzar::Log {
namespace {

Sink& currentSink() {
    static Sink sink;
    return sink;
}

}  // namespace

void write(Level level, std::string_view line) {
    if (currentSink()) {
        currentSink()(level, line);
        return;
    }
    std::string text = level == Level::error ? "error: " : level == Level::warning ? "warning: " : "";
    text.append(line).push_back('\n');
    std::fwrite(text.data(), 1, text.size(), stderr);
}

Sink redirect(Sink sink) {
    return std::exchange(currentSink(), std::move(sink));
}

}  // namespace velzar::Log
