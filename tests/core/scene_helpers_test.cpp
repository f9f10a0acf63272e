/*
 * Checks helpers that ask about the device, list quality levels, change interface elements and
 * search the object tree. They work on shared engine state, reached through statics, quality(),
 * screen() and scene(), which each test fills before it calls them. Helpers for interface elements
 * report by their return value whether the object had a component they can use.
 */
#include <gtest/gtest.h>

#include "core/device.hpp"
#include "core/scene_search.hpp"
#include "core/strings.hpp"
#include "core/ui_elements.hpp"
#include "engine/screen.hpp"
#include "support/log_capture.hpp"
#include "support/near.hpp"

namespace velzar {
namespace {

using namespace GUtils;

TEST(Device, CountsAsATvUntilATouchIsSeenOrEmulated) {
    EXPECT_TRUE(isTvDevice());
    EXPECT_FALSE(isTouchDevice());
    // Either flag alone is enough, and the two answers are always opposite here.
    for (const DeviceState state : {DeviceState{true, false}, DeviceState{false, true}}) {
        statics<DeviceState>() = state;
        EXPECT_TRUE(isTouchDevice());
        EXPECT_FALSE(isTvDevice());
    }
}

// Four levels with the third one chosen, and output lists whose untouched slots can be told from
// written ones.
struct QualityLevels : testing::Test {
    QualityLevels() {
        quality().levels = {{"Low"}, {"Mid"}, {"High"}, {"Best"}};
        qlset(2, true);
    }

    // Parentheses make four entries of -1; braces would make the two entries 4 and -1.
    std::vector<int> ids = std::vector<int>(4, -1);
    Texts names = Texts(4);
};

TEST_F(QualityLevels, AreListedFromTheLowestAndLeftAsTheyWere) {
    const LogCapture captured;
    EXPECT_EQ(qlenum(100, ids, names), 4);
    EXPECT_EQ(ids, (std::vector{0, 1, 2, 3}));
    EXPECT_EQ(names, (Texts{"Low", "Mid", "High", "Best"}));
    EXPECT_EQ(captured.lines, Texts{"GUtils: Quality levels available: (0 Low)(1 Mid)(2 High)(3 Best)"});
    // The chosen level must be the same after listing as before.
    EXPECT_EQ(qlget(), 2);
}

TEST_F(QualityLevels, NoMoreAreRecordedThanFit) {
    EXPECT_EQ(qlenum(0, ids, names), 0);
    EXPECT_EQ(ids[0], -1);
    EXPECT_EQ(qlenum(1, ids, names), 1);
    // With room for one level, the chosen one is recorded and not the lowest.
    EXPECT_EQ(ids[0], 2);
    // The shorter of the two lists sets the limit: names has two slots here, so the last two ids
    // stay at -1.
    EXPECT_EQ(qlenum(100, ids, std::span(names).first(2)), 2);
    EXPECT_EQ(ids, (std::vector{0, 1, -1, -1}));
}

TEST(UiElements, SquaringKeepsTheChosenEdge) {
    screen().setResolution(1920, 1080);
    SceneObject& button = scene().create("Button");
    UiRect& rect = button.addComponent<Text>().rect();
    // The height is 0.2 * 1080 = 216 pixels, which is 216 / 1920 = 0.1125 of the width. Aligned
    // right, the left edge is 0.95 - 0.1125 = 0.8375; centred, both edges lie 0.05625 from 0.5.
    const std::tuple<int, float, float> cases[] = {{1, 0.8375f, 0.95f}, {-1, 0.05f, 0.1625f}, {0, 0.44375f, 0.55625f}};
    for (const auto& [align, left, right] : cases) {
        // Squaring moves the anchors, so each case has to start from the full width again.
        uiMiMaX(rect, 0.05f, 0.95f);
        uiMiMaY(rect, 0.1f, 0.3f);
        EXPECT_TRUE(uiSquaredFromH(button, align));
        EXPECT_TRUE(isNear(rect.anchorMin, Vec2(left, 0.1f))) << align;
        EXPECT_TRUE(isNear(rect.anchorMax, Vec2(right, 0.3f))) << align;
    }
}

TEST(UiElements, NeedTheRightComponent) {
    SceneObject& object = scene().create("Element");
    const auto sprite = std::make_shared<Texture>();
    EXPECT_FALSE(uiSetColor(object, Colors::red));
    EXPECT_EQ(uiGetColor(object), Colors::black);
    EXPECT_FALSE(uiMiMaX(nullptr, 0, 1));

    // A RawImage takes a colour but no sprite, and cannot be squared; adding an Image beside it
    // makes the sprite work.
    object.addComponent<RawImage>();
    EXPECT_TRUE(uiSetColor(object, Colors::red));
    EXPECT_EQ(uiGetColor(object), Colors::red);
    EXPECT_FALSE(uiSetSprite(object, sprite));
    EXPECT_FALSE(uiSquaredFromH(object, 1));

    const Image& image = object.addComponent<Image>();
    EXPECT_TRUE(uiSetSprite(object, sprite));
    EXPECT_EQ(image.sprite, sprite);
}

TEST(SceneSearch, GoesDepthFirstFromTheRoot) {
    SceneObject& root = scene().create("Root");
    SceneObject& first = scene().create("First", &root);
    SceneObject& second = scene().create("Second", &root);
    const Text& shallow = second.addComponent<Text>();
    const Text& deep = scene().create("Deep", &first).addComponent<Text>();

    // The search climbs to the root first, so it meets the text under First before the one on the
    // given object itself. The recursive form starts at the given object.
    EXPECT_EQ(findComponentOf<Text>(&second), &deep);
    EXPECT_EQ(recursive_findComponentOf<Text>(&second), &shallow);
    EXPECT_EQ(findComponentOf<Text>(), nullptr);
    EXPECT_EQ(findTopParents(), std::vector{&root});
}

TEST(SceneSearch, TheOutermostActiveComponentIsFirst) {
    scene().create("Hidden").addComponent<Text>().object().setActive(false);
    EXPECT_EQ(findFirst<Text>(), nullptr);

    SceneObject& outer = scene().create("Outer");
    scene().create("Inner", &outer).addComponent<Text>();
    // Added after the inner text, so the result cannot come from the order of creation.
    const Text& outermost = outer.addComponent<Text>();
    EXPECT_EQ(findFirst<Text>(), &outermost);
}

}  // namespace
}  // namespace velzar
