// The debug overlay: the state of the game, the frame rate and the input, as text on the screen.
#pragma once

#include <string>

namespace velzar {

class VEdevodovGameController;

void updateDebugOverlay(VEdevodovGameController& game, float time);

/// 0..24, where the player is.
float hourOfDay(const VEdevodovGameController& game);

/// Rounded down to a multiple of 1 / `scale`.
std::string roundedDownText(float value, float scale);

}  // namespace velzar
