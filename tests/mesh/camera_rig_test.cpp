/*
 * Runs a controller, a camera and camera nodes through engine frames and checks where the camera
 * ends up. In LOOKAT mode the camera stands at one node and faces the controller's object, while
 * in the other modes tested the nodes blend into a direction and a distance from that object.
 * Frames last 0.1 seconds, so their number decides how far a soft transition gets.
 */
#include "mesh/camera_rig.hpp"

#include "engine/engine.hpp"
#include "engine/scene.hpp"
#include "engine/scene_file.hpp"
#include "mesh/editor_bases.hpp"
#include "mesh/register_types.hpp"
#include "support/log_capture.hpp"
#include "support/near.hpp"

namespace velzar {
namespace {

using GUtilsCamera::EditorField;
using GUtilsCamera::Mode;

class CameraRig : public testing::Test {
protected:
    CameraRig() { controller.camera = eye.addComponent<Camera>(); }
    // The log is declared before the scene objects, so it also catches errors from their creation.
    ~CameraRig() override { EXPECT_EQ(log.errors, std::vector<std::string>()); }

    // The distance a node asks for, away, is stored as the z scale of its object.
    static CameraNode& addNode(Mode mode, Vec3 position, float yaw = 0, float away = 1) {
        SceneObject& object = scene().create("Node");
        object.setPose(position, fromEuler(0, yaw, 0));
        object.setLocalScale({0, 0, away});
        auto& node = object.addComponent<CameraNode>();
        node.mode = mode;
        return node;
    }
    void run(int frames) {
        for (int i = 0; i < frames; ++i) engine.step({.duration = 0.1f});
    }

    Engine engine;
    LogCapture log;
    SceneObject& eye = scene().create("Eye");
    CameraController& controller = scene().create("Hero").addComponent<CameraController>();
};

TEST_F(CameraRig, WatchesFromTheNearestNodeOnceItIsClearlyNearer) {
    controller.alwaysSoftTransitions = false;
    addNode(Mode::LOOKAT, {-10, 0, 0});
    CameraNode& right = addNode(Mode::LOOKAT, {10, 0, 0});
    right.reference = scene().create("Tower");
    right.reference->setPosition({10, 20, 0});

    // The distances are now 11 and 9, which is not enough to prefer the right node; at x = 2 they
    // are 12 and 8, and it takes over. They are measured to the node itself, while its reference
    // decides where the camera stands.
    controller.object().setPosition({1, 0, 0});
    run(2);
    EXPECT_EQ(eye.position(), Vec3(-10, 0, 0));
    EXPECT_TRUE(isNear(eye.forward(), axisRight)) << "the change of mode is a cut";

    controller.object().setPosition({2, 0, 0});
    run(1);
    EXPECT_EQ(eye.position(), Vec3(10, 20, 0));
    EXPECT_FALSE(isNear(eye.forward(), normalized(Vec3(-8, -20, 0)), 0.01f)) << "the change of node is not";
    run(20);
    EXPECT_TRUE(isNear(eye.forward(), normalized(Vec3(-8, -20, 0))));
}

TEST_F(CameraRig, SoftTransitionsMoveTheCameraGradually) {
    controller.alwaysSoftTransitionsTime = 1;
    addNode(Mode::LOOKAT, {-10, 0, 0});
    run(2);
    EXPECT_TRUE(isNear(eye.position(), {-2.71828f, 0, 0}));
    // The turn uses the same fraction as the move, 0.271828. A linear blend of the quaternions for
    // 0 and 90 degrees gives 23.6 degrees there, not 24.5.
    EXPECT_NEAR(eye.eulerAngles().y, 23.6f, 0.1f);
}

TEST_F(CameraRig, BlendsDirectionAndDistanceByInverseSquareDistance) {
    addNode(Mode::DEFAULT, {1, 0, 0}, 0, 5);
    addNode(Mode::FOLLOWLOOKAT, {-2, 0, 0}, 90, 10);
    run(80);
    // Distances 1 and 2 give the weights 1 and 1/4, which scale to 0.8 and 0.2. The camera
    // distance is therefore 5 * 0.8 + 10 * 0.2 = 6.
    const Quat expected = normalized(Quat() * 0.8f + fromEuler(0, 90, 0) * 0.2f);
    EXPECT_TRUE(isNear(eye.rotation(), expected));
    EXPECT_TRUE(isNear(eye.position(), expected * Vec3(0, 0, -6)));
}

TEST_F(CameraRig, ControllerOnANodeTakesThatNodeAlone) {
    // This node is at distance zero, where an inverse square has no finite value, so it must take
    // the whole weight.
    addNode(Mode::DEFAULT, {0, 0, 0}, 90, 4);
    addNode(Mode::DEFAULT, {1, 0, 0}, 0, 9);
    run(80);
    EXPECT_TRUE(isNear(eye.position(), {-4, 0, 0}));
}

TEST_F(CameraRig, CarriesOnWithoutItsNodesOrItsCamera) {
    controller.alwaysSoftTransitions = false;
    CameraNode& first = addNode(Mode::LOOKAT, {1, 0, 0});
    CameraNode& second = addNode(Mode::LOOKAT, {2, 0, 0});
    run(2);
    for (CameraNode* node : {&first, &second}) {
        scene().destroy(&node->object());
        run(2);
        // After the second round no node is left, and the camera stays where it was.
        EXPECT_EQ(eye.position(), Vec3(2, 0, 0));
    }
    addNode(Mode::DEFAULT, {3, 0, 0});
    scene().destroy(&eye);
    run(2);
    // The new node is in DEFAULT mode, which the controller does not take up while its camera is
    // gone.
    EXPECT_EQ(controller.previousMode, Mode::LOOKAT);
}

TEST_F(CameraRig, EveryNodeRegistersOnceHoweverManyThereAre) {
    registerMeshTypes();
    const SceneObject& model = addNode(Mode::DEFAULT, axisUp).object();
    run(1);
    for (int i = 0; i < 299; ++i) scene().clone(model);
    run(1);
    // After a change of version the count must come back to 300 and not grow to 600.
    ++EditorField::field().version;
    run(1);
    EXPECT_EQ(EditorField::field().nodescount, 300);
}

TEST_F(CameraRig, ToolComponentsCanBeSetUpInASceneFile) {
    registerMeshTypes();
    loadSceneText("tools.yaml", R"(
objects:
  - name: Tools
    position: [0, 0, -5]
    components:
      CameraField: {}
      CameraNode: {mode: LOOKAT, group: GROUP2}
      AnimImporter: {mode: POSE, config: [{command: anim walk, reference: .}]}
      AnimNode: {}
      AnimSchema: {}
      SequenceBehaviour: {maxFps: 30}
)");
    run(40);
    EXPECT_TRUE(isNear(eye.position(), {0, 0, -5}));
    EXPECT_EQ(scene().findActive<GUtilsSequencer::Behaviour>()->maxFps, 30);
}

}  // namespace
}  // namespace velzar
