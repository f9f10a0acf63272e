// The small things on the screen during a race: where to touch, the menu and nitro buttons, and the nitro indicator.
// Times are the engine's.
#pragma once

#include "race/state/menu.hpp"

namespace velzar {

class VEdevodovGameController;

void pulseMarkerColor(HintState& hints, float time);

/// False when that menu line does not serve as a steering hint at present.
bool showAsSteeringHint(const HintState& hints, const SceneObject& line, bool visible);

/// All but the steering hints, in every frame.
void updateHints(VEdevodovGameController& game, float time);

}  // namespace velzar
