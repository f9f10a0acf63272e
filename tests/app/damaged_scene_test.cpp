#include <fstream>

#include <gtest/gtest.h>

#include "app/register_types.hpp"
#include "engine/assets.hpp"
#include "engine/engine.hpp"
#include "support/folders.hpp"

namespace velzar {
namespace {

namespace fs = std::filesystem;

/// The shipped data with its own copy of the scene files, to damage.
class DamagedScene : public testing::Test {
protected:
    DamagedScene() {
        for (const fs::directory_entry& entry : fs::directory_iterator(data)) {
            if (entry.path().filename() != "scene")
                fs::create_directory_symlink(entry.path(), copy.path() / entry.path().filename());
        }
        fs::copy(data / "scene", copy.path() / "scene", fs::copy_options::recursive);
    }

    /// The load's error, or "no error".
    std::string load() {
        Engine engine;
        registerAllTypes();
        try {
            engine.loadScene(copy.path());
        } catch (const DataError& error) {
            return error.what();
        }
        return "no error";
    }

    const fs::path data = sourceFolder() / "data";
    TemporaryFolder copy;
};

TEST_F(DamagedScene, EveryFileCutInHalfIsNamed) {
    ASSERT_EQ(load(), "no error");
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(data / "scene")) {
        if (entry.path().extension() != ".yaml") continue;
        const fs::path file = copy.path() / fs::relative(entry.path(), data);
        fs::resize_file(file, fs::file_size(entry.path()) / 2);
        const std::string name = fs::relative(entry.path(), data).string();
        EXPECT_NE(load().find(name), std::string::npos) << name << " gave: " << load();
        fs::copy_file(entry.path(), file, fs::copy_options::overwrite_existing);
    }
}

TEST_F(DamagedScene, ACutBetweenTwoLinesIsFoundByWhatTheGameMisses) {
    std::ifstream hud(data / "scene/hud.yaml");
    const std::string text(std::istreambuf_iterator<char>(hud), {});
    fs::resize_file(copy.path() / "scene/hud.yaml", text.find("  - name: Title\n"));
    const std::string error = load();
    EXPECT_NE(error.find(": VEdevodovGameController needs a titleImage for the title screen"), std::string::npos)
        << error;
}

TEST_F(DamagedScene, AReferenceThatTheGameCannotDoWithoutIsNamedWithItsComponent) {
    struct Case {
        std::string file;
        std::string line;  ///< Taken out.
        std::string error;
    };
    const Case cases[] = {
        {"scene/road.yaml", "        defaultAssetSource: TrackAssets\n",
         "scene/tracks/areas.yaml:7: GRoad needs a defaultAssetSource"},
        {"scene/road.yaml", "      VEdevodovGameController: {roadObject: Road}\n",
         ": VEdevodovGameController needs a roadObject"},
        {"scene/tracks/areas.yaml", "        actionWhenPlayerStarts: loadSlidesAndDefinitions\n",
         "scene/tracks/areas.yaml:7: GRoad needs an actionWhenPlayerStarts"},
        {"scene/tracks/areas.yaml", "        resourceWhenPlayerStarts: tracks/coast.txt\n",
         "scene/tracks/areas.yaml:22: VEdevodov3DArea needs a resourceWhenPlayerStarts"},
        {"scene/track_menu.yaml", "            area: CanyonArea\n",
         ": VEdevodovGameController needs an area for trackMenuEntries.1, \"Dust Devil Canyon\""},
        {"scene/camera.yaml", "        actor: Player\n", "scene/camera.yaml:11: VEdevodovCamera needs an actor"},
        // The objects below it join the templates above.
        {"scene/player.yaml", "objects:\n",
         "scene/player.yaml:40: VEdevodovGameController never runs, since \"Player\" is a template"},
    };
    for (const Case& each : cases) {
        const fs::path file = copy.path() / each.file;
        std::ifstream original(data / each.file);
        std::string text(std::istreambuf_iterator<char>(original), {});
        const std::size_t at = text.find(each.line);
        ASSERT_NE(at, std::string::npos) << each.file << " has no line " << each.line;
        std::ofstream(file, std::ios::trunc) << text.erase(at, each.line.size());
        const std::string error = load();
        EXPECT_NE(error.find(each.error), std::string::npos)
            << "without " << each.line << "expected: " << each.error << "\ngave: " << error;
        fs::copy_file(data / each.file, file, fs::copy_options::overwrite_existing);
    }
}

}  // namespace
}  // namespace velzar
