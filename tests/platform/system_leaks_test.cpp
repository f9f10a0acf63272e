// A build with the leak checker passes over what the system's libraries hold, and still reports what we lose.

#include <cstdint>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "platform/gl_window.hpp"

extern "C" [[gnu::weak]] int __lsan_do_recoverable_leak_check();

namespace velzar {
namespace {

constexpr std::size_t lostSize = 4321;
constexpr std::uintptr_t disguise = 0x5a5a'5a5a'5a5a'5a5a;  ///< So that the checker does not see the block's address.

/// On a thread of its own, so that no copy of the address stays behind on a stack that the checker reads.
[[gnu::noinline]] void loseABlockOfOurs(std::uintptr_t& hidden) {
    hidden = reinterpret_cast<std::uintptr_t>(new char[lostSize]) ^ disguise;
}

TEST(LeakChecker, StillReportsALeakOfOursBesideTheSystemLibraries) {
    if (&__lsan_do_recoverable_leak_check == nullptr) GTEST_SKIP() << "this build has no leak checker";
    const GlWindow window("", 1, 1, GlWindow::Kind::offscreen);  // Loads the video drivers and the desktop bus.
    std::uintptr_t hidden = 0;
    std::thread(loseABlockOfOurs, std::ref(hidden)).join();

    testing::internal::CaptureStderr();
    const int found = __lsan_do_recoverable_leak_check();
    const std::string report = testing::internal::GetCapturedStderr();
    delete[] reinterpret_cast<char*>(hidden ^ disguise);

    EXPECT_NE(found, 0);
    for (const std::string expected : {"Direct leak of 4321 byte(s) in 1 object(s)", "loseABlockOfOurs",
                                       "SUMMARY: AddressSanitizer: 4321 byte(s) leaked in 1 allocation(s)"}) {
        EXPECT_NE(report.find(expected), std::string::npos) << "no \"" << expected << "\" in:\n" << report;
    }
}

}  // namespace
}  // namespace velzar
