// The whole of the data-driven menus, `GUtilsMenu`. The game's own menus are in menus/.
#pragma once

#include "input/menu/description.hpp"
#include "input/menu/drag_and_drop.hpp"
#include "input/menu/driver.hpp"
#include "input/menu/handlers.hpp"
#include "input/menu/items.hpp"
#include "input/menu/picture_banks.hpp"
#include "input/menu/selection.hpp"
