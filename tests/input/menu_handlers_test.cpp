/*
 * Builds menus from pairs of setting names and texts, sends them keys and clicks, and checks the
 * layout, focus, colours and chosen options that result. Each open() describes a menu, tap() and
 * click() act on it, and the outcome is read from the menu's fields or from its items by index.
 * Both suite names stand for one fixture, so it is the m.type setting that turns a menu into the
 * vertical or horizontal kind. An index of -1 in selected or deselected means that no option has
 * been chosen that way.
 */
#include "menu_fixture.hpp"

namespace velzar::GUtilsMenu {
namespace {

using GridMenu = MenuFixture;
using ThreeLineMenu = MenuFixture;

TEST_F(GridMenu, TheLongerColumnsAreTheMiddleOnes) {
    open({{"m.options", "7"}, {"m.columns", "3"}, {"m.x", "10"}, {"m.y", "-5"}});
    // Items fill one column after another: seven in three columns split 2, 3, 2, so index 2 starts
    // the middle column. Columns are 150 apart, their width, and centred on m.x. Each column is
    // centred on height 10 by itself, so the shorter ones start at 25 rather than 40.
    const Vec2 centres[]{{-140, 25}, {-140, -5}, {10, 40}, {10, 10}, {10, -20}, {160, 25}, {160, -5}};
    for (int index = 0; const Vec2& centre : centres) {
        EXPECT_TRUE(isNear(offsetsOf(index), {centre.x, centre.y, 150, 30})) << index;
        ++index;
    }
}

TEST_F(GridMenu, NoColumnsOrANegativeCountLayNothingOut) {
    open({{"m.count", "3"}, {"m.columns", "0"}});
    // The key arrives while there is no column to move in, and must leave the list as it was.
    tap(Key::Down);
    // The count still holds without columns: three entries exist, but each is an empty Item.
    EXPECT_EQ(menu->focusable, std::vector<Item>(3));
    open({{"m.count", "-3"}});
    EXPECT_EQ(menu->focusable, std::vector<Item>());
    EXPECT_TRUE(canvas.object().children().empty());
}

TEST_F(GridMenu, ArrowsAndClicksMoveTheFocusAndItsColour) {
    open({{"m.options", "6"}, {"m.columns", "2"}, {"m.color", "blue"}});
    // Six options in two columns put 0 to 2 on the left and 3 to 5 on the right. Right from 1
    // therefore lands on 1 + 3 = 4, and Left from 3 on 0. The first Up and the second Right meet
    // an edge, where the focus stays instead of wrapping.
    const std::pair<Key, int> walk[]{{Key::Up, 0},    {Key::Down, 1}, {Key::Right, 4},
                                     {Key::Right, 4}, {Key::Up, 3},   {Key::Left, 0}};
    for (const auto& [key, focus] : walk) {
        tap(key);
        EXPECT_EQ(menu->focused, focus);
        for (int index = 0; index < 6; ++index) EXPECT_EQ(colorOf(index), index == focus ? yellow : Colors::blue);
    }

    // A right click on an option moves the focus there and reports it as deselected, without
    // selecting anything.
    click(5, Key::MouseRight);
    EXPECT_EQ(std::tuple(menu->focused, menu->selected, menu->deselected), std::tuple(5, -1, 5));
    EXPECT_EQ(colorOf(0), Colors::blue);
    EXPECT_EQ(colorOf(5), yellow);
    click(2);
    // Selecting 2 does not clear the earlier deselected 5; the two fields are kept apart.
    EXPECT_EQ(std::tuple(menu->focused, menu->selected, menu->deselected), std::tuple(2, 2, 5));
}

TEST_F(GridMenu, PicturesComeFromTheEarliestBankAndKeepTheirProportions) {
    const auto wide = makeTexture(64, 32);
    const auto tall = makeTexture(10, 40);
    const auto bank = [](PictureBank pictures) { return std::make_shared<PictureBank>(std::move(pictures)); };
    EXPECT_FALSE(addSpriteBank(nullptr));
    // A null picture does not count as found, so the search goes on to the next bank, where wide
    // comes before tall.
    addSpriteBank(bank({{"both", nullptr}}));
    addSpriteBank(bank({{"both", wide}}));
    addSpriteBank(bank({{"both", tall}}));
    addTextureBank(bank({{"both", tall}, {"plain", tall}}));
    // The setting decides where to look: "image" takes a sprite first and falls back to a texture,
    // as "plain" shows, while "texture" skips the sprite banks. "sprite" does not fall back, so d
    // ends up with an Image that has no picture.
    open({{"m.options", "a,b,c,d"},
          {"a.image", "both"},
          {"b.texture", "both"},
          {"c.image", "plain"},
          {"d.sprite", "plain"}});

    EXPECT_EQ(item(0).getComponent<Image>()->sprite, wide);
    EXPECT_EQ(item(1).getComponent<RawImage>()->texture, tall);
    EXPECT_EQ(item(2).getComponent<RawImage>()->texture, tall);
    EXPECT_EQ(item(3).getComponent<Image>()->sprite, nullptr);
    // The height stays 30 and the width follows the picture: 30 * 64 / 32 = 60, and 30 * 10 / 40 =
    // 7.5, which becomes 7. Without a picture the usual 150 remains.
    EXPECT_EQ(Vec3(offsetsOf(0).width, offsetsOf(1).width, offsetsOf(3).width), Vec3(60, 7, 150));
    EXPECT_EQ(colorOf(0), yellow);
}

TEST_F(GridMenu, ARedrawReplacesOnlyWhatWasDestroyed) {
    open({{"m.options", "a,b"}});
    scene().destroy(&item(1));
    scene().finishDestruction();
    *source = {{"a", "A"}, {"b", "B"}, {"m.x", "300"}, {"m.version", "5"}};
    step();
    // The surviving item keeps its old "a" although the source now says "A"; the rebuilt one reads
    // the new "B".
    EXPECT_EQ(texts(), "a|B|");
    // The replacement has to react to clicks like the item it stands in for.
    click(1);
    EXPECT_EQ(menu->selected, 1);
}

TEST_F(ThreeLineMenu, TheSevenItemsAdjoin) {
    // Slots 0 to 4 form the line of options, and 5 and 6 flank it. In the vertical menu the side
    // items are 175 wide at 212.5, so their inner edge is 212.5 - 87.5 = 125, half the line's
    // width of 250. In the horizontal one it is 37.5 - 12.5 = 25, half of 50.
    const std::pair<const char*, std::array<Rect, 7>> cases[]{
        {"vertical",
         {{{0, 100, 250, 50},
           {0, 50, 250, 50},
           {0, 0, 250, 50},
           {0, -50, 250, 50},
           {0, -100, 250, 50},
           {-212.5f, 0, 175, 150},
           {212.5f, 0, 175, 150}}}},
        {"horizontal",
         {{{-300, 0, 150, 50},
           {-150, 0, 150, 50},
           {0, 0, 150, 50},
           {150, 0, 150, 50},
           {300, 0, 150, 50},
           {0, 37.5f, 150, 25},
           {0, -37.5f, 150, 25}}}},
    };
    for (const auto& [type, offsets] : cases) {
        open({{"m.type", type}});
        for (int slot = 0; slot < 7; ++slot) EXPECT_TRUE(isNear(offsetsOf(slot), offsets[slot])) << type << slot;
    }
}

TEST_F(ThreeLineMenu, ScrollsBetweenItsEnds) {
    open({{"m.type", "vertical"}, {"m.options", "a,b,c"}, {"b", "Bee"}});
    tap(Key::Up);
    // The focused option stays in slot 2 and the others move past it. At the first option slots 0
    // and 1 are blank, so there is no ▲. An option without a text of its own shows its name.
    EXPECT_EQ(texts(), "||a|Bee|▼|◄|►|");
    tap(Key::Down);
    EXPECT_EQ(texts(), "▲|a|Bee|c|▼|◄|►|");
    tap(Key::Down);
    // The second of these has nowhere to go: the focus is already on c, the last option.
    tap(Key::Down);
    EXPECT_EQ(texts(), "▲|Bee|c|||◄|►|");
    EXPECT_EQ(colorOf(2), yellow);
    EXPECT_EQ(colorOf(1), Colors::white);
}

TEST_F(ThreeLineMenu, AClickActsAsTheItemsKey) {
    // One row per slot, starting from focus 1 of three options. Slots 0 and 1 step back, 3 and 4
    // step forward, 2 and 6 select, and 5 deselects.
    const std::tuple<int, int, int> focusedSelectedDeselected[]{{0, -1, -1}, {0, -1, -1}, {1, 1, -1}, {2, -1, -1},
                                                                {2, -1, -1}, {1, -1, 1},  {1, 1, -1}};
    for (const char* type : {"vertical", "horizontal"}) {
        for (int slot = 0; slot < 7; ++slot) {
            open({{"m.type", type}, {"m.options", "3"}, {"m.focused", "1"}});
            // A right click deselects in the grid but not here: the row for slot 2 still ends in
            // -1 after it.
            click(slot, Key::MouseRight);
            click(slot);
            EXPECT_EQ(std::tuple(menu->focused, menu->selected, menu->deselected), focusedSelectedDeselected[slot])
                << type << slot;
        }
    }
}

TEST_F(ThreeLineMenu, TheCrossKeysStepThroughSubOptionsOnceOneIsChosen) {
    const struct {
        const char* type;
        Key key;
        int before;
        int after;
    } cases[]{
        {"vertical", Key::Right, 1, 2},  {"vertical", Key::Right, 2, 2}, {"vertical", Key::Right, -1, -1},
        {"vertical", Key::Left, 2, 1},   {"vertical", Key::Left, 0, 0},  {"vertical", Key::Left, 3, 3},
        {"horizontal", Key::Down, 0, 1}, {"horizontal", Key::Up, 1, 0},
    };
    for (const auto& [type, key, before, after] : cases) {
        const auto gears = createOption("gears");
        gears->options = {createOption("1"), createOption("2"), createOption("3")};
        gears->value = before;
        describe({{"m.type", type}, {"m.options", "not,read"}});
        // These options replace the ones named in the description. The result is read back through
        // gears, so the menu must change this very option and not a copy.
        setOptions(std::vector{gears}, menu);
        tap(key);
        EXPECT_EQ(gears->value, after) << type << " from " << before;
        // A key that works on sub-options must not also select or deselect the option itself.
        EXPECT_EQ(std::pair(menu->selected, menu->deselected), std::pair(-1, -1));
    }
}

}  // namespace
}  // namespace velzar::GUtilsMenu
