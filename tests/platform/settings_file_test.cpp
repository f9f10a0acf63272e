#include "platform/settings_file.hpp"

#include <bit>
#include <csignal>
#include <fstream>
#include <random>
#include <thread>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/maths.hpp"
#include "support/folders.hpp"
#include "support/log_capture.hpp"

namespace velzar {
namespace {

namespace fs = std::filesystem;

std::string contentsOf(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

std::string ghostOf(int round) {
    return std::string(30000, static_cast<char>('a' + round % 26));
}

void saveRound(SettingsStore& store, int round) {
    store.setInt("first", round);
    store.setString("ghost", ghostOf(round));
    store.setInt("last", round);
    store.save();
}

/// The number of the round that the folder holds, which has to be there whole.
int storedRound(const fs::path& folder) {
    const auto store = openSettingsFile(folder);
    const int round = store->getInt("first").value_or(-1);
    EXPECT_EQ(store->getInt("last"), round);
    EXPECT_TRUE(store->getString("ghost") == ghostOf(round));
    return round;
}

TEST(SettingsFile, SavedValuesComeBackExactlyAndWithTheirTypes) {
    const TemporaryFolder top;
    const fs::path folder = top.path() / "not yet?" / "made";
    const float floats[] = {0.15f, largestFloat, 3, -0.0f, 1e-45f, infinity, notANumber};
    const std::string awkward("'); DROP TABLE settings; --\0\xff", 29);
    {
        const auto store = openSettingsFile(folder);
        for (std::size_t i = 0; i < std::size(floats); ++i) store->setFloat(std::to_string(i), floats[i]);
        store->setInt("int", -7);
        store->setString("empty", "");
        store->setString("digits", "12");
        store->setString(awkward, awkward);
        store->setInt("deleted", 1);
        store->save();
        store->deleteKey("deleted");
        store->save();
    }
    const auto store = openSettingsFile(folder);
    for (std::size_t i = 0; i < std::size(floats); ++i) {
        EXPECT_EQ(std::bit_cast<unsigned>(store->getFloat(std::to_string(i)).value()),
                  std::bit_cast<unsigned>(floats[i]));
    }
    EXPECT_EQ(store->getInt("int"), -7);
    EXPECT_EQ(store->getString("empty"), "");
    EXPECT_EQ(store->getString("digits"), "12");
    EXPECT_EQ(store->getString(awkward), awkward);
    EXPECT_FALSE(store->getInt("digits") || store->getInt("2") || store->getFloat("int") || store->hasKey("deleted"));
}

TEST(SettingsFile, ADamagedFileIsSetAsideUnchanged) {
    const TemporaryFolder folder;
    saveRound(*openSettingsFile(folder.path()), 1);
    const std::string whole = contentsOf(folder.path() / "settings.db");
    const std::pair<std::string, const char*> cases[] = {
        {std::string(5000, 'x'), "settings.db.damaged"},
        {whole.substr(0, whole.size() / 2), "settings.db.damaged2"},
    };
    for (const auto& [damaged, aside] : cases) {
        folder.write("settings.db", damaged);
        const LogCapture log;
        {
            const auto store = openSettingsFile(folder.path());
            EXPECT_FALSE(store->hasKey("first"));
            saveRound(*store, 2);
        }
        EXPECT_TRUE(log.contains(aside));
        EXPECT_EQ(storedRound(folder.path()), 2);
    }
    for (const auto& [damaged, aside] : cases) EXPECT_TRUE(contentsOf(folder.path() / aside) == damaged) << aside;
}

TEST(SettingsFile, AFullDiskLeavesTheOldSaveAndIsReportedOnce) {
    const TemporaryFolder folder;
    saveRound(*openSettingsFile(folder.path()), 1);
    rlimit unlimited{};
    getrlimit(RLIMIT_FSIZE, &unlimited);
    const rlimit full{1000, unlimited.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);

    for (const bool fullFromTheStart : {false, true}) {
        const LogCapture log;
        if (fullFromTheStart) setrlimit(RLIMIT_FSIZE, &full);
        auto store = openSettingsFile(folder.path());
        setrlimit(RLIMIT_FSIZE, &full);
        const std::optional<int> atStart = store->getInt("last");
        saveRound(*store, 2);
        saveRound(*store, 3);
        const std::optional<int> inMemory = store->getInt("last");
        store.reset();
        setrlimit(RLIMIT_FSIZE, &unlimited);

        EXPECT_EQ(atStart, 1);
        EXPECT_EQ(inMemory, 3);
        EXPECT_EQ(log.errors.size(), 1u);
        EXPECT_EQ(storedRound(folder.path()), 1);
    }
    std::signal(SIGXFSZ, handler);
}

TEST(SettingsFile, TwoCopiesKeepEachOthersKeys) {
    const TemporaryFolder folder;
    const auto one = openSettingsFile(folder.path());
    const auto other = openSettingsFile(folder.path());
    other->setInt("other", 5);
    saveRound(*one, 1);
    other->save();
    EXPECT_EQ(storedRound(folder.path()), 1);
    EXPECT_EQ(openSettingsFile(folder.path())->getInt("other"), 5);
}

TEST(SettingsFile, AProcessKilledAtAnyMomentLeavesItsLastWholeSave) {
    const TemporaryFolder folder;
    std::mt19937 random(1);
    int round = 0;
    for (int attempt = 0; attempt < 25; ++attempt) {
        int saved[2];
        ASSERT_EQ(pipe(saved), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const auto store = openSettingsFile(folder.path());
            do saveRound(*store, ++round);
            while (write(saved[1], &round, sizeof round) > 0);
            _exit(1);
        }
        close(saved[1]);
        int confirmed = 0;
        EXPECT_GT(read(saved[0], &confirmed, sizeof confirmed), 0);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 8000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (read(saved[0], &confirmed, sizeof confirmed) > 0) {
        }
        close(saved[0]);

        round = storedRound(folder.path());
        ASSERT_TRUE(round == confirmed || round == confirmed + 1) << round << " after " << confirmed;
    }
}

}  // namespace
}  // namespace velzar
