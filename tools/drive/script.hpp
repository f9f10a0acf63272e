// Drive scripts: one command a line. docs/driving.md lists the commands.
#pragma once

#include <iosfwd>
#include <string>

#include "drive/driver.hpp"

namespace velzar::drive {

/// What `print` and `stats` write goes to `output`. Throws `BadScript` or `FailedCheck`, which begin with `name` and
/// the number of the line, and `BadScript` too when the script cannot be read to its end.
void runScript(Driver& driver, const std::string& name, std::istream& script, std::ostream& output);

}  // namespace velzar::drive
