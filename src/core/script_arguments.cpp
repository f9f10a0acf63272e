#include "core/script_arguments.hpp"

namespace velzar::GUtilsScript {
namespace {

MaybeText argumentAfter(MaybeText command, int tagpos) {
    if (!command || tagpos < 0 || tagpos >= std::ssize(*command) - 1) return std::nullopt;
    return command->substr(tagpos + 1);
}

}  // namespace

CommandText::CommandText(std::string_view text)
    : word(text.substr(0, text.find(' '))),
      args(argumentAfter(text, static_cast<int>(word.size()))),
      argi(GUtils::parseInt(args, noInteger)) {}

std::string getArgStr(MaybeText command, int tagpos, std::string_view ifnot, bool debug) {
    return bypassLog(debug, std::string(argumentAfter(command, tagpos).value_or(ifnot)));
}

std::optional<std::string> getArgStr(MaybeText command, int tagpos, std::nullopt_t /*ifnot*/, bool debug) {
    return bypassLog(debug, std::optional<std::string>(argumentAfter(command, tagpos)));
}

int getArgInt(MaybeText command, int tagpos, int ifnot, bool debug) {
    const auto value = GUtils::readInt(argumentAfter(command, tagpos));
    return value ? bypassLog(debug, *value) : ifnot;
}

int getArgInt(MaybeText command, int tagpos, bool debug) {
    return getArgInt(command, tagpos, -1, debug);
}

float getArgFloat(MaybeText command, int tagpos, float ifnot, bool debug) {
    return getArgFloat(argumentAfter(command, tagpos), ifnot, debug);
}

float getArgFloat(MaybeText command, int tagpos, bool debug) {
    return getArgFloat(command, tagpos, notANumber, debug);
}

float getArgFloat(MaybeText args, float ifnot, bool debug) {
    return bypassLog(debug, GUtils::parseFloatWithDot(args, ifnot));
}

bool getArgBool(MaybeText command, int tagpos, bool ifnot, bool debug) {
    return getArgBool(argumentAfter(command, tagpos), ifnot, debug);
}

bool getArgBool(MaybeText args, bool ifnot, bool debug) {
    return bypassLog(debug, GUtils::parseBool(args, ifnot));
}

}  // namespace velzar::GUtilsScript
