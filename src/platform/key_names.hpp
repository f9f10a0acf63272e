// Keys by the names that SDL gives them.
#pragma once

#include "engine/keys.hpp"

namespace velzar {

/// What the game sees when that key is pressed: `Key::Other` for one such as "F13". The names of pad and mouse buttons
/// count too. Needs no display.
std::optional<Key> keyFromDeviceName(std::string_view name);

}  // namespace velzar
