// Paths such as "VEdevodovGameController.playerActor.position.z": from the first active component of a type, through
// fields, references, list indices and dictionary keys. A list also has a "size".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velzar::drive {

struct Reading {
    std::string text = "null";     ///< With line breaks as "\n". "null" when the path runs into an empty reference.
    std::optional<double> number;  ///< Of a number, a flag or an enum.
    bool isFloat = false;          ///< The number has single precision.
};

/// Both throw `BadScript` for a name that the type does not have.
Reading readPath(std::string_view path);
/// Throws `FailedCheck` when the path runs into an empty reference.
void writePath(std::string_view path, std::string_view text);

/// `comparison` is one of == != < <= > >= contains.
bool holds(const Reading& actual, std::string_view comparison, std::string_view expected);

}  // namespace velzar::drive
