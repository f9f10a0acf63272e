// Turns keys, pads and touches into the few events that the menus know.
#pragma once

#include "race/state/menu.hpp"

namespace velzar {

/// The direction codes.
namespace MenuButton {
inline constexpr int none = 0;
inline constexpr int up = -1;
inline constexpr int down = -2;
inline constexpr int left = -3;
inline constexpr int right = -4;
inline constexpr int ok = -5;  ///< For callers: the input itself reports OK by `pressedOk`.
}  // namespace MenuButton

struct MenuEvents {
    int muxButton = MenuButton::none;
    int moveWithAxis = 0;  ///< A drag has reached the previous row (-1) or the next one (1).
    bool pressedOk = false;
    bool soonAfterLastOk = false;
};

/// Once in each frame of an open menu. `time` is the engine's.
MenuEvents readMenuInput(MenuInputState& input, float time);

/// For the moment of a pause: whatever is held now causes no event before it has been released.
void ignoreHeldInput(MenuInputState& input);

/// By a direction, a drag or a tap on one of the other lines.
bool asksForRowAbove(int muxButton, int moveWithAxis);
bool asksForRowBelow(int muxButton, int moveWithAxis);

/// True once after a drag that began on the current row, whose release is not meant as OK.
bool okEndsDrag(MenuInputState& input);

}  // namespace velzar
