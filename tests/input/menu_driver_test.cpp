/*
 * Turns text maps into menus and checks their labels, options and focus, and then how a drawn menu
 * answers keys, clicks and swipes. The description tests call the readers directly, without a
 * canvas. The driver tests change the shared source, run frames through the fixture and read the
 * focus and the selection back from the menu, which `step` replaces with whatever `update`
 * returns.
 */
#include "menu_fixture.hpp"

namespace velzar::GUtilsMenu {
namespace {

using MenuDriver = MenuFixture;

TEST(MenuDescription, AColourIsANameOrBytes) {
    const std::pair<MaybeText, Color> cases[]{
        {" YeLLow ", {1, 0.92156863f, 0.015686275f}},
        {"255, 0, 51", {1, 0, 0.2f}},
        {"255,0,0,128,7", {1, 0, 0, 0.5019608f}},
        {"256,-1,x,y", {0, 1, 0}},
        {"255,0", Colors::clear},
        {"mauve", Colors::clear},
        {std::nullopt, Colors::clear},
    };
    // Names ignore case and outer spaces. Numbers wrap to a byte, so 256 becomes 0 and -1 becomes
    // 255, or 1.0; an unreadable one gives 0, but an unreadable fourth counts as missing. Fewer
    // than three numbers give clear, and a fifth is ignored.
    for (const auto& [text, color] : cases) EXPECT_TRUE(isNear(fromName(text), color)) << text.value_or("none");
}

TEST(MenuDescription, TheMostSpecificLabelWinsEvenWhenEmpty) {
    TextMap source{{"a.label", ""}, {"a", "two"}, {"m.4.label", "three"}, {"m.4", "four"}};
    // The keys stand in the order of their rank. Each is erased once it has won, so that the next
    // one must take over.
    for (const std::string& key : source.keys()) {
        EXPECT_EQ(getOptionLabel("m", 4, "a", source), source.at(key));
        source.erase(key);
    }
    EXPECT_EQ(getOptionLabel("m", 4, "a", source), "a");
    EXPECT_EQ(getOptionLabel("m", 4, std::nullopt, source), "m.4");
}

TEST(MenuDescription, OptionsAreACountOrAListOfTags) {
    const struct {
        const char* options;
        const char* focused;
        const char* expected;
        int focus;
    } cases[]{
        {"2", "1", "m.0=m.0 m.1=m.1 ", 1},
        {"2", "m.1", "m.0=m.0 m.1=m.1 ", 0},
        {"b, a ,b", "b", "b=Bee a=a b=Bee ", 2},
        {"a,b", "-3", "a=a b=Bee ", 0},
        {"0", "", "", 0},
    };
    // A count makes the names "m.0" and "m.1", while a list gives its trimmed tags, duplicates
    // included. The focus may be a tag of the list: "b" in "b, a ,b" ends at 2, its last place.
    // What fits nothing, such as "m.1" for a count or "-3", gives 0.
    for (const auto& [options, focused, expected, focus] : cases) {
        const TextMap source{{"m.options", options}, {"m.focused", focused}, {"b.label", "Bee"}};
        const auto menu = createOptionsFrom(source, createMenu("m", 0));
        std::string found;
        // `value()` throws if there are no options at all, so a count of 0 must still give an
        // empty list.
        for (const auto& option : menu->options.value()) found += *option->name + "=" + *option->label + " ";
        EXPECT_EQ(found, expected);
        EXPECT_EQ(menu->focused, focus) << options;
    }
}

TEST_F(MenuDriver, NeedsASourceAndRemembersTheLastOne) {
    EXPECT_EQ(update("m", nullptr, nullptr, nullptr), nullptr);
    // An earlier menu does not make up for a missing source here.
    EXPECT_EQ(createMenu("m", Source(), createMenu("m", 1)), nullptr);

    describe({{"m.options", "a,b"}});
    step();
    // No source is passed, yet the options must still appear, from the one that the step before
    // used.
    update("m", nullptr, nullptr, menu);
    EXPECT_EQ(texts(), "a|b|");
}

TEST_F(MenuDriver, WaitsForItsCanvasAndThenDrawsWhateverTheVersion) {
    for (const char* version : {"-1", "0", "1", "2147483647"}) {
        *source = {{"m.count", "2"}, {"m.version", version}};
        // Without an old menu the next step makes one from the source alone, so it has no canvas
        // yet.
        menu = nullptr;
        step();
        EXPECT_FALSE(menu->focusable);
        // The source's version is not taken over before something is drawn; otherwise the menu
        // would seem up to date once the canvas arrives.
        EXPECT_EQ(menu->version, 0);

        setCanvas(canvas, menu);
        step();
        EXPECT_EQ(texts(), "m.0|m.1|") << version;
        click(1);
        EXPECT_EQ(menu->selected, 1) << version;
    }
}

TEST_F(MenuDriver, AChangedDescriptionShowsOnceItsVersionIsRaised) {
    open({{"m.count", "1"}});
    source->put("m.count", "2");
    step();
    // The source is shared, so the menu could see the new count already, but an unchanged version
    // keeps the old items.
    EXPECT_EQ(texts(), "m.0|");
    source->put("m.version", "7");
    step();
    EXPECT_EQ(texts(), "m.0|m.1|");
}

TEST_F(MenuDriver, ATypeNameOverridesTheMenusNumberAndAnUnknownNumberIsInert) {
    open({{"m.type", "3"}, {"m.options", "a,b"}});
    tap(Key::Return);
    EXPECT_FALSE(menu->focusable);
    EXPECT_EQ(menu->selected, -1);

    source->put("m.type", "horizontal");
    step();
    // Seven items: "a" has the focus and nothing before it, so the first two are blank, followed
    // by "a", its neighbour and the arrows.
    EXPECT_EQ(texts(), "||a|b|►|▲|▼|");
    EXPECT_EQ(menu->type, 3);
}

TEST_F(MenuDriver, AClickMustEndOnTheItemWhereItBegan) {
    open({{"m.count", "3"}});
    pressAt(centreOf(1));
    moveTo(centreOf(2));
    release();
    EXPECT_EQ(menu->selected, -1);
    // The press alone has not moved the focus either.
    EXPECT_EQ(menu->focused, 0);
}

TEST_F(MenuDriver, AHeldArrowItemRepeatsAndItsReleaseAddsNothing) {
    open({{"m.type", "vertical"}, {"m.options", "9"}});
    // At sixteen frames a second the press steps once, the ninth frame after it steps again, and
    // then every second one does: 1 up to the eighth, 2 at the ninth, 3 at the eleventh. The
    // second press starts at 4 with the full wait again.
    for (const char* expected : {"1111111112233", "4444444445566"}) {
        std::string focus;
        pressAt(centreOf(4));
        for (int frame = 0; frame < 12; ++frame) {
            focus += std::to_string(menu->focused);
            step();
        }
        release();
        // The last digit is read after the release and equals the one before it, so letting go
        // took no further step.
        EXPECT_EQ(focus + std::to_string(menu->focused), expected);
    }
}

TEST_F(MenuDriver, ASwipeTakesOneStepAFrameAgainstItsDirection) {
    const struct {
        const char* type;
        Vec2 swipe;
        int step;
        Vec2 left;
    } cases[]{
        {"vertical", {0, -200}, -1, {0, -50}},
        {"vertical", {0, 200}, 1, {0, 50}},
        {"horizontal", {200, 0}, -1, {50, 0}},
        {"horizontal", {-200, 0}, 1, {-50, 0}},
    };
    for (const auto& [type, swipe, direction, left] : cases) {
        // Starts in the middle of nine options, so that there is room for two steps either way.
        open({{"m.type", type}, {"m.options", "9"}, {"m.focused", "4"}});
        pressAt(centreOf(2));
        moveTo(centreOf(2) + swipe);
        EXPECT_EQ(menu->focused, 4 + direction) << type;
        step();
        step();
        EXPECT_EQ(menu->focused, 4 + 2 * direction) << type;
        // Axes count 1600 by 900 units over a window of 1280 by 720, so 200 pixels are 250 units.
        // Two steps take 100 each and leave 50, too little for a third, which is why the second
        // idle frame changes nothing.
        EXPECT_TRUE(isNear(GUtilsInput::getGroupAxes("m"), left, 0.01f));
        release();
    }
}

TEST_F(MenuDriver, EachSwitchShutsOutOnlyItsOwnInput) {
    const std::pair<bool Menu::*, std::string_view> cases[]{
        {&Menu::sliding, "..REC"}, {&Menu::updown, ".>REC"}, {&Menu::leftright, "v.REC"},
        {&Menu::enter, "v>.EC"},   {&Menu::escape, "v>R.C"}, {&Menu::click, "v>RE."},
    };
    for (const auto& [accepts, expected] : cases) {
        // Opened anew for each case, so that no switch or choice carries over. Two columns of two
        // give both Down and Right somewhere to go from the first item.
        open({{"m.count", "4"}, {"m.columns", "2"}});
        *menu.*accepts = false;
        std::string heard;
        for (const auto& [key, sign] : {std::pair{Key::Down, 'v'}, {Key::Right, '>'}}) {
            const int before = menu->focused;
            tap(key);
            heard += menu->focused != before ? sign : '.';
        }
        tap(Key::Return);
        // Puts the selection back to -1, or the click below would seem to work whenever Return
        // did.
        heard += std::exchange(menu->selected, -1) >= 0 ? 'R' : '.';
        tap(Key::Escape);
        heard += menu->deselected >= 0 ? 'E' : '.';
        click(0);
        heard += menu->selected >= 0 ? 'C' : '.';
        EXPECT_EQ(heard, expected);
    }
}

TEST_F(MenuDriver, AnItemsTouchAreaCoversItAndStaysWhenAPictureIsMoved) {
    describe({});
    canvas.scaleFactor = 2;
    const Item logo = createFocusable("logo", makeTexture(1, 1), Vec3(), GUtilsUI::ANCHOR_TOP_RIGHT, {-64, 0, 320, 90},
                                      GUtilsUI::PIVOT_TOP_RIGHT, *menu);
    // The scale of 2 makes the item 640 by 180 pixels, with its right edge 128 from the window's.
    // In 1280 by 720 the left edge is 1280 - 128 - 640 = 512, or 0.4, and the bottom is 540, or
    // 0.75.
    const Rect covered{0.4f, 0.75f, 0.5f, 0.25f};
    EXPECT_TRUE(isNear(GUtilsInput::getAreaByName("logo")->bounds, covered));
    EXPECT_EQ(GUtilsInput::getAreaByName("logo")->groupname, "m");

    updateFocusable("logo", GUtilsUI::ANCHOR_BOTTOM_LEFT, {10, 20, 5, 5}, *menu, logo);
    createFocusable("logo", Vec2(1, 1), *menu, logo);
    // The offset of 10 and 20 units is doubled by the canvas scale.
    EXPECT_TRUE(isNear(componentOf<UiRect>(logo->sceneObject)->pivotInWindow(), {20, 40}));
    EXPECT_TRUE(isNear(GUtilsInput::getAreaByName("logo")->bounds, covered));
}

}  // namespace
}  // namespace velzar::GUtilsMenu
