/*
 * Checks where props stand, how their random offsets are drawn, which collision boxes they leave
 * and what content hooks do to slides and props. The tests write a track as text, play it and read
 * the objects of one slide back. Hooks act on named children, so the prefab gets its child and the
 * track entries are filled in before play.
 */
#include "engine/renderers.hpp"
#include "road/content_hooks.hpp"
#include "road_fixture.hpp"

namespace velzar {
namespace {

using Props = RoadFixture;

TEST_F(Props, StandWhereTheirLayerAndDefinitionPutThem) {
    // A straight line of slope one half. X_to_Y reads it at 2, before the definition's 4 is added,
    // so the prop at x 6 is 1 high; X_to_ZRandomUniform puts the same 1 into z, 1 + 1 = 2.
    const std::string slope = "slides.0.positionCurve:0/0/0.5/0.5,10/5/0.5/0.5\n";
    // In the third case both turns add up to 90 degrees and swing the offset too: 2 to the right
    // becomes 2 back, which on slide 1 is z = -1.
    const struct {
        std::string lines;
        Vec3 position;
    } cases[] = {
        {"", {2, 0, 1}},  // They are spawned at x = -1, and the absent keys of the layer count as their defaults.
        {"definition.t.position:0,1,0.5", {2, 1, 1.5f}},
        {"slides.0.baseRotation:0,45,0\ndefinition.t.rotation:0,45,0", {0, 0, -1}},
        {slope + "slides.0.positionCurveTo:X_to_Y\ndefinition.t.position:4,0,0", {6, 1, 1}},
        {slope + "slides.0.positionCurveTo:X_to_ZRandomUniform", {2, 0, 2}},
        {slope + "slides.0.positionCurveTo:legacy\ndefinition.t.position:4,0,0", {6, 0, 1}},
    };
    for (const auto& c : cases) {
        play(oneTree + c.lines);
        ASSERT_EQ(propsAt(1).size(), 1u) << c.lines;
        EXPECT_TRUE(isNear(propsAt(1)[0]->position(), c.position)) << c.lines;
        EXPECT_EQ(propsAt(1)[0]->localScale(), Vec3(1));
        EXPECT_EQ(propsAt(1)[0]->name, "GRoadSlide_1__0_trees__t");
    }
}

TEST_F(Props, DrawRotationPositionAndScaleInThatOrderFromTheirSlidesSequence) {
    const std::string scattered =
        oneTree + "slides.0.randomRotation:0,0,30\nslides.0.randomPosition:0,0,4\nslides.0.randomScale:0.5,0,0\n";
    for (const bool uniform : {false, true}) {
        play(scattered + (uniform ? "slides.0.positionCurveTo:X_to_YRandomUniform" : ""));
        // Seed 1 replays the sequence of slide 1. The three draws below must keep their order,
        // since each takes its numbers from where the last one stopped; the curve's name changes
        // just how the position is drawn.
        GUtils::Random random(1);
        const float roll = 30 * random.getFloat113f().z;
        const float ahead = 4 * (uniform ? random.getFloat113f() : random.getGaussFloat113f()).z;
        const float width = 1 + 0.5f * random.getFloat113f().x;
        const SceneObject& prop = *propsAt(1).at(0);
        EXPECT_TRUE(isNear(prop.rotation(), fromEuler(0, 0, roll)));
        EXPECT_NEAR(prop.position().z, 1 + ahead, 1e-5f);
        EXPECT_FLOAT_EQ(prop.localScale().x, width);
    }
}

TEST_F(Props, CollisionRectangleIsScaledAboutItsCentreAndMovedWithTheProp) {
    const std::string box = "definition.t.aabb:-0.5,0,1,2\n";
    // In the third case the definition's box replaces the layer's. Scaled by 2 and 3 about its
    // centre (0, 1), it starts at -1 and -2 with size 2 by 6, and the prop's x of 2 moves it to 1.
    const struct {
        std::string lines;
        std::vector<Rect> boxes;
    } cases[] = {
        {"", {}},
        {"slides.0.collisionAABB:0,0,1,1", {{2, 0, 1, 1}}},
        {box + "slides.0.collisionAABB:0,0,1,1\ndefinition.t.scale:2,3,1", {{1, -2, 2, 6}}},
        {box + "definition.t.position:1,0,0\nslides.0.positionCurveTo:legacy", {{4.5f, 0, 1, 2}}},
        {box + "slides.0.positionCurveTo:disable", {}},
    };
    for (const auto& c : cases) {
        play(oneTree + c.lines);
        // 21.5 lies on slide 21, which has the boxes of slide 1 on a later lap.
        const std::span<const Rect> boxes = road.getAABBsFor(21.5f);
        EXPECT_EQ(std::vector(boxes.begin(), boxes.end()), c.boxes) << c.lines;
        EXPECT_TRUE(road.getAABBsFor(2).empty());
    }
}

TEST_F(Props, LongOnesStayUntilALaterSlideIsRemoved) {
    play(oneTree + "definition.t.after:3\ndefinition.t.command:repeat 11");
    // after:3 ties the props of slide 1 to slide 4. At 6 slide 1 is gone but slide 4 still stands;
    // at 7 that goes too, and the props with it.
    rideTo(6);
    EXPECT_EQ(slideAt(1), nullptr);
    ASSERT_EQ(propsAt(1).size(), 11u);
    EXPECT_EQ(propsAt(1)[2]->name, "GRoadSlide_1__0_trees__2_t__t");
    rideTo(7);
    EXPECT_TRUE(propsAt(1).empty());
}

class Hooks : public RoadFixture {
protected:
    static void addChild(SceneObject& prefab, const std::string& name) {
        scene().create(name, &prefab).addComponent<MeshRenderer>();
    }
    int orderAt(int z) const { return slideAt(z)->findChild("Road_01_03")->getComponent<MeshRenderer>()->sortingOrder; }
};

TEST_F(Hooks, DrawingOrderGrowsAlongTheRoadOutsideTheReservedRange) {
    addChild(slide, "Road_01_03");
    play(oneTree);
    // The order is 100 + z, so -79 gives 21. Slide -80 would get 20, which is inside the reserved
    // range, and gets 0 instead.
    EXPECT_EQ(orderAt(5), 105);
    moveTo(-80);
    EXPECT_EQ(orderAt(-79), 21);
    EXPECT_EQ(orderAt(-80), 0);
}

TEST_F(Hooks, ChosenTrackPosesAndPaintsTheQuads) {
    for (const char* name : {"leftP22", "rightP1", "rightP22", "guardarail"}) addChild(slide, name);
    const auto paint = std::make_shared<Material>();
    trackStatics().currentTrackEntry = {.updateSlideContents = 1, .updateSlideMaterial = paint};
    road.defaultTrackMenuEntry = {.updateSlideContents = 2};
    road.position.z = 130;
    play(oneTree);
    // The child is looked up on each call, because the second play builds the slides anew.
    const auto child = [&](const char* name) { return slideAt(130)->findChild(name); };
    EXPECT_TRUE(isNear(child("leftP22")->localRotation(), fromEuler(0, 0, 40) * fromEuler(-13, 0, 0)));
    EXPECT_TRUE(isNear(child("rightP1")->localRotation(), fromEuler(0, 0, -30) * fromEuler(-11, 0, 0)));
    EXPECT_EQ(child("rightP22")->localScale(), Vec3(75, 10, 10));
    EXPECT_EQ(child("rightP1")->getComponent<MeshRenderer>()->material(), paint.get());
    EXPECT_EQ(child("guardarail")->localPosition(), Vec3());

    trackStatics().currentTrackEntry.reset();
    play(oneTree);
    // With no track chosen, the road's default entry applies: its 2 sinks the rail and leaves the
    // quads unturned.
    EXPECT_EQ(child("guardarail")->localPosition(), Vec3(0, -0.75f, 0));
    EXPECT_TRUE(isNear(child("leftP22")->localRotation(), Quat()));
}

TEST_F(Hooks, ListBindsChildrenByLayerNumberThenLayerNameThenAnywhere) {
    addChild(tree, "part");
    trackStatics().currentTrackEntry = {.updateSlideContents = 2};
    // newQuadGuardarail sinks the child, which shows the entry that won. In the second list `a`
    // leads on to it, and the empty and broken entries are passed over. In the third the layer's
    // number wins over its name, so the child stays up.
    const struct {
        const char* list;
        bool sunk;
    } cases[] = {
        {"part:newQuadGuardarail", true},
        {"a:newQuadGuardarail;;broken;part/trees:a:argument;part:newQuadCenterP", true},
        {"part/trees:newQuadGuardarail;part/0:newQuadCenterP", false},
        {"part/1:newQuadGuardarail;part/-1:part/1;part:unknown", false},
    };
    for (const auto& c : cases) {
        road.defaultTrackMenuEntry = {.hooks = c.list};
        play(oneTree);
        EXPECT_EQ(propsAt(1).at(0)->findChild("part")->localPosition().y < 0, c.sunk) << c.list;
    }
}

TEST_F(Hooks, SideFogIsSwitchedOnLiveAndLaterSlides) {
    addChild(slide, "sidefog2");
    play(oneTree);
    road.changeSideFogVisible(false);
    rideTo(1);
    // Slide 0 was built before the switch, while slide 6 appears when the ride reaches 1.
    for (const int z : {0, 6}) EXPECT_FALSE(slideAt(z)->findChild("sidefog2")->activeSelf()) << z;
}

}  // namespace
}  // namespace velzar
