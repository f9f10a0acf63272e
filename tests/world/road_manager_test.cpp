/*
 * Drives the road through engine frames and checks which parts stand, where they lie and how the
 * car and the camera follow. The road keeps a window of parts, on a long design from 5 behind the
 * position to 144 ahead, and shifts it part by part as the position changes. Positions wrap at the
 * length of the design, so the road closes into a loop. A typical test sets fields, runs a frame
 * and looks at the result.
 */
#include "world/road_manager.hpp"

#include <gtest/gtest.h>

#include "engine/application.hpp"
#include "engine/camera.hpp"
#include "engine/engine.hpp"
#include "engine/scene.hpp"
#include "engine/ui.hpp"
#include "support/log_capture.hpp"
#include "support/near.hpp"
#include "world/test_curves.hpp"

namespace velzar {
namespace {

class RoadPrototype : public testing::Test {
protected:
    RoadPrototype() { road.roadParts.assign(20, plain); }

    void design(int len, char16_t letter = u'0') { road.roadDesign.assign(len, letter); }
    void moveTo(float zposition) {
        road.zposition = zposition;
        engine.step();
    }
    int partCount() const { return static_cast<int>(road.object().children().size()); }

    /// Every part from `first` to `last` is alive, one unit straight ahead of the one before.
    void expectUnbroken(int first, int last) const {
        EXPECT_EQ(partCount(), last - first + 1);
        for (int i = first; i < last; ++i) {
            ASSERT_TRUE(road.livePart(i) && road.livePart(i + 1)) << i;
            ASSERT_TRUE(isNear(road.livePart(i + 1)->position() - road.livePart(i)->position(), axisForward)) << i;
        }
    }

    Engine engine;
    // Declared before the road, so that the road's first lines are caught as well.
    LogCapture log;
    SceneObject& plain = scene().createTemplate("Plain");
    RoadManager& road = scene().create("Road").addComponent<RoadManager>();
};

TEST(RoadPrototypeWrap, PositionsAlwaysLandInsideTheLoop) {
    EXPECT_EQ(RoadManager::Clampi(-1, 5), 4);
    EXPECT_EQ(RoadManager::Clampi(-10, 5), 0);
    EXPECT_EQ(RoadManager::Clampf(-0.25f, 10), 9.75f);
    // 10 - 1e-8 rounds to 10 as a float, which is outside the loop and must become 0.
    for (const float position : {-1e-8f, -10.0f, notANumber, infinity}) EXPECT_EQ(RoadManager::Clampf(position, 10), 0);
    EXPECT_EQ(RoadManager::Clampi(3, 0), 0);
    EXPECT_EQ(RoadManager::Clampi(3.5f, 0), 0);
}

TEST_F(RoadPrototype, TheWindowFollowsAJumpBy49PartsAFrame) {
    design(1000);
    engine.step();
    expectUnbroken(0, 144);
    // A frame makes at most 49 steps, so 120 parts take 49 + 49 + 22, and the fourth frame has
    // nothing left to do.
    for (const int steps : {49, 49, 22, 0}) {
        log.clear();
        moveTo(120);
        EXPECT_EQ(log.count("ranges ["), steps);
    }
    moveTo(121);
    EXPECT_EQ(log.lines.back(),
              "ranges [-879..-729] and [121..271], disposed: (115), ; spawned: (265), ; "
              "xposition: 0; zposition: 121;");
    expectUnbroken(116, 265);
    EXPECT_EQ(road.livePart(200)->name, "RoadManagerPart_200");
}

TEST_F(RoadPrototype, StaysInOnePieceAcrossTheSeamOfTheLoop) {
    design(100);
    road.zposition = 98;
    engine.step();
    // A design of 100 letters cuts the window to 99 parts. Part numbers from 100 on belong to the
    // next lap.
    EXPECT_EQ(road.visibility, 99);
    expectUnbroken(93, 191);
    // 102 wraps to 2, so the numbers fall by a lap, and parts below 0 are not made. 97 then lies 5
    // steps back across the seam.
    moveTo(102);
    expectUnbroken(0, 95);
    moveTo(97);
    expectUnbroken(92, 190);
}

TEST_F(RoadPrototype, ANewLengthStartsAfreshAtOnce) {
    road.car = scene().create("Car");
    road.controlledCamera = scene().create("Camera").addComponent<Camera>();
    road.zposition = 30;
    // The position 30 lies beyond 25 letters and wraps to 5, where the window of 24 runs from 0 to
    // 23. Length 0 must work with a car and a camera attached.
    for (const auto& [len, parts] : {std::pair{0, 0}, {400, 150}, {25, 24}, {0, 0}}) {
        design(len);
        engine.step();
        EXPECT_EQ(partCount(), parts) << len;
    }
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(RoadPrototype, PartsComeFromDefinitionsOrElseFromTheDigitsTable) {
    const auto ofLength = [](float metres) {
        SceneObject& made = scene().createTemplate("Part");
        made.setLocalScale({1, 1, metres});
        return Handle(made);
    };
    road.roadParts[10] = ofLength(2);
    road.roadPartsAttributes = {{.letter = u'a', .prefab = ofLength(9)},
                                {.letter = u'a', .prefab = ofLength(3), .prefabOdd = ofLength(4)}};
    road.roadDesign = u"00aax#00000000";
    road.visibilityDelta = 0;
    engine.step();
    // Centres are half of both lengths apart. Odd positions use the odd variant, slot 10 for the
    // digit 0, and the later definition of a letter wins, so the lengths are 1, 2, 3 and 4. That
    // gives 0.5 + 1 = 1.5, then 1 + 1.5 more, then 1.5 + 2 more.
    for (const auto& [i, z] : {std::pair{0, 0.0f}, {1, 1.5f}, {2, 4.0f}, {3, 7.5f}}) {
        EXPECT_TRUE(isNear(road.livePart(i)->position(), {0, 0, z})) << i;
    }
    EXPECT_EQ(road.livePart(4), nullptr);
    EXPECT_EQ(road.livePart(5), nullptr);
}

TEST_F(RoadPrototype, BendsFollowTheModeAndAreUndoneInReverse) {
    design(100, u'3');
    road.visibility = 10;
    road.zposition = 50;
    engine.step();
    const auto bendAt = [&](int i) {
        return inverted(road.livePart(i - 1)->rotation()) * road.livePart(i)->rotation();
    };
    EXPECT_TRUE(isNear(bendAt(50), fromEuler(0, std::atan(0.09f) * radiansToDegrees, 0)));

    engine.step({.events = {KeyEvent{Key::M, true}}});
    design(100, u'1');
    moveTo(51);
    // Part 55 is new at the front after the step to 51, and parts 44 and 45 are new at the back
    // after the return to 49. Both joints must show the same bend, so a part placed backwards has
    // to undo it.
    EXPECT_TRUE(isNear(bendAt(55), fromEuler(-2, 2.4f, 0)));
    moveTo(49);
    EXPECT_TRUE(isNear(bendAt(45), fromEuler(-2, 2.4f, 0)));
}

TEST_F(RoadPrototype, TheCameraAndTheCarRideTheRoad) {
    design(100);
    Camera& camera = scene().create("Camera").addComponent<Camera>();
    road.controlledCamera = camera;
    road.car = scene().create("Car");
    road.logger = scene().create("Status").addComponent<Text>();
    road.xposition = 0.5f;
    road.zposition = 2.25f;
    engine.start();
    EXPECT_TRUE(isNear(camera.object().position(), {0.5f, 1, 1.75f}));
    EXPECT_TRUE(isNear(road.car->position(), {1, 0, 4.25f}));
    EXPECT_EQ(road.logger->text, "(0.5, 0, 2.25) 0fps") << "a frame without duration";

    road.verticalFilter = road.horizontalFilter = 0.5f;
    engine.step({.events = {NamedAxisEvent{"Vertical", 1}, NamedAxisEvent{"Horizontal", 1}}});
    EXPECT_EQ(road.logger->text, "(0.515625, 0, 2.375) 1.8fps");
    EXPECT_TRUE(isNear(road.car->rotation(), angleAxis(6.25f, axisUp) * angleAxis(1.5625f, axisForward)));
    engine.step({.events = {KeyEvent{Key::Escape, true}}});
    // With a filter of 0.5 the held axis counts 0.5 in the first frame and 0.75 in the second, and
    // the view widens with its square, to 76.875.
    EXPECT_FLOAT_EQ(camera.fieldOfView, 60 + 30 * 0.75f * 0.75f);
    EXPECT_TRUE(isNear(camera.object().rotation(), angleAxis(-45 * 0.1875f * 0.1875f * 0.05f, axisForward), 1e-5f));
    EXPECT_TRUE(application().quitRequested);
}

TEST_F(RoadPrototype, AHairBeforeTheStartIsNotAWholePartAhead) {
    design(100);
    road.car = scene().create("Car");
    engine.step();
    // Moving the car away first shows that the next frame places it. There 100 - 1e-6 rounds to
    // 100 and wraps to 0, so the car stands 2 ahead, not 3.
    road.car->setPosition({});
    moveTo(-1e-6f);
    EXPECT_TRUE(isNear(road.car->position(), {0, 0, 2}));
}

TEST_F(RoadPrototype, ABendPushesTheCarOutward) {
    design(100, u'3');
    road.car = scene().create("Car");
    road.zpositionTestAutoAnim = 0.5f;
    engine.start();
    EXPECT_FLOAT_EQ(road.xposition, -0.5f * 0.09f * 3);
}

TEST_F(RoadPrototype, AnEditorCanPlaceAndRemoveTheWholeRoad) {
    application().isPlaying = false;
    design(300);
    // The leftover has the name of a part, so placing must remove it for the count to be 300. The
    // sign added later is no part and outlasts the road.
    scene().create("RoadManagerPart_leftover", &road.object());
    road.placeAllRoadInEditMode = true;
    engine.step();
    expectUnbroken(0, 299);

    scene().create("Sign", &road.object());
    road.removeAllRoadInEditMode = true;
    engine.step();
    EXPECT_EQ(partCount(), 1);
    EXPECT_EQ(log.lines.front(), "RoadManager is awake.");
    EXPECT_EQ(log.count("ALL ROAD IN EDIT MODE!"), 2);
}

TEST(TestCurves, TheHeightFollowsTheCurveOnceThereIsOne) {
    Engine engine;
    SceneObject& bead = scene().create("Bead");
    auto& rider = bead.addComponent<TestCurves>();
    bead.setLocalPosition({1, 9, 3});
    engine.step();
    EXPECT_TRUE(isNear(bead.localPosition(), {1, 9, 3}));
    rider.curve = AnimationCurve{{{.time = 0, .value = 0}, {.time = 2, .value = 4}}};
    engine.step();
    EXPECT_TRUE(isNear(bead.localPosition(), {1, 2, 3}));
}

}  // namespace
}  // namespace velzar
