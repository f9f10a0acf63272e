// Facts about the program and its host, and the requests that the game makes of them.
#pragma once

#include <functional>
#include <string>

#include "engine/fields.hpp"
#include "engine/statics.hpp"

namespace velzar {

/// The scene supplies the first three, and the platform the facts about the host.
struct Application {
    std::string productName;
    std::string companyName;
    std::string version;

    std::string platform = "Headless";
    std::string operatingSystem = "Unknown";
    std::string systemLanguage = "Unknown";
    char16_t decimalMark = u'.';  ///< Of numbers shown to people. Stored text always uses a point.
    bool isMobilePlatform = false;
    bool isConsolePlatform = false;

    bool isPlaying = true;     ///< Clear for tools that edit a scene: destruction is then immediate.
    int targetFrameRate = -1;  ///< Frames a second while `vSyncCount` is 0; -1 means no limit.
    bool quitRequested = false;

    /// The local date and time, for log lines and notes.
    std::function<std::string()> dateTime = [] { return "1970-01-01 00:00:00"; };

    /// Shows an address that `openAddress` has checked in the system's browser.
    std::function<void(const std::string& url)> browser;

    VELZAR_FIELDS(Application, (), (productName, companyName, version), ())
};

inline Application& application() {
    return statics<Application>();
}

/// Opens an http or https address, or a page given by its path within the data folder. Anything else is logged and
/// refused, with the result false.
bool openAddress(const std::string& address);

}  // namespace velzar
