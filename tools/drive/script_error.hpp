// The two ways in which a drive script goes wrong.
#pragma once

#include <stdexcept>

namespace velzar::drive {

/// The script or an option makes no sense: exit status 2.
class BadScript : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The game is not as the script expects: exit status 1.
class FailedCheck : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace velzar::drive
