// Log lines at four levels, with an optional filter against repetitions, and source positions as text.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "core/ordered_map.hpp"
#include "core/type_names.hpp"
#include "engine/statics.hpp"

namespace velzar::GUtils {

inline constexpr int DEBUG = 1;
inline constexpr int INFO = 2;
inline constexpr int WARN = 3;
inline constexpr int ERROR = 4;

/// By level. They only tell the repetitions of one text at different levels apart.
inline constexpr std::array<std::string_view, 5> TYPES_AS_STRING{"[UNKNOWN] ", "[DEBUG] ", "[INFO] ", "[WARN] ",
                                                                 "[ERROR] "};
inline constexpr float lapseRepeatEntriesCleanup = 60;  ///< Game seconds for which a written line is remembered.
inline constexpr float defaultNotRepeatFor = 3;         ///< Game seconds.

struct LogState {
    bool debugMode = false;              ///< Full paths in source tags, and call stacks.
    bool processLogs = false;            ///< Send every line through `logImpl`.
    bool filterOutRepetitions = false;   ///< Let `logImpl` hold repeated lines back.
    int filterOutMentionIfMoreThan = 0;  ///< A line that stands for more occurrences than this says how many.
    float lastRepeatEntriesCleanup = 0;
    float lastRepeatingCleanup = 0;                     ///< Game time at which `logRepeating` last forgot old lines.
    OrderedMap<std::string, float> repeatEntriesTimes;  ///< Game time at which each line was last written.
    OrderedMap<std::string, int> repeatEntriesCount;    ///< Occurrences held back since then.
    std::optional<std::string> nameFromPathLastInput;
    std::optional<std::string> nameFromPathLastOutput;
};

/// Debug and info lines look the same.
void log(std::string_view message, float notRepeatFor = defaultNotRepeatFor);
void logDebug(std::string_view message, float notRepeatFor = defaultNotRepeatFor);
void logInfo(std::string_view message, float notRepeatFor = defaultNotRepeatFor);
void logWarn(std::string_view message, float notRepeatFor = defaultNotRepeatFor);
void logWarning(std::string_view message, float notRepeatFor = defaultNotRepeatFor);
void logError(std::string_view message, float notRepeatFor = defaultNotRepeatFor);

/// Writes at the level `type`, through the repetition filter when that is on. An unknown level writes nothing.
void logImpl(int type, std::string_view message, float notRepeatFor);

/// For a line that one fault can write on every frame: it goes through the repetition filter whether that is on or
/// not, so that it is written at once and then at most once in `notRepeatFor` seconds of the game clock, saying how
/// many occurrences it stands for when more than one. Occurrences are the same when their level and `what` are; an
/// empty `what` stands for the message, and another one leaves out a place that changes from one to the next.
void logRepeating(int type, std::string_view message, std::string_view what = {},
                  float notRepeatFor = defaultNotRepeatFor);
/// The same for a message that costs more than its `what`, such as one that gives a place: it is made only when the
/// line is written.
void logRepeating(int type, const std::function<std::string()>& message, std::string_view what,
                  float notRepeatFor = defaultNotRepeatFor);

/// The text after the last backslash.
std::optional<std::string> nameFromPath(MaybeText path);

/// "file:line". The path is cut down by `nameFromPath` unless in debug mode.
std::string fileLine(std::string_view filePathName, int fileLineNumber);
constexpr int line(int lineNumber) {
    return lineNumber;
}
constexpr std::string_view file(std::string_view fileName) {
    return fileName;
}

/// The calling functions joined by ", ", starting at frame `avoidFrames` (0 is this one). Empty outside debug mode.
std::string stackTrace(int avoidFrames);

}  // namespace velzar::GUtils
