#include "platform/sound/ogg_reader.hpp"

#include <algorithm>
#include <bit>
#include <fstream>
#include <map>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "engine/assets.hpp"

namespace velzar::sound {

OggReader::OggReader(const std::filesystem::path& file) {
    auto opened = std::make_unique<OggVorbis_File>();
    if (ov_fopen(file.c_str(), opened.get()) != 0) throw DataError(file.string() + ": not an Ogg Vorbis file");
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
            justRewound = false;
        } else if (bytes != OV_HOLE) {
            if (!loop || justRewound || ov_pcm_seek(file_.get(), 0) != 0) break;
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

bool hasWholePages(const std::filesystem::path& file) {
    constexpr long chunk = 65536;
    std::ifstream bytes(file, std::ios::binary);
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    std::map<int, long> nextPage;  // By stream.
    bool whole = static_cast<bool>(bytes);
    while (whole) {
        ogg_page page;
        const long found = ogg_sync_pageseek(&sync, &page);
        if (found > 0) {
            // A page that is lost whole leaves a gap in the numbers.
            const long number = ogg_page_pageno(&page);
            long& next = nextPage.try_emplace(ogg_page_serialno(&page), number).first->second;
            whole = number == next;
            next = number + 1;
        } else if (found < 0) {
            whole = false;  // Bytes that belong to no good page.
        } else {
            char* buffer = ogg_sync_buffer(&sync, chunk);
            bytes.read(buffer, chunk);
            if (bytes.gcount() == 0) break;
            ogg_sync_wrote(&sync, static_cast<long>(bytes.gcount()));
        }
    }
    whole = whole && sync.fill == sync.returned;  // Nor half a page at the end.
    ogg_sync_clear(&sync);
    return whole;
}

}  // namespace velzar::sound
