/*
 * Intact Ogg Vorbis files are altered byte by byte or page by page, written to a temporary folder
 * and loaded through assets().sound(). The clip's decodes state, its length and the captured
 * warnings then tell whether the sound is whole, partly usable or silent. Page offsets from
 * pagesOf() say where to cut, and withFreshChecksums() is applied where the altered content
 * itself, not a wrong checksum, is to be noticed. The second test does the same for paths that
 * cannot be opened or read as a sound, one of them from a child process.
 */
#include "engine/sound_file.hpp"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/assets.hpp"
#include "support/enum_names.hpp"
#include "support/folders.hpp"
#include "support/log_capture.hpp"
#include "support/ogg_pages.hpp"
#include "support/time_limit.hpp"

namespace velzar {
namespace {

namespace fs = std::filesystem;

TEST(SoundFiles, ADamagedOneIsNamedOnceAndPlaysWhatDecodes) {
    // A decoder that searches or loops without end on odd input should fail the test instead of
    // hanging it.
    const TimeLimit limit(60);
    // The click has three pages: the first header, the other two that hold the code books, and its sound.
    const std::string click = sourceBytes("data/sounds/menu_click.ogg");
    const std::vector<std::size_t> clickPages = pagesOf(click);
    // The cases below index the second and third page, so a click file with another layout has to
    // stop the test here.
    ASSERT_EQ(clickPages.size(), 3U);
    const std::string engine = sourceBytes("data/sounds/engine.ogg");
    const std::vector<std::size_t> enginePages = pagesOf(engine);
    std::string notVorbis = click;
    // The first "vorbis" in the file belongs to the first header, which names the codec, so the
    // stream becomes one of an unknown kind.
    notVorbis.replace(notVorbis.find("vorbis"), 6, "vorbiz");
    std::string codeBooksRenamed = click;
    // The byte 5 marks the header packet that carries the code books. The length of 7 covers that
    // byte and the six letters.
    codeBooksRenamed.replace(codeBooksRenamed.find("\x05vorbis"), 7, "\x05vorbiz");

    std::string emptyPagesOfManyStreams;
    for (unsigned serial = 2; serial < 2000; ++serial) emptyPagesOfManyStreams += oggPage(serial, 0, 0);

    const TemporaryFolder folder;
    // The two endings are more than text: the loop below derives the expected state from whether a
    // warning ends with this one.
    const std::string lost = ": it is left silent";
    const std::string partly = ": what cannot be decoded is left out";
    // Damage to the headers costs the whole sound, damage among the sound pages only a part. The
    // reach is tested on both sides of its edge: "ID3" and 65532 zeros make 65535 bytes, and the
    // stream is still found, while one more zero makes 65536 and it is not.
    const struct {
        std::string name;
        std::string bytes;
        std::string warning;  ///< After the file's name.
    } cases[] = {
        {"click.ogg", click, ""},
        {"middle_flipped.ogg", flipped(click, click.size() / 2 - 8, 16), ": damaged" + lost},
        {"first_page_flipped.ogg", flipped(click, 40), ": damaged" + lost},
        {"code_books_renamed.ogg", withFreshChecksums(codeBooksRenamed), ": damaged" + lost},
        {"sound_flipped.ogg", flipped(engine, enginePages[enginePages.size() / 2] + 100), ": damaged" + partly},
        {"page_lost.ogg", engine.substr(0, enginePages[5]) + engine.substr(enginePages[6]), ": damaged" + partly},
        {"last_page_flipped.ogg", flipped(engine, engine.size() - 10), ": damaged" + partly},
        {"bytes_before.ogg", "ID3" + std::string(200, '\0') + engine, ": damaged" + partly},
        // The decoder looks for each page of the headers only so far beyond the one before it.
        {"bytes_before_within_reach.ogg", "ID3" + std::string(65532, '\0') + engine, ": damaged" + partly},
        {"bytes_before_out_of_reach.ogg", "ID3" + std::string(65533, '\0') + engine, ": not an Ogg Vorbis file" + lost},
        {"bytes_among_headers_out_of_reach.ogg",
         engine.substr(0, enginePages[1]) + std::string(65536, 'x') + engine.substr(enginePages[1]),
         ": damaged" + lost},
        {"bytes_among_sound_out_of_reach.ogg",
         engine.substr(0, enginePages[3]) + std::string(65536, 'x') + engine.substr(enginePages[3]),
         ": damaged" + partly},
        {"bytes_after.ogg", engine + "TAG", ": damaged" + partly},
        // What follows the last page played is left out, and the decoder never looks through it.
        {"another_stream_after.ogg", engine + oggPage(7, 0, 2), ": damaged" + partly},
        {"its_first_page_again_after.ogg", engine + engine.substr(0, enginePages[1]), ": damaged" + partly},
        // A block repeated: the copies are passed over, and its length is its own.
        {"its_last_page_again_after.ogg",
         engine + engine.substr(enginePages.back()) + engine.substr(enginePages.back()), ": damaged" + partly},
        {"its_middle_page_again_after.ogg", engine + engine.substr(enginePages[6], enginePages[7] - enginePages[6]),
         ": damaged" + partly},
        // Pages out of their order are no copies: the mixer plays on through them.
        {"its_last_page_early.ogg",
         engine.substr(0, enginePages[7]) + engine.substr(enginePages.back()) +
             engine.substr(enginePages[7], enginePages.back() - enginePages[7]),
         ": damaged" + partly},
        {"cut_in_first_page.ogg", click.substr(0, 30), ": cut short" + lost},
        {"cut_in_code_books.ogg", click.substr(0, clickPages[1] + 2000), ": cut short" + lost},
        {"cut_after_headers.ogg", click.substr(0, clickPages[2]), ": cut short" + lost},
        {"cut_in_half.ogg", engine.substr(0, engine.size() / 2), ": cut short" + partly},
        {"cut_by_a_byte.ogg", engine.substr(0, engine.size() - 1), ": cut short" + partly},
        {"cut_between_pages.ogg", engine.substr(0, enginePages.back()), ": cut short" + partly},
        {"empty.ogg", "", ": is empty" + lost},
        {"text.ogg", "no sound", ": not an Ogg Vorbis file" + lost},
        {"other_codec.ogg", withFreshChecksums(notVorbis), ": not an Ogg Vorbis file" + lost},
        // The decoder plays the first Vorbis stream among those that begin the file.
        {"another_stream_first.ogg", oggPage(7, 0, 2, "a stream of another kind") + engine, ""},
        {"empty_pages_of_many_streams.ogg", emptyPagesOfManyStreams, ": not an Ogg Vorbis file" + lost},
        {"three_channels.ogg", sourceBytes("tests/engine/sounds/three_channels.ogg"),
         ": has 3 channels, but only one or two can be played" + lost},
    };
    // 7056 samples at 44100 Hz last 0.16 seconds.
    const float clickLength = 7056 / 44100.0f;
    // The untouched file is loaded first, and its length is the upper bound for the damaged
    // versions made from it.
    const float engineLength = assets().sound((sourceFolder() / "data/sounds/engine.ogg").string())->length;
    for (const auto& row : cases) {
        folder.write(row.name, row.bytes);
        // A capture for each row, opened after the file is written and before it is loaded, holds
        // the warnings of this row alone.
        const LogCapture log;
        const AudioClip& clip = *assets().sound((folder.path() / row.name).string());
        const std::vector<std::string> warnings{clip.name + row.warning};
        EXPECT_EQ(log.warnings, row.warning.empty() ? std::vector<std::string>{} : warnings) << row.name;
        const bool silent = row.warning.ends_with(lost);
        using enum AudioClip::Decodes;
        // No warning means the sound is whole, a warning ending in "left silent" means nothing
        // decodes, and the other warnings mean a part does.
        EXPECT_EQ(clip.decodes, row.warning.empty() ? whole : silent ? nothing : inPart) << row.name;
        if (silent) {
            EXPECT_EQ(clip.length, 0) << row.name;
        } else {
            EXPECT_GT(clip.length, 0) << row.name;
            // Size is enough to tell the sources apart: of the rows made from the click, only the
            // unchanged one is not silent, and it has the click's size.
            EXPECT_LE(clip.length, row.bytes.size() == click.size() ? clickLength : engineLength) << row.name;
            // Pages repeated after the end must not lengthen the sound, so these rows need the
            // exact length, not just the bound above.
            if (row.name.ends_with("page_again_after.ogg")) {
                EXPECT_NEAR(clip.length, engineLength, 1e-6f) << row.name;
            }
            // The last page was moved forward, not copied, so another page now closes the file,
            // and playing still has to run to the final byte.
            if (row.name == "its_last_page_early.ogg") {
                EXPECT_EQ(clip.end, row.bytes.size());
            }
        }
    }
    // The loop only bounds the length from above, so the intact click is checked for its exact
    // value here.
    EXPECT_NEAR(assets().sound((folder.path() / "click.ogg").string())->length, clickLength, 1e-6f);

    // One stream after another, as a program that joins files makes them: each is played, and lasts its time.
    std::string second = engine;
    // An Ogg page header holds the stream's serial number in four bytes from offset 14, lowest
    // first. Changing that byte on all pages gives the joined stream a number of its own, after
    // which the checksums have to be computed again.
    constexpr std::size_t serialAt = 14;
    for (const std::size_t page : enginePages) second[page + serialAt] = 2;
    folder.write("chained.ogg", click + withFreshChecksums(second));
    const LogCapture log;
    const AudioClip& chained = *assets().sound((folder.path() / "chained.ogg").string());
    EXPECT_EQ(log.warnings, std::vector<std::string>{});
    EXPECT_EQ(chained.decodes, AudioClip::Decodes::whole);
    EXPECT_NEAR(chained.length, clickLength + engineLength, 1e-5f);

    // Each link is checked, and those from the first that the mixer cannot play as the first are left out. The
    // decoder would look back through what lies between two links for the last page of the first.
    std::string threeChannels = sourceBytes("tests/engine/sounds/three_channels.ogg");
    for (const std::size_t page : pagesOf(threeChannels)) threeChannels[page + serialAt] = 3;
    std::string slower = second;
    // The rate follows the packet type and "vorbis" (7 bytes), the version (4) and the channel
    // count (1), which makes 12. It is stored lowest byte first: 11025 is 43 * 256 + 17, so 17 and
    // 43 are written, then two zeros.
    const std::size_t rateAt = slower.find("\x01vorbis") + 12;
    slower[rateAt] = static_cast<char>(11025 & 0xff);
    slower[rateAt + 1] = static_cast<char>(11025 >> 8);
    slower[rateAt + 2] = slower[rateAt + 3] = 0;
    const std::vector<std::size_t> secondPages = pagesOf(second);
    // The first link is intact in all four rows; the fault lies in the second link or between the
    // two.
    const struct {
        std::string name;
        std::string bytes;
        std::string fault;
    } chains[] = {
        {"then_three_channels.ogg", engine + withFreshChecksums(threeChannels),
         "goes on in 3 channels at 16000 Hz after mono at 44100 Hz"},
        {"then_slower.ogg", engine + withFreshChecksums(slower), "goes on in mono at 11025 Hz after mono at 44100 Hz"},
        {"then_page_lost.ogg",
         engine + withFreshChecksums(second.substr(0, secondPages[5]) + second.substr(secondPages[6])), "damaged"},
        {"then_zeros.ogg", engine + std::string(1 << 20, '\0') + withFreshChecksums(second), "damaged"},
    };
    for (const auto& row : chains) {
        folder.write(row.name, row.bytes);
        const LogCapture logged;
        const AudioClip& clip = *assets().sound((folder.path() / row.name).string());
        EXPECT_EQ(logged.warnings, std::vector<std::string>{clip.name + ": " + row.fault + partly});
        EXPECT_EQ(clip.decodes, AudioClip::Decodes::inPart) << row.name;
        // A second link that only lacks a page is still played, so both lengths count. The links
        // with other channels or another rate, and the one behind a mebibyte of zeros, are left
        // out. The zeros also give "damaged", hence the test of the name.
        EXPECT_NEAR(clip.length,
                    row.fault == "damaged" && row.name != "then_zeros.ogg" ? 2 * engineLength : engineLength, 1e-5f)
            << row.name;
    }
}

TEST(SoundFiles, OneThatCannotBeOpenedIsNamedWithItsCauseAndLeftSilent) {
    const TimeLimit limit(20);
    const TemporaryFolder folder;
    fs::create_directory(folder.path() / "folder.ogg");
    // Opening a pipe for reading normally waits for a writer, and none ever comes, so a loader
    // that opened it plainly would run into the time limit.
    ASSERT_EQ(mkfifo((folder.path() / "pipe.ogg").c_str(), 0600), 0);
    // Without a limit, it would be read to its end.
    folder.write("huge.ogg", sourceBytes("data/sounds/menu_click.ogg"));
    // The file begins with a valid sound and is stretched to 1 TiB, so its size is the only reason
    // to refuse it. The shift needs the wide type, as 40 is beyond an int.
    fs::resize_file(folder.path() / "huge.ogg", std::uintmax_t{1} << 40);
    folder.write("locked.ogg", sourceBytes("data/sounds/menu_click.ogg"));
    // The child process below may run as another user, who must be able to pass through the folder
    // to reach the locked file.
    fs::permissions(folder.path(), fs::perms::all);
    fs::permissions(folder.path() / "locked.ogg", fs::perms::none);
    // The first entry is spelled as a std::pair to give the list its element type; the braces
    // after it are converted to that type.
    for (const auto& [name, cause] : {std::pair("gone.ogg", "No such file or directory"),
                                      {"folder.ogg", "Is a directory"},
                                      {"pipe.ogg", "is not a regular file"},
                                      {"huge.ogg", "is larger than 1 GiB"}}) {
        const LogCapture log;
        const std::string path = (folder.path() / name).string();
        EXPECT_EQ(assets().sound(path)->decodes, AudioClip::Decodes::nothing) << name;
        EXPECT_EQ(log.warnings, std::vector<std::string>{path + ": " + cause + ": it is left silent"});
    }

    // Giving up the administrator's rights cannot be undone, so it happens in a child and the test
    // process keeps its own. The child reports by its exit code: 0 for the expected result, 1 for
    // another one, 2 if the user could not be changed.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The administrator may read any file, so someone else tries.
        if (getuid() == 0 && setuid(65534) != 0) _exit(2);
        const LogCapture log;
        const std::string path = (folder.path() / "locked.ogg").string();
        const bool silent = assets().sound(path)->decodes == AudioClip::Decodes::nothing;
        // _exit skips destructors and exit handlers, so the child does not clean up the folder or
        // finish the test run that belong to its parent.
        _exit(silent && log.warnings ==
                            std::vector<std::string>{path + ": cannot be read: Permission denied: it is left silent"}
                  ? 0
                  : 1);
    }
    // The starting value is not 0, so a failed waitpid cannot pass for success. A child ended by a
    // signal gives a nonzero status too.
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_EQ(status, 0) << "a file that cannot be read is not named once with its cause";
}

}  // namespace
}  // namespace velzar
