// Breaking the player's bike into debris, and making it whole again.
#pragma once

#include "race/state/crash.hpp"

namespace velzar {

class VEdevodovActor;

/// Hides each part of the bike and lays a copy of it on the road, just ahead of the rider. Some of them fly on.
void scatterDebris(DebrisState& debris, const VEdevodovActor& rider);

void clearDebris(DebrisState& debris);

}  // namespace velzar
