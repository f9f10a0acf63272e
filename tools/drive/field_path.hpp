// Paths such as "VEdevodovGameController.playerActor.position.z": from the first active component of a type, through
// fields, references, list indices and dictionary keys. A list or dictionary also has a "size".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velzar {
class TypeInfo;
}

namespace velzar::drive {

struct Reading {
    std::string text = "null";       ///< With line breaks as "\n". "null" when the path runs into an empty reference.
    std::optional<double> number;    ///< Of a number, a flag or an enum.
    const TypeInfo* type = nullptr;  ///< None for "null".
};

/// Throws `BadScript` for a name that the type does not have.
Reading readPath(std::string_view path);
/// Also throws it for a path that leads to nothing that can be set, and for a text that is no value of the field.
void writePath(std::string_view path, std::string_view text);

/// `comparison` is one of == != < <= > >= contains. Throws `BadScript` when the field can never be `expected`.
bool holds(const Reading& actual, std::string_view comparison, std::string_view expected);

}  // namespace velzar::drive
