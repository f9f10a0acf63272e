// The music, and the two volume settings.
#pragma once

#include <string>
#include <vector>

#include "engine/audio.hpp"

namespace velzar {

struct MusicTrack {
    std::string name;
    std::shared_ptr<AudioClip> track;
    float volume = 1;

    VELZAR_FIELDS(MusicTrack, (), (name, track, volume), ())
};

struct MusicState {
    std::vector<MusicTrack> musicTracks;
    Handle<AudioSource> musicSound;
    int musicTrack = -1;         ///< The one that plays.
    float musicTrackVolume = 0;  ///< Its own volume.
    int defaultMusicTrack = -1;  ///< For the next restart; -1 leaves it to chance.
    int trackFinishedMusicTrack = 5;
    int trackSelectionMusicTrack = 4;
    int firstRandMusicTrack = 0;  ///< The range that chance picks from.
    int lastRandMusicTrack = -1;  ///< -1 means the last of all.

    bool musicEnabled = true;
    float musicVolume = 1;
    float sfxVolume = 1;

    VELZAR_FIELDS(MusicState, (),
                  (musicTracks, musicSound, musicTrack, musicTrackVolume, defaultMusicTrack, trackFinishedMusicTrack,
                   trackSelectionMusicTrack, firstRandMusicTrack, lastRandMusicTrack, musicEnabled, musicVolume,
                   sfxVolume),
                  ())
};

}  // namespace velzar
