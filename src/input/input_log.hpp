// The input layer's log. While a block is open its info lines are collected, to be written as one entry or dropped.
#pragma once

#include <string_view>

#include "core/nullable.hpp"

namespace velzar::GUtilsInput {

void log(std::string_view msg);
/// Never collected.
void logError(std::string_view msg);

template <class Result>
Result bypassAndLogError(Result bypass, std::string_view msg) {
    logError(msg);
    return bypass;
}

/// First writes the lines of a block that was never ended.
void beginLogBlock(std::string_view msg);
void endLogBlock(MaybeText msg = std::nullopt);
void cancelLogBlock();

void addLogLineImpl(std::string_view msg);
/// Writes and closes the block: as one entry with `useStringBuilder`, else an entry for each line.
void dumpLogLinesImpl(bool useStringBuilder, MaybeText endmsg);

}  // namespace velzar::GUtilsInput
