#include "engine/sound_file.hpp"

#include <algorithm>
#include <map>
#include <optional>

#include <fmt/core.h>
#include <ogg/ogg.h>
#include <vorbis/codec.h>

namespace velzar {
namespace {

/// The pages of a file that pass their checksums, in order. The decoder passes over the others.
class Pages {
public:
    explicit Pages(std::string_view bytes) : bytes_(bytes) { ogg_sync_init(&sync_); }
    Pages(const Pages&) = delete;
    Pages& operator=(const Pages&) = delete;
    ~Pages() { ogg_sync_clear(&sync_); }

    /// None at the end.
    ogg_page* next() {
        constexpr std::size_t chunk = 65536;
        while (true) {
            const long found = ogg_sync_pageseek(&sync_, &page_);
            if (found > 0) return &page_;
            if (found < 0) {
                skipped_ = true;
            } else if (bytes_.empty()) {
                return nullptr;
            } else {
                const std::size_t size = std::min(bytes_.size(), chunk);
                std::copy_n(bytes_.data(), size, ogg_sync_buffer(&sync_, static_cast<long>(size)));
                ogg_sync_wrote(&sync_, static_cast<long>(size));
                bytes_.remove_prefix(size);
            }
        }
    }

    /// Once `next` has given none: the bytes end within a page.
    bool endWithinAPage() const {
        return !rest().empty() && (rest().starts_with(capture) || capture.starts_with(rest()));
    }
    /// Once `next` has given none: bytes that belong to no good page were passed over.
    bool skippedAny() const { return skipped_ || (!rest().empty() && !endWithinAPage()); }

private:
    static constexpr std::string_view capture = "OggS";  ///< Each page begins with it.

    /// What is left of the bytes that `next` has seen.
    std::string_view rest() const {
        return {reinterpret_cast<const char*>(sync_.data) + sync_.returned,
                static_cast<std::size_t>(sync_.fill - sync_.returned)};
    }

    std::string_view bytes_;
    ogg_sync_state sync_{};
    ogg_page page_{};
    bool skipped_ = false;
};

/// The three headers that open a Vorbis stream. The last of them holds the code books, the largest part of a short
/// sound, so damage in the middle of one often falls there.
class Headers {
public:
    enum class State { reading, read, notVorbis, damaged };

    explicit Headers(int serial) {
        ogg_stream_init(&stream_, serial);
        vorbis_info_init(&info_);
        vorbis_comment_init(&comment_);
    }
    Headers(const Headers&) = delete;
    Headers& operator=(const Headers&) = delete;
    ~Headers() {
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
        ogg_stream_clear(&stream_);
    }

    State add(ogg_page& page) {
        if (state_ != State::reading) return state_;
        ogg_stream_pagein(&stream_, &page);
        ogg_packet packet;
        while (state_ == State::reading) {
            const int got = ogg_stream_packetout(&stream_, &packet);
            if (got == 0) break;
            if (got < 0) {
                state_ = State::damaged;  // A page of them is missing.
            } else if (const int result = vorbis_synthesis_headerin(&info_, &comment_, &packet); result != 0) {
                state_ = read_ == 0 && result == OV_ENOTVORBIS ? State::notVorbis : State::damaged;
            } else if (++read_ == 3) {
                state_ = State::read;
            }
        }
        return state_;
    }

    State state() const { return state_; }
    const vorbis_info& info() const { return info_; }

private:
    ogg_stream_state stream_{};
    vorbis_info info_{};
    vorbis_comment comment_{};
    int read_ = 0;
    State state_ = State::reading;
};

}  // namespace

SoundFileCheck checkSoundFile(std::string_view bytes) {
    if (bytes.empty()) return {0, false, "is empty"};

    Pages pages(bytes);
    std::optional<Headers> headers;
    int played = 0;
    std::map<int, long> nextPage;  // By stream. A page that is lost whole leaves a gap in the numbers.
    bool missingPage = false;
    bool ended = false;
    ogg_int64_t lastGranule = 0;
    while (ogg_page* page = pages.next()) {
        const int serial = ogg_page_serialno(page);
        const long number = ogg_page_pageno(page);
        long& next = nextPage.try_emplace(serial, 0).first->second;
        missingPage = missingPage || number != next;
        next = number + 1;

        // The decoder plays the first stream that it meets.
        if (!headers) {
            headers.emplace(serial);
            played = serial;
        }
        if (serial != played) continue;
        ended = ended || ogg_page_eos(page) != 0;
        if (headers->add(*page) == Headers::State::read && ogg_page_granulepos(page) >= 0) {
            lastGranule = ogg_page_granulepos(page);
        }
    }

    const bool damaged = pages.skippedAny() || missingPage;
    if (!headers) {
        if (!bytes.starts_with("OggS")) return {0, false, "not an Ogg Vorbis file"};
        return {0, false, pages.endWithinAPage() && !damaged ? "cut short" : "damaged"};
    }
    const Headers::State state = headers->state();
    if (state == Headers::State::notVorbis && !damaged) return {0, false, "not an Ogg Vorbis file"};

    SoundFileCheck check;
    if (damaged) {
        check.fault = "damaged";
    } else if (!ended || pages.endWithinAPage()) {
        check.fault = "cut short";
    } else if (state != Headers::State::read) {
        check.fault = "damaged";  // Whole pages, but what they hold does not decode.
    }
    if (state != Headers::State::read) return check;

    const vorbis_info& info = headers->info();
    if (info.channels > 2) {
        return {0, false, fmt::format("has {} channels, but only one or two can be played", info.channels)};
    }
    check.length = static_cast<float>(static_cast<double>(lastGranule) / static_cast<double>(info.rate));
    check.playable = lastGranule > 0;
    return check;
}

}  // namespace velzar
