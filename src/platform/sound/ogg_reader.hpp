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

private:
    std::shared_ptr<OggVorbis_File> file_;
    int channels_ = 0;
    int sampleRate_ = 0;
};

/// Whether every page of the file is there and passes its checksum. The decoder leaves out a page that does not, and
/// plays on. Reads the whole file, but decodes nothing.
bool hasWholePages(const std::filesystem::path& file);

}  // namespace velzar::sound
