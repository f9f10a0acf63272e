/*
 * Checks the table behind the options menu without a scene: its text keys, the row numbers and the
 * lookups that turn a value into a choice. The lookups do not fail on odd input but answer with a
 * first choice, a placeholder or the caller's fallback.
 */
#include "menus/options_table.hpp"

#include <gtest/gtest.h>

#include "race/setting_numbers.hpp"

namespace velzar {
namespace {

TEST(OptionsTable, HoldsSeventeenRowsUnderTheirKeys) {
    EXPECT_EQ(menuOptions().size(), 219U);
    EXPECT_EQ(lastMenuRow(), 16);
    // The text found here is the first part of further keys, such as the default on the next line.
    EXPECT_EQ(menuOptions().at("moi.12"), "14");
    EXPECT_EQ(menuOptions().at("14.default"), "14.0");
    // A number that has no row gives -1, so callers must check before using it as an index.
    EXPECT_EQ(menuRowOf(0), -1);
    EXPECT_EQ(menuChoiceValue(14, 0), -1) << "an action has no value";
    EXPECT_EQ(muxValueDefaultGet(MUX_MENU_ENTRIES::CAMERA, 7), 7);
}

TEST(OptionsTable, NeighboursWrapRoundAndAStrayValueCountsAsTheFirstChoice) {
    const struct {
        float value;
        const char* previous;
        const char* current;
        const char* next;
    } cases[]{
        {0.25f, "low", "mid", "high"},
        {-1, "ultra", "auto", "very low"},
        {1, "very high", "ultra", "auto"},
        {0.2f, "ultra", "auto", "very low"},
    };
    // 0.2 matches no choice exactly and is treated as auto, the first one, whose predecessor wraps
    // to ultra.
    for (const auto& [value, previous, current, next] : cases) {
        EXPECT_EQ(prevMenuOptions(value, "Graphics Settings").label, previous) << value;
        EXPECT_EQ(thisMenuOptions(value, "Graphics Settings").label, current) << value;
        EXPECT_EQ(nextMenuOptions(value, "Graphics Settings").label, next) << value;
    }
    EXPECT_EQ(nextMenuOptions(1, "No Such Row").label, "?");
    EXPECT_EQ(nextMenuOptions(1, "No Such Row").value, 0);
}

TEST(OptionsTable, TheNearestChoiceIsTheEarlierOfTwoEquallyNear) {
    const int volume = menuRowOf(MUX_MENU_ENTRIES::SFXVOLUME);
    // 0.375 lies halfway between 0.25 at index 1 and 0.5 at index 2, and the earlier wins. 0.4 is
    // nearer to 0.5. The exact lookup finds no 0.4 and returns the fallback 9.
    EXPECT_EQ(defaultMenuOptionNearestFromMenuOptions(volume, 0.375f, 9), 1);
    EXPECT_EQ(defaultMenuOptionNearestFromMenuOptions(volume, 0.4f, 9), 2);
    EXPECT_EQ(defaultMenuOptionFromMenuOptions(volume, 0.4f, 9), 9);
    EXPECT_EQ(defaultMenuOptionNearestFromMenuOptions(menuRowOf(MUX_MENU_ENTRIES::QUIT), 0, 9), 9);
}

}  // namespace
}  // namespace velzar
