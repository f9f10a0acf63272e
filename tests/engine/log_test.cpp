#include "engine/log.hpp"

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <utility>

#include <gtest/gtest.h>

namespace velzar {
namespace {

int brokenPipes = 0;

void countBrokenPipe(int /*signal*/) {
    ++brokenPipes;
}

// Each write to the pipe would fail, so the log gives up on it after the first, for the rest of the process. The other
// tests are not affected: they write through a sink of their own.
TEST(Log, StopsWritingWhenTheReaderOfItsPipeHasGone) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    struct sigaction counting {};
    counting.sa_handler = countBrokenPipe;
    struct sigaction before {};
    sigaction(SIGPIPE, &counting, &before);
    Log::Sink tests = Log::redirect({});
    std::fflush(stderr);
    const int console = dup(STDERR_FILENO);
    dup2(ends[1], STDERR_FILENO);
    close(ends[0]);
    close(ends[1]);

    Log::info("a line");
    Log::warning("a warning");
    Log::error("an error");

    dup2(console, STDERR_FILENO);
    close(console);
    Log::redirect(std::move(tests));
    sigaction(SIGPIPE, &before, nullptr);
    EXPECT_EQ(brokenPipes, 1);
}

}  // namespace
}  // namespace velzar
