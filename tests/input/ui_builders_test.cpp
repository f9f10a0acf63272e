/*
 * Checks the helpers that build and place interface elements, and the search for the nearest point
 * in a direction. The builder tests create elements on a canvas and compare their rectangles in
 * canvas units and their pivots in window pixels. The search tests pass lists of points and read
 * back the chosen index, with -1 for none, and the distance reached.
 */
#include "input/ui_builders.hpp"

#include <gtest/gtest.h>

#include "engine/scene_object.hpp"
#include "engine/screen.hpp"
#include "input/pick_nearest.hpp"
#include "support/near.hpp"

namespace velzar::GUtilsUI {
namespace {

TEST(UiBuilders, AllKindsShareOneNumberingAndLandWhereTheyArePlaced) {
    CanvasScaler& canvas = group();
    canvas.scaleFactor = 2;
    Text& title = text(canvas, {ANCHOR_TOP_LEFTRIGHT, Rect{10, -5, -40, 30}, PIVOT_TOP_LEFT}, "Title");
    const auto picture = makeTexture(2, 2);
    RawImage& crop = image(title, {ANCHOR_BOTTOM_RIGHT, Vec2(20, 10)}, picture, {0, 0, 0.5f, 1});

    // One counter serves all kinds, so the numbers run on from group to text to image.
    EXPECT_EQ(canvas.object().name + title.object().name + crop.object().name, "group(1)text(2)image(3)");
    EXPECT_EQ(title.text, "Title");
    // At scale 2 a 1280 by 720 window is 640 by 360 units. The title spans it less 40, which
    // leaves 600, and hangs 30 below its top-left pivot. That pivot is at 10 * 2 = 20 and 720 - 5
    // * 2 = 710 pixels.
    EXPECT_TRUE(isNear(ui(title).localRect(), {0, -30, 600, 30}));
    EXPECT_TRUE(isNear(ui(title).pivotInWindow(), {20, 710}));
    EXPECT_EQ(crop.texture, picture);
    EXPECT_TRUE(isNear(crop.uvRect, {0, 0, 0.5f, 1}));
    EXPECT_TRUE(isNear(ui(crop).localRect(), {-10, -5, 20, 10}));
    EXPECT_TRUE(isNear(ui(crop).pivotInWindow(), {1220, 650}));

    // The child follows its parent's pivot. Its offset of (600, -30) units turns into (30, 600),
    // halves to (15, 300) and doubles on the canvas to (30, 600) pixels, which added to (20, 710)
    // gives (50, 1310).
    setScale(setRotation(ui(title), 90), 0.5f);
    EXPECT_TRUE(isNear(ui(crop).pivotInWindow(), {50, 1310}, 0.01f));
}

TEST(UiBuilders, OnlyTheSettersOfContentPassOverAMissingElement) {
    EXPECT_FALSE(set(Handle<Text>(), "text"));
    EXPECT_FALSE(set(Handle<Image>(), Sprite{}));
    EXPECT_FALSE(set(Handle<RawImage>(), makeTexture(1, 1)));
    EXPECT_FALSE(set(Handle<RawImage>(), ANCHOR_WHOLE));
    // Alignment is not content, so here a missing element is an error instead of a false result.
    EXPECT_ANY_THROW(set(Handle<Text>(), ALIGN_LEFT));
}

TEST(UiBuilders, FractionsOfTheScreenBecomeCanvasUnits) {
    screen().resizeWindow(1600, 1200);
    EXPECT_TRUE(isNear(getRelativeFrom(nullptr), {1600, 1200}));

    CanvasScaler& canvas = group();
    canvas.mode = CanvasScaler::Mode::scaleWithScreenSize;
    // The whole canvas is 800 by 600 units here, a scale of 2, so half and a quarter of it are 400
    // and 150.
    EXPECT_TRUE(isNear(getRelativeFrom(canvas, {0.5f, 0.25f}), {400, 150}));

    canvas.mode = CanvasScaler::Mode::constantPhysicalSize;
    EXPECT_TRUE(isNear(getRelativeFrom(canvas), {1200, 900}, 0.01f));
    // Without a usable density the scale falls back to 1, and units equal pixels again.
    canvas.fallbackScreenDpi = 0;
    EXPECT_TRUE(isNear(getRelativeFrom(canvas), {1600, 1200}));
}

// The point is dereferenced unchecked, so the search must skip empty entries before it asks for a
// position.
struct PointGetter : Vector3Getter<Vec3> {
    Vec3 get(const Vec3* point) const override { return *point; }
};

using Points = std::vector<std::optional<Vec3>>;

TEST(PickNearest, PrefersWhatLiesStraightAhead) {
    const struct {
        const char* what;
        Points points;
        int chosen;
        float reached;
    } cases[]{
        {"nothing", {}, -1, 0},
        {"behind, too close or too far aside", {Vec3(-3, 0, 0), Vec3(0.1f, 0, 0), Vec3(1, 1.8f, 0)}, -1, 0},
        {"straight beats slightly nearer", {Vec3(9, 5.2f, 0), Vec3(10, 0, 0)}, 1, 10},
        {"much nearer beats straight", {Vec3(10, 0, 0), Vec3(7, 4, 0)}, 1, 7},
        {"the earlier of equals", {std::nullopt, Vec3(4, 1, 0), Vec3(4, -1, 0)}, 1, 4},
    };
    for (const auto& [what, points, chosen, reached] : cases) {
        Vec3 position;
        EXPECT_EQ(pickNearestFrom(points, position, {3, 0, 0}, 60, PointGetter(), nullptr, 0.5f), chosen) << what;
        // The position lies on the axis, not at the point: (7, 4, 0) gives (7, 0, 0). The
        // direction's length of 3 does not scale it.
        EXPECT_TRUE(isNear(position, {reached, 0, 0})) << what;
    }
}

TEST(PickNearest, HonoursTheExceptionTheLimitAndAZeroDirection) {
    const std::vector<Vec3> points{{1, 0, 0}, {5, 0, 0}};
    // The first point is excluded by its address, which leaves the one at 5.
    const auto pick = [&](float& limit, Vec3 direction) {
        Vec3 position;
        return pickNearestFrom(limit, points, position, direction, 60, PointGetter(), &points.front(), 0.5f);
    };
    float limit = 6;
    EXPECT_EQ(pick(limit, Vec3()), -1);
    EXPECT_EQ(pick(limit, axisRight), 1);
    EXPECT_EQ(limit, 5);
    // The previous hit lowered the limit to 5, and a point exactly at the limit no longer counts.
    EXPECT_EQ(pick(limit, axisRight), -1);
}

}  // namespace
}  // namespace velzar::GUtilsUI
