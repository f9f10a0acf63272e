#include "core/logging.hpp"

#include <algorithm>

#include <fmt/core.h>
#include <boost/stacktrace/stacktrace.hpp>

#include "core/clock.hpp"
#include "core/dictionary.hpp"
#include "engine/log.hpp"

namespace velzar::GUtils {
namespace {

void write(int level, std::string_view message) {
    switch (level) {
        case DEBUG:
        case INFO: Log::info(message); break;
        case WARN: Log::warning(message); break;
        case ERROR: Log::error(message); break;
        default: break;
    }
}

void route(int level, std::string_view message, float notRepeatFor) {
    if (statics<LogState>().processLogs) {
        logImpl(level, message, notRepeatFor);
    } else {
        write(level, message);
    }
}

/// Forgets the lines that were last written more than a lapse ago, once `since` lies a lapse back. True when it did.
bool forgetOldLines(LogState& state, float now, float since) {
    if (!(now > since + lapseRepeatEntriesCleanup)) return false;
    Texts old;
    for (const auto& [key, time] : state.repeatEntriesTimes) {
        if (time < now - lapseRepeatEntriesCleanup) old.push_back(key);
    }
    for (const std::string& key : old) {
        state.repeatEntriesTimes.erase(key);
        state.repeatEntriesCount.erase(key);
    }
    return true;
}

/// How one call goes through the repetition filter.
struct Folding {
    float notRepeatFor;     ///< Game seconds.
    int mentionIfMoreThan;  ///< Occurrences up to which a written line does not say how many it stands for.
    bool writeNewAtOnce;    ///< Else a line never written counts as written at time 0.
};

/// `message()` gives the line, when it is written.
void writeUnlessRepeated(LogState& state, float now, int level, std::string_view what,
                         const std::function<std::string()>& message, const Folding& folding) {
    const std::string key = fmt::format("{}{}", TYPES_AS_STRING[level >= DEBUG && level <= ERROR ? level : 0], what);
    const float* last = state.repeatEntriesTimes.find(key);
    const bool due = (!last && folding.writeNewAtOnce) || now - (last ? *last : 0.0f) > folding.notRepeatFor;
    const int occurrences = ++state.repeatEntriesCount[key];
    if (due) {
        const bool mention = occurrences > folding.mentionIfMoreThan;
        write(level, mention ? fmt::format("(Repeated {} times) {}", occurrences, message()) : message());
        state.repeatEntriesTimes.put(key, now);
        state.repeatEntriesCount.put(key, 0);
    }
}

}  // namespace

void log(std::string_view message, float notRepeatFor) {
    route(DEBUG, message, notRepeatFor);
}

void logDebug(std::string_view message, float notRepeatFor) {
    route(DEBUG, message, notRepeatFor);
}

void logInfo(std::string_view message, float notRepeatFor) {
    route(INFO, message, notRepeatFor);
}

void logWarn(std::string_view message, float notRepeatFor) {
    route(WARN, message, notRepeatFor);
}

void logWarning(std::string_view message, float notRepeatFor) {
    route(WARN, message, notRepeatFor);
}

void logError(std::string_view message, float notRepeatFor) {
    route(ERROR, message, notRepeatFor);
}

void logImpl(int type, std::string_view message, float notRepeatFor) {
    auto& state = statics<LogState>();
    if (state.filterOutRepetitions) {
        const float now = absoluteTime();
        writeUnlessRepeated(state, now, type, message, [message] { return std::string(message); },
                            {notRepeatFor, state.filterOutMentionIfMoreThan, false});
        // The mark never moves, so from the first minute on every line looks through all the others.
        forgetOldLines(state, now, state.lastRepeatEntriesCleanup);
    } else {
        write(type, message);
    }
}

void logRepeating(int type, std::string_view message, std::string_view what, float notRepeatFor) {
    logRepeating(
        type, [message] { return std::string(message); }, what.empty() ? message : what, notRepeatFor);
}

void logRepeating(int type, const std::function<std::string()>& message, std::string_view what, float notRepeatFor) {
    auto& state = statics<LogState>();
    const float now = absoluteTime();
    writeUnlessRepeated(state, now, type, what, message,
                        {notRepeatFor, std::max(state.filterOutMentionIfMoreThan, 1), true});
    // Once a lapse at most: a broken track comes here thousands of times a frame, with as many lines on record.
    if (forgetOldLines(state, now, state.lastRepeatingCleanup)) state.lastRepeatingCleanup = now;
}

std::optional<std::string> nameFromPath(MaybeText path) {
    if (!path) return std::nullopt;
    auto& state = statics<LogState>();
    if (state.nameFromPathLastInput != path) {
        const std::size_t backslash = path->rfind('\\');
        state.nameFromPathLastOutput = std::string(backslash == path->npos ? *path : path->substr(backslash + 1));
        state.nameFromPathLastInput = std::string(*path);
    }
    return state.nameFromPathLastOutput;
}

std::string fileLine(std::string_view filePathName, int fileLineNumber) {
    const bool whole = statics<LogState>().debugMode;
    return fmt::format("{}:{}", whole ? std::string(filePathName) : *nameFromPath(filePathName), fileLineNumber);
}

// Never inlined, so that it is always frame 0.
[[gnu::noinline]] std::string stackTrace(int avoidFrames) {
    if (!statics<LogState>().debugMode) return "";
    const boost::stacktrace::stacktrace stack;
    Texts functions;
    for (std::size_t i = std::max(avoidFrames, 0); i < stack.size(); ++i) {
        const std::string name = stack[i].name();
        functions.push_back(name.empty() ? fmt::format("{}", stack[i].address()) : name);
    }
    return join(functions, ", ");
}

}  // namespace velzar::GUtils
