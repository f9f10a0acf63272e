/*
 * Checks two ways of running text commands. In the first, compile cuts a text at semicolons into
 * commands with a handler id and argument, and run calls the handlers through the Status table and
 * adds up their results. In the second, a Processor walks the text itself, keeps the state of
 * conditions and the current variable, and calls back an IProcessor for words and variables. Both
 * log failures, which the tests read from a LogCapture.
 */
#include "core/script.hpp"

#include <functional>

#include <gtest/gtest.h>

#include "core/script_processor.hpp"
#include "engine/scene.hpp"
#include "engine/ui.hpp"
#include "support/log_capture.hpp"

namespace velzar {
namespace {

using namespace GUtilsScript;
using GUtils::Texts;

// Turns a function into a Handler, so that each test can state a command's effect in place.
struct Action final : Handler {
    explicit Action(std::function<int(const Command&)> action) : body(std::move(action)) {}
    int handle(Status& /*status*/, const Command& cmd) override { return body(cmd); }

    std::function<int(const Command&)> body;
};

// The default body returns 1, so a sum of results counts the calls.
std::shared_ptr<Handler> handler(std::function<int(const Command&)> body = [](const Command&) { return 1; }) {
    return std::make_shared<Action>(std::move(body));
}

struct ScriptEngine : testing::Test {
    ScriptEngine() {
        // Ids are given in order of registration: speed is 0, go is 1 and fail is 2, and the
        // compiled commands below rely on it.
        initStatus(status);
        init(status, "speed", handler([](const Command& cmd) { return cmd.argi; }));
        init(status, "go", handler());
        // The return type must be spelled out: a body that only throws would be deduced as void
        // and not fit the function type.
        init(status, "fail", handler([](const Command&) -> int { throw std::out_of_range("no such lane"); }));
    }

    int play(std::string_view text) {
        compile(text, &status, script, true);
        return run(&status, script);
    }

    Status status;
    Script script;
    LogCapture log;
};

TEST_F(ScriptEngine, CompilesWithoutTrimming) {
    // Each piece counts, even the empty one behind the last semicolon. Blanks are not cut off: "
    // go" starts with an empty word and is unknown, and "speed  7" keeps " 7" as its text though
    // the integer is read as 7. An unknown word gets -2 and is kept in place of its argument.
    EXPECT_EQ(compile("speed 20;go ;jump 3;speed 2.5;speed  7; go;", &status, script, true), 7);
    EXPECT_EQ(*script, (std::vector<Command>{{0, 20, "20"},
                                             {1, noInteger, std::nullopt},
                                             {-2, -2, "jump"},
                                             {0, noInteger, "2.5"},
                                             {0, 7, " 7"},
                                             {-2, -2, ""},
                                             {-2, -2, ""}}));
    // With false, unknown words are not counted, and "Go" is one of them because case matters.
    EXPECT_EQ(compile("jump;go;Go", &status, script, false), 1);
    EXPECT_EQ(compile("go", nullptr, script, false), 0);
}

TEST_F(ScriptEngine, RegistrationStopsWhenTheTableIsFullOrFinished) {
    init(status, "go", handler());
    init(status, "orphan", nullptr);
    init(status, handler());
    finishInitStatus(status);
    init(status, "late", handler());
    // Three from the fixture and the second "go", which gets a new slot and takes over the name.
    // The null handler, the nameless one and the late one add nothing to the table.
    EXPECT_EQ(status.handlers.size(), 4u);
    EXPECT_EQ(status.commandIds.keys(), (Texts{"speed", "go", "fail"}));
    EXPECT_EQ(status.commandIds.at("go"), 3);

    std::shared_ptr<Status> created;
    // The first call gets a null pointer and creates the table. It holds 512 handlers, so the
    // 513th name, "512", is refused.
    for (int i = 0; i < 513; ++i) created = init(created, std::to_string(i), handler());
    EXPECT_EQ(created->count, 512);
    EXPECT_FALSE(created->commandIds.contains("512"));
}

TEST_F(ScriptEngine, SumsTheResultsOfKnownAndUnknownWords) {
    EXPECT_EQ(play("speed 20;jump;go"), 21);
    int seen = 0;
    status.preHandler = handler([&](const Command&) { return ++seen; });
    status.unknownHandler = handler([](const Command&) { return 100; });
    // 20 + 100 + 1: the pre-handler sees all three commands, but its own results are not added.
    EXPECT_EQ(play("speed 20;jump;go"), 121);
    EXPECT_EQ(run(nullptr, script), 0);
    EXPECT_EQ(seen, 3);
    // An id outside the table gives 0 and does not go to the unknown handler, which would give
    // 100.
    EXPECT_EQ(run(&status, Command{.id = 9999}, 0), 0);
}

TEST_F(ScriptEngine, AFailingCommandIsLoggedAndTheRestRuns) {
    status.instance = scene().create("Owner").addComponent<Text>();
    status.where = "slide 7";
    // The failing command adds 0, and its index 1 appears in the log line after the source.
    EXPECT_EQ(play("go;fail 3;go"), 2);
    EXPECT_EQ(log.errors, Texts{"Text: performCommandForImpl: Exception out_of_range while processing 'fail', "
                                "source:(slide 7 / 1), whole command: fail, exception: out_of_range: no such lane"});
}

TEST_F(ScriptEngine, TheExceptionHandlerReplacesTheLogLineUnlessItFailsToo) {
    status.exceptionHandler = handler();
    // The exception handler returns 1, yet the sum is 0: its result is not counted. The exception
    // itself stays in the status.
    EXPECT_EQ(play("fail"), 0);
    EXPECT_EQ(GUtils::errorTypeName(status.exception), "out_of_range");
    EXPECT_EQ(log.errors, Texts{});

    status.exceptionHandler = handler([](const Command&) -> int { throw std::logic_error("again"); });
    // A second failure must not hide the first, so the line names both, and the next command still
    // runs.
    EXPECT_EQ(play("fail;go"), 1);
    EXPECT_EQ(log.errors,
              Texts{"-performCommandForImpl: Exception out_of_range while processing 'fail', source:( / 0), "
                    "whole command: fail, exception: logic_error: again, "
                    "previous exception: out_of_range: no such lane"});
}

TEST_F(ScriptEngine, AHandlerMayRecompileTheRunningScript) {
    init(status, "swap", handler([&](const Command&) { return compile("speed 100", &status, script, true); }));
    // compile returns 1, so the sum is 1 + 20 + 1 + 3. The run keeps to the old commands to their
    // end although script is replaced under it; only the next run gives 100.
    EXPECT_EQ(play("swap;speed 20;swap;speed 3"), 25);
    EXPECT_EQ(run(&status, script), 100);
}

TEST(ScriptArguments, FallBackWhenNothingFollowsTheWord) {
    const LogCapture log;
    // The number is the length of the word; the argument starts behind the blank that follows it.
    EXPECT_EQ(getArgStr("say a b", 3), "a b");
    EXPECT_EQ(getArgStr("say ", 3, "nothing"), "nothing");
    EXPECT_EQ(getArgStr("say", -1, std::nullopt), std::nullopt);
    EXPECT_EQ(getArgInt("lap x", 3), -1);
    EXPECT_EQ(getArgFloat("fog", 7, 0.5f), 0.5f);
    EXPECT_TRUE(std::isnan(getArgFloat(std::nullopt)));
    EXPECT_TRUE(getArgBool("on TRUE", 2));
    EXPECT_EQ(log.lines, Texts{});
}

TEST(ScriptArguments, DebugLogsEveryResultButAnIntegersFallback) {
    const LogCapture log;
    getArgStr("say hi", 3, true);
    // The good integer is logged, the fallback in the next line is not, while the float's NaN is.
    getArgInt("lap 2", 3, true);
    getArgInt("lap x", 3, true);
    getArgFloat("fog x", 3, true);
    getArgBool("0", true, true);
    EXPECT_EQ(log.lines, (Texts{"bypass(string): hi", "bypass(int): 2", "bypass(float): NaN", "bypass(bool): False"}));
}

// The fixture is itself the client that the processor calls back, with a small table of variables
// and a list of what was said.
struct ScriptProcessor : testing::Test, IProcessor {
    bool onCommandProcessorCommand(std::string_view command, MaybeText text, float /*number*/,
                                   const std::any& /*context*/) override {
        if (command == "fail") throw std::runtime_error("broken");
        if (command == "say") said.emplace_back(text.value_or("nothing"));
        // The result tells whether the word was known; for false, onCommandCheck can still vouch
        // for it.
        return command == "say";
    }

    bool onCommandProcessorVariable(bool /*getvalue*/, bool setvalue, Variable& variable,
                                    const std::any& /*context*/) override {
        std::string* stored = variables.find(variable.name.value_or(""));
        if (!stored) return false;
        // Writing comes first, so that the text and number handed back are those of the new value.
        // The number is what lets "3.0" match "is 3".
        if (setvalue) *stored = variable.str.value();
        variable.str = *stored;
        variable.num = GUtils::serToFloat(*stored);
        return true;
    }

    bool onCommandCheck(std::string_view command) override { return command == "known"; }

    TextMap variables{{"lap", "3.0"}, {"sky", "dusk"}, {"out", ""}};
    Texts said;
    Processor processor{*this};
    LogCapture log;
};

TEST_F(ScriptProcessor, ConditionsGuardAssignments) {
    const std::pair<std::string, const char*> cases[] = {
        {"if lap;is 3", "yes"},
        {"if lap;is 4", "no"},
        {"if sky;is dusk", "yes"},
        {"if sky;isnot dusk", "no"},
        {"if lap;is 3;and sky;is dawn", "no"},
        {"if lap;is 4;and sky;is dusk", "no"},
        {"if lap;is 4;or sky;is dusk", "yes"},
        {"if lap;is 4;or sky;isnot dusk", "no"},
        {"if lap;is 4;endif", "yes"},
        {"if lap;is 4;if sky;is dusk", "yes"},
    };
    for (const auto& [condition, outcome] : cases) {
        // A true condition reaches the first set, and else turns it round for the second. As the
        // cases show, endif lifts the condition and a new if replaces it.
        processor.process({}, condition + ";var out;set yes;else;set no");
        EXPECT_EQ(variables.at("out"), outcome) << condition;
    }
}

TEST_F(ScriptProcessor, ClientWordsRunWhateverTheCondition) {
    processor.inpipeline_stats_enabled = true;
    // A bare "say" gets the value read last. Once the condition fails, "get sky" is skipped, so
    // the last "say" still runs but gets 3.0, which "if lap" had read.
    processor.process({}, "say;get sky;say;if lap;is 4;get sky;say");
    EXPECT_EQ(said, (Texts{"nothing", "dusk", "3.0"}));
    EXPECT_EQ(processor.inpipeline_stats.at("cmd.say"), 3);
}

TEST_F(ScriptProcessor, ReportsUnknownNamesAndStopsAtAnError) {
    // An unknown variable or word is logged and passed over, "known" raises no error, and the
    // exception ends the script before "say".
    processor.process({}, "var fuel;known;jump 3;fail;say");
    EXPECT_EQ(log.errors, (Texts{"performCommandsFor: variable fuel is unknown or does not exist.",
                                 "Unknown command 'jump', command: jump 3",
                                 "Exception while processing command fail: runtime_error: broken"}));
    EXPECT_EQ(said, Texts{});
}

}  // namespace
}  // namespace velzar
