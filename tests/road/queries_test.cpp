/*
 * Short tracks are played and the road is then asked about single points of them; one test asks a
 * road that was given no track. Ranges, characters and ground layers come from the track itself,
 * but an actor's transform needs live slides around its point.
 */
#include "road_fixture.hpp"

namespace velzar {
namespace {

using Queries = RoadFixture;

TEST_F(Queries, RoadPositionIsBlendedBetweenTheTwoSlidesAroundIt) {
    // r turns by 2 * 10 = 20 degrees. At 1.5, half of that is reached, so the turn is 10 and the
    // visual rotation 4.5 * 10 = 45.
    road.rotationMultiplier = Vec3(2);
    road.visualRotationAngleMultiplier = 4.5f;
    play("slides.main:--r-----------------\ndefinition.r.block:\ndefinition.r.rotation:0,10,0");
    Vec3 position;
    Quat rotation;
    Vec3 turn;
    ASSERT_TRUE(road.calculateActorTransform({2, 1, 1.5f}, position, rotation, turn));
    EXPECT_TRUE(isNear(position, {1.25f, 1, 0.25f}));
    EXPECT_TRUE(isNear(rotation, fromEuler(0, 45, 0)));
    EXPECT_TRUE(isNear(turn, {0, 10, 0}));

    // Slides -2 to 5 are live. 21.5 is 1.5 one lap on, and fails all the same.
    for (const float z : {5.0f, -2.0f, 21.5f, notANumber, infinity}) {
        EXPECT_FALSE(road.calculateActorTransform({0, 0, z}, position, rotation, turn)) << z;
        EXPECT_EQ(position, hidePosition);
    }
}

TEST_F(Queries, RangesAreInheritedAndBlended) {
    road.defaultTarmacRange = {-9, 0, 18, 0};
    road.defaultMovementRange = {-10, 0, 20, 0};
    play(R"(slides.main:nw-c
definition.n.block:
definition.n.tarmacRange:-2,0,4,0
definition.n.movementRange:-3,0,6,0
definition.w.block:
definition.w.tarmacRange:-4,0,8,0
definition.w.movementRange:oops
definition.c.block:
definition.c.include:w)");
    // A quarter of the way from n to w: -2 * 0.75 - 4 * 0.25 = -2.5. 7.5 lies between c and the
    // next lap's n: (8 + 4) / 2 = 6.
    EXPECT_TRUE(isNear(road.getTarmacArea({0, 0, 0.25f}), {-2.5f, 0, 5, 0}));
    EXPECT_EQ(road.getTarmacArea({0, 0, 2}).width, 18);
    EXPECT_EQ(road.getTarmacArea({0, 0, 7.5f}).width, 6);
    EXPECT_EQ(road.getMovementArea({0, 0, 0.5f}).width, 13);

    road.wrapViewport = false;
    // Without laps, 3.5 keeps the 8 of c instead of blending it with n.
    for (const auto& [z, width] : {std::pair{3.5f, 8}, {-0.5f, 4}, {-3.0f, 18}}) {
        EXPECT_EQ(road.getTarmacArea({0, 0, z}).width, width) << z;
    }
}

TEST_F(Queries, EmptyRoadAnswersWithoutFailing) {
    road.defaultMovementRange = {-10, 0, 20, 0};
    EXPECT_EQ(road.getMovementArea({1, 2, 3}), Rect());
    EXPECT_TRUE(log.contains("GRoad: getMovementArea: cannot found movement area for (1.0, 2.0, 3.0)"));
    EXPECT_EQ(road.getSlideFor(3.5f, -1), u' ');
    EXPECT_TRUE(road.getAABBsFor(3.5f).empty());
    EXPECT_EQ(road.fartherTransform(), nullptr);
    EXPECT_EQ(road.selectMoreSlideDesignFromPosition(0, 0, 0), -1);
}

TEST_F(Queries, RiderKeepsItsGroundLayerWhilePlayerAreasOverlap) {
    play(R"(slides.main:--a
slides.0:
slides.0.playerArea:-5,-1,10,2
slides.1: b
slides.1.playerArea:0,-1,10,2
slides.1.positionCurve:0/0/1/1,10/10/1/1
definition.a.block:
definition.b.block:)");
    // Layer 0 spans x from -5 to 5, layer 1 from 0 to 10. Where both hold, the current layer
    // stays; x = 10 is already outside.
    const struct {
        int current;
        float x;
        int layer;
    } cases[] = {{1, 2, 1}, {0, 2, 0}, {5, 2, 0}, {1, -2, 0}, {0, 7, 1}, {1, 10, -1}};
    for (const auto& c : cases) EXPECT_EQ(road.selectMoreSlideDesignFromPosition(c.current, c.x, 0), c.layer) << c.x;
    EXPECT_FLOAT_EQ(road.getYFromPositionCurve(1, 7), 7);
    EXPECT_EQ(road.getYFromPositionCurve(-1, 7), 0);
    EXPECT_EQ(road.getSlideFor(-0.5f, -1), u'a');
    EXPECT_EQ(road.getSlideFor(4.5f, 1), u'b');
    EXPECT_EQ(road.getSlideFor(2, 5), u' ');
}

}  // namespace
}  // namespace velzar
