// Stages, which run from one checkpoint or lap to the next, with their recordings and the ghost that replays the best.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio.hpp"
#include "engine/material.hpp"

namespace velzar {

class VEdevodovActor;

/// Stands for a best time that has not been set.
inline constexpr float noTime = largestFloat;

/// One sample of a ride.
struct GhostPoint {
    static constexpr int nitroFlag = 256;

    float time = 0;  ///< Seconds since the stage began; in the recording of a whole race, since that began.
    Vec3 position;   ///< Road space.
    Vec3 rotation;
    int flags = 0;  ///< `nitroFlag`, and in the low byte the rider's pose plus 1.

    VELZAR_FIELDS(GhostPoint, (), (time, position, rotation, flags), ())
};

/// The oldest sample first.
using Recording = std::vector<GhostPoint>;

struct StageState {
    int stage = 0;             ///< From 1.
    float stageStartTime = 0;  ///< Game time, like the next.
    float raceStartTime = 0;
    float stageLastTime = 0;                           ///< Stage time of the newest sample.
    std::shared_ptr<Recording> currentStageRecording;  ///< None while a restart is under way.
    std::shared_ptr<Recording> currentRaceRecording;

    /// In front of the settings store, by stage key.
    std::map<std::string, std::shared_ptr<Recording>> ghostRecordings;
    std::map<std::string, float> ghostRecordingsTimes;
    unsigned ghostStoreRevision = 0;  ///< The store's revision for which the two above hold.

    Handle<AudioSource> menuSound;  ///< Also heard when a ghost is stored.
    float menuSoundVolume = 0.5f;

    VELZAR_FIELDS(StageState, (), (menuSound, menuSoundVolume),
                  (stage, stageStartTime, raceStartTime, stageLastTime, currentStageRecording, currentRaceRecording,
                   ghostRecordings, ghostRecordingsTimes, ghostStoreRevision))
};

struct GhostState {
    Handle<VEdevodovActor> playerGhost;
    bool playerGhostVisible = true;
    float playerGhostAlpha = 0.15f;  ///< Its opacity when well away from the player.
    std::shared_ptr<Material> playerGhostBikeMaterial;
    std::shared_ptr<Material> playerGhostBikerMaterial;

    std::shared_ptr<Recording> stageRecoverList;  ///< What it replays; none for a stage without a ghost.
    int stageRecoverIndex = 0;                    ///< The sample at or before the time that is shown.
    Vec3 previousGhostPosition;                   ///< Smoothed, like the next.
    Vec3 previousGhostRotation;
    Vec3 playerGhostLastPosition;  ///< Before this frame's move.

    VELZAR_FIELDS(GhostState, (),
                  (playerGhost, playerGhostVisible, playerGhostAlpha, playerGhostBikeMaterial,
                   playerGhostBikerMaterial),
                  (stageRecoverList, stageRecoverIndex, previousGhostPosition, previousGhostRotation,
                   playerGhostLastPosition))
};

}  // namespace velzar
