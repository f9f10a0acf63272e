/*
 * Checks the language of the track commands: conditions, the words that change the controller, the
 * log lines and error reports, and the checkpoint and goal. The fixture's perform sends a text
 * either straight to the text interpreter or through compile and then to the compiled one, as the
 * test's parameter says. Tests then compare the game's state, the notification text and the
 * captured log. Many log lines are held back for a while after the first, so tests clear the log,
 * and where needed let time run, before they count again.
 */
#include <fmt/core.h>

#include "core/logging.hpp"
#include "race/race_rig.hpp"
#include "road/command_handlers.hpp"
#include "road/command_words.hpp"
#include "support/near.hpp"

namespace velzar {
namespace {

/// The lines that hold `part`, in order.
std::vector<std::string> linesHolding(const std::vector<std::string>& lines, std::string_view part) {
    std::vector<std::string> holding;
    // Any place in the line will do for the match, and an empty part would keep every line.
    std::ranges::copy_if(lines, std::back_inserter(holding),
                         [part](const std::string& line) { return line.find(part) != line.npos; });
    return holding;
}

/// Every test runs once from the text and once compiled by the road's table, since both must mean the same.
class Commands : public RaceRig, public testing::WithParamInterface<bool> {
public:
    // The log is cleared last, so that a test finds just the lines of its own commands and none
    // from setting up the race.
    void SetUp() override {
        park();
        step();
        game.resetStage();
        log.clear();
    }

    // The z serves both as the place on the road and as the number in the messages. Reports and
    // checkpoints go by it, so tests raise it to stand for another slide.
    void perform(std::string_view text, int z = 120, const DesignDefinition* definition = nullptr) {
        if (!GetParam()) {
            game.performCommands(z, lapLength, &road.object(), z, text, definition);
            return;
        }
        // The script is compiled afresh at each call, so nothing that compiling produced is
        // carried over in it. The text goes along with it to the second call as well.
        GUtilsScript::Script script;
        GUtilsScript::compile(text, road.commandsStatus.get(), script, true);
        game.performCompiledCommands(z, lapLength, &road.object(), z, text, script, definition);
    }
};

// The parameter becomes part of the test's name, so a failure tells which of the two interpreters
// went wrong.
INSTANTIATE_TEST_SUITE_P(, Commands, testing::Bool(), [](const auto& run) { return run.param ? "Compiled" : "Text"; });

TEST_P(Commands, ConditionsDecideWhichActionsRun) {
    // Numbers are compared by value, so 03 equals 3, while abc is compared as text. An if inside a
    // false one cannot make it true again, and an and without an if blocks nothing. The leading
    // space in the last case keeps notify from being recognised.
    const std::pair<const char*, const char*> cases[] = {
        {"value 3;if 3;notify A;else;notify B;endif", "A"},
        {"value 3;if 4;notify A;else;notify B;endif", "B"},
        {"notify B", "B"},
        {"value 3;if 03;notify A", "A"},
        {"value 3;if 4;endif;notify A", "A"},
        {"if;notify A", "A"},
        {"value abc;if abc;notify A", "A"},
        {"value abc;if xyz;notify A", ""},
        {"value 1;if 2;if 1;notify A", ""},
        {"value 1;ifnot 1;notify A", ""},
        {"value 1;if 1;and 2;notify A", ""},
        {"value 1;if 1;andnot 2;notify A", "A"},
        {"value 1;if 2;or 1;notify A", "A"},
        {"value 1;if 2;ornot 1;notify A", ""},
        {"value 1;and 2;notify A", "A"},
        {" notify A", ""},
    };
    for (const auto& [text, shown] : cases) {
        // Cases that expect nothing would otherwise see the text of the case before. Several texts
        // leave a false if open, and the next case still starts without it.
        notification.text.clear();
        perform(text);
        EXPECT_EQ(notification.text, shown) << text;
    }
}

TEST_P(Commands, EveryWordOfTheControllerActsOnWhatItNames) {
    // 7 differs from the usual 1, so the reset further down shows that the density goes back to
    // the setting and not to a fixed value.
    game.dustSettings.dustParticleDensityMultiplier = 7;
    perform(
        "hour 20;nitroff;mux HELLO;floor.transition 3;dust.lighting true;dust.density 2;dust.life 4;"
        "dust.color.g 0.25;dust.position.x 9;dust.scale.z 1;fog.color.b 0.75;fog.near 0.5;fog.far 0.25");
    const DustSettings& dust = game.dustSettings;
    EXPECT_NEAR(game.dayNight.dayNightOffset, pi / 2, 1e-4f);
    EXPECT_TRUE(game.nitro.nitrOFF);
    EXPECT_EQ(countdown.text, "HELLO");
    EXPECT_EQ(game.floorBlend.floorMaterialRTCameraTransitionSpeed, 3);
    EXPECT_TRUE(dust.tmp_dustParticlesApplyLight);
    EXPECT_EQ(dust.tmp_dustParticleDensityMultiplier, 2);
    EXPECT_EQ(dust.tmp_dustParticlesLifeTimeMultiplier, 4);
    // Green alone was commanded, so red and blue keep their 0.5. The position and the scale below
    // likewise change in one component each.
    EXPECT_TRUE(isNear(dust.tmp_dustParticlesColor, {0.5f, 0.25f, 0.5f}));
    EXPECT_TRUE(isNear(dust.tmp_dustParticleShapePosition, {9, 0, 4}));
    EXPECT_TRUE(isNear(dust.tmp_dustParticleShapeScale, {14, 3.5f, 1}));
    // No command enables the override by name: setting one component of the fog's colour does it.
    EXPECT_TRUE(game.fog.fogColorOverride);
    EXPECT_TRUE(isNear(game.fog.fogColorValue, {0.5f, 0.5f, 0.75f}));
    EXPECT_EQ(game.fog.fogNearFactorMultiplier, 0.5f);
    EXPECT_EQ(game.fog.fogFarFactorMultiplier, 0.25f);
    EXPECT_TRUE(log.contains("\t+set fog.color.b/fogColorValue.b as 0.75 and fog.color.enable as True"));

    perform("dust.density.reset;dust.position.reset;fog.color.reset;fog.far.reset;floor.transition.reset");
    // The resets undo a whole group at once: dust.position.reset also takes back the x of 9, and
    // fog.color.reset turns the override off.
    EXPECT_EQ(dust.tmp_dustParticleDensityMultiplier, 7);
    EXPECT_TRUE(isNear(dust.tmp_dustParticleShapePosition, {0, 0, 4}));
    EXPECT_FALSE(game.fog.fogColorOverride);
    EXPECT_EQ(game.fog.fogFarFactorMultiplier, 1);
    EXPECT_EQ(game.floorBlend.floorMaterialRTCameraTransitionSpeed, 1);
    EXPECT_TRUE(log.errors.empty());

    // The actions lie between these two words. Each says what it has changed, unless that was just changed.
    const auto& words = TrackCommands::words;
    // The walk relies on the order of the table and has no check for its end, so hour must stand
    // before checkpoint there, with nothing but actions between them. A new action put between the
    // two is covered without a change here.
    for (auto word = std::ranges::find(words, "hour"); *word != "checkpoint"; ++word) {
        // Forgetting what was logged lets each word speak afresh; otherwise a line could be held
        // back because an earlier word had changed the same setting.
        statics<GUtils::LogState>() = {};
        log.clear();
        perform(std::string(*word) + " 1");
        EXPECT_EQ(log.count("\t+"), 1) << *word;
    }
}

TEST_P(Commands, WhatTheyChangeIsLoggedOnceAWhileForEachSetting) {
    const auto changes = [&] { return linesHolding(log.lines, "\t+"); };
    // What a setting is left at: the title's track sets the dust's density twice in one definition.
    std::string many = "fog.far 2";
    // The last of these commands is fog.near 998. One text thus sets the same value 998 times, and
    // a log that told each step would be flooded.
    for (int i = 1; i < 999; ++i) many += fmt::format(";fog.near {}", i);
    perform(many);
    perform(many, 121);
    // One line for each setting, with the value it ends at, in the order in which the settings
    // were first touched. The second run at 121 adds nothing.
    const std::vector<std::string> first{"\t+set this.fogFarFactorMultiplier as 2",
                                         "\t+set this.fogNearFactorMultiplier as 998"};
    EXPECT_EQ(changes(), first);

    // Long enough for the log to tell the same things again.
    run(3.1f);
    log.clear();
    perform(many + ";fog.far 3", 122);
    // The 2 counts the run at 121, which was held back, and this one. The far factor is set to 2
    // and then to 3 in the same text, and again just the final value is told.
    const std::vector<std::string> later{"(Repeated 2 times) \t+set this.fogFarFactorMultiplier as 3",
                                         "(Repeated 2 times) \t+set this.fogNearFactorMultiplier as 998"};
    EXPECT_EQ(changes(), later);
}

TEST_P(Commands, TheTextRunTellsEachCommandOnceAWhileForEachWord) {
    const auto told = [&] { return linesHolding(log.lines, " performCommands: "); };
    perform("value 3;if 4;fog.near 2;endif;fog.near 3", 120);
    perform("value 3;if 4;fog.near 2;endif;fog.near 3", 121);
    // The compiled run does not tell its commands one by one, so there the list has to stay empty.
    if (GetParam()) {
        EXPECT_EQ(told(), std::vector<std::string>());
        return;
    }
    const std::string type = GUtils::typeName(game);
    // The flags are those from before the word acts: if is told with the condition still inactive,
    // and endif with it still active. At fog.near the value is False because 3 is not 4. The
    // second fog.near is missing, since that word has been told already.
    const std::vector<std::string> first{
        type +
            " performCommands: z:120, command_command:'value', args:'3', condition_active:False, "
            "condition_value:True",
        type + " performCommands: z:120, command_command:'if', args:'4', condition_active:False, condition_value:True",
        type +
            " performCommands: z:120, command_command:'fog.near', args:'2', condition_active:True, "
            "condition_value:False",
        type +
            " performCommands: z:120, command_command:'endif', args:'', condition_active:True, "
            "condition_value:False",
    };
    EXPECT_EQ(told(), first);

    run(3.1f);
    log.clear();
    perform("fog.near 4", 122);
    // The word stood twice in each of the two texts. The first was told and three were held back,
    // which with this one makes 4.
    EXPECT_EQ(told(), std::vector<std::string>{"(Repeated 4 times) " + type +
                                               " performCommands: z:122, command_command:'fog.near', args:'4', "
                                               "condition_active:False, condition_value:True"});
}

TEST_P(Commands, BadNumberIsReportedAndChangesNothing) {
    // Kept for comparison, as the hour that the race begins with is not a fixed number here.
    const float offset = game.dayNight.dayNightOffset;
    // A word, a missing argument, an infinity and a decimal comma: each gives one error. The bad
    // red must not turn the fog's override on either.
    perform("hour noon;fog.far;fog.color.r Infinity;dust.density 1,5");
    EXPECT_EQ(log.errors.size(), 4);
    EXPECT_EQ(game.dayNight.dayNightOffset, offset);
    EXPECT_EQ(game.fog.fogFarFactorMultiplier, 1);
    EXPECT_FALSE(game.fog.fogColorOverride);
    EXPECT_EQ(game.dustSettings.tmp_dustParticleDensityMultiplier, 1);
}

TEST_P(Commands, ABlendTimeThatTheGroundCannotTakeIsNamedWhereItIsWrittenOnceAndReset) {
    FloorBlendState& blend = game.floorBlend;
    blend.floorMaterial = std::make_shared<Material>();
    // The text also asks for a floor texture, and that command reports an error of its own when
    // there is none. With these two the log holds nothing but the line about the time.
    blend.floorAlternativeTextures = {makeTexture(1, 1), makeTexture(1, 1)};
    // Two kinds of refusal: text that reads as a number but is not above 0, and text that does not
    // read as a usable number at all. The value is quoted as it was written, so -0 stays '-0'.
    const std::pair<const char*, const char*> cases[] = {
        {"0", "needs a number of seconds above 0, not '0', reset to 0.5, source:"},
        {"-2", "needs a number of seconds above 0, not '-2', reset to 0.5, source:"},
        {"-0", "needs a number of seconds above 0, not '-0', reset to 0.5, source:"},
        // Too small for a float: it reads as 0.
        {"1e-50", "needs a number of seconds above 0, not '1e-50', reset to 0.5, source:"},
        {"nan", "needs a number, not 'nan', reset to 0.5, source:"},
        {"", "needs a number, reset to 0.5, source:"},
        // An endless blend in the text form of an infinity; "inf", and one too long for a float, read as no number.
        {"Infinity", "needs a number, not 'Infinity', reset to 0.5, source:"},
        {"+Infinity", "needs a number, not '+Infinity', reset to 0.5, source:"},
        {"-Infinity", "needs a number, not '-Infinity', reset to 0.5, source:"},
        {"inf", "needs a number, not 'inf', reset to 0.5, source:"},
        {"1e999", "needs a number, not '1e999', reset to 0.5, source:"},
        {"1e39", "needs a number, not '1e39', reset to 0.5, source:"},
    };
    for (const auto& [seconds, line] : cases) {
        // The space is left out with an empty value, so that case performs the bare word
        // floor.transition.
        const std::string command = fmt::format("floor.transition{}{};floor.texture 1", *seconds ? " " : "", seconds);
        const DesignDefinition definition{.command = command, .file = "tracks/x.txt", .key = "definition.f"};
        log.clear();
        // Each slide blends the ground anew.
        for (int z = 120; z < 123; ++z) perform(command, z, &definition);
        // Three slides, one line. It begins with the file and the key of the definition, and the
        // comparison of the whole list also rules out any second error.
        EXPECT_EQ(log.errors,
                  std::vector<std::string>{"tracks/x.txt: definition.f.command: Command 'floor.transition' " +
                                           std::string(line) + "(name=Road, z=120, designLine=-)"});
        EXPECT_EQ(blend.floorMaterialRTCameraTransitionSpeed, FloorBlendState::defaultSpeed) << command;
    }
    // A long one, up to the largest float, is a time: the blend shortens it to its longest.
    for (const char* seconds : {"20", "3.4e38"}) {
        log.clear();
        perform(fmt::format("floor.transition {};floor.texture 1", seconds), 130);
        EXPECT_EQ(log.errors, std::vector<std::string>()) << seconds;
        EXPECT_EQ(blend.floorMaterialRTCameraTransitionSpeed, 10) << seconds;
    }
}

TEST_P(Commands, UnknownWordsAndVariablesAreReportedAndPassedOver) {
    // hour12 is looked up as one word and not split into hour and 12. The last command shows that
    // the mistakes before it do not stop the rest of the text.
    perform("hour12;;repeat 3;is 1;var speed;get;set 1;notify on");
    // ASSERT, because the lines below index into the list.
    ASSERT_EQ(log.errors.size(), 4);
    EXPECT_EQ(log.errors[0],
              "Unknown command 'hour12', source:(name=Road, z=120, designLine=-), whole command: hour12");
    EXPECT_EQ(log.errors[2], "performCommandsFor: variable speed cannot be read, is unknown or does not exist.");
    EXPECT_EQ(notification.text, "on");
}

TEST_P(Commands, MistakesNameTheirTrackAndDefinitionOnceHoweverOftenTheyArePassed) {
    const std::pair<const char*, const char*> cases[] = {
        {"fgo.far 2", "Unknown command 'fgo.far', source:(name=Road, z=120, designLine=-), whole command: fgo.far"},
        {"hour 1e309", "Command 'hour' needs a number, not '1e309', source:(name=Road, z=120, designLine=-)"},
        {"fog.near nan", "Command 'fog.near' needs a number, not 'nan'"},
        {"dust.life 0x10", "Command 'dust.life' needs a number, not '0x10'"},
        {"fog.far 1,2", "Command 'fog.far' needs a number, not '1,2'"},
        {"dust.position.x", "Command 'dust.position.x' needs a number, source:"},
        {"floor.transition nan", "Command 'floor.transition' needs a number, not 'nan'"},
        {"dust.lighting maybe", "Command 'dust.lighting' needs true or false, not 'maybe'"},
        {"floor.texture", "Command 'floor.texture' needs a floor texture, and there is none, source:"},
        {"notify", "Command 'notify' needs a text, source:"},
        {"checkpoint 2.5", "Command 'checkpoint' needs a whole number of seconds, not '2.5'"},
        {"var x", "performCommandsFor: variable x is unknown or does not exist."},
    };
    // A checkpoint also has its own lines.
    const auto mistakes = [&] { return linesHolding(log.errors, "tracks/x.txt"); };
    for (const auto& [text, line] : cases) {
        const DesignDefinition definition{.command = text, .file = "tracks/x.txt", .key = "definition.s"};
        log.clear();
        // Three places with the same definition stand for a slide that is passed again and again.
        for (int z = 120; z < 123; ++z) perform(text, z, &definition);
        ASSERT_EQ(mistakes().size(), 1u) << text << ": " << GUtils::join(log.errors, "\n");
        EXPECT_TRUE(mistakes()[0].starts_with("tracks/x.txt: definition.s.command: ")) << mistakes()[0];
        // The expected text is searched for inside the line, so most cases give just the part that
        // matters and leave out the source at its end.
        EXPECT_NE(mistakes()[0].find(line), std::string::npos) << mistakes()[0];
    }
    // Nor do the right words say anything.
    const DesignDefinition definition{.command = "checkpoint;notify A", .file = "tracks/x.txt", .key = "definition.t"};
    log.clear();
    perform(definition.command, 130, &definition);
    EXPECT_EQ(mistakes(), std::vector<std::string>());

    // A track full of them has a hundred lines and one more. Those above counted against it.
    std::string unknown = "w0";
    // 200 different words, well above the limit, so that each would be a mistake of its own.
    for (int i = 1; i < 200; ++i) unknown += fmt::format(";w{}", i);
    const DesignDefinition full{.command = unknown, .file = "tracks/x.txt", .key = "definition.u"};
    perform(unknown, 131, &full);
    // The 12 cases above have used up 12 of the hundred for this file, though under another key.
    // 88 of the unknown words are still reported, and with the closing line that makes 89.
    ASSERT_EQ(mistakes().size(), mostReportedMistakes + 1 - std::size(cases));
    EXPECT_EQ(mistakes().back(), "tracks/x.txt: more mistakes in its commands are not reported");
}

TEST_P(Commands, CheckpointExtendsPlayOncePerPlaceAndRace) {
    run(1.5f);
    // 83.456 seconds are 1 minute and 23.456 seconds, shown as 1'23"45: the last digit is cut off,
    // not rounded.
    game.timing.lastStageBegin = GUtils::absoluteTime() - 83.456f;
    game.timing.countdownValue = 7.9f;
    game.race.timeUp = true;
    // The score is kept in statics outside the game object, so it is set back before it is
    // compared.
    VEdevodovGameController::resetScore();
    perform("checkpoint");
    // The checkpoint adds 32 seconds to the 7.9 left. The score counts the whole seconds left
    // before that, 7, at 567 each.
    EXPECT_FLOAT_EQ(game.timing.countdownValue, 39.9f);
    EXPECT_EQ(controllerStatics().score, 7 * 567);
    EXPECT_EQ(enemies.difficulty.level, 2);
    EXPECT_FALSE(game.race.timeUp);
    EXPECT_EQ(notification.text, "EXTENDED PLAY\nTIME 1'23\"45\nBEST TIME 1'23\"45");

    // The same place again: the stage stays at 2. At 121 the command counts, and its 10 seconds
    // replace the usual 32, so 39.9 becomes 49.9.
    perform("checkpoint");
    EXPECT_EQ(game.stages.stage, 2);
    perform("checkpoint 10", 121);
    EXPECT_FLOAT_EQ(game.timing.countdownValue, 49.9f);

    // After the restart both places count again, which takes the stage from 1 to 3. The first
    // checkpoint leaves a huge time, and the second turns it into points: at 567 a second that
    // would overflow an int, so the score has to stop at its limit.
    game.performRestart();
    perform("checkpoint 2147483647");
    perform("checkpoint", 121);
    EXPECT_EQ(game.stages.stage, 3);
    EXPECT_EQ(controllerStatics().score, 999'999'999);
}

TEST_P(Commands, GoalIgnoresConditionsButNotTheIntroOrTheWrongSideOfTheStart) {
    // At -1 the rider is still before the start, where neither of the two commands may act.
    perform("checkpoint;goal", -1);
    EXPECT_EQ(game.stages.stage, 1);
    game.race.intro = true;
    perform("goal");
    EXPECT_FALSE(game.race.finished);

    game.race.intro = false;
    game.drive.verticalFiltered = 42;
    // The condition is false, since 3 is not 4, and the goal counts all the same. The filtered
    // speed of that moment, 42, is kept as the finishing speed.
    perform("value 3;if 4;goal");
    EXPECT_TRUE(game.race.finished);
    EXPECT_EQ(game.race.finishedSpeed, 42);
}

}  // namespace
}  // namespace velzar
