// The end of a race that ran out of time, and the ways on from there.
#include <fmt/core.h>

#include "core/device.hpp"
#include "core/logging.hpp"
#include "engine/input.hpp"
#include "race/actor.hpp"
#include "race/buttons.hpp"
#include "race/enemy_controller.hpp"
#include "race/game_controller.hpp"

namespace velzar {
namespace {

constexpr float quietTimeBeforePrompt = 0.5f;
constexpr float quietTimeBeforeRestart = 2;  ///< So that a player who is still hammering the keys sees the screen.
constexpr float longestGameOver = 10;

void mute(Handle<AudioSource> sound) {
    if (sound) sound->volume = 0;
}

bool anythingWentDown() {
    return Input::anyKeyDown() ||
           anyAreaWentDown({TouchArea::left, TouchArea::right, TouchArea::autoaccel, TouchArea::brake});
}

/// R, or the OK of a remote or a pad.
bool restartKeyWentDown() {
    return Input::getKeyDown(Key::R) || (GUtils::isTvDevice() && Input::getButtonDown("Fire1"));
}

void showPrompt(VEdevodovGameController& game, const RaceFrame& frame) {
    if (!game.messages.notification) return;
    if (frame.now - game.race.lastInputTime <= quietTimeBeforePrompt) {
        game.resetNotification();
    } else if (game.race.intro) {
        game.performNotification(startPrompt(), 0.5f);
    } else {
        game.performNotification(frame.blinking(GUtils::isTouchDevice() ? "TAP TO RESTART" : "PRESS TO RESTART"), 0.5f);
    }
    setActive(game.messages.notification, true);
}

}  // namespace

void VEdevodovGameController::beginGameOver(float now) {
    race.gameOverWhen = race.lastInputTime = now;
    race.gameOver = true;
    if (Text* label = timing.countdown.get()) label->text = "GAME OVER";

    playEffect(sounds.gameOverSound, sounds.gameOverSoundVolume);
    for (const auto sound : {motor.engineSound, sounds.outOfTarmacSound, sounds.windSound, sounds.brakeSound}) {
        mute(sound);
    }
    music.musicTrack = performMusicChange(-1, music.musicTrack, true);
    GUtils::log(fmt::format("Changed next music track to {}", music.musicTrack));
    for (const VEdevodovActor* enemy : VEdevodovEnemyController::getEnemyActors()) {
        mute(enemy->object().getComponent<AudioSource>());
    }
}

void VEdevodovGameController::pickNextMusic() {
    music.musicTrack = performMusicChange(-1, music.musicTrack, true);
    GUtils::log(fmt::format("Changed music track to {}", music.musicTrack));
}

void VEdevodovGameController::startWithOtherMusic() {
    pickNextMusic();
    performStart();
}

void VEdevodovGameController::showGameOverScreen(const RaceFrame& frame) {
    // A restart that the menu has begun clears `gameOver` only behind its fade, and must not be diverted until then.
    if (restartFade.resetIsPending()) return;
    // The options menu's reply to a setting uses the same text.
    if (frame.muxEntry == 0) showPrompt(*this, frame);

    if (--race.performStartAgainInNFrames == 1 || (!frame.menuHasInput && anythingWentDown())) {
        race.performStartAgainInNFrames = 0;
        if (frame.now - race.lastInputTime > quietTimeBeforeRestart) performStart();
        race.lastInputTime = frame.now;
    }

    // Without intros, the same press may just have opened the tracks menu.
    if (!frame.menuHasInput && !menu.menuVisible && restartKeyWentDown()) {
        startWithOtherMusic();
        log("Restart by the R key: " + performNotification("Restart!", 2));
    }

    if (frame.now - race.gameOverWhen > longestGameOver) {
        race.gameOver = false;
        race.intro = !setup.debugModeDisableIntros;
        // In the intro run a start only opens the tracks menu, and the bike behind it has to ride again.
        if (race.intro) performRestart();
        performStart();
    }
}

}  // namespace velzar
