// Reading the argument of a script command.
//
// `command` is a whole command and `tagpos` the position of the blank after its word; `args` is an argument alone.
// With `debug` the result is logged.
#pragma once

#include <concepts>
#include <limits>
#include <string>

#include "core/type_names.hpp"
#include "engine/log.hpp"

namespace velzar::GUtilsScript {

/// The integer argument of a command that has none.
inline constexpr int noInteger = std::numeric_limits<int>::min();

/// One command of a script, taken apart at its first blank. The views point into the text.
struct CommandText {
    explicit CommandText(std::string_view text);

    std::string_view word;
    MaybeText args;
    int argi;
};

/// Returns `v`, after logging it when `debug` is set.
template <class T>
T bypassLog(bool debug, T v) {
    if (!debug) return v;
    using Value = PresentType<T>;
    const std::string kind = std::same_as<Value, bool>    ? "bool"
                             : std::same_as<Value, float> ? "float"
                             : std::same_as<Value, int>   ? "int"
                             : TextLike<Value>            ? "string"
                                                          : "object";
    Log::info("bypass(" + kind + "): " + GUtils::textOf(v));
    return v;
}

std::string getArgStr(MaybeText command, int tagpos, std::string_view ifnot = "", bool debug = false);
std::optional<std::string> getArgStr(MaybeText command, int tagpos, std::nullopt_t ifnot, bool debug = false);
/// A template, so that a text literal is never taken for `debug`.
std::string getArgStr(MaybeText command, int tagpos, std::same_as<bool> auto debug) {
    return getArgStr(command, tagpos, "", debug);
}

/// The fallback is not logged.
int getArgInt(MaybeText command, int tagpos, int ifnot = -1, bool debug = false);
int getArgInt(MaybeText command, int tagpos, bool debug);

float getArgFloat(MaybeText command, int tagpos, float ifnot = notANumber, bool debug = false);
float getArgFloat(MaybeText command, int tagpos, bool debug);
float getArgFloat(MaybeText args, float ifnot = notANumber, bool debug = false);

bool getArgBool(MaybeText command, int tagpos, bool ifnot = false, bool debug = false);
bool getArgBool(MaybeText args, bool ifnot = false, bool debug = false);

}  // namespace velzar::GUtilsScript
