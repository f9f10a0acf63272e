// Putting the race back to its beginning, and the way from a race through the intro run to the tracks menu.
#include <fmt/core.h>

#include "commands/sky.hpp"
#include "core/clock.hpp"
#include "core/logging.hpp"
#include "engine/time.hpp"
#include "race/actor.hpp"
#include "race/enemy_controller.hpp"
#include "race/game_controller.hpp"
#include "road/area.hpp"
#include "road/track_entry.hpp"

namespace velzar {
namespace {

using Game = VEdevodovGameController;

constexpr int framesUntilTracksMenu = 30;
constexpr float okIgnoredFor = 3;  ///< Seconds.

void logBanner(std::string_view step) {
    GUtils::log(fmt::format("--------------- {} ---------------", step));
}

void returnToStartLine(VEdevodovActor& rider) {
    rider.position = {};
    if (VEdevodov3DArea* road = rider.getArea()) {
        road->position = {0, 0, -1};
        road->resetViewport();
        road->initViewport();
    }
}

/// Ends a crash that is under way, and stands the bike at rest, straight and without nitro.
void stopBike(Game& game) {
    // First: it takes the crash's copies of the bike off the road by the debris lists, which the resets below empty.
    game.animateCrashEnd(GUtils::deltaTime());
    game.pose.restart();
    game.crash.restart();
    game.debris.restart();
    game.drive.restart();
    game.motor.restart();
    game.motion.restart();
    game.nitro.recharge();
    if (game.playerActor) game.playerActor->setSpeed({}).setNitro(false).setCanNitro(false);
}

/// The track that was asked for in advance, or else any but the one that played.
void startRaceMusic(Game& game) {
    MusicState& music = game.music;
    const int played = music.musicTrack;
    if (music.defaultMusicTrack != -1) music.musicTrack = std::exchange(music.defaultMusicTrack, -1);
    game.performMusicChange(music.musicTrack, played);
}

}  // namespace

void VEdevodovGameController::performRestart() {
    logBanner("performRestart");
    controllerStatics().restartScore();
    setRank(-1, -1);
    race.finished = false;
    // The rider goes on behind the fade, perhaps on another track by now, whose records this run must not set.
    stages.currentStageRecording = nullptr;

    if (Image* fade = titles.logoBackground.get()) {
        restartFade.restartingTime = restartFade.duration();
        fade->color = Colors::white.withAlpha(0);
        fade->object().setActive(true);
    } else {
        setActive(tracksMenu.menuImage, false);
        setActive(tracksMenu.menuImageOverlay, false);
        performRestartFinish();
        if (race.performStartAgainInNFrames > 0) {
            race.performStartAgainInNFrames = 0;
            performStart();
        }
    }
    restoreCameraSetting();
}

// Each topic's state puts back what a restart resets, in the order that a new race needs. A topic that is put back in
// two steps has a second method for the later one. Whether the intro run plays, and the track with its floor and its
// hours, are the caller's: they are set before the restart, and the credits, the stage, the floor, the music and the
// day read them here.
void VEdevodovGameController::performRestartFinish() {
    logBanner("performRestartFinish");
    controllerStatics().restartScore();
    log("performRestart: RESTART!");
    resetScore();
    restartFade.lastRestartTime = GUtils::absoluteTime();
    if (setup.debugMode && roadObject && roadObject->actionWhenPlayerStarts != FileAction::none) roadObject->reload();

    race.restart();
    VEdevodovEnemyController::setLevel(race.level);  // The first level, which the line above has put back.
    VEdevodovEnemyController::restart();
    nitro.restart();
    resetStage();
    vaccelerometer_reset();
    dustSettings.restart();
    spray.restart();
    if (race.intro) initCredits();
    // Over the configured values that the dust's restart has put back; the colour keeps its configured one.
    dustSettings.applyFirstLevel();

    // The rest of what the last race's track commands have set is taken back, but for the hour, which the day sets.
    resetCommands();
    slides.restart();
    fog.restart();
    const auto& track = trackStatics().currentTrackEntry;
    performFloorChange(track ? track->startingFloorTexture : 0, FloorBlendState::defaultSpeed);

    if (playerActor) returnToStartLine(*playerActor);
    stopBike(*this);
    race.clearEnd();
    timing.restart();

    if (!race.intro) startRaceMusic(*this);
    beginDay();
    resetSky(sky, sun);
    if (view.cameraRenderer) view.cameraRenderer->fieldOfView = 60;
    initPitlane(false);
}

void VEdevodovGameController::performStart() {
    logBanner("performStart");
    if (!race.intro && !setup.debugModeDisableIntros) {
        race.gameOver = false;
        race.intro = true;
        race.performStartAgainInNFrames = framesUntilTracksMenu;
        performRestart();
        return;
    }

    performMusicChange(music.trackSelectionMusicTrack, -1);
    tracksMenu.updateMenuTracksFrames = 0;
    menuInput.ignoreFirstPressedOk = Time::time() + okIgnoredFor;

    const int saved = tracksMenu.saved_tracksMenuOffset;
    const int offset = saved == -1 ? 0 : saved;
    GUtils::log(
        fmt::format("+set/restore tracksMenuOffset as {} when tracksMenuOffset: {} and saved_tracksMenuOffset: {}",
                    offset, tracksMenu.tracksMenuOffset, saved));
    menu.tracksMenuVisible = true;
    tracksMenu.tracksMenuOffset = offset;
    toggleMenu(true);
}

void VEdevodovGameController::DoSomething() {
    GUtils::log("Perform DoSomething");
}

void VEdevodovGameController::DoOtherSomething() {
    GUtils::log("Perform DoOtherSomething / Do other thing");
}

void VEdevodovGameController::PropMyAction() {
    GUtils::log("Perform PropMyAction");
}

}  // namespace velzar
