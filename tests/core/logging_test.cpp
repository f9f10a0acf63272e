/*
 * Checks which channel each log level reaches, how repeated lines are folded into counts, and how
 * the helpers print names and values. A test sets the shared state in statics<LogState>(), logs,
 * and compares what a LogCapture took in. The folding tests also write alternateAbsoluteTime
 * before each call they time, because the spacing of the calls decides what comes out.
 */
#include "core/logging.hpp"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "core/clock.hpp"
#include "core/dump.hpp"
#include "engine/scene.hpp"
#include "engine/ui.hpp"
#include "support/log_capture.hpp"

namespace velzar {
namespace {

using namespace GUtils;

TEST(Logging, EachLevelHasItsChannelWithOrWithoutProcessing) {
    for (const bool process : {false, true}) {
        const LogCapture captured;
        statics<LogState>().processLogs = process;
        GUtils::log("a");
        logDebug("b");
        logInfo("c");
        logWarn("d");
        logWarning("e");
        logError("f");
        logImpl(0, "dropped", 0);
        EXPECT_EQ(join(captured.lines, ""), "abcdef");
        EXPECT_EQ(captured.warnings, (Texts{"d", "e"}));
        EXPECT_EQ(captured.errors, Texts{"f"});
    }
}

struct RepetitionFilter : testing::Test {
    // Members are initialised before this body runs, so the reference is bound and the capture
    // exists when the switches are set.
    RepetitionFilter() { state.processLogs = state.filterOutRepetitions = true; }

    void warnAt(float time, std::string_view message) {
        statics<ClockState>().alternateAbsoluteTime = time;
        logWarn(message);
    }

    LogState& state = statics<LogState>();
    LogCapture captured;
};

// An entry belongs to a level and a text, so the error with the same words is written plain at
// 13.5. A count includes the line that carries it, and with the limit at 1 a count of 1 goes
// unmentioned, which leaves the first "slip" bare.
TEST_F(RepetitionFilter, CountsWhatItHeldBack) {
    state.filterOutMentionIfMoreThan = 1;
    for (const float time : {10.0f, 11.0f, 13.0f, 13.5f}) warnAt(time, "slip");
    logError("slip");
    EXPECT_EQ(captured.lines, (Texts{"slip", "(Repeated 3 times) slip", "slip"}));
}

// The line at 3 seconds is recorded but not written; the one at 4 speaks for both.
TEST_F(RepetitionFilter, HoldsNewLinesBackInTheFirstSeconds) {
    warnAt(3, "early");
    warnAt(4, "early");
    EXPECT_EQ(captured.lines, Texts{"(Repeated 2 times) early"});
}

// By 72 the entry from 10 and 11 is gone, so the count starts again at 1 instead of adding to the
// old one.
TEST_F(RepetitionFilter, ForgetsLinesAfterAMinute) {
    warnAt(10, "old");
    warnAt(11, "old");
    warnAt(71, "new");
    warnAt(72, "old");
    EXPECT_EQ(captured.lines.back(), "(Repeated 1 times) old");
}

TEST_F(RepetitionFilter, AnUnknownLevelWritesNothing) {
    statics<ClockState>().alternateAbsoluteTime = 10;
    for (const int level : {-1, 5}) logImpl(level, "odd", 3);
    EXPECT_EQ(captured.lines, Texts{});
    // Levels -1 and 5 share one name and so one entry, which is made although neither line is
    // written.
    EXPECT_EQ(state.repeatEntriesTimes.keys(), Texts{"[UNKNOWN] odd"});
}

TEST(Logging, LinesThatCanComeEveryFrameAreWrittenAtOnceAndThenFoldedByWhatTheyShare) {
    const LogCapture captured;
    const auto missAt = [](float time, int z) {
        statics<ClockState>().alternateAbsoluteTime = time;
        // The last argument is what the lines share: z changes the text but not the entry that is
        // counted.
        logRepeating(ERROR, fmt::format("no slide at {}", z), "no slide");
    };
    missAt(0, 1);
    logRepeating(WARN, "other");
    for (int z = 2; z <= 4; ++z) missAt(1, z);
    // Three lines were held back at 1, and this one makes 4. Writing it resets the count, so the
    // line at 7 has no number.
    missAt(3.5f, 5);
    missAt(7, 6);
    logRepeating(ERROR, "no slide at 7");
    EXPECT_EQ(captured.errors,
              (Texts{"no slide at 1", "(Repeated 4 times) no slide at 5", "no slide at 6", "no slide at 7"}));
    EXPECT_EQ(captured.warnings, Texts{"other"});
}

TEST(Logging, ALineThatIsHeldBackIsNotMade) {
    const LogCapture captured;
    statics<ClockState>().alternateAbsoluteTime = 0;
    int made = 0;
    for (int z = 1; z <= 3; ++z) {
        // The text is passed as a function that runs only if the line is written. The clock stands
        // still, so z = 2 and z = 3 are held back and never formatted.
        logRepeating(
            ERROR,
            [&] {
                ++made;
                return fmt::format("no slide at {}", z);
            },
            "no slide");
    }
    EXPECT_EQ(captured.errors, Texts{"no slide at 1"});
    EXPECT_EQ(made, 1);
}

// A broken track sends thousands of lines a frame, with as many on record: looking through them all at each line, as
// the filter's own clean-up does once its first minute is past, would cost the frame.
TEST(Logging, LinesThatComeEveryFrameForgetOldOnesOnceAMinuteNotAtEachLine) {
    const LogCapture captured;
    const auto errorAt = [](float time, std::string_view line) {
        statics<ClockState>().alternateAbsoluteTime = time;
        logRepeating(ERROR, line);
    };
    errorAt(0, "old");
    errorAt(61, "other");  // Forgets "old", and waits a minute before it looks again.
    errorAt(62, "late");
    errorAt(62.5f, "late");
    errorAt(121.5f, "other");  // Forgets nothing: "late" was written 59.5 seconds ago.
    errorAt(122.5f, "other");  // Looks again only after 181.5 seconds, so "late" is still on record, with its count.
    // The count of 2 is the line held back at 62.5 plus this one. A clean-up at 122.5 would have
    // found the entry 60.5 seconds old and lost that count.
    errorAt(123, "late");
    errorAt(123.5f, "old");
    EXPECT_EQ(captured.errors, (Texts{"old", "other", "late", "other", "(Repeated 2 times) late", "old"}));
}

TEST(Logging, DebugModeGivesWholePathsAndCallStacks) {
    EXPECT_EQ(fileLine("src\\race\\nitro.cpp", 12), "nitro.cpp:12");
    EXPECT_EQ(fileLine("fog.cpp", 3), "fog.cpp:3");
    EXPECT_EQ(nameFromPath("src\\"), "");
    EXPECT_EQ(nameFromPath(std::nullopt), std::nullopt);
    EXPECT_EQ(stackTrace(0), "");

    statics<LogState>().debugMode = true;
    EXPECT_EQ(fileLine("src\\nitro.cpp", 12), "src\\nitro.cpp:12");
    const std::string whole = stackTrace(0);
    // The argument skips frames from the inside: whole begins with stackTrace itself and outer is
    // its tail. Skipping more frames than there are gives an empty text.
    const std::string outer = stackTrace(2);
    EXPECT_TRUE(whole.starts_with("velzar::GUtils::stackTrace")) << whole;
    EXPECT_TRUE(!outer.empty() && whole.ends_with(", " + outer)) << whole << '\n' << outer;
    EXPECT_EQ(stackTrace(9999), "");
}

// Shows that names leave out template arguments as well as the enclosing type.
template <class T>
struct Outer {
    struct Inner {};
};

TEST(TypeNames, AreShortAndFollowTheRunTimeType) {
    const Handle<Component> label = scene().create("Label").addComponent<Text>();
    EXPECT_EQ(typeNamePref(label), "Text: ");
    EXPECT_EQ(typeName(*label), "Text");
    EXPECT_EQ(typeName(Outer<std::string>()), "Outer");
    EXPECT_EQ(typeName(Outer<std::string>::Inner()), "Inner");
    EXPECT_EQ(typeName(nullptr), "null");
    EXPECT_EQ(typeNamePref(Handle<Component>()), "");

    EXPECT_EQ(info(label), "Text(Label (Text))");
    EXPECT_EQ(info(Handle<Component>()), "null()");
    EXPECT_EQ(info("abc"), "string(len:3|abc)");
    EXPECT_EQ(info(std::optional<Texts>()), "null(len:-1|)");
}

TEST(Dump, CompressesRunsOfEqualItems) {
    // After a run the next item is led by its index: 2 stands at index 3, behind three ones.
    EXPECT_EQ(dump(std::vector{1, 1, 1, 2, 3, 3}), "[1 x 3, 3: 2, 3 x 2]");
    EXPECT_EQ(dump(Texts{"", "a"}), "[ x 2, 1: a]");
    EXPECT_EQ(dump(Texts{}), "[]");
    // The first argument is the number of entries in use. The header appears only where that
    // differs from the list's length, and no more items are printed than exist.
    EXPECT_EQ(dump(2, Texts{"a", "b", "", ""}), "(size:2, capacity:4)[a, b]");
    EXPECT_EQ(dump(3, Texts{"a", "b"}), "(size:3, capacity:2)[a, b]");
    EXPECT_EQ(dump(2, Texts{"a", "b"}), "[a, b]");
    EXPECT_EQ(dump(2, std::optional<Texts>()), "null");
}

TEST(Dump, DescendsIntoValues) {
    const OrderedMap<std::string, std::vector<Vec3>> paths{{"b", {{1, 2.5f, 0.0004f}}}, {"a", {}}};
    EXPECT_EQ(dump(paths), "{b: [(1, 2.5, 0)], a: []}");
    EXPECT_EQ(dump(Quat()), "(0, 0, 0, 1)");
    EXPECT_EQ(dump(std::vector<Handle<SceneObject>>{scene().create("Bike"), nullptr}), "[(Bike (SceneObject)), null]");
    EXPECT_EQ(dumpAsFaces(std::vector{0, 1, 2, 3}), "[(0, 1, 2), (3]");
}

}  // namespace
}  // namespace velzar
