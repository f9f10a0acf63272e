#include "platform/sound/ogg_reader.hpp"

#include <algorithm>
#include <bit>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "engine/assets.hpp"

namespace velzar::sound {

OggReader::OggReader(const AudioClip& clip)
    : decoder_(std::make_shared<SoundDecoder>(clip.file, clip.name, clip.end, clip.loaded)),
      name_(clip.name),
      frames_(clip.frames) {
    const vorbis_info& info = *ov_info(decoder_->get(), -1);
    channels_ = info.channels;
    sampleRate_ = info.rate;
    if (channels_ > 2) throw DataError(clip.name + ": has more than two channels");
    // Having walked the links of a joined file, the decoder would start a page late, and pass over a first link
    // that has a single page of sound; from the start it decodes every link whole.
    ov_raw_seek(decoder_->get(), 0);
}

std::vector<std::int16_t> OggReader::read(std::size_t frames, bool loop) {
    constexpr int sampleSize = sizeof(std::int16_t);
    constexpr std::size_t longestRead = 4096;
    std::vector<std::int16_t> samples(frames * channels_);
    std::size_t filled = 0;
    bool justRewound = false;
    while (filled < samples.size()) {
        // No more than the loader counted: the decoder plays each copy of a page again, as often as it is repeated.
        const auto left = static_cast<std::size_t>(std::max<std::int64_t>(frames_ - framesRead_, 0)) * channels_;
        const int wanted = static_cast<int>(std::min({samples.size() - filled, longestRead, left})) * sampleSize;
        const long bytes = wanted == 0 ? 0
                                       : ov_read(decoder_->get(), reinterpret_cast<char*>(&samples[filled]), wanted,
                                                 std::endian::native == std::endian::big, sampleSize, true, nullptr);
        if (bytes > 0) {
            filled += bytes / sampleSize;
            framesRead_ += bytes / sampleSize / channels_;
            justRewound = false;
        } else if (bytes == OV_HOLE) {
            meetDamage();
        } else {
            // The decoder also passes over a packet that it cannot decode, without a word: the sound is then short.
            if (bytes < 0 || framesRead_ < frames_) meetDamage();
            if (!loop || justRewound || ov_pcm_seek(decoder_->get(), 0) != 0) break;
            framesRead_ = 0;
            justRewound = true;
        }
    }
    samples.resize(filled);
    return samples;
}

void OggReader::meetDamage() {
    // A tune cut or written while it plays: it is not damaged, and what is left of it is not the tune.
    if (decoder_->fileHasChanged()) throw DataError(name_ + ": has changed since it was loaded");
    metDamage_ = true;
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
