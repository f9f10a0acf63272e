/*
 * Derives short names for log lines from run-time types and caught errors. The error functions
 * rethrow to learn what they hold, and `errorText` falls back on `errorTypeName` for what has no
 * message.
 */
#include "core/type_names.hpp"

#include <cxxabi.h>

#include <boost/core/demangle.hpp>

namespace velzar::GUtils {

std::string shortName(const std::type_info& type) {
    // Would otherwise come out as "basic_string".
    if (type == typeid(std::string)) return "string";
    std::string name;
    int nesting = 0;
    for (const char c : boost::core::demangle(type.name())) {
        if (c == '<' || c == '(' || c == '[') {
            ++nesting;
        } else if (c == '>' || c == ')' || c == ']') {
            --nesting;
        } else if (nesting == 0 && c == ':') {
            // Only what follows the last colon outside brackets survives: "a::B<c::D>::E" gives
            // "E".
            name.clear();
        } else if (nesting == 0) {
            name += c;
        }
    }
    return name;
}

std::string errorTypeName(const std::exception_ptr& error) {
    if (!error) return "null";
    try {
        std::rethrow_exception(error);
    } catch (...) {
        // Inside a handler this gives the type of whatever was thrown, even an int.
        return shortName(*abi::__cxa_current_exception_type());
    }
}

std::string errorText(const std::exception_ptr& error) {
    if (!error) return "";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& known) {
        return typeNamePref(known) + known.what();
    } catch (...) {
        return errorTypeName(error);
    }
}

}  // namespace velzar::GUtils
