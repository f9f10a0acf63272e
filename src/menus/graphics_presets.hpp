// The graphics presets: each sets quality level, resolution, sky, mirrors, particles and update rates at once.
#pragma once

namespace velzar {

class VEdevodovGameController;

/// The quality level and the rates that the game started with, at full resolution and with the sky shown.
void applyStartUpGraphics(VEdevodovGameController& game);

}  // namespace velzar
