/*
 * Checks that lines logged inside a block come out as one entry when it ends, that an error passes
 * the block by, and what happens to blocks that are left open or cancelled. A last test covers the
 * answers of the map helpers `put` and `putrs`.
 */
#include "touch_fixture.hpp"

namespace velzar::GUtilsInput {
namespace {

using InputLog = TouchFixture;
using Lines = std::vector<std::string>;

TEST_F(InputLog, ABlockBecomesOneEntryButErrorsDoNotWait) {
    define("a", leftHalf);
    state().logging = true;
    beginLogBlock("Areas");
    disableArea("a");
    enableArea("b");
    enableArea("a");
    endLogBlock("------");
    // The error arose between the two gathered lines but comes out before them, and the block
    // counts 2 lines without it.
    EXPECT_EQ(logged.lines, (Lines{"GUtilsInput: enableArea(b): area not found",
                                   "Areas generated 2 loglines:\nGUtilsInput: disabled area a.\n"
                                   "GUtilsInput: enabled area a.\n------"}));
}

TEST_F(InputLog, AForgottenBlockIsWrittenAndACancelledOneIsNot) {
    beginLogBlock("");
    log("forgotten");
    // Opening a block while another is open first writes the open one, here with its one line.
    beginLogBlock("Second");
    log("dropped");
    cancelLogBlock();
    log("direct");
    beginLogBlock("Third");
    endLogBlock();
    EXPECT_EQ(logged.lines,
              (Lines{"LogBlock generated 1 loglines:\nforgotten\n", "direct", "Third generated 0 loglines.\n"}));
}

TEST(InputMaps, PutAnswersWithTheOldValueAndPutrsWithTheNew) {
    OrderedMap<int, int> map;
    EXPECT_EQ(put(map, 1, 10), 10);
    EXPECT_EQ(put(map, 1, 11), 10);
    EXPECT_EQ(putrs(map, 1, 12), 12);
    EXPECT_EQ(map.at(1), 12);
    // Without a map the given default comes back. The cast gives the template a map type to
    // deduce, which a bare `nullptr` cannot.
    EXPECT_EQ(put(static_cast<decltype(map)*>(nullptr), 1, 5, -1), -1);
}

}  // namespace
}  // namespace velzar::GUtilsInput
