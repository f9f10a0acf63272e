/*
 * Fills in the engine's view of the machine. `describeHost` stores facts that it reads once, such
 * as the platform and the decimal mark, and hands over functions for the rest: the date, the
 * browser and the clock, which do their work when they are called.
 */
#include "platform/host.hpp"

#include <array>
#include <chrono>
#include <ctime>
#include <locale>

#include <SDL.h>
#include <fmt/core.h>
#include <sys/utsname.h>

#include "engine/application.hpp"
#include "engine/log.hpp"
#include "engine/time.hpp"

namespace velzar {
namespace {

std::string localDateTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::array<char, 32> text{};
    // `strftime` returns the number of characters written, 19 for a year of four digits, and that
    // becomes the length of the string.
    return {text.data(), std::strftime(text.data(), text.size(), "%Y-%m-%d %H:%M:%S", &local)};
}

char16_t decimalMark() {
    try {
        return static_cast<char16_t>(std::use_facet<std::numpunct<wchar_t>>(std::locale("")).decimal_point());
    } catch (const std::runtime_error&) {
        return u'.';  // The environment names a locale that is not installed.
    }
}

/// SDL starts the system's opener directly, with the address as its one argument.
void openInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::error(fmt::format("{} could not be opened: {}", url, SDL_GetError()));
}

}  // namespace

void describeHost() {
    Application& host = application();
    host.platform = SDL_GetPlatform();
    // If `uname` fails, the field keeps what it held.
    if (utsname system{}; uname(&system) == 0) {
        host.operatingSystem = fmt::format("{} {} {}", system.sysname, system.release, system.machine);
    }
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        // The first entry is the preferred one. The whole list is a single allocation, so one
        // `SDL_free` releases it.
        if (locales->language) host.systemLanguage = locales->language;
        SDL_free(locales);
    }
    host.decimalMark = decimalMark();
    host.dateTime = localDateTime;
    host.browser = openInBrowser;
    Time::setRealTimeClock(hostSeconds);
}

double hostSeconds() {
    using Clock = std::chrono::steady_clock;
    // Set by the first call, which therefore returns about 0.
    static const Clock::time_point start = Clock::now();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace velzar
