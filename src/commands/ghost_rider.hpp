// The second rider, which replays the best run of the stage as a dark silhouette.
#pragma once

#include "race/state/stages.hpp"

namespace velzar {

/// Moves the ghost to where its run was at that time of the stage. It must have a rider, as must the next.
void replayGhost(GhostState& ghost, const VEdevodovActor& player, float stageTime, float deltaTime);

/// Places the ghost in the world, and fades it out when it stands still or would hide the player.
void showGhost(const GhostState& ghost, const VEdevodovActor& player, float deltaTime);

}  // namespace velzar
