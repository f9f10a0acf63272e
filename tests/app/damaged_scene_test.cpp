/*
 * Damages the scene files in a temporary copy of the shipped data, loads the result, and compares
 * the error or the warnings with the message expected. The fixture makes the copy, and its methods
 * change a file, load the scene and put the shipped file back, so that the next case starts from a
 * whole scene. Many expected messages hold file names with line numbers, so an edit to the shipped
 * scene files can shift them. Most faults show at the load; the last two tests also prepare an
 * offscreen display, since mistakes in materials and shaders come out only there.
 */
#include <algorithm>
#include <fstream>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "app/register_types.hpp"
#include "engine/assets.hpp"
#include "engine/engine.hpp"
#include "platform/offscreen_display.hpp"
#include "support/folders.hpp"
#include "support/log_capture.hpp"

namespace velzar {
namespace {

namespace fs = std::filesystem;

/// The shipped data with its own copy of the scene files, to damage.
class DamagedScene : public testing::Test {
protected:
    // Only the scene folder is copied, because only its files are damaged in place. Each other
    // entry of the data becomes a link, which saves the copying but leads to the shipped files: a
    // test that wants to write into such a folder must first replace the link with a copy. A link
    // keeps the path it is given, so a relative `data` would be looked up from the folder of the
    // link.
    DamagedScene() {
        for (const fs::directory_entry& entry : fs::directory_iterator(data)) {
            if (entry.path().filename() != "scene")
                fs::create_directory_symlink(entry.path(), copy.path() / entry.path().filename());
        }
        // The links above skip "scene", so this name is still free. The copy must be recursive,
        // because the tests also damage files in scene/tracks.
        fs::copy(data / "scene", copy.path() / "scene", fs::copy_options::recursive);
    }

    /// Replaces the first `from` in that file of the copy.
    void change(const std::string& file, std::string_view from, std::string_view to) {
        // The text is read from the shipped file and written to the copy, so two changes to one
        // file do not add up: the second would undo the first. A case that needs two edits must
        // put both into one `from` and `to`.
        std::ifstream original(data / file);
        std::string text(std::istreambuf_iterator<char>(original), {});
        const std::size_t at = text.find(from);
        // A text that is not found ends this method only, and leaves the copy as it was; the
        // calling test goes on with its next statement. This is how a case shows that its `from`
        // no longer matches the shipped scene.
        ASSERT_NE(at, std::string::npos) << file << " has no " << from;
        // The stream is a temporary, closed at the end of this statement, so the whole text is on
        // disk before the next load reads it.
        std::ofstream(copy.path() / file, std::ios::trunc) << text.replace(at, from.size(), to);
    }

    // Needed after each change in a loop, or the damage would still be there when the next case
    // damages another file, and the load might report the old one.
    void restore(const std::string& file) {
        fs::copy_file(data / file, copy.path() / file, fs::copy_options::overwrite_existing);
    }

    /// The load's error, or "no error".
    std::string load() {
        // Each call has an engine of its own, destroyed on return, so no load sees objects of the
        // one before and a test may make another engine afterwards. The types are registered
        // before the scene that names them is loaded.
        Engine engine;
        registerAllTypes();
        try {
            // Loads but neither starts nor draws, so a mistake that shows only in drawing still
            // gives "no error" here. An exception other than DataError is not caught, and fails
            // the test.
            engine.loadScene(copy.path());
        } catch (const DataError& error) {
            return error.what();
        }
        return "no error";
    }

    // The tests read from here and write only below `copy`. Paths relative to this folder, such as
    // scene/tracks/areas.yaml, are also the names that the error messages use.
    const fs::path data = sourceFolder() / "data";
    TemporaryFolder copy;
};

TEST_F(DamagedScene, EveryFileCutInHalfIsNamed) {
    // Shows that the copy loads while whole, so that an error further down can only come from the
    // cut. If it does not load, the test stops here, since the rest would prove nothing.
    ASSERT_EQ(load(), "no error");
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(data / "scene")) {
        if (entry.path().extension() != ".yaml") continue;
        const fs::path file = copy.path() / fs::relative(entry.path(), data);
        // Half of the bytes, rounded down: a file of 1001 bytes keeps 500. The cut may fall inside
        // a line, a word or a quoted text. The size comes from the shipped file.
        fs::resize_file(file, fs::file_size(entry.path()) / 2);
        const std::string name = fs::relative(entry.path(), data).string();
        // Looks only for the file's name, since the line and the wording depend on where the cut
        // falls. The load in the message runs only on failure, and needs the file still cut, so
        // the shipped file is put back after this.
        EXPECT_NE(load().find(name), std::string::npos) << name << " gave: " << load();
        fs::copy_file(entry.path(), file, fs::copy_options::overwrite_existing);
    }
}

TEST_F(DamagedScene, ACutBetweenTwoLinesIsFoundByWhatTheGameMisses) {
    std::ifstream hud(data / "scene/hud.yaml");
    const std::string text(std::istreambuf_iterator<char>(hud), {});
    // The cut falls right before a list entry, so what is left is still well formed and the parser
    // has nothing to refuse. The error must come from the check of what the controller needs.
    fs::resize_file(copy.path() / "scene/hud.yaml", text.find("  - name: Title\n"));
    const std::string error = load();
    // The text sought begins with the colon after the line number, which leaves open the file and
    // line at which the controller is named.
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
         "scene/player.yaml:35: VEdevodovGameController (scene/player.yaml:40) never runs, since \"Player\" is a "
         "template"},
    };
    for (const Case& each : cases) {
        const fs::path file = copy.path() / each.file;
        std::ifstream original(data / each.file);
        std::string text(std::istreambuf_iterator<char>(original), {});
        const std::size_t at = text.find(each.line);
        // Unlike the same check in `change`, this one stands in the test itself, so a line that is
        // not found ends the test and the remaining cases do not run.
        ASSERT_NE(at, std::string::npos) << each.file << " has no line " << each.line;
        std::ofstream(file, std::ios::trunc) << text.erase(at, each.line.size());
        const std::string error = load();
        EXPECT_NE(error.find(each.error), std::string::npos)
            << "without " << each.line << "expected: " << each.error << "\ngave: " << error;
        // Reached even when the expectation above fails, since EXPECT does not end the test.
        fs::copy_file(data / each.file, file, fs::copy_options::overwrite_existing);
    }
}

// What the parser leaves unread is refused at the file that holds it, and not at a file that misses its objects.
TEST_F(DamagedScene, ABlankBeforeTheFirstKeyOrASecondDocumentIsRefusedAtItsOwnFile) {
    ASSERT_EQ(load(), "no error");
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(data / "scene")) {
        if (entry.path().extension() != ".yaml") continue;
        const std::string name = fs::relative(entry.path(), data).string();
        std::ifstream original(entry.path());
        const std::string text(std::istreambuf_iterator<char>(original), {});
        // The start of the first line after `from` that begins with a key, and not with a blank or a comment.
        const auto nextKey = [&](std::size_t from) {
            // Starts behind the next line break, so the line that holds `from` is not looked at.
            // With "# a\nobjects:\n  - x\n", nextKey(0) gives 4, the start of "objects:", and
            // nextKey(4) passes over the indented line and gives 19, the size of the text. The
            // loop counts on a line break at the end of the text: it is the last one found that
            // brings `at` to the size and ends the search.
            for (std::size_t at = text.find('\n', from) + 1; at < text.size(); at = text.find('\n', at) + 1) {
                if (text[at] != ' ' && text[at] != '#' && text[at] != '\n') return at;
            }
            return text.size();
        };
        // The first line needs a test of its own, because `nextKey` looks only behind a line
        // break. A text that opens with a key gives 0.
        const std::size_t first = text[0] == '#' || text[0] == '\n' ? nextKey(0) : 0;
        const std::size_t second = nextKey(first);
        const auto lineOf = [&](std::size_t at) { return std::ranges::count(text.substr(0, at), '\n') + 1; };
        // A file of one key is still read whole.
        const std::pair<std::string, std::string> damages[] = {
            {std::string(text).insert(first, " "),
             second == text.size() ? "no error"
                                   : fmt::format("{}:{}: this line stands left of the first key ({}:{}, indented by 1)",
                                                 name, lineOf(second), name, lineOf(first))},
            {std::string(text).insert(second, "---\n"),
             fmt::format("{}:{}: a second document begins here", name, lineOf(second))},
        };
        for (const auto& [damaged, error] : damages) {
            // Both damages are made from the whole text, so the second overwrites the first and
            // one `restore` after the loop is enough.
            std::ofstream(copy.path() / name, std::ios::trunc) << damaged;
            // Compares only the beginning, as long as the expected text, so that the message may
            // go on with more detail.
            EXPECT_EQ(load().substr(0, error.size()), error) << name;
        }
        restore(name);
    }
}

// At the line that stops it, which may lie in another file than the controller's.
TEST_F(DamagedScene, ARiderOrCameraThatNeverRunsIsNamedWhereItIsStopped) {
    struct Case {
        std::string file;
        std::string from;
        std::string to;
        std::string error;
    };
    const Case cases[] = {
        {"scene/camera.yaml", "    scale: [1, 0.85", "    active: false\n    scale: [1, 0.85",
         "scene/camera.yaml:4: the Camera of \"Camera\" is idle, since \"Camera\" is inactive, and "
         "VEdevodovGameController (scene/player.yaml:41) needs its cameraRenderer to draw"},
        {"scene/camera.yaml", "        nearClip: 0.1", "        enabled: false\n        nearClip: 0.1",
         "scene/camera.yaml:7: the Camera of \"Camera\" is disabled, and VEdevodovGameController "
         "(scene/player.yaml:41) needs its cameraRenderer to draw"},
        {"scene/player.yaml", "        area: Road\n        width",
         "        area: Road\n        enabled: false\n        width",
         "scene/player.yaml:40: the VEdevodovActor of \"Player\" is disabled, and VEdevodovGameController "
         "(scene/player.yaml:42) needs its rider to run"},
        {"scene/player.yaml", "playerActor: Player", "playerActor: Ghost",
         "scene/player.yaml:139: the VEdevodovActor of \"Ghost\" is idle, since \"Ghost\" is inactive, and "
         "VEdevodovGameController (scene/player.yaml:41) needs its rider to run"},
    };
    for (const Case& each : cases) {
        change(each.file, each.from, each.to);
        // The whole message is compared, so its wording and both of its places are fixed here. A
        // mismatch does not stop the loop, and `restore` still runs.
        EXPECT_EQ(load(), each.error) << each.to;
        restore(each.file);
    }
}

// Each leaves the game with no road, a rider who cannot move, or a title and a race behind a curtain or with no HUD.
TEST_F(DamagedScene, WhatTheRaceCannotDoWithoutIsNamedWhereItIsLostOrStopped) {
    // Shared by three cases, each of which breaks one condition: the layer, the mesh, or the place
    // in front of the camera. No mesh is then left that could paint, so the controller itself is
    // named. A mesh that is only disabled or inactive is still found, and is named at its own line
    // instead.
    const std::string noGroundPainter =
        "scene/player.yaml:41: VEdevodovGameController needs a mesh drawn with its floorMaterial (\"nextFloor\") on a "
        "layer that its floorMaterialRTCamera sees: nothing else paints the ground";
    // The road has ranges with the same numbers further up, and `change` takes the first match.
    // Running on to the name of the next object makes this text match the coast's area alone. The
    // two cases that use it cut it at defaultMovementRange: one keeps what follows, the other what
    // comes before and then adds the blank line and the name again.
    const std::string coastRanges =
        "        defaultTarmacRange: [-5.5, -200, 11, 400]\n        defaultMovementRange: [-7, -250, 14, 500]\n\n"
        "  - name: CanyonArea";
    struct Case {
        std::string file;
        std::string from;
        std::string to;
        std::string error;
    };
    const Case cases[] = {
        {"scene/road.yaml", "      GRoad:\n", "      GRoad:\n        enabled: false\n",
         "scene/road.yaml:9: the GRoad of \"Road\" is disabled, and VEdevodovGameController (scene/player.yaml:41) "
         "needs its rider's road to lay out the slides that it rides on"},
        {"scene/tracks/areas.yaml", "    active: true\n", "    active: false\n",
         "scene/tracks/areas.yaml:5: the GRoad of \"Road\" is idle, since \"Road\" is inactive, and "
         "VEdevodovGameController (scene/player.yaml:41) needs its rider's road to lay out the slides that it rides "
         "on"},
        {"scene/tracks/areas.yaml", "        enableViewport: true\n", "",
         "scene/tracks/areas.yaml:7: GRoad needs enableViewport: without it, not one slide of its track is laid out"},
        {"scene/tracks/areas.yaml",
         "tracks/coast.txt\n        actionWhenPlayerStarts: loadSlidesAndDefinitions\n"
         "        visualRotationAngleMultiplier: 0.6666667\n        enableViewport: true\n",
         "tracks/coast.txt\n        actionWhenPlayerStarts: loadSlidesAndDefinitions\n"
         "        visualRotationAngleMultiplier: 0.6666667\n",
         "scene/tracks/areas.yaml:22: VEdevodov3DArea needs enableViewport: without it, not one slide of its track is "
         "laid out"},
        {"scene/tracks/areas.yaml", coastRanges, coastRanges.substr(coastRanges.find("        defaultMovement")),
         "scene/tracks/areas.yaml:22: VEdevodov3DArea needs a defaultTarmacRange of some width and length: the rider "
         "rides on it where a slide gives none"},
        {"scene/tracks/areas.yaml", coastRanges,
         coastRanges.substr(0, coastRanges.find("        defaultMovement")) + "\n  - name: CanyonArea",
         "scene/tracks/areas.yaml:22: VEdevodov3DArea needs a defaultMovementRange of some width and length: the "
         "rider moves within it where a slide gives none"},
        // A range given, but of no width or length, is none: here the road's own.
        {"scene/tracks/areas.yaml", "defaultTarmacRange: [-5.5, -200, 11, 400]",
         "defaultTarmacRange: [-5.5, -200, 0, 400]",
         "scene/tracks/areas.yaml:7: GRoad needs a defaultTarmacRange of some width and length: the rider "
         "rides on it where a slide gives none"},
        {"scene/tracks/areas.yaml", "defaultMovementRange: [-7, -250, 14, 500]",
         "defaultMovementRange: [-7, -250, 14, -500]",
         "scene/tracks/areas.yaml:7: GRoad needs a defaultMovementRange of some width and length: the "
         "rider moves within it where a slide gives none"},
        {"scene/hud.yaml", "        logoBackground: Hud/Curtain\n", "",
         "scene/player.yaml:41: VEdevodovGameController needs a logoBackground for the title screen: it covers the "
         "screen behind the logo, and is hidden when it has faded"},
        {"scene/hud.yaml", "        logoImage: Hud/Logo\n", "",
         "scene/player.yaml:41: VEdevodovGameController needs a logoImage for the title screen: it is hidden when it "
         "has faded"},
        // The logo may start hidden, since the game shows it, but not with its picture switched off.
        {"scene/hud.yaml", "      - name: Logo\n", "      - name: Logo\n        active: false\n", "no error"},
        {"scene/hud.yaml", "          Image: {sprite: textures/ui/logo.png",
         "          Image: {enabled: false, sprite: textures/ui/logo.png",
         "scene/hud.yaml:202: the Image of \"Logo\" is disabled, and VEdevodovGameController (scene/player.yaml:41) "
         "needs its logoImage to show the logo"},
        // The title starts hidden, and its picture is still shown when the game shows the title.
        {"scene/hud.yaml", "          Image: {sprite: textures/ui/title.png",
         "          Image: {enabled: false, sprite: textures/ui/title.png",
         "scene/hud.yaml:137: the Image of \"Title\" is disabled, and VEdevodovGameController (scene/player.yaml:41) "
         "needs its titleImage to show the title"},
        // The game switches the camera on for each blend, but not its object.
        {"scene/tracks/floor.yaml", "  - name: FloorCamera\n", "  - name: FloorCamera\n    active: false\n",
         "scene/tracks/floor.yaml:10: the Camera of \"FloorCamera\" is idle, since \"FloorCamera\" is inactive, and "
         "VEdevodovGameController (scene/player.yaml:41) needs its floorMaterialRTCamera to paint the ground"},
        {"scene/tracks/floor.yaml", "      Camera: {orthographic", "      Camera: {enabled: false, orthographic",
         "no error"},
        // What that camera would paint the ground with.
        {"scene/tracks/floor.yaml", "        layer: 30\n", "", noGroundPainter},
        {"scene/tracks/floor.yaml", "          MeshFilter: {mesh: quad}\n", "", noGroundPainter},
        {"scene/tracks/floor.yaml", "        position: [0, 0, 1]\n", "", noGroundPainter},
        // One that would paint it is named where it is stopped.
        {"scene/tracks/floor.yaml", "MeshRenderer: {materials", "MeshRenderer: {enabled: false, materials",
         "scene/tracks/floor.yaml:21: the MeshRenderer of \"NextFloor\" is disabled, and VEdevodovGameController "
         "(scene/player.yaml:41) needs its floorMaterial's mesh to paint the ground"},
        {"scene/tracks/floor.yaml", "      - name: NextFloor\n", "      - name: NextFloor\n        active: false\n",
         "scene/tracks/floor.yaml:17: the MeshRenderer of \"NextFloor\" is idle, since \"NextFloor\" is inactive, "
         "and VEdevodovGameController (scene/player.yaml:41) needs its floorMaterial's mesh to paint the ground"},
        // Its copies would be inactive too: a road without tarmac.
        {"scene/tracks/templates.yaml", "  - {name: Road0, model:", "  - {name: Road0, active: false, model:",
         "scene/tracks/templates.yaml:287: GAssetSource needs its assetEntries.0 (\"Road0\") to be active: \"Road0\" "
         "is not, and so every slide or prop copied from it would be missing"},
        // The game shows and hides the rows of the tracks menu, but not what holds them.
        {"scene/hud.yaml", "      - name: Menu\n", "      - name: Menu\n        active: false\n",
         "scene/hud.yaml:155: the Text of \"Up\" is idle, since \"Menu\" is inactive, and VEdevodovGameController "
         "(scene/player.yaml:41) needs its menuLines.0 to show the tracks menu"},
        {"scene/hud.yaml", "  - name: Hud\n", "  - name: Hud\n    active: false\n",
         "scene/hud.yaml:23: the Image of \"Logo\" is idle, since \"Hud\" is inactive, and VEdevodovGameController "
         "(scene/player.yaml:41) needs its logoImage to show the logo"},
    };
    for (const Case& each : cases) {
        change(each.file, each.from, each.to);
        EXPECT_EQ(load(), each.error) << each.to;
        restore(each.file);
    }
}

// Only the shader knows its properties, and the material's lines only the scene. Each mistake gets one line, which
// says how the shader declares the name, in whichever variants the material is drawn.
TEST_F(DamagedScene, AMaterialsPropertyThatItsShaderLacksOrNeedsIsNamedOnceWithItsLine) {
    // A shader of a scene maker's that declares its grain only where it has a texture to grain.
    fs::remove(copy.path() / "shaders");
    // The removal above takes away the link and not the folder it leads to. A real copy goes in
    // its place, so that the shader written next does not land among the shipped ones.
    fs::copy(data / "shaders", copy.path() / "shaders", fs::copy_options::recursive);
    // All the uniforms but _Color are declared only in the textured variant, and each of them goes
    // into the pixel there, so the compiler has no unread one to drop. The precision before ivec2
    // is there to be left out of the message, which is to say "an ivec2".
    std::ofstream(copy.path() / "shaders/grainy.glsl") << R"(#include "common.glsl"
uniform vec4 _Color;
#ifdef TEXTURED
uniform float _Grain;
uniform vec2 _Shift;
uniform mat3 _Turn;
uniform highp ivec2 _Steps;
uniform samplerCube _Sky;
uniform sampler2D _MainTex;
VARYING vec2 textureAt;
#endif
#ifdef VERTEX
void main() {
#ifdef TEXTURED
    textureAt = uv;
#endif
    placeVertex(position);
}
#else
void main() {
#ifdef TEXTURED
    writePixel(_Color * texture(_MainTex, textureAt + _Shift) * _Grain * _Turn[0].x * float(_Steps.x) *
               texture(_Sky, vec3(1.0)));
#else
    writePixel(_Color);
#endif
}
#endif
)";
    // No warnings means that the material must pass without one. The file comes last so that the
    // cases for scene/post.yaml can leave it out.
    struct Case {
        std::string from;
        std::string to;
        std::vector<std::string> warnings;
        std::string file = "scene/post.yaml";
    };
    // This and `water` are text to be found by `change`, so they must match the shipped files
    // letter for letter.
    const std::string spray =
        "spray: {shader: unlit, blend: alpha, colors: {_Color: \"#d8c098\"}, textures: {_MainTex: "
        "textures/effects/spray.png}}";
    const std::string water = "floats: {_Drift: 0.03}, textures: {_MainTex: textures/scenery/water.png}}";
    const auto unlit = [](const std::string& name, const std::string& type, const std::string& material,
                          const std::string& kind, const std::string& fill) {
        return fmt::format(
            "scene/player.yaml:{}: \"{}\" is a {} in the shader unlit, and the material \"{}\" gives it "
            "under {}: {} fill it",
            material == "smoke"        ? 16
            : material == "speedLines" ? 14
                                       : 17,
            name, type, material, kind, fill);
    };
    // One list serves both the plain and the textured case, since the warnings must not depend on
    // the variant drawn. Its order counts, because the warnings are compared as a sequence. The
    // article is part of the type, for "an ivec2" beside "a mat3".
    std::vector<std::string> grainyTypes;
    for (const auto& [name, type] : {std::pair{"_Sky", "a samplerCube"}, {"_Steps", "an ivec2"}, {"_Turn", "a mat3"}}) {
        grainyTypes.push_back(
            fmt::format("scene/player.yaml:17: \"{}\" is {} in the shader grainy, and the material "
                        "\"spray\" gives it under floats: no material can fill it",
                        name, type));
    }
    const Case cases[] = {
        // A texture under another kind, alone or beside the texture, in a variant that samples it or one that does not.
        {"smoke: {shader: unlit, blend: alpha, textures: {_MainTex: textures/effects/smoke.png}}",
         "smoke: {shader: unlit, blend: alpha, colors: {_MainTex: \"#d8c098\"}}",
         {unlit("_MainTex", "sampler2D", "smoke", "colors", "textures")},
         "scene/player.yaml"},
        {spray,
         "spray: {shader: unlit, colors: {_MainTex: \"#d8c098\"}, textures: {_MainTex: textures/effects/spray.png}}",
         {unlit("_MainTex", "sampler2D", "spray", "colors", "textures")},
         "scene/player.yaml"},
        {spray,
         "spray: {shader: unlit, floats: {_MainTex: 1}}",
         {unlit("_MainTex", "sampler2D", "spray", "floats", "textures")},
         "scene/player.yaml"},
        {spray,
         "spray: {shader: unlit, vectors: {_MainTex: [1, 1, 1, 1]}}",
         {unlit("_MainTex", "sampler2D", "spray", "vectors", "textures")},
         "scene/player.yaml"},
        // A colour under textures or floats; a vec4 that only a textured variant reads.
        {spray,
         "spray: {shader: unlit, textures: {_Color: textures/effects/spray.png}}",
         {unlit("_Color", "vec4", "spray", "textures", "colors or vectors")},
         "scene/player.yaml"},
        {spray,
         "spray: {shader: unlit, floats: {_Color: 1}, textures: {_MainTex: textures/effects/spray.png}}",
         {unlit("_Color", "vec4", "spray", "floats", "colors or vectors")},
         "scene/player.yaml"},
        {spray,
         "spray: {shader: unlit, textures: {_Tiling: textures/effects/spray.png}}",
         {unlit("_Tiling", "vec4", "spray", "textures", "colors or vectors")},
         "scene/player.yaml"},
        // A float under textures, beside its right value; a texture under floats, in another shader.
        {water,
         "floats: {_Drift: 0.03}, textures: {_MainTex: textures/scenery/water.png, _Drift: floor}}",
         {"scene/tracks/materials.yaml:31: \"_Drift\" is a float in the shader ground, and the material \"water\" "
          "gives it under textures: floats fill it"},
         "scene/tracks/materials.yaml"},
        {water,
         "floats: {_Drift: 0.03, _MainTex: 2}}",
         {"scene/tracks/materials.yaml:31: \"_MainTex\" is a sampler2D in the shader ground, and the material "
          "\"water\" gives it under floats: textures fill it"},
         "scene/tracks/materials.yaml"},
        // Declared only where the material has a texture: right, it is no mistake; wrong, it is named as it is.
        {spray, "spray: {shader: grainy, floats: {_Grain: 1}}", {}, "scene/player.yaml"},
        {spray,
         "spray: {shader: grainy, colors: {_Grain: \"#d8c098\"}}",
         {"scene/player.yaml:17: \"_Grain\" is a float in the shader grainy, and the material \"spray\" gives it "
          "under colors: floats fill it"},
         "scene/player.yaml"},
        // No kind fills a vec2, with a texture or without one.
        {spray,
         "spray: {shader: grainy, floats: {_Shift: 1}}",
         {"scene/player.yaml:17: \"_Shift\" is a vec2 in the shader grainy, and the material \"spray\" gives it under "
          "floats: no material can fill it"},
         "scene/player.yaml"},
        {spray,
         "spray: {shader: grainy, floats: {_Shift: 1}, textures: {_MainTex: textures/effects/spray.png}}",
         {"scene/player.yaml:17: \"_Shift\" is a vec2 in the shader grainy, and the material \"spray\" gives it under "
          "floats: no material can fill it"},
         "scene/player.yaml"},
        // Of any type that a shader may declare, with a texture or without one.
        {spray, "spray: {shader: grainy, floats: {_Sky: 1, _Steps: 2, _Turn: 3}}", grainyTypes, "scene/player.yaml"},
        {spray,
         "spray: {shader: grainy, floats: {_Sky: 1, _Steps: 2, _Turn: 3}, textures: {_MainTex: "
         "textures/effects/spray.png}}",
         grainyTypes, "scene/player.yaml"},
        // Under the right kind on one line and a wrong one on the next: the wrong one is named.
        {"colors: {_Color: \"#e0f4ffd0\"},",
         "colors: {_Color: \"#e0f4ffd0\", _MainTex: \"#e0f4ffd0\"},",
         {unlit("_MainTex", "sampler2D", "speedLines", "colors", "textures")},
         "scene/player.yaml"},
        {"vectors: {_LightScale: [1.31, 1.31, 1.31, 1]}",
         "vectors: {_LightScale: [1.31, 1.31, 1.31, 1]}\n    textures: {_CRTScale: floor}",
         {"scene/post.yaml:10: \"_CRTScale\" is a float in the shader post_colors, and the material \"postColors\" "
          "gives it under textures: floats fill it"}},
        // In scope where a uniform would be, but a vertex input, a varying and a member of the frame's block.
        {"colors: {_Color: \"#d8c098\"}",
         "colors: {color: \"#d8c098\"}",
         {"scene/player.yaml:17: the material \"spray\" sets \"color\", which its shader unlit does not have"},
         "scene/player.yaml"},
        {"colors: {_Color: \"#d8c098\"}",
         "colors: {_Color: \"#d8c098\", tint: \"#d8c098\"}",
         {"scene/player.yaml:17: the material \"spray\" sets \"tint\", which its shader unlit does not have"},
         "scene/player.yaml"},
        {"floats: {_Drift: 0.03}",
         "floats: {_Drift: 0.03, target: 1}",
         {"scene/tracks/materials.yaml:31: the material \"water\" sets \"target\", which its shader ground does not "
          "have"},
         "scene/tracks/materials.yaml"},
        // Zero would draw the guard rails black.
        {", _Rail: \"#dfe6f2\"}",
         "}",
         {"scene/tracks/materials.yaml:23: the material \"mountainRoad\" leaves \"_Rail\" unset, which its shader "
          "generated_road needs"},
         "scene/tracks/materials.yaml"},
        {"vectors: {_LightScale: [1.31",
         "vectors: {_LightScle: [1.31",
         {"scene/post.yaml:9: the material \"postColors\" sets \"_LightScle\", which its shader post_colors does not "
          "have",
          "scene/post.yaml:7: the material \"postColors\" leaves \"_LightScale\" unset, which its shader post_colors "
          "needs"}},
        // Needed, but given under another kind: that is the one mistake.
        {"vectors: {_LightScale: [1.31, 1.31, 1.31, 1]}",
         "floats: {_LightScale: 1.31}",
         {"scene/post.yaml:9: \"_LightScale\" is a vec4 in the shader post_colors, and the material \"postColors\" "
          "gives it under floats: colors or vectors fill it"}},
        // Declared, but only the wobble of the full look reads it: the compiler drops it from this one.
        {"vectors: {_LightScale: [1.31", "vectors: {_DsplScale: [0, 0, 0, 0], _LightScale: [1.31", {}},
    };
    for (const Case& each : cases) {
        change(each.file, each.from, each.to);
        // A wrong property is no error of the load, so the game still starts. This load ends
        // before the log is captured below, and so adds nothing to the warnings counted.
        ASSERT_EQ(load(), "no error");
        const LogCapture log;
        {
            // The engine and the display live only in this inner block and are gone before the
            // warnings are read. The display is declared later, and so is destroyed first, while
            // the engine still exists.
            Engine engine;
            registerAllTypes();
            engine.loadScene(copy.path());
            OffscreenDisplay display(64, 36);
            engine.start();
            display.prepare();
            // More than one frame, so that a warning given anew at each drawing would appear
            // several times and fail the comparison below.
            for (int frame = 0; frame < 3; ++frame) {
                engine.step();
                display.draw();
            }
        }
        std::vector<std::string> named;
        // Keeps the warnings that begin with a scene file; others do not concern the materials'
        // lines.
        std::ranges::copy_if(log.warnings, std::back_inserter(named),
                             [](const std::string& line) { return line.starts_with("scene/"); });
        // Number and order must match as well as the text, so a mistake reported twice fails just
        // as one that is missed.
        EXPECT_EQ(named, each.warnings) << each.to;
        restore(each.file);
    }
}

TEST_F(DamagedScene, AMaterialWhoseShaderIsNotThereOrIsOnlyAPartIsRefusedAtItsLine) {
    // The first reason holds the full path in the copy, built by appending the rest of the message
    // as if it were part of the file name. The second holds the path relative to the data.
    const std::pair<std::string, std::string> cases[] = {
        {"post_colours", (copy.path() / "shaders/post_colours.glsl: No such file or directory").string()},
        // A file that others include compiles, but has no main to link.
        {"common", "shaders/common.glsl: error: vertex shader lacks `main'"},
    };
    for (const auto& [shader, reason] : cases) {
        change("scene/post.yaml", "shader: post_colors", "shader: " + shader);
        Engine engine;
        registerAllTypes();
        // Stands outside the try, as the scene must load even with such a shader: an error thrown
        // here fails the test, and does not pass for the one expected from `prepare`.
        engine.loadScene(copy.path());
        OffscreenDisplay display(64, 36);
        try {
            display.prepare();
            // Reached only if `prepare` throws nothing. It records the failure without ending the
            // test, so the file is still restored and the other shader is tried.
            ADD_FAILURE() << "prepared a material with the shader " << shader;
        } catch (const DataError& error) {
            // The line is that of the shader's name in the scene file, since that is where a scene
            // maker can mend it; the reason from the shader itself follows.
            EXPECT_EQ(error.what(), "scene/post.yaml:8: the material \"postColors\" names the shader \"" + shader +
                                        "\", and " + reason);
        }
        restore("scene/post.yaml");
    }
}

}  // namespace
}  // namespace velzar
