/*
 * Checks what the loaders of sounds, pictures, texts and models say of a path that is no plain,
 * readable file. The first test loads through a link that another process keeps switching between
 * files and pipes; the second goes through missing files, dangling links, folders, pipes and
 * locked files and compares the messages word for word. Child processes do what the test process
 * could not do itself, such as switching without end, risking a hang or giving up its user, and
 * the parent judges the loading ones by their exit status.
 */
#include "engine/data_file.hpp"

#include <csignal>
#include <functional>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/assets.hpp"
#include "engine/picture_file.hpp"
#include "engine/statics.hpp"
#include "support/folders.hpp"
#include "support/log_capture.hpp"

namespace velzar {
namespace {

namespace fs = std::filesystem;

/// What a loader made of a path: the file read whole, or a pipe named as such.
enum class Outcome { read, pipe, other };

TEST(DataFiles, APipePutInTheFilesPlaceWhileItIsOpenedIsNamedAndNotWaitedFor) {
    // A sound that cannot be read is reported as a warning and not thrown, so the outcome is taken
    // from a log captured for this one call.
    const auto sound = [](const std::string& path) {
        const LogCapture log;
        const AudioClip& clip = *assets().sound(path);
        if (clip.decodes == AudioClip::Decodes::whole && log.warnings.empty()) return Outcome::read;
        return log.warnings == std::vector<std::string>{path + ": is not a regular file: it is left silent"}
                   ? Outcome::pipe
                   : Outcome::other;
    };
    // Texts, pictures, models and scene files are all read whole through the same call.
    const auto picture = [](const std::string& path) {
        try {
            // The width shows that the picture was really decoded, not just opened.
            return readPicture(path)->width == 256 ? Outcome::read : Outcome::other;
        } catch (const DataError& error) {
            return error.what() == path + ": is not a regular file" ? Outcome::pipe : Outcome::other;
        }
    };
    const struct {
        const char* file;
        std::function<Outcome(const std::string&)> load;
    } loaders[] = {
        {"data/sounds/menu_click.ogg", sound},
        {"data/textures/icon.png", picture},
    };

    for (const auto& [source, load] : loaders) {
        // A link to a folder of files is switched, as fast as it goes, with one to a folder of pipes of the same names.
        constexpr int files = 2000;
        const TemporaryFolder folder;
        fs::create_directory(folder.path() / "files");
        fs::create_directory(folder.path() / "pipes");
        const std::string bytes = sourceBytes(source);
        const std::string extension = fs::path(source).extension();
        for (int i = 0; i < files; ++i) {
            const std::string name = std::to_string(i) + extension;
            folder.write("files/" + name, bytes);
            // Nobody ever opens these pipes for writing, so a plain blocking open for reading
            // would hang.
            ASSERT_EQ(mkfifo((folder.path() / "pipes" / name).c_str(), 0600), 0);
        }
        const fs::path link = folder.path() / "now";
        const fs::path next = folder.path() / "next";
        // The target is relative and resolved from the link's own folder, as are those that the
        // switcher sets.
        fs::create_directory_symlink("files", link);
        const pid_t switcher = fork();
        ASSERT_GE(switcher, 0);
        if (switcher == 0) {
            for (;;) {
                for (const char* target : {"pipes", "files"}) {
                    // symlink() cannot replace an existing name, so the new link is made as "next"
                    // and renamed over "now". The rename replaces it in one step: "now" exists at
                    // every moment, and the loader meets a file or a pipe but never a gap. It also
                    // frees "next" for the following round.
                    if (symlink(target, next.c_str()) != 0 || rename(next.c_str(), link.c_str()) != 0) _exit(2);
                }
            }
        }

        const pid_t loader = fork();
        ASSERT_GE(loader, 0);
        // The child must leave through _exit: returning would run the destructors of the objects
        // it shares with the parent, and then the remaining tests a second time.
        if (loader == 0) {
            alarm(20);  // Waiting for a pipe's writer would never end.
            int read = 0;
            int pipes = 0;
            for (int i = 0; i < files; ++i) {
                // Each load takes a name of its own, so none can be answered with the result of an
                // earlier one.
                const Outcome outcome = load((link / (std::to_string(i) + extension)).string());
                read += outcome == Outcome::read;
                pipes += outcome == Outcome::pipe;
            }
            // Both kinds were met, and every file was one of them.
            _exit(read > 0 && pipes > 0 && read + pipes == files ? 0 : 1);
        }
        // Not 0, so that a failed waitpid does not look like success.
        int status = -1;
        waitpid(loader, &status, 0);
        // The switcher never ends by itself. It is waited for as well, so that it no longer
        // touches the folder when that is destroyed at the end of this round.
        kill(switcher, SIGKILL);
        waitpid(switcher, nullptr, 0);
        // The alarm ends the child by a signal, which sets a hang apart from the exit status 1 of
        // a wrong outcome.
        EXPECT_FALSE(WIFSIGNALED(status)) << source << ": the loader waited for a pipe's writer";
        EXPECT_EQ(status, 0) << source << ": a file or a pipe was not named as what it is";
    }
}

TEST(DataFiles, EveryLineNamesTheFileFromTheDataFolderButOneThatIsNotThere) {
    const TemporaryFolder folder;
    // Puts the shared state, with the data folder set below, back even when an ASSERT leaves the
    // test early. Declared after the folder, it acts before the folder is destroyed.
    struct Restore {
        ~Restore() { resetStatics(); }
    } restore;
    assets().folder = folder.path();
    fs::create_directories(folder.path() / "sounds");
    fs::create_directories(folder.path() / "textures");
    // The kind "gone" matches no branch, so nothing is made. A "link" leads to a name that does
    // not exist, which opening reports just as it does a missing file.
    const auto made = [&](const std::string& name, const std::string& kind) {
        const fs::path path = folder.path() / name;
        if (kind == "folder") fs::create_directory(path);
        if (kind == "pipe") {
            EXPECT_EQ(mkfifo(path.c_str(), 0600), 0);
        }
        if (kind == "link") fs::create_symlink(folder.path() / "nowhere", path);
    };
    // What a loader says of a file that it cannot read.
    const auto sound = [](const std::string& name) {
        const LogCapture log;
        assets().sound(name);
        return log.warnings.empty() ? std::string() : log.warnings.front();
    };
    const auto whole = [](const std::function<void()>& load) {
        try {
            load();
        } catch (const DataError& error) {
            return std::string(error.what());
        }
        // Empty when nothing was thrown, which matches no expected message, so a load that wrongly
        // succeeds fails the test.
        return std::string();
    };
    const auto picture = [&](const std::string& name) { return whole([&] { readPicture(name); }); };
    const auto text = [&](const std::string& name) { return whole([&] { assets().text(name); }); };
    const auto model = [&](const std::string& name) { return whole([&] { assets().modelNode(name); }); };
    const struct {
        const char* kind;
        const char* cause;
    } faults[] = {{"gone", "No such file or directory"},
                  {"link", "No such file or directory"},
                  {"folder", "Is a directory"},
                  {"pipe", "is not a regular file"}};
    const struct {
        const char* extension;
        std::function<std::string(const std::string&)> load;
        // What the loader adds to the cause: only the sound loader says what becomes of the sound.
        const char* after;
    } loaders[] = {{"sounds/a.ogg", sound, ": it is left silent"},
                   {"textures/a.png", picture, ""},
                   {"a.txt", text, ""},
                   {"a.glb", model, ""}};
    for (const auto& [kind, cause] : faults) {
        for (const auto& [file, load, after] : loaders) {
            // The kind goes into the name, so each pair has a path of its own: "pipe" and
            // "textures/a.png" make "textures/pipe_a.png", expected as "textures/pipe_a.png: is
            // not a regular file".
            const std::string name = std::string(kind) + "_" + fs::path(file).filename().string();
            const std::string path = (fs::path(file).parent_path() / name).string();
            made(path, kind);
            // A file that is not there names the folder where it was looked for, which may be the mistake.
            const bool missing = std::string_view(cause).starts_with("No such");
            EXPECT_EQ(load(path), (missing ? (folder.path() / path).string() : path) + ": " + cause + after);
        }
    }

    // One that may not be read, tried by someone else, as the administrator may read any file.
    fs::permissions(folder.path(), fs::perms::all);
    for (const auto& [file, load, after] : loaders) {
        const std::string path =
            (fs::path(file).parent_path() / ("locked_" + fs::path(file).filename().string())).string();
        folder.write(path, "what it holds");
        fs::permissions(folder.path() / path, fs::perms::none);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Only the child gives up its rights, as a process cannot take them back. An ordinary
            // user stays as is, since a file without permissions refuses its owner too. Status 2
            // means that the user could not be changed, 1 that the message was wrong.
            if (getuid() == 0 && setuid(65534) != 0) _exit(2);
            _exit(load(path) == path + ": cannot be read: Permission denied" + after ? 0 : 1);
        }
        int status = -1;
        waitpid(child, &status, 0);
        EXPECT_EQ(status, 0) << path << " is not named from the data folder with its cause";
    }
}

}  // namespace
}  // namespace velzar
