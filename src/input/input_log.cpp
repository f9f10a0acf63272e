/*
 * Info lines go straight to the engine log until a block is opened, which raises a flag in the
 * shared input state and makes them pile up there instead. Ending a block formats the pile, writes
 * it and then resets flag, header and lines together, while cancelling does just the reset.
 */
#include "input/input_log.hpp"

#include <fmt/core.h>

#include "engine/log.hpp"
#include "input/state.hpp"

namespace velzar::GUtilsInput {
namespace {

std::vector<std::string> blockLines(const InputState& layer) {
    const std::string& header = layer.logLinesHeader;
    // An empty block gives no line without a header, and a single "generated 0 loglines" line with
    // one.
    if (layer.logLines.empty()) {
        if (header.empty()) return {};
        return {header + " generated 0 loglines."};
    }
    std::vector<std::string> lines{
        fmt::format("{} generated {} loglines:", header.empty() ? "LogBlock" : header, layer.logLines.size())};
    lines.insert(lines.end(), layer.logLines.begin(), layer.logLines.end());
    return lines;
}

}  // namespace

void log(std::string_view msg) {
    if (state().logLinesEnabled) {
        addLogLineImpl(msg);
    } else {
        Log::info(msg);
    }
}

void logError(std::string_view msg) {
    Log::error(msg);
}

void beginLogBlock(std::string_view msg) {
    // The test is on collected lines, not on the flag, so an open block that is still empty is
    // replaced and its header is never written.
    if (!state().logLines.empty()) endLogBlock();
    state().logLinesEnabled = true;
    state().logLinesHeader = msg;
}

void endLogBlock(MaybeText msg) {
    dumpLogLinesImpl(true, msg);
}

void cancelLogBlock() {
    InputState& layer = state();
    layer.logLinesEnabled = false;
    layer.logLinesHeader.clear();
    layer.logLines.clear();
}

void addLogLineImpl(std::string_view msg) {
    state().logLines.emplace_back(msg);
}

void dumpLogLinesImpl(bool useStringBuilder, MaybeText endmsg) {
    const std::vector<std::string> lines = blockLines(state());
    if (useStringBuilder) {
        std::string entry;
        for (const std::string& line : lines) entry += line + '\n';
        Log::info(entry.append(endmsg.value_or("")));
    } else {
        for (const std::string& line : lines) Log::info(line);
        if (endmsg) Log::info(*endmsg);
    }
    cancelLogBlock();
}

}  // namespace velzar::GUtilsInput
