/*
 * Checks the mixer by listening to it. It renders to memory instead of a device, and pass moves
 * the engine, the mixer and the rendered sound on together, one sixtieth of a second at a time.
 * Short clips are decoded whole and long ones streamed, and many tests set a clip's length by hand
 * to choose the way. After playback itself come files that are damaged, changed, padded or joined:
 * they must neither stop nor hold up the game, and each is named in one warning at most.
 */
#include "platform/sound/mixer.hpp"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/assets.hpp"
#include "engine/camera.hpp"
#include "engine/engine.hpp"
#include "engine/scene.hpp"
#include "support/enum_names.hpp"
#include "support/folders.hpp"
#include "support/log_capture.hpp"
#include "support/ogg_pages.hpp"
#include "support/time_limit.hpp"

namespace velzar {
namespace {

namespace fs = std::filesystem;

/// The first byte of each packet that begins on the page at `at` turned into that of a packet that is no sound. The
/// checksum is left as it was.
std::string withPacketsSpoilt(std::string bytes, std::size_t at) {
    constexpr std::size_t headerSize = 27;
    // The last byte of the fixed header counts the entries of the lacing table behind it. The
    // packets start after that table.
    const auto segments = static_cast<unsigned char>(bytes.at(at + headerSize - 1));
    bool begins = (bytes.at(at + 5) & 1) == 0;  // Unless it goes on from the page before.
    std::size_t body = at + headerSize + segments;
    for (std::size_t i = 0; i < segments; ++i) {
        // In Vorbis the first bit of a packet is 0 for sound and 1 for a header, so the decoder
        // will not take this one as sound.
        if (begins) bytes.at(body) = static_cast<char>(bytes.at(body) | 1);
        const auto lacing = static_cast<unsigned char>(bytes.at(at + headerSize + i));
        body += lacing;
        // An entry of 255 means that the packet goes on: 255 and 10 are one packet of 265 bytes,
        // and the next entry belongs to a new one.
        begins = lacing < 255;
    }
    return bytes;
}

struct Heard {
    Vec2 peak;  ///< Left and right.
    float frequency = 0;

    // Not exactly zero, so that a faint remainder from resampling or fading does not count as
    // sound.
    bool silent() const { return length(peak) < 0.001f; }
};

/// The clip is half a second of 400 Hz.
class Sound : public testing::Test {
protected:
    Sound() { source.clip = assets().sound((sourceFolder() / "tests/platform/sounds/tone.ogg").string()); }

    /// Lets a tenth of a second pass, and then measures as much again.
    Heard listen() {
        // Changes to volume, pitch or place may take a moment to settle, so this part is thrown
        // away. A call uses up 0.2 s of the clip, which tests with the half-second tone have to
        // reckon with.
        pass(0.1f);
        Heard heard;
        float previous = 0;
        for (const Vec2& sample : pass(0.1f)) {
            heard.peak = glm::max(heard.peak, glm::abs(sample));
            // One rise through zero in a tenth of a second stands for 10 Hz. The result is
            // therefore coarse, and comparisons allow 15 Hz.
            if (previous < 0 && sample.x >= 0) heard.frequency += 10;
            previous = sample.x;
        }
        return heard;
    }

    std::vector<Vec2> pass(float seconds) {
        std::vector<Vec2> samples;
        for (int frame = 0; frame < roundToInt(seconds * 60); ++frame) {
            // The order is that of the game: the scene moves first, the mixer then takes over the
            // state of the sources, and the sound of that state is rendered last.
            engine.step();
            mixer.update();
            const std::vector<Vec2> more = mixer.render(sound::Mixer::loopbackRate / 60);
            samples.insert(samples.end(), more.begin(), more.end());
        }
        return samples;
    }

    Engine engine;
    sound::Mixer mixer{sound::Output::loopback};
    AudioSource& source = scene().create("Speaker").addComponent<AudioSource>();
};

TEST_F(Sound, PitchAndClampedVolumeAreHeard) {
    source.loop = true;
    source.play();
    const float full = listen().peak.x;
    ASSERT_GT(full, 0.2f);
    // These give 72, 400 and 5000 Hz. The pitch is changed while the source plays, so the mixer
    // has to pass it on without a new start.
    for (const float pitch : {0.18f, 1.0f, 12.5f}) {
        source.pitch = pitch;
        EXPECT_NEAR(listen().frequency, 400 * pitch, 15);
    }
    source.pitch = 1;
    // Volumes are held between 0 and 1, so 7 is no louder than 1. A value that is not a number has
    // to end up as silence.
    for (const auto& [volume, share] : {std::pair(0.5f, 0.5f), {7.0f, 1.0f}, {-1.0f, 0.0f}, {notANumber, 0.0f}}) {
        source.volume = volume;
        EXPECT_NEAR(listen().peak.x / full, share, 0.06f) << volume;
    }
}

TEST_F(Sound, AClipWaitsForItsDelayEndsAndCanBeStartedAgain) {
    // The first listen ends at 0.2 s, before the delay is over. The second measures from 0.5 to
    // 0.6 s, inside the clip, which lasts from 0.25 to 0.75 s.
    source.playDelayed(0.25f);
    EXPECT_TRUE(listen().silent());
    pass(0.2f);
    EXPECT_FALSE(listen().silent());
    // The first run has 0.15 s left here. Sound measured from 0.3 to 0.4 s after this call
    // therefore proves that play starts the clip from the beginning.
    source.play();
    pass(0.2f);
    EXPECT_FALSE(listen().silent());
    pass(0.1f);
    EXPECT_TRUE(listen().silent());

    source.play();
    pass(0.05f);
    source.stop();
    EXPECT_TRUE(listen().silent());
}

TEST_F(Sound, ACloneSoundsFromItsSideUntilItIsDestroyed) {
    scene().create("Ears").addComponent<Camera>();
    // Set before the cloning, so that the clone carries them too. The speaker itself is switched
    // off, which leaves the clone as the one thing to be heard.
    source.loop = source.playOnActivation = source.spatial = true;
    source.object().setActive(false);
    SceneObject& rival = scene().clone(source.object(), {4, 0, 0}, {});
    rival.setActive(true);
    const Heard beside = listen();
    // The ears are at the origin and the clone 4 to the right, so the right channel, y, is the
    // louder.
    EXPECT_GT(beside.peak.y, 2 * beside.peak.x);

    // Moving it needs no new start: the side changes, and five times the distance brings the level
    // below a third.
    rival.setPosition({-20, 0, 0});
    const Heard away = listen();
    EXPECT_GT(away.peak.x, 2 * away.peak.y);
    EXPECT_LT(away.peak.x, beside.peak.y / 3);

    scene().destroy(&rival);
    EXPECT_TRUE(listen().silent());
}

TEST_F(Sound, ADamagedSoundOrMusicIsNamedOncePlaysWhatDecodesAndTheGameGoesOn) {
    const std::string rumble = sourceBytes("data/sounds/engine.ogg");
    const std::string click = sourceBytes("data/sounds/menu_click.ogg");
    // A byte inside a page of the second half is changed, so the page no longer matches its
    // checksum and is dropped. The sound on both sides of it remains.
    const std::string middleFlipped = flipped(rumble, rumble.find("OggS", rumble.size() / 2) + 100);
    const std::string headersFlipped = flipped(click, click.size() / 2 - 8, 16);
    const std::vector<std::size_t> rumblePages = pagesOf(rumble);
    const struct {
        std::string name;
        std::optional<std::string> bytes;  ///< None for a file that is not there.
        std::string warning;               ///< After the file's name.
        bool heard;
    } cases[] = {
        {"middle_flipped.ogg", middleFlipped, ": damaged: what cannot be decoded is left out", true},
        {"cut_in_half.ogg", rumble.substr(0, rumble.size() / 2), ": cut short: what cannot be decoded is left out",
         true},
        {"headers_flipped.ogg", headersFlipped, ": damaged: it is left silent", false},
        {"tagged.ogg", "TAG" + std::string(200, 'x') + rumble, ": damaged: what cannot be decoded is left out", true},
        {"headers_out_of_reach.ogg",
         rumble.substr(0, rumblePages[1]) + std::string(65536, 'x') + rumble.substr(rumblePages[1]),
         ": damaged: it is left silent", false},
        {"empty.ogg", "", ": is empty: it is left silent", false},
        {"text.ogg", "no sound", ": not an Ogg Vorbis file: it is left silent", false},
        {"three_channels.ogg", sourceBytes("tests/engine/sounds/three_channels.ogg"),
         ": has 3 channels, but only one or two can be played: it is left silent", false},
        {"gone.ogg", std::nullopt, ": No such file or directory: it is left silent", false},
        // The decoder passes over packets that do not decode without a word.
        {"packets_spoilt_under_good_checksums.ogg",
         withFreshChecksums(withPacketsSpoilt(rumble, rumblePages[rumblePages.size() / 2])),
         ": damaged: what cannot be decoded is left out", true},
    };
    AudioSource& music = scene().create("Music").addComponent<AudioSource>();
    source.loop = music.loop = true;
    const TemporaryFolder folder;
    for (const auto& row : cases) {
        if (row.bytes) {
            folder.write("clip_" + row.name, *row.bytes);
            // The music gets a file of its own, since the same content under two names must give
            // one warning for each name.
            folder.write("music_" + row.name, *row.bytes);
        }
        // A new capture for each row, so the comparison at its end sees just the two warnings of
        // that row, the clip's before the music's.
        const LogCapture log;
        source.clip = assets().sound((folder.path() / ("clip_" + row.name)).string());
        music.clip = assets().sound((folder.path() / ("music_" + row.name)).string());
        music.clip->length = 100;  // Streamed, a buffer at a time.
        ASSERT_NO_THROW(mixer.prepare()) << row.name;

        // Heard beyond the damage, around the loop and after a new start, which opens the music's file again.
        source.play();
        EXPECT_EQ(listen().silent(), !row.heard) << row.name;
        source.stop();
        music.play();
        EXPECT_EQ(listen().silent(), !row.heard) << row.name;
        pass(4);
        EXPECT_EQ(listen().silent(), !row.heard) << row.name;
        music.stop();
        pass(0.1f);
        music.play();
        source.play();
        pass(4);
        EXPECT_EQ(listen().silent(), !row.heard) << row.name;
        source.stop();
        music.stop();

        const auto named = [&](const std::string& file) { return (folder.path() / file).string() + row.warning; };
        EXPECT_EQ(log.warnings, (std::vector<std::string>{named("clip_" + row.name), named("music_" + row.name)}))
            << row.name;
    }
}

// Two Ogg streams, one behind the other, are a valid file. Both must be heard in either way of
// playing, and without a warning.
TEST_F(Sound, JoinedFilesPlayEachOfTheirStreamsWhole) {
    // The click has a single page of sound, which the decoder, once it has walked the links, would pass over.
    const std::string click = sourceBytes("data/sounds/menu_click.ogg");
    std::string second = sourceBytes("data/sounds/engine.ogg");
    constexpr std::size_t serialAt = 14;
    // Joined streams are told apart by their serial numbers. The number is part of what a page's
    // checksum covers, so the checksums have to be made again afterwards.
    for (const std::size_t page : pagesOf(second)) second[page + serialAt] = 2;
    const TemporaryFolder folder;
    folder.write("chained.ogg", click + withFreshChecksums(second));
    const LogCapture log;
    source.clip = assets().sound((folder.path() / "chained.ogg").string());
    ASSERT_EQ(source.clip->decodes, AudioClip::Decodes::whole);
    // The list is built before the loop changes the length, so the first round still uses the
    // length that the loader found.
    for (const float length : {source.clip->length, 100.0f}) {
        source.clip->length = length;  // Decoded whole, and then streamed.
        source.play();
        EXPECT_FALSE(listen().silent());
        pass(5);
        source.stop();
        mixer.update();
    }
    EXPECT_EQ(log.warnings, std::vector<std::string>{});
}

TEST_F(Sound, AFileThatIsSpoiltAfterItWasLoadedIsNamedOnceWhenItIsPlayed) {
    // A blocked open or an endless search would otherwise hang the whole run instead of failing
    // this test.
    const TimeLimit limit(40);
    const TemporaryFolder folder;
    const std::string rumble = sourceBytes("data/sounds/engine.ogg");
    const char* const names[] = {"clip.ogg",        "damaged_clip.ogg", "music.ogg",       "damaged_music.ogg",
                                 "piped_clip.ogg",  "piped_music.ogg",  "grown_music.ogg", "cut_music.ogg",
                                 "zeroed_clip.ogg", "zeroed_music.ogg"};
    for (const char* name : names) folder.write(name, rumble);
    std::vector<AudioSource*> speakers;
    for (const char* name : names) {
        AudioSource& speaker = scene().create(name).addComponent<AudioSource>();
        speaker.clip = assets().sound((folder.path() / name).string());
        // Music, longer than 12 s, is streamed, and opened again at each start.
        speaker.clip->length = std::string_view(name).ends_with("music.ogg") ? 100 : 4;
        speaker.loop = true;
        speakers.push_back(&speaker);
    }
    // Two tunes are opened once while their files are still good. Their next start therefore tests
    // reopening, where the others meet the change at their first start.
    speakers[2]->play();
    speakers[3]->play();
    pass(0.1f);
    speakers[2]->stop();
    speakers[3]->stop();
    pass(0.1f);

    // As a disk that spoils what it holds would: the file stays the same to the system.
    const auto spoil = [&](const char* name, const std::string& bytes) {
        struct stat before {};
        ASSERT_EQ(stat((folder.path() / name).c_str(), &before), 0);
        folder.write(name, bytes);
        // The content has kept its size, and with the old times put back a comparison of size and
        // time finds no change. What is wrong can then only show in the decoding.
        const timespec times[] = {before.st_atim, before.st_mtim};
        ASSERT_EQ(utimensat(AT_FDCWD, (folder.path() / name).c_str(), times, 0), 0);
    };
    std::filesystem::remove(folder.path() / "clip.ogg");
    folder.write("music.ogg", "no sound");
    const std::string damaged = flipped(rumble, rumble.find("OggS", rumble.size() / 2) + 100);
    spoil("damaged_clip.ogg", damaged);
    spoil("damaged_music.ogg", damaged);
    // Its pages end halfway, so the decoder would call it shorter, and play what there is without a word.
    const std::string zeroed = rumble.substr(0, rumble.find("OggS", rumble.size() / 2)) +
                               std::string(rumble.size() - rumble.find("OggS", rumble.size() / 2), '\0');
    spoil("zeroed_clip.ogg", zeroed);
    spoil("zeroed_music.ogg", zeroed);
    // Unlike the spoilt files, this one has another size than when it was loaded, so it is
    // reported as changed and not as damaged.
    std::filesystem::resize_file(folder.path() / "cut_music.ogg", rumble.size() / 3);
    // Opening a pipe with no writer would wait for ever.
    for (const char* name : {"piped_clip.ogg", "piped_music.ogg"}) {
        std::filesystem::remove(folder.path() / name);
        ASSERT_EQ(mkfifo((folder.path() / name).c_str(), 0600), 0);
    }
    // The decoder would look for its end through all of it.
    std::filesystem::resize_file(folder.path() / "grown_music.ogg", std::uintmax_t{1} << 40);
    const LogCapture log;
    // The second round starts the same ten files again. Warnings must not be repeated, so the list
    // below holds each name once.
    for (int start = 0; start < 2; ++start) {
        for (AudioSource* speaker : speakers) speaker->play();
        pass(5);
    }
    const auto named = [&](const char* name, const std::string& warning) {
        return (folder.path() / name).string() + warning;
    };
    // Some are met in the middle of the sound, or at its end.
    std::vector<std::string> warnings = log.warnings;
    // The order depends on when a fault is met during playback, so both lists are sorted before
    // they are compared.
    std::ranges::sort(warnings);
    std::vector<std::string> expected{
        named("clip.ogg", ": No such file or directory: it is left silent"),
        named("damaged_clip.ogg", ": damaged: what cannot be decoded is left out"),
        named("music.ogg", ": has changed since it was loaded: it is left silent"),
        named("piped_clip.ogg", ": is not a regular file: it is left silent"),
        named("piped_music.ogg", ": is not a regular file: it is left silent"),
        named("grown_music.ogg", ": is larger than 1 GiB: it is left silent"),
        named("cut_music.ogg", ": has changed since it was loaded: it is left silent"),
        named("zeroed_clip.ogg", ": damaged: what cannot be decoded is left out"),
        named("zeroed_music.ogg", ": damaged: what cannot be decoded is left out"),
        named("damaged_music.ogg", ": damaged: what cannot be decoded is left out"),
    };
    std::ranges::sort(expected);
    EXPECT_EQ(warnings, expected);
}

TEST_F(Sound, ATuneChangedWhileItPlaysIsNamedOnceAsChangedAndNotPlayedOn) {
    const TimeLimit limit(60);
    const TemporaryFolder folder;
    struct Restore {
        fs::path folder = assets().folder;
        // Runs however the test is left, also when an ASSERT returns early, so later tests find
        // the usual folder. It is declared after the temporary folder and so is undone before that
        // folder goes.
        ~Restore() { assets().folder = folder; }
    } restore;
    // With this as the assets' folder the tunes load by a relative name, and the warnings carry
    // that same name.
    assets().folder = folder.path();
    const std::string tune = sourceBytes("data/music/finish.ogg");
    const std::string changed = ": has changed since it was loaded: it is left silent";
    const auto replace = [&](const std::string& name, const std::function<void(const fs::path&)>& make) {
        const fs::path next = folder.path() / "music/next.ogg";
        make(next);
        // Renaming puts a different file in the place of the old one in one step. A file that is
        // already open goes on showing the old content, so the change is met at the latest when
        // the tune is opened again.
        fs::rename(next, folder.path() / name);
    };
    const struct {
        const char* name;
        std::function<void(const fs::path&)> change;
        std::string warning;  ///< After the file's name.
    } cases[] = {
        {"cut_to_nothing.ogg", [](const fs::path& file) { fs::resize_file(file, 0); }, changed},
        {"cut_to_100_kb.ogg", [](const fs::path& file) { fs::resize_file(file, 100'000); }, changed},
        {"grown.ogg", [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) + 1'000'000); }, changed},
        {"zeroed_in_place.ogg",
         [&](const fs::path& file) {
             // Opened for reading and writing, the file is not emptied first. It keeps its size
             // and its first 100,000 bytes, and what follows becomes zeros while the tune plays.
             std::fstream(file, std::ios::binary | std::ios::in | std::ios::out).seekp(100'000)
                 << std::string(tune.size() - 100'000, '\0');
         },
         changed},
        {"replaced.ogg",
         [&](const fs::path& file) {
             replace(fs::relative(file, folder.path()), [&](const fs::path& next) {
                 folder.write(fs::relative(next, folder.path()), sourceBytes("data/music/menu.ogg"));
             });
         },
         changed},
        {"copied_over.ogg",
         [&](const fs::path& file) {
             // Here the old file is written over in place, so a handle that is already open sees
             // the new content too.
             folder.write(fs::relative(file, folder.path()), sourceBytes("data/music/menu.ogg"));
         },
         changed},
        {"replaced_by_a_pipe.ogg",
         [&](const fs::path& file) {
             replace(fs::relative(file, folder.path()),
                     [](const fs::path& next) { ASSERT_EQ(mkfifo(next.c_str(), 0600), 0); });
         },
         ": is not a regular file: it is left silent"},
    };
    source.loop = true;
    for (const auto& row : cases) {
        const std::string name = std::string("music/") + row.name;
        folder.write(name, tune);
        const LogCapture log;
        source.clip = assets().sound(name);
        ASSERT_GT(source.clip->length, 12) << row.name;  // Streamed, and opened again at each start.
        source.play();
        EXPECT_FALSE(listen().silent()) << row.name;
        // The tune is already playing, so the change meets a stream with an open file and some
        // sound in its buffers.
        row.change(folder.path() / name);
        // Played through to the loop, and then started again, as a restart does.
        const float length = source.clip->length;
        pass(length);
        const bool heardOn = !listen().silent();
        source.stop();
        pass(0.1f);
        source.play();
        pass(1);
        // Whatever was heard during the first run, a new start has to compare the file with what
        // was loaded, and leave it silent.
        EXPECT_TRUE(listen().silent()) << row.name;
        source.stop();
        mixer.update();
        EXPECT_EQ(log.warnings, std::vector<std::string>{name + row.warning}) << row.name;
        // What it no longer has is not looped in its place.
        if (std::string_view(row.name).starts_with("cut")) {
            EXPECT_FALSE(heardOn) << row.name;
        }
    }
}

TEST_F(Sound, ATuneFollowedByZerosOpensAtOnce) {
    // A copy cut short and padded, or a download that was given its whole size at first, and something after it.
    const TimeLimit limit(30);
    const TemporaryFolder folder;
    const std::string rumble = sourceBytes("data/sounds/engine.ogg");
    std::string again = rumble;
    constexpr std::size_t serialAt = 14;
    // A changed serial number makes the copy a stream of its own, a second link and not a
    // repetition of the first.
    for (const std::size_t page : pagesOf(rumble)) again[page + serialAt] = 2;
    const struct {
        const char* name;
        std::uintmax_t zeros;
        std::string after;
    } cases[] = {
        {"padded.ogg", std::uintmax_t{64} << 20, ""},
        {"padded_before_another_stream.ogg", std::uintmax_t{64} << 20, oggPage(7, 0, 2, "another kind")},
        {"padded_between_links.ogg", std::uintmax_t{16} << 20, withFreshChecksums(again)},
    };
    source.loop = true;
    for (const auto& row : cases) {
        folder.write(row.name, rumble);
        // Making the file longer fills the new part with zeros. What the row adds is then appended
        // behind them.
        std::filesystem::resize_file(folder.path() / row.name, rumble.size() + row.zeros);
        std::ofstream(folder.path() / row.name, std::ios::binary | std::ios::app) << row.after;
        const LogCapture log;
        const auto started = std::chrono::steady_clock::now();
        source.clip = assets().sound((folder.path() / row.name).string());
        source.clip->length = 100;  // Streamed, and opened again at each start.
        mixer.prepare();
        for (int start = 0; start < 3; ++start) {
            source.play();
            EXPECT_FALSE(listen().silent()) << row.name;
        }
        source.stop();
        const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - started;
        // Loading and three starts share this time. Searching 64 MiB of zeros byte by byte at each
        // start would use it up, so the padding has to be dealt with cheaply or once.
        EXPECT_LT(taken.count(), 1.5) << row.name;
        EXPECT_EQ(log.warnings,
                  std::vector<std::string>{source.clip->name + ": damaged: what cannot be decoded is left out"});
    }
}

TEST_F(Sound, APaddedClipOrTuneDecodesNoMoreThanTheLoaderCounted) {
    // A copy or a download that repeats a block: the decoder would play each copy of a page again, and a clip is
    // decoded whole at the start.
    const TemporaryFolder folder;
    const std::string rumble = sourceBytes("data/sounds/engine.ogg");
    const std::string click = sourceBytes("data/sounds/menu_click.ogg");
    const std::vector<std::size_t> pages = pagesOf(rumble);
    const auto page = [&](std::size_t index) {
        // The last page has no successor and reaches to the end of the file.
        const std::size_t end = index + 1 < pages.size() ? pages[index + 1] : rumble.size();
        return rumble.substr(pages[index], end - pages[index]);
    };
    const auto times = [](const std::string& bytes, int count) {
        std::string all;
        for (int i = 0; i < count; ++i) all += bytes;
        return all;
    };
    // A fixed seed gives the same bytes in each run, so a failure can be repeated.
    std::mt19937 draw(7);
    std::string noise(1 << 20, '\0');
    for (char& byte : noise) byte = static_cast<char>(draw());
    std::string link = click;
    constexpr std::size_t serialAt = 14;
    for (const std::size_t at : pagesOf(click)) link[at + serialAt] = 2;
    const std::size_t middle = pages.size() / 2;
    const std::string lastPage = page(pages.size() - 1);
    const struct {
        const char* name;
        std::string bytes;
        bool asWhole;  ///< Heard as the file without what follows it, around the loop too.
    } cases[] = {
        {"last_page_again.ogg", rumble + times(lastPage, 2000), true},
        {"middle_page_again_after.ogg", rumble + times(page(middle), 2000), true},
        {"middle_page_again_inside.ogg",
         rumble.substr(0, pages[middle + 1]) + times(page(middle), 2000) + rumble.substr(pages[middle + 1]), false},
        {"block_again_inside.ogg",
         rumble.substr(0, pages[middle + 1]) + times(rumble.substr(pages[3], pages[middle + 1] - pages[3]), 200) +
             rumble.substr(pages[middle + 1]),
         false},
        {"whole_file_again.ogg", times(rumble, 200), true},
        {"zeros.ogg", rumble + std::string(1 << 20, '\0'), true},
        {"random_bytes.ogg", rumble + noise, true},
        {"pages_of_another_stream.ogg", rumble + times(oggPage(7, 0, 0, "another stream"), 20000), true},
        {"last_page_again_then_a_link.ogg", rumble + times(lastPage, 2000) + withFreshChecksums(link), false},
    };
    source.loop = true;
    for (const bool streamed : {false, true}) {
        const std::string kind = streamed ? "music_" : "clip_";
        for (const auto& row : cases) {
            const TimeLimit limit(10);
            folder.write(kind + row.name, row.bytes);
            const LogCapture log;
            const auto started = std::chrono::steady_clock::now();
            source.clip = assets().sound((folder.path() / (kind + row.name)).string());
            // Read before the length is overwritten: this is what the loader counted, and it
            // decides how long to listen. One second more reaches past the loop.
            const float played = source.clip->length;
            if (streamed) source.clip->length = 100;  // Streamed a buffer at a time, not decoded whole.
            mixer.prepare();
            source.play();
            const std::vector<Vec2> heard = pass(played + 1);
            source.stop();
            mixer.update();
            const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - started;
            EXPECT_LT(taken.count(), 1.5) << kind << row.name;
            EXPECT_EQ(log.warnings,
                      std::vector<std::string>{source.clip->name + ": damaged: what cannot be decoded is left out"})
                << kind << row.name;
            // Around the loop it starts again where the loader's count ends. The first frame still holds the end of
            // what was heard before.
            constexpr std::size_t firstFrame = sound::Mixer::loopbackRate / 60;
            // The count is in the clip's own frames and is used here as an index into rendered
            // samples, which fits because the tone of this file runs at the loopback's rate.
            const auto loopsAt = static_cast<std::size_t>(source.clip->frames);
            ASSERT_GT(heard.size(), loopsAt + firstFrame) << kind << row.name;
            float fromStart = 0;
            // After the loop, sample loopsAt + i must repeat sample i. A decoder that plays even
            // one page too many or too few shifts the second run, and the difference shows.
            for (std::size_t i = firstFrame; i + loopsAt < heard.size(); ++i) {
                fromStart = std::max(fromStart, length(heard[loopsAt + i] - heard[i]));
            }
            EXPECT_LT(fromStart, 0.001f) << kind << row.name;
            if (!row.asWhole) continue;

            // Its own sound, and then its start again, with nothing of what follows.
            folder.write(kind + "whole_" + row.name, rumble);
            source.clip = assets().sound((folder.path() / (kind + "whole_" + row.name)).string());
            if (streamed) source.clip->length = 100;
            source.play();
            // The intact file is played for the same time, so the two recordings have equal length
            // and can be compared sample by sample, the loop included.
            const std::vector<Vec2> whole = pass(played + 1);
            source.stop();
            mixer.update();
            ASSERT_EQ(heard.size(), whole.size());
            float difference = 0;
            for (std::size_t i = firstFrame; i < heard.size(); ++i) {
                difference = std::max(difference, length(heard[i] - whole[i]));
            }
            EXPECT_LT(difference, 0.001f) << kind << row.name;
        }
    }
}

TEST_F(Sound, ASampleRateThatTheDeviceRefusesIsNamedOnce) {
    const std::string click = sourceBytes("data/sounds/menu_click.ogg");
    // The identification header gives the rate in 32 bits after its type, its name, a version and the channels.
    const std::size_t rateAt = click.find("\x01vorbis") + 12;
    AudioSource& music = scene().create("Music").addComponent<AudioSource>();
    source.loop = music.loop = true;
    const TemporaryFolder folder;
    // The first is 2^31, one more than a signed 32-bit number can hold, the second the largest
    // unsigned one. The warning has to print both as positive numbers.
    for (const std::uint32_t rate : {2'147'483'648U, 4'294'967'295U}) {
        std::string bytes = click;
        // The lowest byte goes first, as Vorbis stores its numbers.
        for (int i = 0; i < 4; ++i) bytes[rateAt + i] = static_cast<char>(rate >> (8 * i));
        const std::string clip = "clip_" + std::to_string(rate) + ".ogg";
        const std::string tune = "music_" + std::to_string(rate) + ".ogg";
        // With new checksums the pages are accepted, so the rate reaches the device and is refused
        // there, not in the decoder.
        folder.write(clip, withFreshChecksums(bytes));
        folder.write(tune, withFreshChecksums(bytes));
        const LogCapture log;
        source.clip = assets().sound((folder.path() / clip).string());
        music.clip = assets().sound((folder.path() / tune).string());
        music.clip->length = 100;  // Streamed.
        for (int start = 0; start < 2; ++start) {
            source.play();
            music.play();
            EXPECT_TRUE(listen().silent()) << rate;
        }
        source.stop();
        music.stop();
        const std::string why = fmt::format(": the sound device refuses its sound at {} Hz (Invalid Value)", rate);
        EXPECT_EQ(log.warnings,
                  (std::vector<std::string>{(folder.path() / clip).string() + why + ": it is left silent",
                                            (folder.path() / tune).string() + why + ": it is left silent"}));
    }
}

TEST_F(Sound, ATuneAtAHighRateStartsWithoutHoldingUpTheFrame) {
    // Its seconds are few, but its frames as many as at its own rate, and decoding them all takes as long.
    const std::string tune = sourceBytes("data/music/city.ogg");
    const std::size_t rateAt = tune.find("\x01vorbis") + 12;
    const TemporaryFolder folder;
    source.loop = true;
    for (const std::uint32_t rate : {768'000U, 2'000'000U}) {
        std::string bytes = tune;
        for (int i = 0; i < 4; ++i) bytes[rateAt + i] = static_cast<char>(rate >> (8 * i));
        const std::string name = "city_" + std::to_string(rate) + ".ogg";
        folder.write(name, withFreshChecksums(bytes));
        const LogCapture log;
        source.clip = assets().sound((folder.path() / name).string());
        // By its seconds this counts as a short clip. If seconds alone decided, it would be
        // decoded whole and hold up the frame measured below.
        ASSERT_LT(source.clip->length, 12) << rate;
        const auto started = std::chrono::steady_clock::now();
        mixer.prepare();
        source.play();
        // A single frame, the one in which the sound is started.
        pass(1 / 60.0f);
        const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - started;
        EXPECT_LT(taken.count(), 0.05) << rate;
        pass(1);
        source.stop();
        mixer.update();
        EXPECT_EQ(log.warnings, std::vector<std::string>{}) << rate;
    }
}

TEST_F(Sound, AStreamedClipSoundsAsIfDecodedWholeAtAHighRateOrPitchAndALowFrameRate) {
    // A tune given a higher rate plays faster, as a clip recorded at that rate would. Cut to fewer frames than a clip
    // that is streamed, it is decoded whole, and what it holds of its start is the reference.
    const std::string tune = sourceBytes("data/music/finish.ogg");
    const std::size_t rateAt = tune.find("\x01vorbis") + 12;
    constexpr std::size_t granuleAt = 6;
    const TemporaryFolder folder;
    source.loop = true;
    // Frames of 50 ms, 1.5 s in all. At 192,000 Hz one such frame uses up 9600 frames of the clip,
    // and what is buffered has to last from one update to the next.
    const std::vector<float> slow(30, 1.0f / 20);
    // One frame held up for half a second, as a loaded machine can.
    std::vector<float> heldUp(60, 1.0f / 60);
    // Half a second without an update uses 96,000 frames of the clip at this rate.
    heldUp[30] = 0.5f;
    const struct {
        std::uint32_t rate;
        float pitch;
        std::vector<float> frames;  ///< Their lengths in seconds, one after another.
    } cases[] = {{192'000, 1, slow}, {96'000, 2, slow}, {44'100, 5, slow}, {192'000, 1, heldUp}};
    for (const auto& [rate, pitch, frames] : cases) {
        std::string bytes = tune;
        for (int i = 0; i < 4; ++i) bytes[rateAt + i] = static_cast<char>(rate >> (8 * i));
        bytes = withFreshChecksums(bytes);
        const std::vector<std::size_t> pages = pagesOf(bytes);
        const auto decodedWhole = std::ranges::find_if(pages, [&](std::size_t page) {
            std::int64_t granule = 0;
            std::memcpy(&granule, &bytes[page + granuleAt], sizeof granule);
            // The granule position tells how many frames have been finished by the end of a page.
            // The file is cut before the first page beyond 500,000. The longest case plays 44,100
            // * 5 * 1.5, about 331,000, so the reference does not run out or loop.
            return granule > 500'000;
        });
        ASSERT_NE(decodedWhole, pages.end());
        const std::string name = fmt::format("{}_{}_{}", rate, pitch, frames.size());
        folder.write(name + "_streamed.ogg", bytes);
        folder.write(name + "_decoded.ogg", bytes.substr(0, *decodedWhole));
        std::vector<Vec2> heard[2];
        for (const bool streamed : {true, false}) {
            const LogCapture log;
            const std::string file = name + (streamed ? "_streamed.ogg" : "_decoded.ogg");
            source.clip = assets().sound((folder.path() / file).string());
            source.pitch = pitch;
            source.play();
            for (const float frame : frames) {
                engine.step({frame});
                mixer.update();
                const std::vector<Vec2> more = mixer.render(roundToInt(frame * sound::Mixer::loopbackRate));
                // The flag serves as the index: 1 holds the streamed sound, 0 the one decoded
                // whole. Both get the same frames and so the same number of samples.
                heard[streamed].insert(heard[streamed].end(), more.begin(), more.end());
            }
            source.stop();
            mixer.update();
            mixer.render(sound::Mixer::loopbackRate / 10);  // What the device still makes of it as it stops.
        }
        float peak = 0;
        float difference = 0;
        for (std::size_t i = 0; i < heard[false].size(); ++i) {
            peak = std::max(peak, length(heard[false][i]));
            difference = std::max(difference, length(heard[true][i] - heard[false][i]));
        }
        // Without this, two silent recordings would pass as equal.
        EXPECT_GT(peak, 0.1f) << name;
        EXPECT_LT(difference, 0.001f) << name;
    }
}

TEST_F(Sound, AStreamLoopsWithoutAGapAndSurvivesAStall) {
    source.clip->length = 100;  // Long enough to count as music.
    source.loop = true;
    source.play();
    pass(0.1f);
    int quietSamples = 0;
    for (const Vec2& sample : pass(5)) {
        // The tone itself is this quiet for a few samples at each crossing of zero. A run of 20 is
        // longer than that and means a gap, and in 5 s the half-second tone loops about ten times.
        quietSamples = std::abs(sample.x) < 0.02f ? quietSamples + 1 : 0;
        ASSERT_LT(quietSamples, 20);
    }
    // Ten seconds are rendered at once with no update in between, so the stream's buffers run dry.
    // The next updates have to fill them and set the source going again.
    mixer.render(10 * sound::Mixer::loopbackRate);
    EXPECT_NEAR(listen().frequency, 400, 15);
}

}  // namespace
}  // namespace velzar
