#include "platform/sound/ogg_reader.hpp"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdio>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "engine/assets.hpp"

namespace velzar::sound {
namespace {

std::string openingFault(int result) {
    switch (result) {
        case OV_ENOTVORBIS:
        case OV_EVERSION: return "not an Ogg Vorbis file";
        case OV_EBADHEADER: return "damaged";
        case OV_EREAD: return "cannot be read";
        default: return "cannot be decoded";
    }
}

/// The file may have changed since it was loaded and checked: opening a pipe there must not wait for a writer.
std::FILE* openRegularFile(const std::filesystem::path& file) {
    const auto fault = [&](const std::string& why) { return DataError(file.string() + ": " + why); };
    const int descriptor = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) throw fault("cannot be read: " + std::generic_category().message(errno));
    struct stat status {};
    const bool known = fstat(descriptor, &status) == 0;
    using enum std::filesystem::file_type;
    const std::filesystem::file_type type = !known                    ? unknown
                                            : S_ISREG(status.st_mode) ? regular
                                            : S_ISDIR(status.st_mode) ? directory
                                                                      : unknown;
    const auto size = static_cast<std::uintmax_t>(known ? status.st_size : 0);
    if (const std::string_view unfit = AudioClip::unfitFile(type, size); !unfit.empty()) {
        close(descriptor);
        throw fault(std::string(unfit));
    }
    fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    std::FILE* const opened = fdopen(descriptor, "rb");
    if (!opened) {
        const DataError error = fault("cannot be read: " + std::generic_category().message(errno));
        close(descriptor);
        throw error;
    }
    return opened;
}

}  // namespace

OggReader::OggReader(const std::filesystem::path& file) {
    auto opened = std::make_unique<OggVorbis_File>();
    std::FILE* const bytes = openRegularFile(file);
    errno = 0;
    if (const int result = ov_open(bytes, opened.get(), nullptr, 0); result != 0) {
        std::fclose(bytes);  // It is the decoder's only once it opens.
        throw DataError(file.string() + ": " + openingFault(result));
    }
    file_.reset(opened.release(), [](OggVorbis_File* done) {
        ov_clear(done);
        delete done;
    });
    const vorbis_info& info = *ov_info(file_.get(), -1);
    channels_ = info.channels;
    sampleRate_ = static_cast<int>(info.rate);
    if (channels_ > 2) throw DataError(file.string() + ": has more than two channels");
}

std::vector<std::int16_t> OggReader::read(std::size_t frames, bool loop) {
    constexpr int sampleSize = sizeof(std::int16_t);
    constexpr std::size_t longestRead = 4096;
    std::vector<std::int16_t> samples(frames * channels_);
    std::size_t filled = 0;
    bool justRewound = false;
    while (filled < samples.size()) {
        const int wanted = static_cast<int>(std::min(samples.size() - filled, longestRead)) * sampleSize;
        const long bytes = ov_read(file_.get(), reinterpret_cast<char*>(&samples[filled]), wanted,
                                   std::endian::native == std::endian::big, sampleSize, true, nullptr);
        if (bytes > 0) {
            filled += bytes / sampleSize;
            framesRead_ += bytes / sampleSize / channels_;
            justRewound = false;
        } else if (bytes == OV_HOLE) {
            metDamage_ = true;
        } else {
            // The decoder also passes over a packet that it cannot decode, without a word: the sound is then short.
            if (bytes < 0 || framesRead_ < ov_pcm_total(file_.get(), -1)) metDamage_ = true;
            if (!loop || justRewound || ov_pcm_seek(file_.get(), 0) != 0) break;
            framesRead_ = 0;
            justRewound = true;
        }
    }
    samples.resize(filled);
    return samples;
}

std::vector<std::int16_t> OggReader::readAll() {
    constexpr std::size_t piece = 16384;
    std::vector<std::int16_t> all;
    for (auto samples = read(piece, false); !samples.empty(); samples = read(piece, false)) {
        all.insert(all.end(), samples.begin(), samples.end());
    }
    return all;
}

}  // namespace velzar::sound
