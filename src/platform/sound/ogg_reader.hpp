// Decodes an Ogg Vorbis file, a piece at a time.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

struct OggVorbis_File;

namespace velzar::sound {

class OggReader {
public:
    /// Throws `DataError` unless it is Ogg Vorbis with one or two channels.
    explicit OggReader(const std::filesystem::path& file);

    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }

    /// Up to that many frames, with their channels interleaved. Empty at the end, unless it loops.
    std::vector<std::int16_t> read(std::size_t frames, bool loop);
    std::vector<std::int16_t> readAll();

    /// Whether reading has met a part that does not decode, and passed over it.
    bool metDamage() const { return metDamage_; }

private:
    std::shared_ptr<OggVorbis_File> file_;
    int channels_ = 0;
    int sampleRate_ = 0;
    std::int64_t framesRead_ = 0;  ///< Since the start, or the last return to it.
    bool metDamage_ = false;
};

}  // namespace velzar::sound
