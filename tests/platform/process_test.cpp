#include "platform/process.hpp"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <string>
#include <utility>

#include <gtest/gtest.h>

namespace velzar {
namespace {

/// From the defaults, whatever the caller of the tests has set.
void passOverWriteSignalsAfresh() {
    std::signal(SIGPIPE, SIG_DFL);
    std::signal(SIGXFSZ, SIG_DFL);
    passOverWriteSignals();
}

TEST(WriteSignals, AWriteToAClosedPipeFailsAndTheProgramGoesOn) {
    passOverWriteSignalsAfresh();
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    close(ends[0]);
    errno = 0;
    EXPECT_EQ(write(ends[1], "x", 1), -1);
    EXPECT_EQ(errno, EPIPE);
    close(ends[1]);
}

// An opened address runs a program of the system, which must meet a closed pipe or a file-size limit as usual.
TEST(WriteSignals, AStartedProgramEndsByThemAsUsual) {
    passOverWriteSignalsAfresh();
    for (const auto& [name, signal] : {std::pair{"PIPE", SIGPIPE}, std::pair{"XFSZ", SIGXFSZ}}) {
        const std::string command = std::string("kill -s ") + name + " $$";
        const char* arguments[] = {"sh", "-c", command.c_str(), nullptr};
        pid_t child = 0;
        ASSERT_EQ(posix_spawn(&child, "/bin/sh", nullptr, nullptr, const_cast<char**>(arguments), environ), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        const bool endedBySignal = WIFSIGNALED(status) && WTERMSIG(status) == signal;
        EXPECT_TRUE(endedBySignal) << "SIG" << name << ": the wait status is " << status;
    }
}

}  // namespace
}  // namespace velzar
