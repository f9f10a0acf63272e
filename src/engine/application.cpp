/*
 * Decides what may be handed to the system's browser. A string counts as a web address if it has
 * the right prefix, and otherwise as a path that is resolved on disk and turned into a file URL.
 * Either way the result tells whether the address was accepted, not whether a page was shown.
 */
#include "engine/application.hpp"

#include <algorithm>
#include <cctype>
#include <optional>

#include <fmt/core.h>

#include "engine/assets.hpp"
#include "engine/log.hpp"

namespace velzar {
namespace {

namespace fs = std::filesystem;

bool isWebAddress(const std::string& address) {
    // Unsigned, so that the bytes of UTF-8 text pass, while a space or a line break refuses the
    // address.
    const auto printable = [](unsigned char c) { return c > ' ' && c != 0x7F; };
    return (address.starts_with("http://") || address.starts_with("https://")) &&
           std::ranges::all_of(address, printable);
}

std::string fileAddress(const fs::path& file) {
    std::string address = "file://";
    for (const unsigned char c : file.string()) {
        // What `isalnum` accepts above 0x7F depends on the locale, so those bytes are escaped
        // without asking it.
        const bool plain = c < 0x80 && (std::isalnum(c) != 0 || c == '/' || c == '.' || c == '-' || c == '_');
        // A space becomes %20.
        address += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return address;
}

/// Links and ".." are resolved first, so that neither leads out of the folder.
std::optional<std::string> pageAddress(const std::string& path) {
    std::error_code error;
    const fs::path folder = fs::canonical(assets().folder, error);
    if (error) return std::nullopt;
    const fs::path page = fs::canonical(folder / path, error);
    if (error || !fs::is_regular_file(page, error)) return std::nullopt;
    // With the folder /data, /data/a/b.html gives a/b.html, but /other/b.html gives
    // ../other/b.html and is refused.
    const bool inside = *page.lexically_relative(folder).begin() != "..";
    const bool isPage = page.extension() == ".html" || page.extension() == ".txt";
    return inside && isPage ? std::optional(fileAddress(page)) : std::nullopt;
}

}  // namespace

bool openAddress(const std::string& address) {
    const std::optional<std::string> url = isWebAddress(address) ? address : pageAddress(address);
    if (!url) {
        Log::error(fmt::format("Not opening \"{}\": it is neither a web address nor a page of the data folder {}",
                               address, assets().folder.string()));
        return false;
    }
    Log::info("Opening " + *url);
    // Without a browser callback the address is only logged, and the result is still true.
    if (application().browser) application().browser(*url);
    return true;
}

}  // namespace velzar
