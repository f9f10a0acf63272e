// Ogg Vorbis files as the loader and the mixer open them: through one opener, and with the decoder held to as many
// bytes as the loader checked, of the file that it checked. `assets().sound` is the way to a file's check.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/data_file.hpp"

struct OggVorbis_File;

namespace velzar {

/// A data file opened to be read as a sound.
class SoundFile : public DataFile {
public:
    /// Bytes: hours of music. A larger file is left silent, since reading one through would hold up the game.
    static constexpr std::uintmax_t largestFile = std::uintmax_t{1} << 30;

    /// Throws `DataError` naming the file and why it cannot be a sound, such as "is larger than 1 GiB".
    SoundFile(const std::filesystem::path& path, std::string name);
};

struct SoundFileCheck {
    float length = 0;         ///< Seconds at pitch 1, up to its last whole page.
    bool playable = false;    ///< The decoder opens it, each link played has one or two channels, and sound follows.
    std::string fault;        ///< Why it does not decode whole, such as "cut short"; empty when it does.
    std::uintmax_t end = 0;   ///< Bytes: the end of its last page played. Nothing after it is read.
    std::int64_t frames = 0;  ///< What decodes up to `end`, as its pages count it.
};

/// Checks every page, and asks the decoder whether it opens the file and what it finds there. A file that the decoder
/// refuses is read no further than the decoder read it.
SoundFileCheck checkSoundFile(const SoundFile& file);

/// The decoder over a sound file, reading its first `end` bytes only, so that opening it takes no longer than its
/// check did, however much follows.
class SoundDecoder {
public:
    /// Throws `DataError` naming the file by `name`: what the opener refuses, a file that is not the one that was
    /// checked, or what the decoder refuses.
    SoundDecoder(const std::filesystem::path& path, const std::string& name, std::uintmax_t end,
                 const DataFile::Identity& checked);
    SoundDecoder(const SoundDecoder&) = delete;
    SoundDecoder& operator=(const SoundDecoder&) = delete;
    ~SoundDecoder();

    OggVorbis_File* get() const { return decoder_.get(); }
    /// Whether its file has been cut, grown or written since it was opened, which was when it was checked.
    bool fileHasChanged() const;

private:
    friend SoundFileCheck checkSoundFile(const SoundFile& file);
    struct Source;
    std::unique_ptr<Source> source_;
    std::unique_ptr<OggVorbis_File> decoder_;
};

}  // namespace velzar
