/*
 * Writes small scenes as YAML into a temporary folder, loads them with a new engine and checks
 * either the objects that come out or the text of the DataError. Garage, Lamp and Dynamo give the
 * loader fields, references and demands to deal with, and are registered before a scene names
 * them. errorOf runs load and turns its outcome into a string, so that tables of inputs can be
 * compared with messages. The messages hold line numbers counted from 1, so a change to the layout
 * of a YAML text here changes what has to be expected.
 */
#include <algorithm>

#include "engine/assets.hpp"
#include "engine/engine.hpp"
#include "engine/renderers.hpp"
#include "engine/scene.hpp"
#include "engine/type_of.hpp"
#include "engine/ui.hpp"
#include "engine/utf.hpp"
#include "support/folders.hpp"
#include "support/log_capture.hpp"
#include "support/near.hpp"

namespace velzar {
namespace {

struct Tyres {
    float grip = 1;
    std::vector<Handle<SceneObject>> wheels;

    VELZAR_FIELDS(Tyres, (), (grip, wheels), ())
};

struct Garage : Component {
    // Lets a scene write the fields of `tyres` straight under the component: `Garage: {grip: 0.5}`
    // sets tyres.grip, with no key for `tyres` in between.
    static constexpr bool groupsFields = true;
    Tyres tyres;
    Handle<Graphic> sign;
    std::shared_ptr<TextAsset> notes;

    VELZAR_FIELDS(Garage, (Component), (tyres, sign, notes), ())
};

/// It cannot light without its bulb.
struct Lamp : Component {
    Handle<SceneObject> bulb;

    // The loader puts the type's name before the text, which gives "Lamp needs a bulb". An empty
    // list means that nothing is missing. A disabled Lamp, or one in a template, is not reported.
    std::vector<std::string> missingFromScene() const override {
        if (bulb) return {};
        return {"needs a bulb"};
    }

    VELZAR_FIELDS(Lamp, (Component), (bulb), ())
};

/// Nothing happens in a scene that gives one and has none running.
struct Dynamo : Component {
    // Makes it a mistake if a scene gives this component and none of them can run. One that runs
    // is enough.
    bool neededRunning() const override { return true; }

    VELZAR_FIELDS(Dynamo, (Component), (), ())
};

class SceneFiles : public testing::Test {
protected:
    // The types are registered first, as the YAML names them. A test may call this many times, so
    // registering them again must do no harm; emplace destroys the engine of the load before and
    // makes a new one.
    void load(std::string_view yaml) {
        registerComponents<Garage, Lamp, Dynamo>();
        folder.write("scene/main.yaml", yaml);
        engine.emplace();
        engine->loadScene(folder.path());
    }

    // Catches DataError alone, so another exception fails the test. The engine stays in place
    // after a refused load, and its assets can still be looked at.
    std::string errorOf(std::string_view yaml) {
        try {
            load(yaml);
        } catch (const DataError& error) {
            return error.what();
        }
        return "no error";
    }

    // Declared before the engine and so destroyed after it: the files outlast what was loaded from
    // them.
    TemporaryFolder folder;
    std::optional<Engine> engine;
};

TEST_F(SceneFiles, ReferencesPointForwardAndAcrossFiles) {
    // The three bytes in front are a UTF-8 byte order mark, which must not reach the text.
    folder.write("notes.txt", "\xEF\xBB\xBFoil");
    // Refers to Hud/Sign and Spare, which the including file defines, so the references cannot be
    // resolved while this file is read alone. `./Wheel` looks below Garage and finds the wheel
    // under Bike.
    folder.write("scene/garage.yaml", R"(
objects:
  - name: Garage
    components: {Garage: {sign: Hud/Sign, wheels: [./Wheel, Spare, null], notes: notes.txt}}
    children: [{name: Bike, position: [1, 0, 0], children: [{name: Wheel, position: [0, 0, 2]}]}]
)");
    load(R"(
include: [garage.yaml]
templates: [{name: Spare}]
objects: [{name: Hud, children: [{name: Sign, components: {Text: {color: "#ff000080", alignment: topLeft}}}]}]
extend: {Garage: {components: {Garage: {grip: 0.5}}}}
)");

    const Garage& garage = *scene().findActive<Garage>();
    // The extension changes grip and leaves sign, wheels and notes as garage.yaml gave them.
    EXPECT_EQ(garage.tyres.grip, 0.5f);
    // The null takes a place in the list, so the size is 3.
    ASSERT_EQ(garage.tyres.wheels.size(), 3U);
    // Bike at (1, 0, 0) plus Wheel at (0, 0, 2).
    EXPECT_TRUE(isNear(garage.tyres.wheels[0]->position(), {1, 0, 2}));
    // Spare is a template: it can be referred to, but it is not active.
    EXPECT_FALSE(garage.tyres.wheels[1]->activeInHierarchy());
    // The alpha 0x80 is 128 / 255 = 0.502, within the tolerance of 0.01.
    EXPECT_TRUE(isNear(garage.sign->color, {1, 0, 0, 0.5f}, 0.01f));
    EXPECT_EQ(garage.notes->text, "oil");
}

TEST_F(SceneFiles, AMistakeGivesOneLineWithItsPlace) {
    folder.write("broken.png", "no picture");
    folder.write("broken.glb", "no model");
    // In the case with `&loop` the list contains itself, so following it would not end without a
    // limit on the depth.
    const std::pair<std::string, std::string> cases[] = {
        {"components: {Text: {colour: red}}", "Text has no field \"colour\""},
        {"components: {Txet: {}}", "there is no component type \"Txet\""},
        {"components: {Text: {fontSize: big}}", "\"big\" is no number"},
        {"components: {Text: {alignment: up}}", "TextAlignment has no member \"up\""},
        {"components: {Text: {fontSize: 10, fontSize: 12}}", "\"fontSize\" is given twice"},
        {"components: {Text: {}, Text: {}}", "\"Text\" is given twice"},
        {"components: {Garage: {sign: Nowhere}}", "there is no object \"Nowhere\""},
        {"components: {Garage: {sign: A}}", "\"A\" has no Graphic"},
        {"components: {Garage: {wheels: A}}", "expected a list"},
        {"components: {Image: {sprite: gone.png}}", (folder.path() / "gone.png: No such file").string()},
        {"components: {Image: {sprite: broken.png}}", "broken.png: not a readable picture"},
        {"components: {MeshRenderer: {materials: [gold]}}", "there is no material \"gold\""},
        {"model: broken.glb", "broken.glb: not a readable model"},
        {"position: [1, 2]", "\"1,2\" is no vector of 3"},
        {"postion: [1, 2, 3]", "an object has no \"postion\""},
        {"children: &loop [{name: B, children: *loop}]", "nested too deeply"},
        {"scale: {x: 1]", "illegal flow end"},
    };
    for (const auto& [line, message] : cases) {
        const std::string error = errorOf("objects:\n  - name: A\n    " + line + "\n");
        EXPECT_TRUE(error.starts_with("scene/main.yaml:3: " + message)) << line << " gave: " << error;
    }
    folder.write("scene/part.yaml", "");
    EXPECT_EQ(errorOf("include: [part.yaml]\n"), "scene/part.yaml: is empty");
}

// The parser ends a document early, and what follows would be lost: the file is refused at the line where it ends.
TEST_F(SceneFiles, TextThatTheParserWouldNotReadWholeIsRefusedAtItsOwnLine) {
    const std::string rest = "objects:\n  - name: Garage\n";
    const std::pair<std::string, std::string> cases[] = {
        {"# A comment.\n materials:\n  gold: {}\n\n" + rest,
         "scene/part.yaml:5: this line stands left of the first key (scene/part.yaml:2, indented by 1), which ends "
         "the file above it: nothing from here on would be read"},
        {" materials: {gold: {}}\n" + rest,
         "scene/part.yaml:2: this line stands left of the first key (scene/part.yaml:1, indented by 1)"},
        {"   materials: {gold: {}}\n " + rest, "scene/part.yaml:2: this line stands left of the first key"},
        {"materials: {gold: {}}\n materials: {}\n" + rest, "scene/part.yaml:2: end of map not found"},
        {"materials:\n  gold: {}\n silver: {}\n" + rest, "scene/part.yaml:3: end of map not found"},
        {"materials: {gold: {}}\n---\n" + rest,
         "scene/part.yaml:2: a second document begins here, and a scene file is read as one: nothing from here on "
         "would be read"},
        {"materials: {gold: {}}\n--- # no more\n", "scene/part.yaml:2: a second document begins here"},
        {"---\n---\n" + rest, "scene/part.yaml:2: a second document begins here"},
        {"materials: {gold: {}}\n...\n" + rest,
         "scene/part.yaml:2: the document ends here, and what follows (from line 3) would not be read"},
        {"materials: {gold: {}}\n...\n\n# Below.\n---\n" + rest,
         "scene/part.yaml:2: the document ends here, and what follows (from line 5) would not be read"},
        {"- {name: Garage}\n" + rest, "scene/part.yaml:2: the document above ends before this line"},
        {"materials: {gold: {}}\n...\n" + rest + "  - {name: [\n", "scene/part.yaml:2: the document ends here"},
        {"materials:\n\tgold: {}\n", "scene/part.yaml:2: illegal map value"},
        {"materials: {gold: [}\n---\n" + rest, "scene/part.yaml:1: "},
        // A carriage return alone breaks no line: what follows it would join a comment, or the line before.
        {"# A comment.\r" + rest,
         "scene/part.yaml:1: a carriage return stands alone in this line, and is no line break"},
        {"materials:\r\n  gold: {}\r  silver: {}\r\n" + rest, "scene/part.yaml:2: a carriage return stands alone"},
        {"materials: {gold: {}}\n" + rest + "\r", "scene/part.yaml:4: a carriage return stands alone"},
        {"", "scene/part.yaml: is empty"},
        {"# Nothing but comments.\n\n", "scene/part.yaml: is empty"},
        // Read whole: the markers that open and close the one document, and comments after its end.
        {"%YAML 1.2\n---\n" + rest + "...\n# The end.\n", "no error"},
        {" " + rest.substr(0, rest.find('\n') + 1) + "   - name: Garage\n", "no error"},
        {"# Lines that end as on another system.\r\nobjects:\r\n  - name: Garage\r\n", "no error"},
    };
    for (const auto& [text, message] : cases) {
        folder.write("scene/part.yaml", text);
        // The including file has an object of its own, so it could load without complaint if
        // part.yaml lost its objects.
        const std::string error = errorOf("include: [part.yaml]\nobjects: [{name: Shed}]\n");
        EXPECT_TRUE(error.starts_with(message)) << text << "gave: " << error;
        // The refusal is a single line: mistakes that would only follow from the lost text are not
        // added.
        EXPECT_EQ(std::ranges::count(error, '\n'), 0) << error;
    }
}

TEST_F(SceneFiles, ASoundThatCannotBePlayedIsNamedAndLeftSilentAndTheSceneLoads) {
    folder.write("broken.ogg", "no sound");
    const LogCapture log;
    EXPECT_EQ(errorOf("objects:\n  - {name: A, components: {AudioSource: {clip: broken.ogg}}}\n"
                      "  - {name: B, components: {AudioSource: {clip: gone.ogg}}}\n"),
              "no error");
    // The file that exists is named as the scene names it, the missing one by its full path.
    EXPECT_EQ(log.warnings,
              (std::vector<std::string>{
                  "broken.ogg: not an Ogg Vorbis file: it is left silent",
                  (folder.path() / "gone.ogg").string() + ": No such file or directory: it is left silent",
              }));
}

TEST_F(SceneFiles, ADecodersReasonThatQuotesADamagedFileIsReadableText) {
    // A binary model whose description has a stray byte in a key, an escape of a stray byte, and a name with a
    // terminal's command.
    const std::string json = "{\"asset\":{\"ver\x84\":\"2.0\"}}  ";
    // Copies the bytes as memory holds them, so the lengths come out right on a little-endian
    // machine.
    const auto little = [](std::uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
    // 20 is the 12 bytes of the file header and the 8 of the chunk header. The lengths are right,
    // so the reader gets as far as the stray byte in the JSON.
    folder.write("stray.glb", "glTF" + little(2) + little(20 + json.size()) + little(json.size()) + "JSON" + json);
    // The escape 0x1B and the stray 0x84 are each replaced, while the plain `[2J` stays, so a
    // terminal that shows the message gets no command.
    const std::pair<std::string, std::string> cases[] = {
        {"objects:\n  - name: A\n    model: stray.glb\n", "scene/main.yaml:3: stray.glb: not a readable model ("},
        {"objects:\n  - name: \"\\\x84\"\n", "scene/main.yaml:2: unknown escape character: \uFFFD"},
        {"extend: {\"\x1B[2J\x84\": {}}\n", "scene/main.yaml:1: there is no object \"\uFFFD[2J\uFFFD\""},
    };
    for (const auto& [yaml, start] : cases) {
        const std::string error = errorOf(yaml);
        EXPECT_TRUE(error.starts_with(start)) << error;
        EXPECT_EQ(printable(error), error);
    }
}

TEST_F(SceneFiles, AFileCutShortIsNamedWithEverythingThatItsLossLeavesMissing) {
    // Ends in the middle of a name. `Wh` is valid YAML, so the missing line break is what gives
    // the cut away.
    folder.write("scene/hud.yaml",
                 "objects:\n  - name: Hud\n    children: [{name: Sign, components: {Text: {}}}]\n  - name: Wh");
    // The extension replaces the good `Hud/Sign` with `Sign`, which is not found at the top level,
    // and asks for a wheel that is not there. The cut comes first in the message, before what may
    // follow from it. The Lamps of Spare and Off add no line.
    const std::string error = errorOf(R"(include: [hud.yaml]
templates: [{name: Spare, components: {Lamp: {}}}]
objects:
  - {name: Garage, components: {Lamp: {}, Garage: {sign: Hud/Sign}}}
  - {name: Off, components: {Lamp: {enabled: false}}}
extend: {Garage: {components: {Garage: {sign: Sign, wheels: [Hud/Wheel]}}}}
)");
    EXPECT_EQ(
        error,
        "scene/hud.yaml:4: the last line has no line break: the file looks cut short\n"
        "scene/main.yaml:6: there is no object \"Sign\" in scene/main.yaml or the files that it includes\n"
        "scene/main.yaml:6: there is no object \"Hud/Wheel\": \"Hud\" (scene/hud.yaml:2) has no \"Wheel\" below it\n"
        "scene/main.yaml:4: Lamp needs a bulb");

    // 25 objects with one mistake each: 20 are written out and the rest are counted, which gives
    // 20 line breaks and a last line about 5 more.
    std::string many = "objects:\n";
    for (int i = 0; i < 25; ++i)
        many += "  - {name: A" + std::to_string(i) + ", components: {Garage: {sign: ./Bulb}}}\n";
    const std::string lines = errorOf(many);
    EXPECT_EQ(std::ranges::count(lines, '\n'), 20);
    EXPECT_TRUE(lines.starts_with(
        "scene/main.yaml:2: there is no object \"./Bulb\": \"A0\" (scene/main.yaml:2) has no \"Bulb\" below it\n"));
    EXPECT_TRUE(lines.ends_with("\n5 more mistakes")) << lines;

    // An extension, too, names the file that should have given what it extends.
    folder.write("scene/hud.yaml", "objects:\n  - name: Hud\n");
    EXPECT_EQ(errorOf("include: [hud.yaml]\nextend: {Garage: {}}\n"),
              "scene/main.yaml:2: there is no object \"Garage\" in scene/main.yaml or the files that it includes");
    // Here the first part of the path is found, so the message says where Hud stands and not which
    // files were searched.
    EXPECT_EQ(
        errorOf("include: [hud.yaml]\nobjects: [{name: Garage}]\nextend: {Hud/Sign: {}}\n"),
        "scene/main.yaml:3: there is no object \"Hud/Sign\": \"Hud\" (scene/hud.yaml:2) has no \"Sign\" below it");
    // An `extend` inside an object looks below that object, so the message names Garage.
    EXPECT_EQ(
        errorOf("objects: [{name: Garage, extend: {Bike: {}}}]\n"),
        "scene/main.yaml:1: there is no object \"Bike\": \"Garage\" (scene/main.yaml:1) has no \"Bike\" below it");
}

TEST_F(SceneFiles, AComponentThatTheSceneNeedsRunningIsNamedWhereverNoneOfItRuns) {
    const std::pair<std::string, std::string> cases[] = {
        // What a lost "objects:" line makes of the objects below it.
        {"templates:\n  - name: Spare\n  - {name: Works, components: {Dynamo: {}}}\n",
         "scene/main.yaml:3: Dynamo (scene/main.yaml:3) never runs, since \"Works\" is a template"},
        {"objects:\n  - name: Shed\n    active: false\n    children: [{name: Works, components: {Dynamo: {}}}]\n",
         "scene/main.yaml:3: Dynamo (scene/main.yaml:4) never runs, since \"Shed\" is inactive"},
        {"objects: [{name: Works, components: {Dynamo: {enabled: false}}}]\n",
         "scene/main.yaml:1: Dynamo (scene/main.yaml:1) never runs, since it is disabled"},
        {"templates: [{name: Spare, components: {Dynamo: {}}}]\nobjects: [{name: Works, components: {Dynamo: {}}}]\n",
         "no error"},
        {"objects: [{name: Works}]\n", "no error"},
    };
    for (const auto& [yaml, message] : cases) {
        const std::string error = errorOf(yaml);
        EXPECT_TRUE(error.starts_with(message)) << yaml << "gave: " << error;
        EXPECT_EQ(std::ranges::count(error, '\n'), 0) << error;
    }
}

TEST_F(SceneFiles, AMaterialThatGivesAShaderMustNameOne) {
    // One that leaves it out replaces a model's own material, and is lit as that was.
    EXPECT_EQ(errorOf("materials:\n  gold: {colors: {}}\n  silver:\n    shader:\n"),
              "scene/main.yaml:3: the material \"silver\" names no shader");
    // Can be asked after the refused load, as the engine is still there and gold has been read.
    EXPECT_EQ(assets().material("gold")->shader, "lit");
}

TEST_F(SceneFiles, AFileThatIsNotThereNamesTheFolderThatWasLookedIn) {
    // load takes the test's own folder, so its steps are done by hand here for another one.
    registerComponents<Garage, Lamp, Dynamo>();
    engine.emplace();
    try {
        engine->loadScene(folder.path() / "wrong");
        // Without this the test would pass if no error came.
        FAIL() << "loaded a scene from nowhere";
    } catch (const DataError& error) {
        EXPECT_EQ(error.what(), (folder.path() / "wrong/scene/main.yaml: No such file or directory").string());
    }
}

TEST_F(SceneFiles, AModelArrivesInOurAxesWithTheScenesMaterials) {
    // Links to the real models, so that the path in the scene is found in the test's folder.
    std::filesystem::create_directory_symlink(sourceFolder() / "data/models", folder.path() / "models");
    load("materials: {paint: {}}\nobjects: [{name: Bike, model: 'models/player.glb#Bike'}]\n");

    // Forward is +z and left is -x, so the front wheel has to lie ahead of the origin and the left
    // exhaust wholly at negative x.
    EXPECT_GT(scene().find("Bike/FrontWheel")->position().z, 0);
    EXPECT_LT(scene().find("Bike/LeftExhaust")->getComponent<MeshFilter>()->mesh->bounds.max.x, 0);
    const SceneObject& tank = *scene().find("Bike/Tank");
    // Compares pointers: the tank has to use the scene's own material, not a copy with equal
    // values.
    EXPECT_EQ(tank.getComponent<Renderer>()->material(), assets().material("paint").get());

    const Mesh& mesh = *tank.getComponent<MeshFilter>()->mesh;
    const int* corners = mesh.submeshes[0].indices.data();
    const Vec3 a = mesh.vertices[corners[0]];
    // The cross product of two edges gives the side that the triangle faces. If the change of axes
    // mirrored the model without reversing the order of the corners, it would point against the
    // stored normal and the result would be negative.
    EXPECT_GT(dot(cross(mesh.vertices[corners[1]] - a, mesh.vertices[corners[2]] - a), mesh.normals[corners[0]]), 0);
}

}  // namespace
}  // namespace velzar
