// The second stage of the settings dispatch: volumes and amounts, the music, and the ways out of a race.
#include <fmt/core.h>

#include "core/clock.hpp"
#include "core/device.hpp"
#include "core/wraps.hpp"
#include "menus/setting_request.hpp"
#include "menus/stored_settings.hpp"
#include "race/buttons.hpp"

namespace velzar {
namespace {

using namespace MUX_MENU_ENTRIES;

// The test is strict, so a full quarter moves on: 0.25 gives 0.5, and so does 0.3. From 1 it
// starts over at 0. Quarters are exact in a float, which makes the comparison reliable.
float nextQuarter(float amount) {
    for (const float quarter : {0.25f, 0.5f, 0.75f, 1.0f}) {
        if (amount < quarter) return quarter;
    }
    return 0;
}

/// Without a value it steps to the next quarter. Returns the new amount.
float setAmount(const SettingRequest& request, float& amount, std::string_view name) {
    // A negative value stands for none, while 0 is a real amount. With amount 0.5 and value -1 the
    // result is 0.75, announced as 75%.
    amount = request.value >= 0 ? request.value : nextQuarter(amount);
    request.announce(fmt::format("Set {} to {}%", name, roundToInt(amount * 100)));
    return amount;
}

void applyMusicVolume(const MusicState& music) {
    music.musicSound->volume = music.musicEnabled ? music.musicTrackVolume * music.musicVolume : 0;
}

// The volumes are restored at the next start, so they are stored as applied: a stored "step" would be taken again.
void setAmounts(const SettingRequest& request) {
    VEdevodovGameController& game = request.game;
    MusicState& music = game.music;
    if (request.number == SFXVOLUME) {
        controllerStatics().globalSfxVolume = setAmount(request, music.sfxVolume, "SFX volume");
        request.store(StoredKey::sfxVolume, music.sfxVolume);
    } else if (request.number == MUSICVOLUME && music.musicSound) {
        setAmount(request, music.musicVolume, "Music volume");
        applyMusicVolume(music);
        request.store(StoredKey::musicVolume, music.musicVolume);
    } else if (request.number == PARTICLES) {
        setAmount(request, game.smoke.renderParticles, "Render Particles");
        // Particles and decoration are written but not restored at the start, so the applied
        // amount need not be passed.
        request.store(StoredKey::particles);
    } else if (request.number == PROPS) {
        trackStatics().propsProportion = setAmount(request, game.presets.renderProps, "Render Decoration");
        request.store(StoredKey::props);
    }
}

void toggleMusic(const SettingRequest& request) {
    MusicState& music = request.game.music;
    music.musicEnabled = !music.musicEnabled;
    applyMusicVolume(music);
    // Judged by the resulting volume and not by the flag: music switched on at volume 0 is still
    // announced as OFF.
    request.announce(music.musicSound->volume > 0.01f ? "Set Music ON" : "Set Music OFF");
}

void changeMusicTrack(const SettingRequest& request) {
    MusicState& music = request.game.music;
    const int count = static_cast<int>(music.musicTracks.size());
    // Nothing could be picked, and the index cannot be wrapped to a length of 0.
    if (count == 0) return;
    // A given value names the track, and without one the next is taken. The index may run past the
    // end, as it is wrapped on use: with 3 tracks, 2 steps to 3, which wraps to 0 and is announced
    // as #1.
    const int wanted = request.value >= 0 ? toInt(request.value) : ++music.musicTrack;
    request.game.performMusicChange(GUtils::wrapi(wanted, count), -1);
    request.announce(fmt::format("Set Music track #{}", GUtils::wrapi(music.musicTrack, count) + 1));
    request.store(StoredKey::musicTrack);
}

/// With Shift the music's key changes the track.
void controlMusic(const SettingRequest& request) {
    if (!request.game.music.musicSound) return;
    const std::optional<SettingRequest> asker = request.askedBy(MUSIC, Key::M, "music.vbutt");
    if (asker && !asker->shift) toggleMusic(*asker);
    // A request for the track goes before the key with Shift, and the else keeps the track from
    // changing twice in one frame.
    if (request.number == MUSICTRACK) {
        changeMusicTrack(request);
    } else if (asker && asker->shift) {
        changeMusicTrack(*asker);
    }
}

// Returns whichever asked, the request itself or the press, so that the announcement is made on
// its behalf. Empty when nobody asked.
std::optional<SettingRequest> restartAsker(const SettingRequest& request) {
    if (request.number == RESTART) return request;
    const SettingRequest press = request.press();
    if (press.keyDown(Key::R)) return press;
    // After time-up, the OK of a remote or the throttle's touch area asks too.
    const bool asked = request.game.race.timeUp &&
                       ((GUtils::isTvDevice() && press.buttonDown("Fire1")) || press.areaDown(TouchArea::autoaccel));
    return asked ? std::optional(press) : std::nullopt;
}

/// A running race needs the request twice.
void restartWhenConfirmed(const SettingRequest& request) {
    constexpr float confirmSeconds = 2;
    VEdevodovGameController& game = request.game;
    // With the first request noted at 10, one at 11.5 restarts, while one at 12 is 2 seconds late
    // and has to be confirmed anew. After time-up there is no race to lose, so the first request
    // is enough.
    if (!game.race.timeUp && request.time - game.dispatch.lastTimeRestartPressed >= confirmSeconds) {
        request.announce("Press again RESTART to confirm!", "User pressed (once) ");
        game.dispatch.lastTimeRestartPressed = GUtils::absoluteTime();
        return;
    }
    game.pickNextMusic();
    if (game.race.timeUp) {
        game.performStart();
    } else {
        game.performRestart();
    }
    request.announce("Restart!", "User pressed ");
}

}  // namespace

int VEdevodovGameController::performUpdateSettingFromUpdate(bool saveAction, int muxEntry, float muxValue,
                                                            bool /*muxEntryDoublePressed*/, bool shiftPressed,
                                                            float time) {
    const SettingRequest request{*this, saveAction, muxEntry, muxValue, shiftPressed, time};
    setAmounts(request);
    controlMusic(request);
    // While a menu is open, neither the key nor the RESTART request restarts the race.
    if (!menu.menuVisible) {
        if (const std::optional<SettingRequest> asker = restartAsker(request)) restartWhenConfirmed(*asker);
    }
    // The tracks menu is left out because closing it takes closeTracksMenu, which also clears its
    // flag and hides its pictures.
    if (muxEntry == RESUME && menu.menuVisible && !menu.tracksMenuVisible) toggleMenu();
    if (muxEntry == ENDGAME) startWithOtherMusic();
    return muxEntry;
}

}  // namespace velzar
