/*
 * The window of live slides is driven along short tracks, by jumps with moveTo() or slide by slide
 * with rideTo(), and the tests check which positions are live and where their slides lie.
 * Positions count on past the end of a track: on a lap of 20, position 25 has the design of slide
 * 5 but a place of its own. The result must not depend on how the rider got there, and nothing of
 * earlier slides or tracks may stay behind.
 */
#include "engine/mesh.hpp"
#include "road_fixture.hpp"

namespace velzar {
namespace {

class Viewport : public RoadFixture {
protected:
    /// The lowest and the highest live position, when there are no gaps between them.
    std::pair<int, int> window() const {
        // An empty window or one with gaps gives (0, 0), a pair that none of the tests expects, so
        // it fails their comparison.
        std::set<int> live;
        for (const int slot : *road.liveSlots) live.insert(road.liveSlideIndex[slot]);
        if (live.empty() || *live.rbegin() - *live.begin() + 1 != std::ssize(live)) return {};
        return {*live.begin(), *live.rbegin()};
    }
};

TEST_F(Viewport, FollowsThePositionForwardBackwardAndAcrossJumps) {
    play("slides.main:--------------------");
    // The window runs from floor(z) - 2 to floor(z) + 5: 10.9 gives 8 to 15, and -3.5 rounds down
    // to -4 and gives -6 to 1.
    for (const auto& [z, first] : {std::pair{0.0f, -2}, {10.9f, 8}, {11.2f, 9}, {10.9f, 8}, {57.0f, 55}, {-3.5f, -6}}) {
        moveTo(z);
        EXPECT_EQ(window(), std::pair(first, first + 7)) << z;
        EXPECT_TRUE(isNear(slideAt(first)->position(), {0, 0, first})) << z;
    }
    moveTo(30);
    EXPECT_EQ(road.fartherTransform(), slideAt(35));
    // A position that is not a number leaves the window as it was at 30.
    moveTo(notANumber);
    EXPECT_EQ(window(), std::pair(28, 35));
    EXPECT_EQ(log.errors, std::vector<std::string>());
}

TEST_F(Viewport, NeverHoldsMoreThanOneLap) {
    // One lap is ten slides, so -2 to 7 is all that fits. With 5000 behind, the slides ahead give
    // way, but the one under the rider stays: -8 to 1.
    road.visibleDepth = std::numeric_limits<int>::max();
    play("slides.main:----------");
    EXPECT_EQ(window(), std::pair(-2, 7));
    road.visibleBehind = -5000;
    moveTo(1);
    EXPECT_EQ(window(), std::pair(-8, 1));
}

TEST_F(Viewport, UnwrappedRoadHasTwoEnds) {
    road.wrapViewport = false;
    play("slides.main:----------");
    EXPECT_EQ(window(), std::pair(0, 5));
    rideTo(8);
    EXPECT_EQ(window(), std::pair(6, 9));
}

TEST_F(Viewport, RoadOfOneSlideMovesOn) {
    play("slides.main:-");
    rideTo(3);
    EXPECT_TRUE(isNear(slideAt(3)->position(), {0, 0, 3}));
    EXPECT_EQ(strayObjects(), 0u);
}

TEST_F(Viewport, SwitchingItOffRemovesEverythingUntilItIsOnAgain) {
    play(oneTree);
    road.enableViewport = false;
    // The position does not change here, so the switch alone has to bring about the removal, and
    // later the rebuilding.
    moveTo(0);
    EXPECT_TRUE(road.object().children().empty());
    road.enableViewport = true;
    moveTo(0);
    EXPECT_EQ(window(), std::pair(-2, 5));
    EXPECT_EQ(propsAt(1).size(), 1u);
}

TEST_F(Viewport, TurnsAddUpTheSameByJoinsAndByWalksInBothDirections) {
    road.rotationMultiplier = {1, 2, 1};
    // Each r turns by 22.5 * 2 = 45 degrees, so two make 90. Slides are 1 long and bend where they
    // join: slide 1 lies 0.5 * sin 45 = 0.353553 to the side and 0.5 + 0.5 * cos 45 = 0.853553
    // ahead.
    play(
        "slides.main:-rr-u-d-------------\n"
        "definition.r.block:\ndefinition.r.rotation:0,22.5,0\n"
        "definition.u.block:\ndefinition.u.rotation:-10,0,0\n"
        "definition.d.block:\ndefinition.d.rotation:10,oops,0");
    EXPECT_TRUE(isNear(slideAt(1)->position(), {0.353553f, 0, 0.853553f}));
    EXPECT_TRUE(isNear(slideAt(3)->rotation(), fromEuler(0, 90, 0)));
    EXPECT_EQ(slideAt(0)->name, "GRoadSlide_0");
    EXPECT_EQ(slideAt(2)->name, "GRoadSlide_2__r");
    const Vec3 third = slideAt(3)->position();

    rideTo(25);
    const Vec3 joined = slideAt(25)->position();
    rideTo(3);
    EXPECT_TRUE(isNear(slideAt(3)->position(), third));
    // The windows 1 to 8 and 23 to 30 share no slide, so this jump has no live neighbour to join
    // to, yet must end where the ride did.
    moveTo(25);
    EXPECT_TRUE(isNear(slideAt(25)->position(), joined));
}

TEST_F(Viewport, WholeLapCanBePlacedAtOnceAndJoinedToByHand) {
    play("slides.main:--------------------");
    road.placeAndRemoveSlides(true);
    EXPECT_EQ(window(), std::pair(-1, 18));

    const DesignDefinition* attr = road.getAttributesFor('-');
    // -1 and 19 are the same slide of a lap of 20, so the one behind goes before the one ahead is
    // joined to 18.
    road.removeSlide(-1, 20);
    EXPECT_TRUE(road.placeSlideFromReference(18, attr, slideAt(18), 19, attr, &GRoad::allocSlide(&slide), 20, {}, {}));
    EXPECT_TRUE(isNear(slideAt(19)->position(), {0, 0, 19}));
}

TEST_F(Viewport, NeighbouringSlidesLieAtDifferentHeights) {
    road.zFightingEnable = true;
    play("slides.main:----------");
    // Even slides lie 0.0005 lower, which keeps surfaces that overlap at a joint from flickering.
    EXPECT_FLOAT_EQ(slideAt(0)->position().y, -0.0005f);
    EXPECT_FLOAT_EQ(slideAt(1)->position().y, 0);
    EXPECT_FLOAT_EQ(slideAt(2)->position().y, -0.0005f);
}

TEST_F(Viewport, UndefinedCharacterIsLaidOutAsTheDefaultOne) {
    road.defaultTarmacRange = {-5, 0, 10, 0};
    play("slides.main:--?-----------------");
    EXPECT_TRUE(isNear(slideAt(4)->position(), {0, 0, 4}));
    EXPECT_EQ(road.getTarmacArea({0, 0, 2}).width, 10);
    moveTo(45);
    EXPECT_TRUE(isNear(slideAt(45)->position(), {0, 0, 45}));
    EXPECT_TRUE(log.contains("GRoad: getAttributesFor: cannot found attributes for '?'"));
}

TEST_F(Viewport, TemplatesAreTakenInTurnAndThroughIncludes) {
    play(R"(slides.main:a
definition.a.block:
definition.a.include:b
definition.b.block:
definition.b.prefab:Slide
definition.b.prefabNth:3
definition.b.prefabNth.0:Tree
definition.b.prefabNth.2:Rock
definition.x.block:
definition.x.include:y
definition.x.generator:nothing
definition.y.block:
definition.y.include:x)");
    // The entry is z modulo 3 and never negative, so -1 takes entry 2. Entry 1 is not given, so
    // slide 4 falls back to the prefab of b.
    for (const auto& [z, expected] : {std::pair{3, &tree}, {4, &slide}, {5, &rock}, {-1, &rock}}) {
        EXPECT_EQ(road.getPrefabFor(road.getAttributesFor('a'), z, maxIncludeDepth), expected) << z;
    }
    // x and y include each other, so the search has to give up and return the road's default. The
    // unknown generator name is not kept.
    DesignDefinition* looping = road.getAttributesFor('x');
    EXPECT_EQ(&road.getPrefabFor(looping, 0), &slide);
    EXPECT_EQ(road.getGeneratorFor(looping, 0), nullptr);
    EXPECT_FALSE(looping->generatorName);
}

TEST_F(Viewport, ChangingToALongerTrackLeavesNothingOfTheEarlierOne) {
    play(oneTree + "definition.t.after:3");
    auto& other = scene().createTemplate("Other").addComponent<VEdevodov3DArea>();
    // A length without a design gives 300 blank slides.
    setTrack(other, "slides.len:300");
    other.enableViewport = true;
    other.visibleDepth = 10;
    other.resetViewport();

    EXPECT_FALSE(road.copyFrom(nullptr));
    EXPECT_TRUE(road.copyFrom(&other));
    road.resetViewport();
    road.initViewport();
    engine.step();
    EXPECT_EQ(road.getViewportLen(), 300);
    EXPECT_EQ(window(), std::pair(-5, 10));
    EXPECT_EQ(road.object().children().size(), 16u);
    // The other area has no source, and copying it must not take away the road's own.
    EXPECT_EQ(road.defaultAssetSource.get(), &source);
}

TEST_F(Viewport, LapsLeaveNoObjectsMeshesOrBookkeepingBehind) {
    play(oneTree + R"(slides.main:iiiiiiiiiiiiiiiiiiii
slides.0: t   c
definition.t.after:4
definition.t.command:repeat 20
definition.c.block:
definition.c.include:t
definition.c.command:repeat 3;cancel
definition.i.block:
definition.i.generator:test)");
    const auto census = [&] {
        return std::tuple(scene().objectCount(), Mesh::liveCount(), road.updateSlideMultiSlideReferences.size());
    };
    // 40 and 120 are four whole laps apart, so the same part of the track is live at both counts,
    // and whatever a lap left behind would make them differ.
    rideTo(40);
    const auto early = census();
    rideTo(120);
    EXPECT_EQ(census(), early);
    EXPECT_EQ(strayObjects(), 0u);
}

TEST_F(Viewport, AreasThatAskEachOtherForADefinitionGiveUp) {
    auto& other = scene().createTemplate("Other").addComponent<GRoadLane>();
    const DefinitionPtr shared = other.appendAttributes(std::make_shared<DesignDefinition>(DesignDefinition{'s'}));
    // The null entry must do no harm, and neither must the road's own place in its list. A
    // character that neither area defines ends the circle with null.
    road.externalDesignDefinitions = {nullptr, &road, &other};
    other.externalDesignDefinitions = {&road};
    EXPECT_EQ(road.getAttributesFor('s'), shared.get());
    EXPECT_EQ(road.getAttributesFor('?'), nullptr);
    EXPECT_EQ(log.errors.size(), 2u);
}

}  // namespace
}  // namespace velzar
