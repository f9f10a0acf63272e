/*
 * Picks the definition that counts for each character, and reports mistakes in track commands
 * without flooding the log. Reports are remembered by file in static storage, so a mistake met
 * again stays silent. Definitions without a file go through the log's repetition filter instead.
 */
#include "road/design_definition.hpp"

#include <map>
#include <set>

#include <fmt/core.h>

#include "core/logging.hpp"

namespace velzar {
namespace {

struct ReportedMistakes {
    /// By file: each mistake reported, as its key and line without the place on the road.
    std::map<std::string, std::set<std::string, std::less<>>, std::less<>> byFile;
};

}  // namespace

DefinitionMap lastDefinitions(const std::vector<DefinitionPtr>& definitions) {
    DefinitionMap last;
    for (const DefinitionPtr& definition : definitions) {
        if (definition) last.put(definition->name, definition);
    }
    return last;
}

void reportMistake(const DesignDefinition* definition, std::string_view suffix, int level, std::string_view what,
                   const std::function<std::string()>& line) {
    if (!definition || definition->file.empty()) {
        GUtils::logRepeating(level, line, what);
        return;
    }
    auto& reported = statics<ReportedMistakes>().byFile[definition->file];
    const std::string field = definition->key + std::string(suffix);
    // The set may grow one past the limit: with a limit of 100, the 101st distinct mistake is
    // still inserted but logged as the closing line, and from then on the size test returns at
    // once.
    if (reported.size() > mostReportedMistakes || !reported.insert(fmt::format("{}: {}", field, what)).second) return;
    const std::string placed = reported.size() > mostReportedMistakes
                                   ? fmt::format("{}: more mistakes in its commands are not reported", definition->file)
                                   : fmt::format("{}: {}: {}", definition->file, field, line());
    if (level == GUtils::ERROR) {
        GUtils::logError(placed);
    } else {
        GUtils::logWarning(placed);
    }
}

}  // namespace velzar
