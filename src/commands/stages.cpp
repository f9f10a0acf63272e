// Stages: their timing, the recording of the ride, and the choice of what becomes a stage's ghost.
#include <fmt/core.h>

#include "commands/ghost_rider.hpp"
#include "commands/ghost_store.hpp"
#include "core/clock.hpp"
#include "engine/settings.hpp"
#include "race/actor.hpp"
#include "race/game_controller.hpp"

namespace velzar {
namespace {

using GUtils::floatText;

constexpr float sampleInterval = 0.1f;  ///< Seconds.

bool hasPoints(const std::shared_ptr<Recording>& recording) {
    return recording && !recording->empty();
}

float distanceReached(const std::shared_ptr<Recording>& recording) {
    return hasPoints(recording) ? recording->back().position.z : 0;
}

void sample(StageState& stages, const VEdevodovActor& rider, int poseIndex, float time) {
    const float elapsed = time - stages.stageStartTime;
    if (!stages.currentStageRecording || !(elapsed - stages.stageLastTime > sampleInterval)) return;
    stages.stageLastTime = elapsed;

    const int flags = (rider.nitro ? GhostPoint::nitroFlag : 0) | (poseIndex < 0 ? 0 : (poseIndex + 1) % 256);
    stages.currentStageRecording->push_back({elapsed, rider.position, rider.rotation, flags});
    if (stages.currentRaceRecording) {
        stages.currentRaceRecording->push_back({time - stages.raceStartTime, rider.position, rider.rotation, flags});
    }
}

/// Returns the stage's best time.
float closeStage(VEdevodovGameController& game, float stageTime) {
    const StageState& stages = game.stages;
    const int points = GUtils::len(stages.currentStageRecording);
    if (!stages.currentStageRecording || stages.stage <= 0) {
        game.log(fmt::format("nextStage: BestTime:- ThisTime:{}, dropping {} points @stage {}", floatText(stageTime),
                             points, stages.stage),
                 "nextStage: BestTime:- ThisTime:, dropping points @stage");
        return stageTime;
    }

    float best = game.getGhostTime(stages.stage);
    // A stage too short for a single sample was not ridden, and its time could never be beaten.
    bool isRecord = stageTime < best && points > 0;
    if (isRecord) {
        game.setGhostRecording(stages.stage, stages.currentStageRecording);
        game.setGhostTime(stages.stage, stageTime);
        isRecord = settings().saveIf(isBetterThanStoredTime(stages.stage, stageTime));
        best = isRecord ? stageTime : game.getGhostTime(stages.stage);
        if (isRecord) game.playEffect(stages.menuSound, stages.menuSoundVolume);
    }
    const std::string_view outcome = isRecord ? "storing" : "dropping";
    game.log(fmt::format("nextStage: BestTime:{} ThisTime:{}, {} {} points @stage {}, storing {} points @race",
                         floatText(best), floatText(stageTime), outcome, points, stages.stage,
                         GUtils::len(stages.currentRaceRecording)),
             fmt::format("nextStage: BestTime: ThisTime:, {} points @stage, storing points @race", outcome));
    return best;
}

}  // namespace

void VEdevodovGameController::resetStage() {
    stages.stage = 0;
    stages.raceStartTime = GUtils::absoluteTime();
    stages.currentRaceRecording = std::make_shared<Recording>();
    // The ghost sets out from the start line, not from wherever the last race left it.
    ghost.previousGhostPosition = ghost.previousGhostRotation = {};
    // Only a race shows it again. In the intro run nothing moves it, and it would stand frozen on the road.
    setActive(ghost.playerGhost, false);
    nextStage();
}

float VEdevodovGameController::nextStage(float stageTime) {
    // A track can close a stage at every slide, and the title's ride passes hundreds of them.
    if (race.intro) {
        log("nextStage: disabled because in intro mode", "nextStage: disabled because in intro mode");
        return 0;
    }
    const float best = closeStage(*this, stageTime);

    ++stages.stage;
    stages.stageStartTime = GUtils::absoluteTime();
    stages.stageLastTime = 0;
    stages.currentStageRecording = std::make_shared<Recording>();
    ghost.stageRecoverList = getGhostRecording(stages.stage);
    ghost.stageRecoverIndex = 0;
    log(fmt::format("nextStage: Loaded recording:{} points @stage {}", GUtils::len(ghost.stageRecoverList),
                    stages.stage),
        "nextStage: Loaded recording: points @stage");
    return best;
}

void VEdevodovGameController::timeUpStage() {
    if (race.intro) {
        log("timeUpStage: disabled because in intro mode");
        return;
    }
    if (!hasPoints(stages.currentStageRecording) || stages.stage < 1 || getGhostTime(stages.stage) != noTime) return;

    const float reached = distanceReached(stages.currentStageRecording);
    const float toBeat = distanceReached(ghost.stageRecoverList);
    if (reached >= toBeat) {
        setGhostRecording(stages.stage, stages.currentStageRecording);
        if (settings().saveIf(isFartherThanStoredGhost(stages.stage, reached))) {
            playEffect(stages.menuSound, stages.menuSoundVolume);
        }
    }
    log(fmt::format("timeUpStage: timeUpStage: thisLastPos:{} >= recordedLastPos:{}", floatText(reached),
                    floatText(toBeat)));
}

void VEdevodovGameController::updateStage(float deltaTime, float time) {
    const VEdevodovActor* rider = playerActor.get();
    if (!rider) return;

    // The stage's clock starts again at the green light, so nothing before it belongs to the run.
    const bool running = !pitlane.isCounting();
    if (running) sample(stages, *rider, pose.animationMixSourceIndex, time);

    if (!ghost.playerGhost) return;
    ghost.playerGhostLastPosition = ghost.playerGhost->position;
    if (running) replayGhost(ghost, *rider, time - stages.stageStartTime, deltaTime);
    showGhost(ghost, *rider, deltaTime);
}

std::string VEdevodovGameController::displayLapTime(float lapTime) {
    const float minutes = std::floor(lapTime / 60);
    const float rest = lapTime - 60 * minutes;
    const float seconds = std::floor(rest);
    return fmt::format("{}'{}\"{}", toInt(minutes), displayLapTimeElement(toInt(seconds), 2),
                       displayLapTimeElement(floorToInt((rest - seconds) * 100), 2));
}

std::string VEdevodovGameController::displayLapTimeElement(std::string str, int minchars) {
    if (std::ssize(str) < minchars) str.insert(0, minchars - str.size(), '0');
    return str;
}

std::string VEdevodovGameController::displayLapTimeElement(int val, int minchars) {
    return displayLapTimeElement(std::to_string(val), minchars);
}

}  // namespace velzar
