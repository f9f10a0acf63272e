// Runs the exhaust smoke, the spray from the wheels and the road dust.
#pragma once

#include "race/state/particles.hpp"

namespace velzar {

class VEdevodovGameController;

/// One frame of all three. It comes after the lighting, which tints the dust.
void updateParticles(VEdevodovGameController& game, float deltaTime);

}  // namespace velzar
