/*
 * Exercises functions that treat the front of a vector as live items and leave the count to the
 * caller. A count goes in with the array and the new one comes out, or -1 when the call is
 * refused. Slots behind the count are spare capacity whose contents must neither be found nor,
 * unless the edit needs the room, be changed.
 */
#include "core/counted_array.hpp"

#include <climits>

#include <gtest/gtest.h>

namespace velzar {
namespace {

using namespace GUtils;
using Ints = std::vector<int>;

TEST(CountedArray, StartsWithFourSlotsAndDoubles) {
    std::optional<Ints> array;
    // Without an array, the only place to add is index 0, while removing nothing is allowed.
    EXPECT_EQ(addAt(0, array, 9, 1), -1);
    EXPECT_EQ(removeRange(0, array, 0), 0);
    EXPECT_EQ(len(array), -1);

    int count = add(0, array, 1);
    EXPECT_EQ(array, (Ints{1, 0, 0, 0}));
    // The count returned must be passed on to the next call. The fifth item finds the four slots
    // full and doubles them to eight.
    for (const int item : {2, 3, 4, 5}) count = insert(count, array, item);
    EXPECT_EQ(array, (Ints{1, 2, 3, 4, 5, 0, 0, 0}));

    EXPECT_EQ(ensureCapacity(2, array, 100), 2);
    EXPECT_EQ(len(array), 100);
    EXPECT_EQ((*array)[1], 2);
    EXPECT_EQ((*array)[2], 0) << "only live items are carried over";
}

TEST(CountedArray, EditsOnlyTheLiveItems) {
    // The tests pass a count of 4, so 9 and 8 are dead items that show whether an edit went too
    // far. Slots that an edit frees are set to 0.
    const Ints start{3, 1, 4, 1, 9, 8};
    const struct {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing.
        int (*edit)(Ints&);
        int result;
        Ints after;
    } cases[] = {
        {"addAt", [](Ints& a) { return addAt(4, a, 7, 1); }, 5, {3, 7, 1, 4, 1, 8}},
        {"clear", [](Ints& a) { return clear(4, a); }, 4, {0, 0, 0, 0, 9, 8}},
        {"remove", [](Ints& a) { return remove(4, a, 1); }, 3, {3, 4, 1, 0, 9, 8}},
        {"removeAll", [](Ints& a) { return removeAll(4, a, a[1]); }, 2, {3, 4, 0, 0, 9, 8}},
        {"removeAt", [](Ints& a) { return removeAt(4, a, 3); }, 3, {3, 1, 4, 0, 9, 8}},
        {"removeRange", [](Ints& a) { return removeRange(4, a, 0, 2); }, 2, {4, 1, 0, 0, 9, 8}},
        {"removeRange rest", [](Ints& a) { return removeRange(4, a, 1); }, 1, {3, 0, 0, 0, 9, 8}},
        {"reverse", [](Ints& a) { return reverse(4, a); }, 4, {1, 4, 1, 3, 9, 8}},
        {"sort", [](Ints& a) { return sort(4, a); }, 4, {1, 1, 3, 4, 9, 8}},
        {"sort range", [](Ints& a) { return sort(6, a, 2, 2); }, 6, {3, 1, 1, 4, 9, 8}},
        {"sort down", [](Ints& a) { return sort(4, a, 1, std::greater<>()); }, 4, {3, 4, 1, 1, 9, 8}},
        {"copy up", [](Ints& a) { return copy(4, a, a, 2); }, 4, {3, 1, 3, 1, 4, 1}},
        {"copy down", [](Ints& a) { return copy(4, a, 1, 3, a, 0); }, 4, {1, 4, 1, 1, 9, 8}},

        {"addAt past the end", [](Ints& a) { return addAt(4, a, 7, 5); }, -1, start},
        {"add beyond the capacity", [](Ints& a) { return add(7, a, 7); }, -1, start},
        {"remove a dead item", [](Ints& a) { return remove(4, a, 9); }, -1, start},
        {"removeAt the end", [](Ints& a) { return removeAt(4, a, 4); }, -1, start},
        {"overflowing range", [](Ints& a) { return removeRange(4, a, 1, INT_MAX); }, -1, start},
        {"negative start", [](Ints& a) { return reverse(4, a, INT_MIN); }, -1, start},
        {"copy dead items", [](Ints& a) { return copy(4, a, 2, 3, a, 0); }, -1, start},
        {"copy past the target", [](Ints& a) { return copy(4, a, a, 3); }, -1, start},
    };
    for (const auto& row : cases) {
        Ints array = start;
        EXPECT_EQ(row.edit(array), row.result) << row.name;
        EXPECT_EQ(array, row.after) << row.name;
    }
}

TEST(CountedArray, SearchesStayWithinTheirRange) {
    Ints array{3, 1, 4, 1, 9};
    EXPECT_EQ(indexOf(4, array, 1), 1);
    EXPECT_EQ(indexOf(4, array, 1, 2), 3);
    // The range starts at index 2 and is one item long, so the 1 at index 3 lies outside.
    EXPECT_EQ(indexOf(4, array, 1, 2, 1), -1);
    EXPECT_FALSE(contains(4, array, 9));
    EXPECT_EQ(lastIndexOf(4, array, 1), 3);
    EXPECT_EQ(lastIndexOf(4, array, 1, 2), 1);
    // The search runs backwards from the start: three items from index 2 are 2, 1 and 0. Four
    // would pass the front, so that range is refused even though 3 is there.
    EXPECT_EQ(lastIndexOf(4, array, 3, 2, 3), 0);
    EXPECT_EQ(lastIndexOf(4, array, 3, 2, 2), -1);
    EXPECT_EQ(lastIndexOf(4, array, 3, 2, 4), -1);
    EXPECT_EQ(lastIndexOf(4, array, 9, 4), -1);
}

}  // namespace
}  // namespace velzar
