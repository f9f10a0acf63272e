#include "engine/log.hpp"

#include <cerrno>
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
    // A pipe whose reader has gone never gets one again, and each write to it would cost a failed system call and a
    // signal. Other failures, such as a full disk, may pass.
    static bool readerGone = false;
    if (readerGone) return;
    std::string text = level == Level::error ? "error: " : level == Level::warning ? "warning: " : "";
    text.append(line).push_back('\n');
    if (std::fwrite(text.data(), 1, text.size(), stderr) < text.size() && errno == EPIPE) readerGone = true;
}

Sink redirect(Sink sink) {
    return std::exchange(currentSink(), std::move(sink));
}

}  // namespace velzar::Log
