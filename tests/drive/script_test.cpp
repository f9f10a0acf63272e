/*
 * Runs short scripts against a small scene and compares what they print, or the message they fail
 * with, to the exact text expected. The fixture writes the scene to a temporary folder and starts
 * a driver on it, and run() turns both kinds of exception into text. One driver serves all run()
 * calls of a test, so what one script sets is still there for the next.
 */
#include "drive/script.hpp"

#include <sstream>

#include <gtest/gtest.h>

#include "drive/script_error.hpp"
#include "engine/input.hpp"
#include "support/folders.hpp"

namespace velzar::drive {
namespace {

class Scripts : public testing::Test {
protected:
    Scripts() {
        folder.write("scene/main.yaml", R"(
materials: {smoke: {colors: {_Color: [1, 0, 0]}, floats: {a: 1, a.b: 2}}}
objects:
  - {name: Asleep, active: false, components: {Text: {text: asleep}}}
  - {name: Sign, position: [1, 2, 3], components: {Text: {text: "GO\nON", fontSize: 0.15}}}
  - {name: Pipe, components: {ParticleSystem: {materials: [smoke]}, Light: {type: spot}}}
)");
        // The scene gives the light no range; the 7 that the tests read comes from this override.
        driver.emplace(Options{.dataFolder = folder.path(), .overrides = {"Light.range=7"}});
    }

    /// What it prints, or how it fails.
    std::string run(const std::string& text) {
        std::istringstream script(text);
        std::ostringstream output;
        // What a script printed before it failed is dropped: only the message comes back.
        try {
            runScript(*driver, "s", script, output);
        } catch (const BadScript& error) {
            return std::string("bad ") + error.what();
        } catch (const FailedCheck& error) {
            return std::string("failed ") + error.what();
        }
        return output.str();
    }

    // Declared before the driver and so destroyed after it.
    TemporaryFolder folder;
    // Optional, so that the constructor can write the scene before the driver starts on it.
    std::optional<Driver> driver;
};

TEST_F(Scripts, PathsFollowFieldsSiblingsListsAndAssets) {
    // "Text" finds the sign, as the earlier object with a text is inactive. The particle system
    // has no type of its own here, so the path goes on to the light beside it. The key "a.b"
    // contains the separator and still wins over "a", and an index past the end reads as null.
    const std::pair<std::string, std::string> cases[] = {
        {"Text.text", "GO\\nON"},
        {"Text.position.y", "2"},
        {"ParticleSystem.type", "spot"},
        {"Light.range", "7"},
        {"ParticleSystem.materials.size", "1"},
        {"ParticleSystem.materials.0.colors._Color", "1,0,0,1"},
        {"ParticleSystem.materials.0.floats.a.b", "2"},
        {"ParticleSystem.materials.5.shader", "null"},
        {"Camera.depth", "null"},
    };
    for (const auto& [path, value] : cases) EXPECT_EQ(run("print " + path), path + " = " + value + "\n");
}

TEST_F(Scripts, ChecksCompareByTheFieldsType) {
    // Checks that hold print nothing, so the empty output means that every line passed. The # in
    // "#2" and "a.glb#B" stays part of the text, while "# a comment" is dropped, even straight
    // after the 1 of "wait 1".
    EXPECT_EQ(run(R"(
expect Text.fontSize == 0.15    # a float, not the nearest double
expect Text.position == 1.0, 2, 3
expect Light.type != directional
set Text.text two words\nand more
expect Text.text contains words\nand
set Text.position.x 9
until Text.localPosition.x >= +9 within 0
set Text.color #ff0000 #red
expect Text.color == 1, 0, 0
set Text.text track #2 of a.glb#B # a comment
expect Text.text contains #2 of a.glb#B
wait 1# a comment
)"),
              "");
}

TEST_F(Scripts, FailuresAndMistakesNameTheLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"expect Light.range < 5", "failed s:2: expected Light.range < 5, but it is 7"},
        {"until Camera.depth > 0 within 3", "failed s:2: expected Camera.depth > 0 within 3 frames, but it is null"},
        {"keep Light.range < 5 for 3", "failed s:2: expected Light.range < 5 in frame 1 of 3, but it is 7"},
        {"print Light.rnage", "bad s:2: Light has no field \"rnage\""},
        {"set Light.range far", "bad s:2: \"far\" is no number"},
        {"expect Light.range = 7", "bad s:2: \"=\" is no comparison"},
        {"tap Anykey", "bad s:2: there is no key \"Anykey\""},
        {"expect Light.type != spott", "bad s:2: LightType has no member \"spott\""},
        {"expect Text.text contains # all", "bad s:2: every text contains the empty one"},
        {"set Text.childCount 2", "bad s:2: this value can only be read"},
        {"set Camera.depth 2", "bad s:2: the path leads to nothing"},
        {"wait 1 2", "bad s:2: \"2\" is too much"},
        {"jump", "bad s:2: there is no command \"jump\""},
    };
    for (const auto& [line, outcome] : cases) EXPECT_EQ(run("# first\n" + line), outcome);
}

TEST_F(Scripts, InputArrivesWithTheNextFrame) {
    // Without a wait no frame runs, so this key stays pending and goes down in the same frame as
    // the input of the next script. It is read below as Key::Other.
    run("key Keypad 5 down");
    run("key Left Shift down\naxis Horizontal -0.5\nbutton Fire1 down\ntouch 4 0.25 0.5\ntilt 1 0 0\nwait 1");
    EXPECT_TRUE(Input::getKeyDown(Key::LeftShift) && Input::getButtonDown("Fire1"));
    EXPECT_TRUE(Input::getKeyDown(Key::Other));
    EXPECT_EQ(Input::getAxis("Horizontal"), -0.5f);
    // The script gives fractions of the screen: 0.25 of 1280 and 0.5 of 720 pixels.
    EXPECT_EQ(Input::touches().front().position, Vec2(320, 360));
    EXPECT_EQ(Input::acceleration(), axisRight);
}

}  // namespace
}  // namespace velzar::drive
