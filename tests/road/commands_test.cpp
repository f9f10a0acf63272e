/*
 * Plays short command lists on a track with one tree definition and looks at the props, collision
 * boxes and errors that come of them. A list works on a selected variable, a loaded value and a
 * current condition, one command after the other. Both ways of running it, compiled or from text,
 * must place the same props; they differ just in a few messages.
 */
#include "road/command_handlers.hpp"
#include "road_fixture.hpp"

namespace velzar {
namespace {

/// Every test runs with compiled commands and with their text.
class PropCommands : public RoadFixture, public testing::WithParamInterface<bool> {
protected:
    std::vector<SceneObject*> run(const std::string& commands, const std::string& lines = "") {
        // Mode and log are set before play, because play already places props: clearing the log
        // later would lose their messages.
        road.enableCompiler = GetParam();
        log.clear();
        play(oneTree + "definition.t.aabb:0,0,1,1\ndefinition.t.command:" + commands + "\n" + lines);
        return propsAt(1);
    }
};
INSTANTIATE_TEST_SUITE_P(, PropCommands, testing::Bool(),
                         [](const auto& run) { return run.param ? "compiled" : "text"; });

TEST_P(PropCommands, ConditionsDecideWhetherAPropIsCancelled) {
    // A list starts out on slides.name, which matches the layer's number, 0, as well as its name,
    // trees. Commands under a false condition are skipped, even inpipelinestep 16, so the cancel
    // after that endif still runs at its usual step.
    const struct {
        const char* commands;
        bool cancelled;
    } cases[] = {
        {"is 0;cancel", true},
        {"is 3;cancel", false},
        {"isnot trees;cancel", false},
        {"is rocks;else;cancel", true},
        {"is rocks;endif;cancel", true},
        {"if slides.name;get;is rocks;or slides.name;is trees;cancel", true},
        {"if slides.name;is trees;and slides.name;is 1;cancel", false},
        {"value abc;is other;cancel", false},
        {"value abc;is abc;cancel", true},
        {"inpipelinestep 4;if position.x;is 3;cancel", false},  // `if` selects a variable without loading it.
        {"inpipelinestep 4;if position.x;get;is 3;cancel", true},
        {"is rocks;inpipelinestep 16;endif;cancel", true},
        {"enable.inpipelinemask 16;inpipelinestep 16;cancel", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(run(c.commands).empty(), c.cancelled) << c.commands;
        EXPECT_EQ(road.getAABBsFor(1).empty(), c.cancelled) << c.commands;
        EXPECT_EQ(strayObjects(), 0u) << c.commands;
        EXPECT_EQ(log.errors, std::vector<std::string>()) << c.commands;
    }
}

TEST_P(PropCommands, VariablesChangeHowThePropIsPlaced) {
    // A `set` without an argument writes the loaded value, so position.x, which is 3, becomes the
    // height. `set oops` changes nothing: z stays 1, that of the slide.
    const SceneObject& prop = *run("get position.x;var delta.y;set;var scale.z;set 2.5;var delta.z;set oops").at(0);
    EXPECT_TRUE(isNear(prop.position(), {2, 3, 1}));
    EXPECT_EQ(prop.localScale(), Vec3(1, 1, 2.5f));
}

TEST_P(PropCommands, RepeatFollowsTheShareOfPropsUpToALimit) {
    trackStatics().propsProportion = 0.5f;
    // Half of 5 comes out as 2, half of 1 is raised to 1, and a repeat without a number places one
    // prop.
    for (const auto& [commands, count] :
         {std::pair{"repeat 4", 2u}, {"repeat 5", 2u}, {"repeat 1", 1u}, {"repeat", 1u}}) {
        EXPECT_EQ(run(commands).size(), count) << commands;
    }
    EXPECT_EQ(std::ssize(run("repeat 8;repeat 2000000000")), RoadCommands::maxRepeatedProps);
    EXPECT_TRUE(log.contains("repeat is limited"));
    // With neither a prefab nor a numbered one, the six repeats place nothing.
    EXPECT_TRUE(run("repeat 6", "definition.t.prefab:null\ndefinition.t.prefabNth.0:null").empty());
}

TEST_P(PropCommands, LaydownTiltsThePropToTheGround) {
    // The curve climbs 10 over a length of 10, a slope of 1, hence the 45 degrees.
    const auto props = run("enable.inpipelinemask 16;inpipelinestep 16;laydown.autorotation",
                           "slides.0.positionCurve:0/0/1/1,10/10/1/1");
    EXPECT_TRUE(isNear(props.at(0)->rotation(), fromEuler(0, 0, 45)));
}

TEST_P(PropCommands, MistakesAreReportedAndTheListGoesOn) {
    EXPECT_EQ(run("inpipelinestep;cancel").size(), 1u);
    EXPECT_EQ(log.count("Command 'inpipelinestep' needs a whole number, source:(z=1, designLine=0)"), 1);

    // The closing cancel still works, so none of the mistakes stops the list. The empty command
    // and checkpoint 20 log nothing, and hour 12 is an error just in text mode: four errors there,
    // three when compiled.
    EXPECT_TRUE(run("inpipelinestep 2;set 5;get size.x;jump 3;;checkpoint 20;hour 12;cancel").empty());
    EXPECT_EQ(log.count("variable slides.name cannot be writen"), 1);
    EXPECT_EQ(log.count("variable size.x cannot be read"), 1);
    EXPECT_EQ(log.count("Unknown command 'jump', source:(z=1, designLine=0)"), 1);
    EXPECT_EQ(log.count("Unknown command 'hour'"), GetParam() ? 0 : 1);
    EXPECT_EQ(log.errors.size(), GetParam() ? 3u : 4u);

    run("enable.inpipelinemask 16;laydown.autorotation");
    // The curve is taken away after loading, so laydown fails on slides built from now on. Slide
    // 21 still gets its prop.
    road.moreSlideDesigns[0]->positionCurve.reset();
    moveTo(20);
    EXPECT_EQ(log.count("while processing 'laydown.autorotation', source:(z=21, designLine=0)"), 1);
    EXPECT_EQ(propsAt(21).size(), 1u);
}

TEST_P(PropCommands, MistakesNameTheirTrackAndDefinitionOnceHoweverOftenTheyAreMet) {
    run("jump 3;repeat x;set 1e309");
    rideTo(45);
    const std::vector<std::string> first = log.errors;
    // The run clears the log, but not the memory of what was reported, so the same mistakes stay
    // silent.
    run("jump 3;repeat x;set 1e309");
    rideTo(45);
    EXPECT_EQ(log.errors, std::vector<std::string>());
    // `set 1e309` fails twice: the number is beyond the range of a double, and without a `var`
    // before it the target is slides.name.
    const std::vector<std::string> placed{
        "test.txt: definition.t.command: " + std::string(GetParam() ? "cmd_unknown" : "GRoad") +
            ": performCommandForImpl: Unknown command 'jump', source:(z=1, designLine=0), whole command: jump" +
            (GetParam() ? "" : " 3"),
        "test.txt: definition.t.command: Command 'repeat' needs a whole number, not 'x', source:(z=1, designLine=0)",
        "test.txt: definition.t.command: Command 'set' needs a number, not '1e309', source:(z=1, designLine=0)",
        "test.txt: definition.t.command: performCommandsFor: variable slides.name cannot be writen, is unknown or does "
        "not exist.",
    };
    EXPECT_EQ(first, placed);
}

TEST_P(PropCommands, ActOnTheirOwnAreaWhileAnotherIsStepped) {
    run("var delta.y;set 7");
    const auto& other = scene().create("Other").addComponent<VEdevodov3DArea>();
    // This step makes the other area the current instance. Commands that took their road from
    // there would not move the prop on slide 21.
    engine.step();
    ASSERT_EQ(VEdevodov3DArea::instance().get(), &other);
    moveTo(20);
    EXPECT_EQ(propsAt(21).at(0)->position().y, 7);
}

TEST_P(PropCommands, AreCountedOnRequestAndCanBeSwitchedOff) {
    road.inpipelinestatsEnabled = true;
    run("endif;inpipelinestep 4;endif");
    EXPECT_EQ(road.inpipelinestats.at("cmd.endif"), 3);
    EXPECT_EQ(road.inpipelinestats.at("attr.t"), 5);
    EXPECT_EQ(road.compile(), 0);
    road.inenable = false;
    EXPECT_EQ(run("cancel").size(), 1u);
}

}  // namespace
}  // namespace velzar
