/*
 * Defines rectangles of the screen as touch areas and checks which one a place belongs to and what
 * fingers do to it. Some tests just look areas up or read their bounds; the others play finger
 * samples, a frame per `sample` call, and then read edges, axes and groups, which depend on the
 * samples before. Areas are reached by name or by the id that defining them returns, and
 * complaints are read from the captured log.
 */
#include "engine/scene.hpp"
#include "engine/ui.hpp"
#include "touch_fixture.hpp"

namespace velzar::GUtilsInput {
namespace {

using enum TouchPhase;

class Areas : public TouchFixture {
protected:
    // Turns a missing area into the word "nothing", so that a miss can be compared like a name and
    // shows up readably in a failure.
    static std::string hit(Vec2 place) {
        const Area* area = getAreaByPosition(place);
        return area ? area->name : "nothing";
    }
};

TEST_F(Areas, PriorityWinsAndThenThePlaceInTheEnabledSet) {
    define("first", leftHalf);
    define("second", leftHalf);
    define("high", {0, 0, 0.1f, 1}, 1);
    EXPECT_EQ(hit({0, 0}), "high");
    // The right edge does not belong to an area: "high" covers 0 up to but not including 0.1, so
    // the lower priority answers here. In the same way 0.5 is already outside the left half.
    EXPECT_EQ(hit({0.1f, 0}), "first");
    EXPECT_EQ(hit({0.5f, 0}), "nothing");

    // Each takes the place that was vacated last, so the two swap.
    disableArea("first");
    disableArea("second");
    enableArea("first");
    enableArea("second");
    EXPECT_EQ(hit(onLeft), "second");
}

TEST_F(Areas, ATakenNameChangesNothingAndUsesNoId) {
    EXPECT_EQ(define("a", leftHalf), 1);
    EXPECT_EQ(define("a", rightHalf), UNDEFINED_AREA_ID);
    EXPECT_EQ(define("b", rightHalf), 2);
    // The refused definition asked for the right half, so a hit on the left shows that the first
    // bounds were kept.
    EXPECT_EQ(hit(onLeft), "a");
    EXPECT_EQ(enumAreasByName(), (std::vector<std::string>{"a", "b"}));
}

TEST_F(Areas, EveryFormOfRectangleEndsUpInTheLayersUnits) {
    // This size makes both rectangles the same place: 0.1 * 1000 = 100, 0.2 * 500 = 100, 0.3 *
    // 1000 = 300 and 0.4 * 500 = 200.
    screen().resizeWindow(1000, 500);
    const Rect fractions{0.1f, 0.2f, 0.3f, 0.4f};
    const Rect pixels{100, 100, 300, 200};
    const auto free = Behaviour::Unlimited;
    const auto boundsOf = [](int id) { return getAreaById(id)->bounds; };
    for (const bool relative : {true, false}) {
        // Forgets the areas of the first round; their names would be refused as taken in the
        // second.
        state() = {};
        state().internalRelative = relative;
        const Rect expected = relative ? fractions : pixels;
        EXPECT_TRUE(isNear(boundsOf(defineArea("a", fractions, 0, 0, 1, free)), expected));
        EXPECT_TRUE(isNear(boundsOf(defineAreaAbsolute("b", pixels, 0, 0, 1, free)), expected));
        // This form takes the far corner instead of the size: 0.1 + 0.3 = 0.4 and 0.2 + 0.4 = 0.6.
        EXPECT_TRUE(isNear(boundsOf(defineAreaAsBounds("c", {0.1f, 0.2f, 0.4f, 0.6f}, 0, 0, 1, free)), expected));

        // From here on `defineArea` reads pixels, where it read fractions above.
        state().defineAsNewUI = false;
        EXPECT_TRUE(isNear(boundsOf(defineArea("d", pixels, 0, 0, 1, free)), expected));
        EXPECT_TRUE(isNear(boundsOf(defineAreaRelative("e", fractions, 0, 0, 1, free)), expected));

        const int moved = define("f", {});
        EXPECT_TRUE(updateAreaBoundsAbsolute("f", pixels));
        EXPECT_TRUE(isNear(boundsOf(moved), expected));
    }
}

TEST_F(Areas, AnElementGivesItsRectangleAboutItsPivot) {
    screen().resizeWindow(1000, 500);
    state().defineAsNewUI = false;
    auto& element = scene().create("Button", &scene().create("Canvas")).addComponent<UiRect>();
    element.anchorMax = {0.5f, 0};
    element.sizeDelta = {0, 100};
    element.pivot = {0, 0.5f};
    const int id = defineArea("button", element, 0, 0, 1, Behaviour::Clamped);
    // The anchors span half of the width. The height is 100 of 500 pixels, or 0.2, and half of it
    // lies below the pivot at the bottom edge, hence -0.1.
    EXPECT_TRUE(isNear(getAreaById(id)->bounds, Rect{0, -0.1f, 0.5f, 0.2f}));
}

TEST_F(Areas, ADragAccumulatesUntilTheReleaseEvenWhenDisabledOrUpdated) {
    const int id = define("pad", leftHalf);
    sample({finger(Began, onLeft)});
    disableArea("pad");
    updateArea("pad", rightHalf, 0, 0, 2, Behaviour::Clamped);
    sample({finger(Moved, {0.5f, 0.5f})});
    sample({finger(Moved, {0.5f, 0.375f})});
    EXPECT_FLOAT_EQ(GetAxis("padHorizontal"), 0.5f);
    // The last step is 0.375 - 0.5 = -0.125, doubled by the 2 that the update passed in the middle
    // of the drag. In the axes' units, 900 to the height, that is -225.
    EXPECT_FLOAT_EQ(GetAxis("padVertical"), -0.25f);
    EXPECT_TRUE(isNear(getAreaAxes(id), Vec2(800, -225)));
    // The touch's own delta covers just the last sample, so it has no horizontal part, while the
    // axes still hold the first step.
    EXPECT_TRUE(isNear(getTouchDeltaByAreaId(id), Vec2(0, -0.125f)));

    sample({finger(Ended, onLeft)});
    EXPECT_EQ(getAreaAxes("pad"), Vec2());
}

TEST_F(Areas, ASecondFingerGetsNeitherAHeldAreaNorTheOneBelowIt) {
    define("top", leftHalf, 1);
    define("below", leftHalf);
    sample({finger(Began, onLeft, 1)});
    sample({finger(Stationary, onLeft, 1), finger(Began, onLeft, 2)});
    // The second finger's end must not count as a release of the area that the first one holds.
    sample({finger(Stationary, onLeft, 1), finger(Ended, onLeft, 2)});
    EXPECT_EQ(edgeOf("top"), "held");
    EXPECT_EQ(edgeOf("below"), "free");
}

TEST_F(Areas, AGroupFollowsADragFromOneAreaToAnother) {
    define("a", leftHalf, 0, "items");
    define("b", rightHalf, 0, "items");
    sample({finger(Began, onLeft)});
    EXPECT_TRUE(getGroupPressedDown("items"));
    sample({finger(Moved, onRight)});
    // Added by hand on top of what the finger has dragged: the drag gives the 800 across, this
    // call the 90.
    addGroupAxes("items", {0, 90});
    EXPECT_TRUE(isNear(getGroupAxes("items"), Vec2(800, 90)));
    EXPECT_EQ(getTouchByGroupName("items"), getTouchByAreaName("a"));

    sample({finger(Ended, onRight)});
    EXPECT_TRUE(getGroupPressedUp("items"));
    EXPECT_EQ(getGroupBeginArea("items"), "a");
    EXPECT_EQ(getGroupEndArea("items"), "b");
    EXPECT_EQ(getAreaDrop("a"), "b");
    // The finger leaves the group at once, but the names of the begin and end areas can still be
    // read in this frame.
    EXPECT_TRUE(getGroupByName("items")->fingerIds.empty());
    // A sample without fingers ends the release edge, which lasts a single frame.
    sample();
    EXPECT_FALSE(getGroupPressedUp("items"));
}

TEST_F(Areas, AStrangersUpdateIsReportedAndFreesTheArea) {
    define("a", leftHalf);
    sample({finger(Began, onLeft, 1)});
    EXPECT_FALSE(updateAreaTouch(*getAreaByName("a"), Touch{.fingerId = 2}, 0));
    EXPECT_EQ(getAreaByName("a")->fingerId, UNDEFINED_FINGER_ID);
    EXPECT_EQ(logged.errors, std::vector<std::string>{"GUtilsInput: area(1)\"a\" was updated when captured by touch(1) "
                                                      "but updated by touch(2). This should not happen!"});
}

TEST_F(Areas, OnlyTheAreaAndGroupQueriesReportAnUnknownName) {
    EXPECT_FALSE(GetButton("x"));
    EXPECT_FALSE(updateAreaBounds("x", leftHalf));
    EXPECT_EQ(addAreaAxes("x", {1, 1}), Vec2());
    EXPECT_EQ(getAreaButton("x"), -1);
    EXPECT_FALSE(getAreaPressed(4));
    EXPECT_FALSE(getGroupEndArea("x"));
    EXPECT_FALSE(updateAreaRelative("x", leftHalf, 0, 0, 1, Behaviour::Clamped));
    // The whole list is compared in order, so a report from one of the first three calls would
    // fail the test too. The relative update reports under the name `updateArea`.
    EXPECT_EQ(logged.errors,
              (std::vector<std::string>{
                  "GUtilsInput: getAreaButton(x): area not found", "GUtilsInput: getAreaPressed(4): area not found",
                  "GUtilsInput: getGroupEndArea(x): group not found", "GUtilsInput: updateArea(x): area not found"}));
}

}  // namespace
}  // namespace velzar::GUtilsInput
