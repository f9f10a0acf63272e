// The failure of something that the host has to provide.
#pragma once

#include <stdexcept>

namespace velzar {

/// No display, no OpenGL ES 3.0, no font. Its message is one line for the player.
class PlatformError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace velzar
