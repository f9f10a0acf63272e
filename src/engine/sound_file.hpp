// What the loader learns of an Ogg Vorbis file without decoding its sound: how long it lasts, and whether the mixer
// will find it whole. `assets().sound` is the way to it.
#pragma once

#include <iosfwd>
#include <string>

namespace velzar {

struct SoundFileCheck {
    float length = 0;       ///< Seconds at pitch 1, up to its last whole page.
    bool playable = false;  ///< Its headers decode, with one or two channels, and some sound follows them.
    std::string fault;      ///< Why it does not decode whole, such as "cut short"; empty when it does.
};

/// Reads every page and checks it, and reads the headers as the decoder will. It stops early at what the decoder would
/// not open, so that a large file that is no sound is not read through.
SoundFileCheck checkSoundFile(std::istream& file);

}  // namespace velzar
