/*
 * Checks an insertion-ordered map that reuses freed slots, and the helpers that read and write
 * such maps. The helpers take a map or a pointer to one, and a null pointer leads to a fallback
 * instead of a failure. Key order matters throughout, because it also decides which key a search
 * by value returns.
 */
#include "core/dictionary.hpp"

#include <gtest/gtest.h>

#include "core/minor_classes.hpp"

namespace velzar {
namespace {

using namespace GUtils;

TEST(OrderedMap, NewKeysFillTheMostRecentlyFreedSlots) {
    TextMap map{{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}};
    // Replacing a value leaves the key in its place.
    map.put("b", "replaced");
    EXPECT_TRUE(map.erase("a"));
    EXPECT_TRUE(map.erase("c"));
    EXPECT_FALSE(map.erase("c"));
    EXPECT_EQ(map.keys(), (Texts{"b", "d"}));

    for (const char* key : {"x", "y", "z"}) map[key] = key;
    // The slot of c was freed last, so x takes it. Then y takes the slot of a, and z goes to the
    // end.
    EXPECT_EQ(map.keys(), (Texts{"y", "b", "x", "d", "z"}));
    EXPECT_EQ(map.at("b"), "replaced");
    EXPECT_THROW(map.at("a"), std::out_of_range);
}

TEST(OrderedMap, ClearingForgetsTheFreeSlotsAndSparesCopies) {
    OrderedMap<int, int> map{{1, 10}, {2, 20}};
    map.erase(2);
    const auto copy = map;
    map.clear();
    // The right side of an assignment is evaluated first, so 8 is inserted before 7.
    map[7] = map[8] = 1;
    EXPECT_EQ(map.keys(), (std::vector{8, 7}));
    EXPECT_EQ(copy.keys(), std::vector{1});
}

TEST(Dictionary, AMissingMapGivesTheFallbacks) {
    const std::shared_ptr<TextMap> missing;
    EXPECT_EQ(put(missing, "a", "1"), nullptr);
    EXPECT_FALSE(hasput(missing, "a", "1"));
    EXPECT_FALSE(has(missing, "a"));
    EXPECT_FALSE(hasdel(missing, "a"));
    EXPECT_FALSE(reset(missing));
    EXPECT_EQ(get(missing, "a", "fallback"), "fallback");
    EXPECT_EQ(get(missing, "a", std::nullopt), std::nullopt);
    EXPECT_EQ(getAsInt(missing, "a", 7), 7);
    EXPECT_EQ(getKey(missing, "1", "none"), "none");
    // del hands back the key it was given, whether or not there was a map.
    EXPECT_EQ(del(missing, "a"), "a");
    EXPECT_EQ(len(missing), -1);
}

TEST(Dictionary, StoresOneValueUnderSeveralKeys) {
    TextMap map;
    // The last argument is the value and those before it are keys.
    EXPECT_EQ(put(map, "a", "b", "c", " 12 "), &map);
    EXPECT_EQ(map.keys(), (Texts{"a", "b", "c"}));
    EXPECT_EQ(getAsInt(map, "c", 0), 12);
    // The value is compared with its spaces, while getAsInt ignored them. Of several keys with
    // that value, the first in order is returned.
    EXPECT_EQ(getKey(map, " 12 ", "none"), "a");
    EXPECT_TRUE(hasdel(map, "a"));
    EXPECT_EQ(getKey(map, " 12 ", "none"), "b");
    EXPECT_TRUE(reset(map));
    EXPECT_EQ(len(map), 0);
}

TEST(Dictionary, OnlyGetReturnsAStoredMissingValue) {
    const OrderedMap<std::string, std::optional<float>> map{{"missing", std::nullopt}, {"half", 2.5f}};
    EXPECT_EQ(get(map, "missing", 1.0f), std::nullopt);
    EXPECT_EQ(getNotNull(map, "missing", 1.0f), 1.0f);
    EXPECT_EQ(getAsStr(map, "missing", "fallback"), "fallback");
    // A missing value cannot be searched for, even though one is stored.
    EXPECT_EQ(getKey(map, std::nullopt, "none"), "none");
    EXPECT_EQ(getAsStr(map, "half", ""), "2.5");
    // 2.5 is no whole number, so the fallback is returned rather than 2.
    EXPECT_EQ(getAsInt(map, "half", 7), 7);
}

TEST(Dictionary, DefinitionsAreSharedNotCopied) {
    const auto definitions = GUtilsDef::create();
    // create returns the map it is given, so the entry appears in definitions itself.
    EXPECT_EQ(GUtilsDef::put(GUtilsDef::create(definitions), "a", "1"), definitions);
    EXPECT_EQ(definitions->at("a"), "1");
    EXPECT_EQ(GUtilsDef::put(nullptr, "a", "1"), nullptr);
}

}  // namespace
}  // namespace velzar
