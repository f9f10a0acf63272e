// A limit on a test's time, for tests that could wait for ever on a file or spin in a decoder.
#pragma once

#include <csignal>
#include <string_view>

#include <unistd.h>

namespace velzar {

/// Ends the test program at once, with a word, when a test outlasts it: one that waits for a pipe's writer, say.
class TimeLimit {
public:
    explicit TimeLimit(unsigned seconds) {
        std::signal(SIGALRM, [](int) {
            constexpr std::string_view why = "the test outlasted its time limit\n";
            [[maybe_unused]] const auto written = write(STDERR_FILENO, why.data(), why.size());
            _exit(1);
        });
        alarm(seconds);
    }
    TimeLimit(const TimeLimit&) = delete;
    TimeLimit& operator=(const TimeLimit&) = delete;
    ~TimeLimit() {
        alarm(0);
        std::signal(SIGALRM, SIG_DFL);
    }
};

}  // namespace velzar
