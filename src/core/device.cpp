/*
 * Answers platform questions from a target fixed at compile time, touch questions from shared
 * state read at each call, and quality questions through the engine's current level. The levels
 * are listed by walking them: the code steps down, then steps up and records each level it meets,
 * and finally puts the starting level back. An end of the range shows itself only as a level that
 * reads back unchanged after a step.
 */
#include "core/device.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "engine/log.hpp"
#include "engine/screen.hpp"

#ifdef __APPLE__
#include <TargetConditionals.h>
#endif

namespace velzar::GUtils {
namespace {

enum class Target { web, android, iOS, macOS, windows, gnuLinux, wii, other };

#if defined(__EMSCRIPTEN__)
constexpr Target target = Target::web;
#elif defined(__ANDROID__)
// Android compilers define __linux__ as well, so this test has to come before the Linux one.
constexpr Target target = Target::android;
#elif defined(__APPLE__)
constexpr Target target = TARGET_OS_IPHONE ? Target::iOS : Target::macOS;
#elif defined(_WIN32)
constexpr Target target = Target::windows;
#elif defined(__linux__)
constexpr Target target = Target::gnuLinux;
#elif defined(__wii__)
constexpr Target target = Target::wii;
#else
constexpr Target target = Target::other;
#endif

/// Moves the quality level by `step`, and returns the level that is then in force.
int stepQuality(int step) {
    // The level is read back because qlset returns the number it was asked for, not the one that
    // took effect.
    qlset(qlget() + step, false);
    return qlget();
}

/// Steps down at most `max` times. Returns the level from which the last step was taken.
int descend(int max) {
    int level = qlget();
    // The step comes before the test, so even a `max` of 0 moves the level once; the caller has to
    // restore it.
    for (int steps = 1;; ++steps) {
        const int reached = stepQuality(-1);
        if (steps >= max || reached == level) return level;
        level = reached;
    }
}

}  // namespace

bool isWebPlayer() {
    return target == Target::web;
}

bool isStandAlone() {
    return isWindows() || isOSX() || isLinux();
}

bool isEditor() {
    return false;
}

bool isWindows() {
    return target == Target::windows;
}

bool isOSX() {
    return target == Target::macOS;
}

bool isIOS() {
    return target == Target::iOS;
}

bool isLinux() {
    return target == Target::gnuLinux;
}

bool isAndroid() {
    return target == Target::android;
}

bool isWii() {
    return target == Target::wii;
}

bool is64bits() {
    return sizeof(void*) == 8;
}

bool isTouchDevice() {
    const auto& device = statics<DeviceState>();
    return device.emulateTouchDevice || device.touchScreenDetected;
}

bool isTvDevice() {
    return !isTouchDevice();
}

int qlget() {
    return quality().current;
}

int qlset(int qualityLevel, bool /*complete*/) {
    quality().setLevel(qualityLevel);
    return qualityLevel;
}

int qlenum(int max, std::span<int> levelids, std::span<std::string> levelnames) {
    const auto& levels = quality().levels;
    // The smallest of the three limits keeps both writes inside their spans. The type is signed,
    // so a negative `max` records nothing.
    const auto room = std::min<std::ptrdiff_t>({max, std::ssize(levelids), std::ssize(levelnames)});
    const int start = qlget();

    std::string message = "GUtils: Quality levels available: ";
    int count = 0;
    for (int level = descend(max); count < room;) {
        // A level outside the table of names is still recorded, with an empty name, and logged as
        // its bare number.
        const bool named = level >= 0 && level < std::ssize(levels);
        levelids[count] = level;
        levelnames[count] = named ? levels[level].name : "";
        message += fmt::format("({}{}{})", level, named ? " " : "", levelnames[count]);
        ++count;

        const int reached = stepQuality(1);
        if (reached == level) break;
        level = reached;
    }

    // The walk changes the quality really in force, so the starting level must be put back even
    // when nothing was recorded.
    qlset(start, true);
    Log::info(message);
    return count;
}

}  // namespace velzar::GUtils
