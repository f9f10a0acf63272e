/*
 * Plays two pointer gestures frame by frame: dragging a menu item's picture onto another item, and
 * stretching a selection rectangle. Both fixtures hang their gesture call on `afterMenu`, so it
 * runs at the end of each step, when input and menu are up to date. What a gesture remembers
 * between frames lies in a shared object, `drag` or `band`, which the tests arm, change or replace
 * before they move the pointer.
 */
#include "menu_fixture.hpp"

namespace velzar::GUtilsMenu {
namespace {

// Is its own listener and writes what it is told into `heard`, so a test can compare the whole
// course of a drag as one string.
class Dragging : public MenuFixture, DragNDropListener {
protected:
    Dragging() {
        drag->dragNdrop = picture;
        drag->dragged = true;
        picture.object().setActive(false);
        // Reads `menu` anew in each frame, because `step` replaces it. The hook is set before
        // `open`, so it runs from the first frame on.
        afterMenu = [this] { dragNdrop(menu.get(), "m", canvas.object(), this, drag); };
        open({{"m.count", "3"}});
    }

    // The answer decides whether the drag goes ahead. The question is noted even when the answer
    // is no.
    bool dragEvent(std::string_view from, DragNDrop& /*context*/) override {
        heard.append("drag ").append(from).append("; ");
        return allowed;
    }
    void overEvent(std::string_view /*from*/, std::string_view over, DragNDrop& /*context*/) override {
        heard.append("over ").append(over).append("; ");
    }
    void dropEvent(std::string_view from, MaybeText over, DragNDrop& /*context*/) override {
        heard.append("drop ").append(from).append(" on ").append(over.value_or("nothing"));
    }

    // Three frames with the press, which is when a drag begins.
    void hold(int index) {
        pressAt(centreOf(index));
        step();
        step();
    }
    bool showing() const { return picture.object().activeSelf(); }

    Image& picture = GUtilsUI::image(GUtilsUI::Sprite{});
    std::shared_ptr<DragNDrop> drag = std::make_shared<DragNDrop>();
    bool allowed = true;
    std::string heard;
};

TEST_F(Dragging, ThePictureFollowsFromTheThirdFrameUntilTheDrop) {
    pressAt(centreOf(0));
    step();
    EXPECT_FALSE(showing());
    step();
    EXPECT_TRUE(showing());
    // The menu's sliding is locked during the drag, so that the same movement does not also move
    // the focus.
    EXPECT_FALSE(menu->sliding);

    moveTo(centreOf(1));
    step();
    moveTo(centreOf(2));
    EXPECT_TRUE(isNear(picture.rect().pivotInWindow(), centreOf(2), 0.01f));
    release();
    // The pointer rests on m.1 for two frames but is reported there once, and the item where the
    // drag began is not reported as passed over.
    EXPECT_EQ(heard, "drag m.0; over m.1; over m.2; drop m.0 on m.2");
    EXPECT_FALSE(showing());
    EXPECT_EQ(picture.object().parent(), nullptr);
    // A drop disarms the drag, so it must be armed again before the next one.
    EXPECT_FALSE(drag->dragged);
    EXPECT_TRUE(menu->sliding);
}

TEST_F(Dragging, ADropBesideAllAreasIsReportedToo) {
    hold(1);
    moveTo({5, 5});
    release();
    EXPECT_EQ(heard, "drag m.1; drop m.1 on nothing");
}

TEST_F(Dragging, NothingShowsUnlessItIsArmedAndAllowed) {
    for (const bool armed : {false, true}) {
        drag->dragged = armed;
        // The first round is allowed but not armed, the second armed but refused, so each
        // condition is tested alone.
        allowed = !armed;
        hold(0);
        EXPECT_FALSE(showing());
        EXPECT_TRUE(menu->sliding);
        release();
        // The listener is not even asked while the drag is unarmed.
        EXPECT_EQ(heard.empty(), !armed);
        // A refusal leaves the drag armed, unlike a drop.
        EXPECT_EQ(drag->dragged, armed);
        EXPECT_EQ(drag->from, std::nullopt);
    }
}

TEST_F(Dragging, ATapLeavesTheArrowsWorkingButTheCallersOwnLockHolds) {
    click(0);
    tap(Key::Down);
    EXPECT_EQ(menu->focused, 1);
    // A click is let go before the third frame, so it begins no drag and uses up no arming.
    EXPECT_TRUE(drag->dragged);

    // Set by the caller and not by a drag, so the idle gesture must not switch it back on.
    menu->sliding = false;
    step();
    EXPECT_FALSE(menu->sliding);
}

TEST_F(Dragging, DebuggingReportsTheGroupOnScreenOrInTheLog) {
    drag->debug = true;
    pressAt({640, 400});
    EXPECT_TRUE(logged.contains("input: (0.0, 0.0) / True (m.0)"));

    Text& report = GUtilsUI::text();
    drag->debugText = report;
    moveTo({648, 376});
    // The axes count 1600 by 900 units over 1280 by 720 pixels, a factor of 1.25: a move of 8 and
    // -24 pixels reads as 10 and -30.
    EXPECT_EQ(report.text, "input: (10.0, -30.0) / (0.5, 0.5) / True (m.0)");
    release();
    // The report of the release goes to the log even with a text to write to, and that text is
    // hidden.
    EXPECT_TRUE(logged.contains("pressUp: (0.0, 0.0) / False (m.0, (0.5, 0.5), m.1, )"));
    EXPECT_FALSE(report.object().activeSelf());
}

class RubberBand : public MenuFixture {
protected:
    RubberBand() {
        // Looks up `band` in each frame, so a test may put another one in its place.
        afterMenu = [this] { selection(band); };
        step();
    }

    std::shared_ptr<Selection> makeBand() {
        auto made = selection(nullptr);
        made->sprite = GUtilsUI::image(canvas, {GUtilsUI::ANCHOR_WHOLE, Vec2(9, 9)}, GUtilsUI::Sprite{});
        return made;
    }

    /// In pixels; all zero while it is hidden.
    Rect shown() const {
        // The local corners may be added to a position in the window because the canvas's units
        // are pixels.
        if (!band->sprite->object().activeSelf()) return {};
        const UiRect& rect = band->sprite->rect();
        const Rect local = rect.localRect();
        return Rect::fromCorners(rect.pivotInWindow() + local.min(), rect.pivotInWindow() + local.max());
    }

    std::shared_ptr<Selection> band = makeBand();
};

TEST_F(RubberBand, SpansFromThePressToTheCursorUntilTheRelease) {
    EXPECT_EQ(shown(), Rect());
    pressAt({400, 300});
    // The band is padded, so it shows even before the pointer moves: 3 pixels to the left, right
    // and bottom, while its top ends 1 pixel lower, from 300 - 3 = 297 to 300 - 1 = 299.
    EXPECT_TRUE(isNear(shown(), {397, 297, 6, 2}, 0.01f));
    moveTo({100, 500});
    // The cursor is now left of the press, yet the width stays positive: from 100 - 3 = 97 to 400
    // + 3 = 403.
    EXPECT_TRUE(isNear(shown(), {97, 297, 306, 202}, 0.01f));
    release();
    EXPECT_EQ(shown(), Rect());
}

TEST_F(RubberBand, ASecondOneWorksTooEvenWithoutTheGroundThatItAsksFor) {
    band = makeBand();
    // Neither camera nor ground is given, so the band must fall back to plain screen places
    // without logging an error.
    band->selectionRelativeToPlayground = true;
    step();
    pressAt({400, 300});
    moveTo({500, 400});
    EXPECT_TRUE(isNear(shown(), {397, 297, 106, 102}, 0.01f));
    EXPECT_TRUE(logged.errors.empty());
}

TEST_F(RubberBand, AFingersStartStaysOnTheGroundWhenTheCameraMoves) {
    Camera& camera = scene().create("Camera").addComponent<Camera>();
    camera.orthographic = true;
    // Half the height is 36 units, so 720 pixels show 72 units and one unit is 10 pixels.
    camera.orthographicSize = 36;
    camera.object().setPose({0, 50, 0}, fromEuler(90, 0, 0));
    band->selectionRelativeToPlayground = true;
    band->camera = camera;
    band->playground = scene().create("Ground");
    band->playground->setPosition({0, 2, 0});

    step({TouchEvent{0, true, {740, 560}}});
    // The finger is 100 and 200 pixels from the window's centre, or 10 and 20 units on the ground,
    // whose height of 2 is the middle number.
    EXPECT_TRUE(logged.contains("selectionBegin3: (10.0, 2.0, 20.0)"));
    camera.object().setPosition({5, 50, 3});
    step();
    // The start is now 5 and 17 units from the camera, at pixel 690, 530, while the finger is
    // still at 740, 560. With the padding that gives 687 to 743 and 527 to 559.
    EXPECT_TRUE(isNear(shown(), {687, 527, 56, 32}, 0.05f));
}

TEST_F(RubberBand, AScreenWithoutSizeGivesNoPadding) {
    screen().width = 0;
    screen().height = 0;
    selection(makeBand());
    // The corners come in mixed order and must be sorted on each axis. The exact comparison below
    // would also fail on an infinity or NaN from dividing the padding by the size.
    UiRect& rect = GUtilsUI::setSelection(band->sprite->rect(), {0.5f, 0.5f}, {0.25f, 1});
    EXPECT_EQ(rect.anchorMin, Vec2(0.25f, 0.5f));
    EXPECT_EQ(rect.anchorMax, Vec2(0.5f, 1));
}

}  // namespace
}  // namespace velzar::GUtilsMenu
