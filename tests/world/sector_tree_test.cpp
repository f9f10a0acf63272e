/*
 * Tests the tree of nodes that a camera's distance makes, shows, hides and destroys, first with a
 * generator that only records, then with real planet meshes. A pass over the tree compares the
 * squared camera distance with each node's two limits, calls the generator's steps, and moves the
 * status on as they succeed. Children are made ahead of being shown, so a node has a middle state
 * in which they exist but stay hidden. The planet fixture keeps one root across frames and hands
 * it back to update each time. Destroyed objects are cleared with finishDestruction before the
 * scene is counted.
 */
#include "world/sector_tree.hpp"

#include <gtest/gtest.h>

#include "engine/renderers.hpp"
#include "support/log_capture.hpp"
#include "support/near.hpp"
#include "world/planet_generator.hpp"

namespace velzar {
namespace {

using namespace GUtilsSector;
using IntNode = Node<int>;

/// Gives a root an empty slot and one child, notes the root's steps and the child's (in brackets), and refuses one.
struct Recorder : Generator<int> {
    std::string steps;
    std::string refused;

    // A null parent marks the root, so a child's step is noted in brackets and can be refused
    // separately. An empty refused matches nothing, because every noted word has letters in it.
    int note(const std::string& step, const IntNode* parent) {
        const std::string word = parent ? "(" + step + ")" : step;
        steps += (steps.empty() ? "" : " ") + word;
        return word == refused ? -1 : 0;
    }
    int createChildren(IntNode& node, IntNode* parent) override {
        // The children are set before the step can be refused, so the test can still read the
        // child's status after a refusal. The null slot checks that passes over the children skip
        // gaps.
        node.children = {nullptr, std::make_shared<IntNode>()};
        return note("createChildren", parent);
    }
    int create(IntNode&, IntNode* parent) override { return note("create", parent); }
    int display(IntNode&, IntNode* parent) override { return note("display", parent); }
    int displayChildren(IntNode&, IntNode* parent) override { return note("displayChildren", parent); }
    int hideChildren(IntNode&, IntNode* parent) override { return note("hideChildren", parent); }
    int destroyChildren(IntNode&, IntNode* parent) override { return note("destroyChildren", parent); }
    int hide(IntNode&, IntNode* parent) override { return note("hide", parent); }
    int destroy(IntNode&, IntNode* parent) override { return note("destroy", parent); }
};

GUtilsSector::Camera cameraAt(Vec3 position) {
    return {Decimal(position.x), Decimal(position.y), Decimal(position.z)};
}

TEST(SectorTree, EachStateAndDistanceGivesItsStepsUntilOneIsRefused) {
    // The limits are inclusive: at 3 the square is exactly the limit of 9 and children are made,
    // while 3.01 gives 9.0601 and is too far.
    constexpr float view = 2, make = 3, beyond = 3.01f;
    // Root status 2 means shown alone, 4 that its children exist, 5 that they are shown in its
    // place. A child goes from 0 through 1, created, to 2, displayed. A refused step of the root
    // ends its pass and keeps the root's last status, though children may already have moved on:
    // refusing "hide" leaves the root at 4 and the child at 2. A child's own refusal does not hold
    // the root back.
    const struct {
        float before, distance;
        const char* refused;
        const char* steps;
        int status, childStatus;
    } cases[] = {
        {beyond, view, "", "createChildren (create) displayChildren (display) hide", 5, 2},
        {beyond, view, "createChildren", "createChildren", 2, 0},
        {beyond, make, "", "createChildren (create)", 4, 1},
        {beyond, make, "(create)", "createChildren (create)", 4, 0},
        {make, view, "", "displayChildren (display) hide", 5, 2},
        {make, view, "displayChildren", "displayChildren", 4, 1},
        {make, view, "hide", "displayChildren (display) hide", 4, 2},
        {make, make, "", "", 4, 1},
        {make, beyond, "", "destroyChildren (destroy)", 2, 0},
        {view, view, "", "", 5, 2},
        {view, make, "", "hideChildren (hide) display", 4, 1},
        {view, beyond, "", "hideChildren (hide) display destroyChildren (destroy)", 2, 0},
        {view, beyond, "hideChildren", "hideChildren", 5, 2},
        {view, beyond, "display", "hideChildren (hide) display", 5, 1},
        {view, beyond, "destroyChildren", "hideChildren (hide) display destroyChildren", 4, 1},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << row.before << " to " << row.distance << ", refusing " << row.refused);
        const auto recorder = std::make_shared<Recorder>();
        const auto root = create<int>(1, "root", nullptr, recorder, nullptr, nullptr, nullptr, false);
        root->status = STATUS_VISIBLE;
        root->viewSqrDistance = view * view;
        root->createSqrDistance = make * make;
        // This first pass only brings the tree to its starting state, with nothing refused. The
        // second camera sits on another axis, so the outcome rests on distance, not direction.
        iterate(*root, nullptr, cameraAt({row.before, 0, 0}));

        recorder->steps.clear();
        recorder->refused = row.refused;
        const LogCapture log;
        iterate(*root, nullptr, cameraAt({0, 0, row.distance}));
        EXPECT_EQ(recorder->steps, row.steps);
        EXPECT_EQ(root->status, row.status);
        EXPECT_EQ(root->children->back()->status, row.childStatus);
        // Only dropping children that were never shown logs this line. Going from shown to beyond
        // destroys them too, but by way of the hiding steps.
        EXPECT_EQ(log.contains("STATUS_CHILDREN_CREATED sqrDistance > node.createSqrDistance Node"),
                  row.before == make && row.distance == beyond);
    }
}

TEST(SectorTree, WithoutAGeneratorTheRootIsAnEmptyObjectThatStaysShown) {
    state().debug = true;
    const LogCapture log;
    SceneObject& container = scene().create("Container");
    // The null root makes update create one. The type is spelled out because it can't be deduced
    // from nullptr.
    const auto root = update<int>(nullptr, container, "", nullptr);
    EXPECT_EQ(root->status, STATUS_VISIBLE);
    EXPECT_EQ(root->gameObject.get(), container.findChild("node_0"));
    EXPECT_EQ(log.lines, (std::vector<std::string>{"create node_0/0/Node child of  with children -1",
                                                   "display node_0/0/Node child of  with children -1"}));

    auto camera = cameraAt({1e6f, 0, 0});
    for (int call = 0; call < 2; ++call) EXPECT_EQ(update(root, container, "", &camera), root);
    iterateSubnodes(*root, nullptr, camera);
    // There is nothing to show in the root's place, so it stops at this status and its object must
    // stay active.
    EXPECT_EQ(root->status, STATUS_CHILDREN_CREATED);
    EXPECT_TRUE(root->gameObject->activeSelf());

    destroy(*root);
    scene().finishDestruction();
    EXPECT_EQ(root->status, STATUS_NONE);
    EXPECT_TRUE(container.children().empty());
}

TEST(SectorTree, AChildSharesTheQueueAndGetsShorterDistances) {
    const auto generator = std::make_shared<BaseGenerator<int>>();
    generator->createSqrDistance = 1000;
    generator->viewSqrDistance = 100;
    const auto root = update<int>(nullptr, nullptr, "", generator, nullptr);
    const auto child = create<int>(9, "child", nullptr, generator, root.get(), nullptr, nullptr, 42, true);
    EXPECT_EQ(child->level, 2);
    EXPECT_EQ(child->data, 42);
    EXPECT_EQ(child->queue, root->queue);
    EXPECT_EQ(child->status, STATUS_CREATED);
    EXPECT_FALSE(child->gameObject->activeSelf());
    // Both limits shrink by the same factor, e^-0.1 or about 0.90484: 1000 becomes 904.84 and 100
    // becomes 90.484. Deeper nodes therefore need a nearer camera.
    EXPECT_NEAR(child->createSqrDistance, 904.84f, 0.01f);
    EXPECT_NEAR(child->viewSqrDistance, 90.484f, 0.001f);
}

class Planet : public testing::Test {
protected:
    void flyTo(Vec3 position) {
        eye.setPosition(position);
        // Several frames per stop give the levels time to follow one another before a test looks.
        // The root is null only at the first call, and from then on the same tree is carried
        // along.
        for (int frame = 0; frame < 4; ++frame) {
            root = update(root, container, "planet", generator, &camera);
            scene().finishDestruction();
        }
    }

    /// Of the shown nodes alone.
    float surfaceArea() const {
        float area = 0;
        for (const SceneObject* object : container.children()) {
            if (!object->activeSelf()) continue;
            // Half the length of the cross product is a triangle's area. The corners are in mesh
            // space, so a scale on the object would not count.
            GUtilsMesh::forEachFace(*object->getComponent<MeshFilter>()->mesh,
                                    [&](int, int, Vec3 a, Vec3 b, Vec3 c) { area += length(cross(b - a, c - a)) / 2; });
        }
        return area;
    }

    // Members are initialised in the order written: the mesh count has to come before any node
    // exists, and the eye before the camera built on it.
    const int meshesBefore = Mesh::liveCount();
    SceneObject& container = scene().create("Planet");
    SceneObject& eye = scene().create("Eye");
    GUtilsSector::Camera camera = createCamera(&eye.addComponent<velzar::Camera>());
    std::shared_ptr<PlanetGenerator<int>> generator = std::make_shared<PlanetGenerator<int>>();
    NodePtr<int> root;
};

TEST_F(Planet, ItsFacesAreMadeThenShownAsTheCameraNears) {
    // 21 objects are the root and its 20 faces. At 50 the faces exist but the root is still the
    // one shown; at 40 they take its place. The way back out must undo both steps.
    const struct {
        float distance;
        std::size_t objects;
        bool rootShown;
    } stops[] = {{68, 1, true}, {50, 21, true}, {40, 21, false}, {50, 21, true}, {68, 1, true}};
    for (const auto& stop : stops) {
        SCOPED_TRACE(stop.distance);
        flyTo({0, stop.distance, 0});
        EXPECT_EQ(container.children().size(), stop.objects);
        for (const SceneObject* object : container.children()) {
            // The two comparisons must agree for every object, so either the root alone is active
            // or all its faces are and the root is not.
            EXPECT_EQ(object->activeSelf(), (object->name == "node_0") == stop.rootShown) << object->name;
        }
    }
}

TEST_F(Planet, DeeperNodesLieOnTheirParentsTriangleDownToTheFourthLevel) {
    generator->defaultMaterial = std::make_shared<Material>();
    flyTo({0, 0, 40});
    // These references don't own their nodes. They hold because each flight goes closer to the
    // branch, so no ancestor drops its children.
    IntNode& face = *root->children->at(5);
    flyTo(face.position());
    ASSERT_EQ(face.childSlots(), 64);
    IntNode& patch = *face.children->at(7);
    flyTo(patch.position());
    IntNode& leaf = *patch.children->at(0);
    flyTo(leaf.position());

    EXPECT_EQ(leaf.name, "node_0_5_7_0");
    EXPECT_EQ(patch.prev, face.children->at(6).get());
    EXPECT_EQ(patch.next, face.children->at(8).get());
    const auto cornerOf = [](const IntNode& node) {
        return node.gameObject->transformPoint(node.appender->verticesTemp[node.appender->facesTemp[0]]);
    };
    // The node's corners are offsets from its position. Child 0 shares the first corner of its
    // parent's first triangle, once that is moved into world space.
    EXPECT_TRUE(isNear(leaf.position() + leaf.v1, cornerOf(patch), 1e-6f));
    EXPECT_TRUE(isNear(leaf.gameObject->position(), leaf.position(), 1e-6f));
    // The fourth level is the last: the leaf passes through the step that makes children but gets
    // none, and so remains the shown node.
    EXPECT_EQ(leaf.status, STATUS_CHILDREN_CREATED);
    EXPECT_FALSE(leaf.children);
    EXPECT_EQ(leaf.gameObject->getComponent<MeshRenderer>()->material(), generator->defaultMaterial.get());
}

TEST_F(Planet, ATourKeepsTheSurfaceWholeAndLeavesOnlyTheRoot) {
    // This has to be set before the first flight, which builds the root's mesh.
    generator->tesselate = 1;
    flyTo({0, 0, 100});
    // From this far only the root is shown. Children lie flat on their parent's triangles, so the
    // total must not change: a missing node would lower it, and a parent shown together with its
    // children would raise it.
    const float wholeArea = surfaceArea();
    // The fixed seed makes the tour the same on each run.
    RandomSequence random(3);
    int deepest = 0;
    for (int stop = 0; stop < 60; ++stop) {
        const float yaw = random.next() * 360;
        const float pitch = random.next() * 180 - 90;
        // Leaping out to 50 hides nodes that still have their children.
        const float distance = stop % 5 == 4 ? 50 : 0.45f;
        flyTo(fromEuler(pitch, yaw, 0) * axisForward * distance);
        ASSERT_NEAR(surfaceArea(), wholeArea, 1e-3f) << "at stop " << stop;
        for (const SceneObject* object : container.children()) {
            // A name gains an underscore with each level: node_0 has one and node_0_5_7_0 has
            // four. Reaching 4 proves the tour went all the way down.
            if (object->activeSelf()) deepest = std::max<int>(deepest, std::ranges::count(object->name, '_'));
        }
    }
    EXPECT_EQ(deepest, 4);

    flyTo({0, 0, 100});
    ASSERT_EQ(container.children().size(), 1U);
    EXPECT_EQ(container.children().front()->name, "node_0");
    // One mesh more than at the start is the root's own, so the meshes of all the destroyed nodes
    // are gone.
    EXPECT_EQ(Mesh::liveCount(), meshesBefore + 1);
}

TEST_F(Planet, ItsDebugFlagLogsEachNodeAndSilencesTheMeshToolkit) {
    generator->debug = true;
    statics<GUtilsMesh::MeshBuildState>().debug = true;
    const LogCapture log;
    flyTo({0, 0, 50});
    // One line for the root, then three for each of the 20 faces. The exact total leaves no room
    // for a line from the mesh toolkit, whose own flag is on.
    EXPECT_EQ(log.lines.size(), 1 + 3 * 20U);
    EXPECT_EQ(log.lines.front(), "create with PlanetGenerator[root] node_0/2/Node child of  with children -1");
    EXPECT_EQ(log.count("pre createChildren node_0_19 triangle(("), 1);
    EXPECT_EQ(log.count("pre create node_0_19 triangle(("), 1);
    EXPECT_EQ(log.lines.back(), "create with PlanetGenerator[child] node_0_19/0/Node child of Node with children -1");
}

TEST_F(Planet, ASideIsMadeOnceAndRefilled) {
    replaceRandom([] { return 0.25f; });
    std::vector<std::vector<float>> sides{{}, {1, 1, 1}};
    EXPECT_EQ(generator->side(sides, 0, 2), (std::vector{0.25f, 0.25f}));
    // Only the first two values are refilled, and the side keeps its length of 3.
    EXPECT_EQ(generator->side(sides, 1, 2), (std::vector{0.25f, 0.25f, 1.0f}));
    // The first call gave side 0 two values. It isn't grown afterwards, so asking for three
    // throws, and the order of these checks matters.
    EXPECT_THROW(generator->side(sides, 0, 3), std::out_of_range);
}

}  // namespace
}  // namespace velzar
