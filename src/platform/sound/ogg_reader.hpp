// Decodes an Ogg Vorbis file, a piece at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio.hpp"
#include "engine/sound_file.hpp"

namespace velzar::sound {

class OggReader {
public:
    /// Reads the clip's file as far as the loader checked it. Throws `DataError` unless it is Ogg Vorbis with one or
    /// two channels.
    explicit OggReader(const AudioClip& clip);

    int channels() const { return channels_; }
    /// Hertz, as the file gives it, which may be more than a sound device takes.
    long sampleRate() const { return sampleRate_; }

    /// Up to that many frames, with their channels interleaved. Empty at the end, unless it loops. Throws `DataError`
    /// where it meets a part that does not decode because its file has changed since it was opened.
    std::vector<std::int16_t> read(std::size_t frames, bool loop);
    std::vector<std::int16_t> readAll();

    /// Whether reading has met a part that does not decode, and passed over it.
    bool metDamage() const { return metDamage_; }

private:
    void meetDamage();

    std::shared_ptr<SoundDecoder> decoder_;
    std::string name_;
    int channels_ = 0;
    long sampleRate_ = 0;
    std::int64_t frames_ = 0;      ///< As many as the loader found.
    std::int64_t framesRead_ = 0;  ///< Since the start, or the last return to it.
    bool metDamage_ = false;
};

}  // namespace velzar::sound
