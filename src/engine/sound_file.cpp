#include "engine/sound_file.hpp"

#include <algorithm>
#include <istream>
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
    explicit Pages(std::istream& file) : file_(file) { ogg_sync_init(&sync_); }
    Pages(const Pages&) = delete;
    Pages& operator=(const Pages&) = delete;
    ~Pages() { ogg_sync_clear(&sync_); }

    /// None at the end, or once more than `reach` bytes that belong to no good page follow the last one (or the
    /// start), so that a file that is no sound at all is not read to its end.
    ogg_page* next(std::optional<std::size_t> reach) {
        constexpr long chunk = 65536;
        while (!reach || gap_ <= *reach) {
            const long found = ogg_sync_pageseek(&sync_, &page_);
            if (found > 0) {
                gap_ = 0;
                return &page_;
            }
            if (found < 0) {
                skipped_ = true;
                gap_ += static_cast<std::size_t>(-found);
                continue;
            }
            char* const buffer = ogg_sync_buffer(&sync_, chunk);
            file_.read(buffer, chunk);
            const auto got = file_.gcount();
            if (got == 0) {
                ended_ = true;
                return nullptr;
            }
            if (first_.size() < capture.size()) {
                first_.append(buffer, std::min<std::size_t>(capture.size() - first_.size(), got));
            }
            ogg_sync_wrote(&sync_, static_cast<long>(got));
        }
        outOfReach_ = true;
        return nullptr;
    }

    bool empty() const { return ended_ && first_.empty(); }
    bool beginsWithAPage() const { return first_ == capture; }
    bool failedToRead() const { return file_.bad(); }

    /// Once `next` has given none at the end: the bytes end within a page.
    bool endWithinAPage() const {
        return ended_ && !rest().empty() && (rest().starts_with(capture) || capture.starts_with(rest()));
    }
    /// Bytes that belong to no good page were passed over.
    bool skippedAny() const { return skipped_ || outOfReach_ || (ended_ && !rest().empty() && !endWithinAPage()); }

private:
    static constexpr std::string_view capture = "OggS";  ///< Each page begins with it.

    /// What is left of the bytes that `next` has seen.
    std::string_view rest() const {
        return {reinterpret_cast<const char*>(sync_.data) + sync_.returned,
                static_cast<std::size_t>(sync_.fill - sync_.returned)};
    }

    std::istream& file_;
    ogg_sync_state sync_{};
    ogg_page page_{};
    std::string first_;    ///< The file's first bytes, as many as the capture has.
    std::size_t gap_ = 0;  ///< Bytes passed over since the last good page.
    bool skipped_ = false;
    bool outOfReach_ = false;
    bool ended_ = false;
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

SoundFileCheck checkSoundFile(std::istream& file) {
    // The decoder opens a file only if each page up to the end of the headers begins within this many bytes of the end
    // of the page before it, or of the start.
    constexpr std::size_t decoderReach = 65535;

    Pages pages(file);
    std::optional<Headers> headers;
    int played = 0;
    std::map<int, long> nextPage;  // By stream. A page that is lost whole leaves a gap in the numbers.
    bool missingPage = false;
    bool ended = false;
    ogg_int64_t lastGranule = 0;
    const auto reading = [&] { return !headers || headers->state() == Headers::State::reading; };
    while (ogg_page* page = pages.next(reading() ? std::optional(decoderReach) : std::nullopt)) {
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
        const Headers::State state = headers->add(*page);
        if (state == Headers::State::read && ogg_page_granulepos(page) >= 0) lastGranule = ogg_page_granulepos(page);
        // Nothing that follows would make it play.
        if (state == Headers::State::notVorbis || state == Headers::State::damaged) break;
    }
    if (pages.failedToRead()) return {0, false, "cannot be read"};
    if (pages.empty()) return {0, false, "is empty"};

    const bool damaged = pages.skippedAny() || missingPage;
    if (!headers) {
        if (!pages.beginsWithAPage()) return {0, false, "not an Ogg Vorbis file"};
        return {0, false, pages.endWithinAPage() && !damaged ? "cut short" : "damaged"};
    }
    const Headers::State state = headers->state();
    if (state == Headers::State::notVorbis && !damaged) return {0, false, "not an Ogg Vorbis file"};

    SoundFileCheck check;
    if (damaged || state == Headers::State::damaged) {
        check.fault = "damaged";  // Or whole pages, but what they hold does not decode.
    } else if (!ended || pages.endWithinAPage()) {
        check.fault = "cut short";
    } else if (state != Headers::State::read) {
        check.fault = "damaged";  // It ends before its headers do.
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
