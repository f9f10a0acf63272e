// Starting a race on the track of a menu entry.
#pragma once

namespace velzar {

class VEdevodovEnemyController;
class VEdevodovGameController;
struct TrackMenuEntry;

/// Hand the track's settings over. False for a missing controller.
bool copyTo(const TrackMenuEntry& track, VEdevodovGameController* game);
bool copyTo(const TrackMenuEntry& track, VEdevodovEnemyController* enemies);

/// False for an entry whose track text gives no road, which must not take the place of the present one.
bool canStartTrack(const TrackMenuEntry& entry);
/// An entry without a road of its own races on the present one.
void startTrack(VEdevodovGameController& game, const TrackMenuEntry& entry);

}  // namespace velzar
