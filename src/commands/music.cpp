// The choice of music, and the volume of effects.
#include <fmt/core.h>

#include "core/logging.hpp"
#include "engine/random.hpp"
#include "race/game_controller.hpp"

namespace velzar {
namespace {

// Bounds the draws, since a lone track that is also the avoided one would otherwise be drawn
// forever.
constexpr int mostDraws = 9;

/// `wanted`, or else a random track. Only with very bad luck is that `avoided`, or none.
std::optional<int> chooseTrack(const MusicState& music, int wanted, int avoided) {
    const auto tracks = static_cast<int>(music.musicTracks.size());
    const auto exists = [&](int track) { return track >= 0 && track < tracks; };
    const auto first = static_cast<float>(music.firstRandMusicTrack);
    // Exclusive end; -1 as the last track means up to the end of the list. With first 2 and last 5
    // it is 6, and a random value of 0.5 gives 2 + 0.5 * 4, track 4.
    const auto end = static_cast<float>(music.lastRandMusicTrack == -1 ? tracks : music.lastRandMusicTrack + 1);

    int track = wanted;
    // A wanted track that exists and is not avoided is taken without a draw. A restart may pass
    // the same track as both, which forces a draw.
    for (int draw = 0; draw < mostDraws && (track == avoided || !exists(track)); ++draw) {
        track = floorToInt(first + randomValue() * (end - first));
    }
    return exists(track) ? std::optional(track) : std::nullopt;
}

// The caller must have checked that musicSound is set.
void play(MusicState& music, const MusicTrack& track) {
    music.musicTrackVolume = track.volume;
    AudioSource& source = *music.musicSound;
    source.stop();
    source.clip = track.track;
    source.loop = true;
    // With music disabled the track still runs, only silently.
    source.volume = music.musicEnabled ? music.musicTrackVolume * music.musicVolume : 0;
    source.play();
}

}  // namespace

void VEdevodovGameController::sfxSetVolume(Handle<AudioSource> sound, float volume) const {
    // Silent in the intro run, otherwise capped at full volume: 0.8 * 1.5 gives 1, not 1.2.
    if (sound) sound->volume = race.intro ? 0 : std::min(1.0f, music.sfxVolume * volume);
}

// On failure it returns nothing and leaves both selectedTrack and the current track as they were.
std::optional<std::string> VEdevodovGameController::performMusicChange(int track, int avoidTrack, bool waitToPlay,
                                                                       int& selectedTrack) {
    GUtils::log(fmt::format("performMusicChange({}, {}, {}, ref selectedTrack)", track, avoidTrack,
                            GUtils::boolText(waitToPlay)));
    if (music.musicTracks.empty()) return std::nullopt;
    const std::optional<int> chosen = chooseTrack(music, track, avoidTrack);
    if (!chosen || !music.musicSound) return std::nullopt;

    selectedTrack = music.musicTrack = *chosen;
    // With waitToPlay the choice is recorded and its name returned, but the source is not touched.
    if (!waitToPlay) play(music, music.musicTracks[*chosen]);
    return music.musicTracks[*chosen].name;
}

// Returns the requested number unchanged when no track could be chosen.
int VEdevodovGameController::performMusicChange(int track, int avoidTrack, bool waitToPlay) {
    int selected = track;
    performMusicChange(track, avoidTrack, waitToPlay, selected);
    return selected;
}

}  // namespace velzar
