#include "menus/track_start.hpp"

#include "engine/log.hpp"
#include "race/enemy_controller.hpp"
#include "race/game_controller.hpp"
#include "road/area.hpp"

namespace velzar {

bool copyTo(const TrackMenuEntry& track, VEdevodovGameController* game) {
    if (!game) return false;
    game->dayNight.dayNightFactor = track.dayNightFactor;
    game->dayNight.defaultRaceStartHour = track.defaultRaceStartHour;
    game->nitro.extraNitroSpeedMax = track.extraNitroSpeedMax;
    game->nitro.extraNitroSpeedMaxTime = track.extraNitroSpeedMaxTime;
    return true;
}

bool copyTo(const TrackMenuEntry& track, VEdevodovEnemyController* enemies) {
    if (!enemies) return false;
    for (const auto& prototype : enemies->enemies) {
        if (!prototype) continue;
        if (track.enemyOverwriteCriteria == "all") {
            prototype->setupPosition(track.enemyPositionOverwrite, track.enemyPositionXrandOverwrite);
        } else {
            prototype->restorePosition();
        }
    }
    return true;
}

bool canStartTrack(const TrackMenuEntry& entry) {
    VEdevodov3DArea* area = entry.area.get();
    if (!area) return true;
    // One that reads no text has its road in the scene, or none at all.
    if (area->getViewportLen() == 0) area->resetViewport();
    if (area->getViewportLen() == 0) {
        Log::warning(entry.name + ": the track has no road to ride");
        return false;
    }
    // Loading has named them. Their slides would never be laid out, and every frame would ask for them again.
    if (!area->undefinedDesignCharacters().empty()) {
        Log::warning(entry.name + ": the track uses design characters that it does not define");
        return false;
    }
    return true;
}

void startTrack(VEdevodovGameController& game, const TrackMenuEntry& entry) {
    if (VEdevodov3DArea* road = game.roadObject.get()) {
        road->copyFrom(entry.area.get());
        road->compile();
    }
    std::optional<TrackMenuEntry>& current = trackStatics().currentTrackEntry;
    if (!current) current.emplace();
    current->copyFrom(&entry);
    copyTo(*current, &game);
    copyTo(*current, VEdevodovEnemyController::getInstance());
    // Now and not in the road's next step, or the rest of this frame would be ridden and drawn without a road.
    if (VEdevodov3DArea* road = game.roadObject.get()) road->updateViewport();
    game.performStartFinish();
}

}  // namespace velzar
