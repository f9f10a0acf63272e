#include "engine/sound_file.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <functional>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <ogg/ogg.h>
#include <vorbis/codec.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "engine/assets.hpp"

namespace velzar {
namespace {

std::string withReason(std::string_view what, int error) {
    return error != 0 ? fmt::format("{}: {}", what, std::generic_category().message(error)) : std::string(what);
}

/// `readFailure` is the `errno` of a read of ours that failed, or 0: the decoder also calls a file that it cannot make
/// sense of unreadable.
std::string openingFault(int result, int readFailure) {
    if (readFailure != 0) return withReason("cannot be read", readFailure);
    switch (result) {
        case OV_ENOTVORBIS:
        case OV_EVERSION: return "not an Ogg Vorbis file";
        case OV_EBADHEADER:
        case OV_EREAD: return "damaged";
        default: return "cannot be decoded";
    }
}

}  // namespace

SoundFile::SoundFile(const std::filesystem::path& path, std::string name) : DataFile(path, std::move(name)) {
    if (size() > largestFile) throw DataError(this->name() + ": is larger than 1 GiB");
}

/// What the decoder reads through: the file, ending at `end`.
struct SoundDecoder::Source {
    Source(const std::filesystem::path& path, const std::string& name, std::uintmax_t ending)
        : owned(std::in_place, path, name), file(*owned), end(ending) {}
    explicit Source(const SoundFile& opened, std::uintmax_t from = 0)
        : file(opened), origin(from), end(opened.size() - from) {}

    static ov_callbacks callbacks() { return {readSome, seek, nullptr, tell}; }

    static std::size_t readSome(void* into, std::size_t size, std::size_t count, void* source) {
        Source& self = *static_cast<Source*>(source);
        if (size == 0 || self.position >= self.end) return 0;
        const std::uintmax_t wanted = std::min<std::uintmax_t>(size * count, self.end - self.position);
        const long got =
            self.file.read(self.origin + self.position, static_cast<char*>(into), static_cast<std::size_t>(wanted));
        if (got < 0) self.failure = errno;
        if (got <= 0) return 0;  // Keeping `errno`, which tells the decoder that reading failed.
        self.position += static_cast<std::uintmax_t>(got);
        self.reached = std::max(self.reached, self.position);
        return static_cast<std::size_t>(got) / size;
    }
    static int seek(void* source, ogg_int64_t offset, int whence) {
        Source& self = *static_cast<Source*>(source);
        const auto base = static_cast<ogg_int64_t>(whence == SEEK_CUR   ? self.position
                                                   : whence == SEEK_END ? self.end
                                                                        : 0);
        if (offset < -base) return -1;
        self.position = static_cast<std::uintmax_t>(base + offset);
        return 0;
    }
    static long tell(void* source) { return static_cast<long>(static_cast<Source*>(source)->position); }

    std::optional<SoundFile> owned;
    const SoundFile& file;
    std::uintmax_t origin = 0;  ///< Bytes: where in the file the decoder's first byte is.
    std::uintmax_t end;         ///< Bytes from `origin`.
    std::uintmax_t position = 0;
    std::uintmax_t reached = 0;  ///< The furthest byte read so far.
    int failure = 0;             ///< The `errno` of the last read that failed.
};

SoundDecoder::SoundDecoder(const std::filesystem::path& path, const std::string& name, std::uintmax_t end,
                           const DataFile::Identity& checked)
    : source_(std::make_unique<Source>(path, name, end)), decoder_(std::make_unique<OggVorbis_File>()) {
    // Its length and its end are those of the file that was checked.
    if (source_->file.identity() != checked) throw DataError(name + ": has changed since it was loaded");
    errno = 0;
    if (const int result = ov_open_callbacks(source_.get(), decoder_.get(), nullptr, 0, Source::callbacks());
        result != 0) {
        throw DataError(fmt::format("{}: {}", name, openingFault(result, source_->failure)));
    }
}

bool SoundDecoder::fileHasChanged() const {
    return source_->file.hasChanged();
}

SoundDecoder::~SoundDecoder() {
    // Only after an open that succeeded: a constructor that throws runs no destructor.
    ov_clear(decoder_.get());
}

namespace {

/// The pages of the file's first bytes that pass their checksums, in order. The decoder passes over the others.
class Pages {
public:
    Pages(const SoundFile& file, std::uintmax_t limit) : file_(file), limit_(limit) { ogg_sync_init(&sync_); }
    Pages(const Pages&) = delete;
    Pages& operator=(const Pages&) = delete;
    ~Pages() { ogg_sync_clear(&sync_); }

    /// None at the limit, or where reading fails.
    ogg_page* next() {
        constexpr std::size_t chunk = 65536;
        while (true) {
            const long found = ogg_sync_pageseek(&sync_, &page_);
            if (found > 0) {
                begin_ = passed_;
                passed_ += static_cast<std::uintmax_t>(found);
                end_ = passed_;
                return &page_;
            }
            if (found < 0) {
                skipped_ = true;
                ++gaps_;
                passed_ += static_cast<std::uintmax_t>(-found);
                continue;
            }
            const auto wanted = static_cast<std::size_t>(std::min<std::uintmax_t>(chunk, limit_ - read_));
            if (wanted == 0) return nullptr;
            char* const buffer = ogg_sync_buffer(&sync_, static_cast<long>(wanted));
            const long got = file_.read(read_, buffer, wanted);
            if (got <= 0) {
                // Shorter than it was when it was opened: it ends here.
                failure_ = got < 0 ? errno : 0;
                limit_ = read_;
                shrunk_ = got == 0;
                return nullptr;
            }
            if (first_.size() < capture.size()) {
                first_.append(buffer, std::min<std::size_t>(capture.size() - first_.size(), got));
            }
            read_ += static_cast<std::uintmax_t>(got);
            ogg_sync_wrote(&sync_, got);
        }
    }

    /// Bytes: where the last page given begins, and where it ends.
    std::uintmax_t begin() const { return begin_; }
    std::uintmax_t end() const { return end_; }
    /// How many times bytes that belong to no good page have been passed over.
    std::size_t gaps() const { return gaps_; }
    /// The `errno` of a read that failed, or 0.
    int failure() const { return failure_; }
    bool beginsWithAPage() const { return first_ == capture; }
    /// Once `next` has given none: the file ends within a page.
    bool endsWithinAPage() const { return atFileEnd() && restBeginsAPage(); }
    /// Bytes that belong to no good page were passed over, up to the limit. A page that goes on beyond a limit short
    /// of the file's end is not known to be damaged.
    bool skippedAny() const { return skipped_ || (!rest().empty() && !restBeginsAPage()); }

private:
    static constexpr std::string_view capture = "OggS";  ///< Each page begins with it.

    bool atFileEnd() const { return shrunk_ || limit_ == file_.size(); }
    /// A page whose end has not been read.
    bool restBeginsAPage() const {
        return !rest().empty() && (rest().starts_with(capture) || capture.starts_with(rest()));
    }
    /// What is left of the bytes that `next` has read.
    std::string_view rest() const {
        return {reinterpret_cast<const char*>(sync_.data) + sync_.returned,
                static_cast<std::size_t>(sync_.fill - sync_.returned)};
    }

    const SoundFile& file_;
    std::uintmax_t limit_;
    ogg_sync_state sync_{};
    ogg_page page_{};
    std::string first_;  ///< The file's first bytes, as many as the capture has.
    std::uintmax_t read_ = 0;
    std::uintmax_t passed_ = 0;  ///< Bytes that were given in pages or passed over.
    std::uintmax_t begin_ = 0;
    std::uintmax_t end_ = 0;
    std::size_t gaps_ = 0;
    int failure_ = 0;
    bool skipped_ = false;
    bool shrunk_ = false;
};

/// Whether the page begins a Vorbis stream. One stream state serves every page asked about.
class VorbisBeginnings {
public:
    VorbisBeginnings() { ogg_stream_init(&stream_, 0); }
    VorbisBeginnings(const VorbisBeginnings&) = delete;
    VorbisBeginnings& operator=(const VorbisBeginnings&) = delete;
    ~VorbisBeginnings() { ogg_stream_clear(&stream_); }

    bool begins(ogg_page& page) {
        if (!ogg_page_bos(&page)) return false;
        ogg_stream_reset_serialno(&stream_, ogg_page_serialno(&page));
        ogg_packet packet;
        return ogg_stream_pagein(&stream_, &page) == 0 && ogg_stream_packetout(&stream_, &packet) == 1 &&
               vorbis_synthesis_idheader(&packet) == 1;
    }

private:
    ogg_stream_state stream_{};
};

/// Why the decoder refused the file, from its pages as far as the decoder read them.
std::string refusal(const SoundFile& file, std::uintmax_t reached, int result, int readFailure) {
    Pages pages(file, reached);
    VorbisBeginnings vorbis;
    bool anyPage = false;
    bool vorbisBegun = false;
    bool ended = false;  // A stream ended, so the file is not cut short before it.
    while (ogg_page* page = pages.next()) {
        anyPage = true;
        vorbisBegun = vorbisBegun || vorbis.begins(*page);
        ended = ended || ogg_page_eos(page) != 0;
    }
    if (readFailure != 0 || pages.failure() != 0)
        return openingFault(result, readFailure ? readFailure : pages.failure());
    if (file.size() == 0) return "is empty";
    const bool whole = !pages.skippedAny();
    if (!anyPage) {
        if (!pages.beginsWithAPage()) return "not an Ogg Vorbis file";
        return pages.endsWithinAPage() && whole ? "cut short" : "damaged";
    }
    if (!vorbisBegun) return whole ? openingFault(result, 0) : "damaged";
    // Its headers are cut short, or what they say does not decode.
    return whole && (pages.endsWithinAPage() || (!ended && reached == file.size())) ? "cut short" : "damaged";
}

}  // namespace

namespace {

/// What the decoder finds at the start of a link of a chain: the stream that it plays there, and its format.
struct Link {
    long serial = 0;
    int channels = 0;
    long rate = 0;
};

/// What the decoder finds at a link that begins at that byte, or none where it finds no Vorbis stream there to play.
using LinkAt = std::function<std::optional<Link>(std::uintmax_t)>;

/// The pages of the stream played in each link, as far as the mixer can play them.
struct Followed {
    std::vector<long> played;  ///< The serial number of the stream played in each link.
    std::string fault;         ///< Why it does not decode whole; empty when it does.
    std::uintmax_t end = 0;    ///< Bytes: the end of the last page played.
    int failure = 0;           ///< The `errno` of a read that failed, or 0.
};

std::string formatOf(int channels, long rate) {
    const std::string layout = channels == 1 ? "mono" : channels == 2 ? "stereo" : fmt::format("{} channels", channels);
    return fmt::format("{} at {} Hz", layout, rate);
}

// Each link of a chain begins with the first pages of its streams, and the decoder plays one stream of each. Only that
// stream is followed, a link at a time; a page of it that is lost whole leaves a gap in its numbers. The decoder is
// held to the end of the last page that it plays, so that it never searches back through what follows for a page of its
// own.
Followed followPlayedStream(const SoundFile& file, const vorbis_info& first, long serial, const LinkAt& linkAt) {
    Followed followed{{serial}};
    std::string leftOut;  ///< Why the links from here on are not played.
    long nextPage = 0;
    bool missingPage = false;
    bool aheadOfTurn = false;  ///< A page of this link came before one numbered below it.
    bool ended = false;
    bool amongBeginnings = true;
    std::size_t gapsBeforeEnd = 0;
    Pages pages(file, file.size());
    while (ogg_page* page = pages.next()) {
        const bool begins = ogg_page_bos(page) != 0;
        if (begins && !amongBeginnings) {
            // The decoder looks for the last page of the link before through all that lies between them.
            const std::optional<Link> link = pages.gaps() == gapsBeforeEnd ? linkAt(pages.begin()) : std::nullopt;
            // A stream that begins again under the same number is not a new link to the decoder.
            if (!link || link->serial == followed.played.back()) {
                leftOut = "damaged";
                break;
            }
            // The mixer plays the whole chain in the format of its first link.
            if (link->channels != first.channels || link->rate != first.rate) {
                leftOut = fmt::format("goes on in {} after {}", formatOf(link->channels, link->rate),
                                      formatOf(first.channels, first.rate));
                break;
            }
            followed.played.push_back(link->serial);
            nextPage = 0;
            aheadOfTurn = false;
            ended = false;
        }
        amongBeginnings = begins;
        if (ogg_page_serialno(page) != followed.played.back()) continue;
        missingPage = missingPage || ogg_page_pageno(page) != nextPage;
        aheadOfTurn = aheadOfTurn || ogg_page_pageno(page) > nextPage;
        // Where every page so far came in its turn, one numbered below them is a copy of one met before, which a
        // program that repeats a block leaves: it ends nothing, and the stream may go on after it.
        if (ogg_page_pageno(page) < nextPage && !aheadOfTurn) continue;
        nextPage = std::max(nextPage, ogg_page_pageno(page) + 1);
        ended = ended || ogg_page_eos(page) != 0;
        followed.end = pages.end();
        gapsBeforeEnd = pages.gaps();
    }
    followed.failure = pages.failure();
    if (!leftOut.empty()) {
        followed.fault = leftOut;
    } else if (pages.skippedAny() || missingPage) {
        followed.fault = "damaged";  // Or whole pages, but what they hold does not decode.
    } else if (!ended || pages.endsWithinAPage()) {
        followed.fault = "cut short";
    } else if (followed.end < file.size()) {
        followed.fault = "damaged";  // Pages of streams that are not played follow.
    }
    return followed;
}

}  // namespace

SoundFileCheck checkSoundFile(const SoundFile& file) {
    SoundDecoder::Source source(file);
    OggVorbis_File decoder{};
    errno = 0;
    if (const int result = ov_test_callbacks(&source, &decoder, nullptr, 0, SoundDecoder::Source::callbacks());
        result != 0) {
        return {0, false, refusal(file, source.reached, result, source.failure)};
    }
    struct Cleared {
        OggVorbis_File& decoder;
        ~Cleared() { ov_clear(&decoder); }
    } cleared{decoder};
    const vorbis_info& info = *ov_info(&decoder, -1);
    if (info.channels > 2) {
        return {0, false, fmt::format("has {} channels, but only one or two can be played", info.channels)};
    }
    const LinkAt linkAt = [&](std::uintmax_t from) -> std::optional<Link> {
        SoundDecoder::Source rest(file, from);
        OggVorbis_File later{};
        if (ov_test_callbacks(&rest, &later, nullptr, 0, SoundDecoder::Source::callbacks()) != 0) return {};
        const Link link{ov_serialnumber(&later, -1), ov_info(&later, -1)->channels, ov_info(&later, -1)->rate};
        ov_clear(&later);
        return link;
    };
    const Followed followed = followPlayedStream(file, info, ov_serialnumber(&decoder, -1), linkAt);
    if (followed.failure != 0) return {0, false, withReason("cannot be read", followed.failure)};

    // The rest of the open, over what the mixer will read.
    SoundFileCheck check{.fault = followed.fault, .end = followed.end};
    source.end = check.end;
    errno = 0;
    if (const int result = ov_test_open(&decoder); result != 0) {
        if (check.fault.empty() || source.failure != 0) check.fault = openingFault(result, source.failure);
        return {0, false, check.fault, check.end};
    }
    // What the decoder found over those bytes is what was followed.
    bool asFollowed = ov_streams(&decoder) == static_cast<long>(followed.played.size());
    for (std::size_t link = 0; asFollowed && link < followed.played.size(); ++link) {
        asFollowed = ov_serialnumber(&decoder, static_cast<int>(link)) == followed.played[link];
    }
    if (!asFollowed && check.fault.empty()) check.fault = "damaged";
    const ogg_int64_t frames = ov_pcm_total(&decoder, -1);
    check.playable = frames > 0;
    check.frames = frames;
    check.length = check.playable ? static_cast<float>(ov_time_total(&decoder, -1)) : 0;
    return check;
}

}  // namespace velzar
