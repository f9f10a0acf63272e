// Ogg Vorbis files as the loader and the mixer open them: through one opener, and with the decoder held to the bytes
// that the loader checked. `assets().sound` is the way to a file's check.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

struct OggVorbis_File;

namespace velzar {

/// A file opened to be read as a sound. Opening never waits for a pipe's writer, and what is checked is what was
/// opened, so a file put in its place meanwhile is not read.
class SoundFile {
public:
    /// Bytes: hours of music. A larger file is left silent, since reading one through would hold up the game.
    static constexpr std::uintmax_t largestFile = std::uintmax_t{1} << 30;

    /// Throws `DataError` naming the file and why it cannot be a sound, such as "is not a regular file".
    explicit SoundFile(const std::filesystem::path& path);
    SoundFile(const SoundFile&) = delete;
    SoundFile& operator=(const SoundFile&) = delete;
    ~SoundFile();

    const std::filesystem::path& path() const { return path_; }
    /// Bytes, as it was opened.
    std::uintmax_t size() const { return size_; }
    /// Up to `count` bytes from `offset`, fewer at the end; -1 with `errno` when reading fails.
    long read(std::uintmax_t offset, char* into, std::size_t count) const;

private:
    std::filesystem::path path_;
    int descriptor_ = -1;
    std::uintmax_t size_ = 0;
};

struct SoundFileCheck {
    float length = 0;        ///< Seconds at pitch 1, up to its last whole page.
    bool playable = false;   ///< The decoder opens it, with one or two channels, and some sound follows the headers.
    std::string fault;       ///< Why it does not decode whole, such as "cut short"; empty when it does.
    std::uintmax_t end = 0;  ///< Bytes: the end of its last whole page. Nothing after it decodes.
};

/// Checks every page, and asks the decoder whether it opens the file and what it finds there. A file that the decoder
/// refuses is read no further than the decoder read it.
SoundFileCheck checkSoundFile(const SoundFile& file);

/// The decoder over a sound file, reading its first `end` bytes only, so that opening it takes no longer than its
/// check did, however much follows.
class SoundDecoder {
public:
    /// Throws `DataError` naming the file: what the opener refuses, or the decoder.
    SoundDecoder(const std::filesystem::path& path, std::uintmax_t end);
    SoundDecoder(const SoundDecoder&) = delete;
    SoundDecoder& operator=(const SoundDecoder&) = delete;
    ~SoundDecoder();

    OggVorbis_File* get() const { return decoder_.get(); }

private:
    friend SoundFileCheck checkSoundFile(const SoundFile& file);
    struct Source;
    std::unique_ptr<Source> source_;
    std::unique_ptr<OggVorbis_File> decoder_;
};

}  // namespace velzar
