/*
 * Small object trees are built in the one scene that scene() returns, and checked for their
 * transforms, cloning, destruction and frame steps; the clock is tested on its own. Tests that
 * need frames construct an Engine first and call step(), which creates waiting components, runs
 * their frame and late-frame calls, and carries out pending destruction. Talker turns those calls
 * into log lines, and a LogCapture made just before the step records them in order.
 */
#include "engine/scene.hpp"

#include "engine/application.hpp"
#include "engine/engine.hpp"
#include "engine/register_types.hpp"
#include "engine/renderers.hpp"
#include "engine/time.hpp"
#include "engine/type_of.hpp"
#include "support/log_capture.hpp"
#include "support/near.hpp"

namespace velzar {
namespace {

struct Links : Component {
    std::vector<Handle<SceneObject>> objects;
    Handle<Renderer> renderer;
    int saved = 0;
    int unsaved = 0;

    // The last group names fields that are left out of saving. The clone test relies on this:
    // unsaved must come back as its initialiser's 0, while the fields of the group before it are
    // carried over.
    VELZAR_FIELDS(Links, (Component), (objects, renderer, saved), (unsaved))
};

/// Logs its steps under its object's name.
struct Talker : Component {
    // Starts as a lambda that does nothing, because calling an empty std::function would throw
    // std::bad_function_call in onFrame.
    std::function<void()> eachFrame = [] {};

    void onCreate() override { Log::info("create " + object().name); }
    // The line is logged before the callback runs, so it is there even if the callback throws, and
    // it precedes whatever the callback causes to be logged.
    void onFrame() override {
        Log::info("frame " + object().name);
        eachFrame();
    }
    void onLateFrame() override { Log::info("late " + object().name); }
};

using Lines = std::vector<std::string>;

TEST(Transforms, FollowTheirParentsAfterEveryChange) {
    SceneObject& parent = scene().create("parent");
    SceneObject& child = scene().create("child", &scene().create("between", &parent));
    child.setLocalPosition({0, 0, 1});
    // Reading the position before the parent moves means a stored world position would be stale
    // below, with "between" in the middle to pass the change on.
    EXPECT_TRUE(isNear(child.position(), {0, 0, 1}));

    parent.setPose({10, 0, 0}, fromEuler(0, 90, 0));
    parent.setLocalScale(Vec3(2));
    // The local point (0, 0, 1) is doubled to (0, 0, 2), turned by 90 degrees about y to (2, 0,
    // 0), then moved by 10 to (12, 0, 0). The inverse undoes this in reverse order.
    EXPECT_TRUE(isNear(child.position(), {12, 0, 0}));
    EXPECT_TRUE(isNear(child.transformVector(axisForward), {2, 0, 0}));
    EXPECT_TRUE(isNear(child.inverseTransformPoint({14, 0, 0}), {0, 0, 1}));

    // A quaternion of zeros has no direction and cannot be normalised, so it must read back as the
    // identity.
    child.setLocalRotation(quatXYZW(0, 0, 0, 0));
    EXPECT_TRUE(isNear(child.localRotation(), Quat()));
}

TEST(Transforms, ReparentingKeepsTheChosenPose) {
    SceneObject& parent = scene().create("parent");
    parent.setPose({1, 2, 3}, fromEuler(0, 90, 0));
    parent.setLocalScale(Vec3(2));
    SceneObject& object = scene().create("object");
    object.setPosition({5, 2, 3});

    // The offset from the parent is (4, 0, 0), which turns back to (0, 0, 4) and halves to (0, 0,
    // 2). The scale becomes 0.5 to cancel the parent's 2.
    object.setParent(&parent, Keep::worldPose);
    EXPECT_TRUE(isNear(object.localPosition(), {0, 0, 2}));
    EXPECT_TRUE(isNear(object.rotation(), Quat()));
    EXPECT_TRUE(isNear(object.localScale(), Vec3(0.5f)));
    // The object is already a child of parent, so accepting this would close a loop in the tree.
    EXPECT_THROW(parent.setParent(&object), std::invalid_argument);

    object.setParent(nullptr, Keep::localPose);
    EXPECT_TRUE(isNear(object.position(), {0, 0, 2}));
}

TEST(Clones, ReferIntoThemselvesAndStartWithoutUnsavedFields) {
    registerEngineTypes();
    registerComponents<Links>();
    SceneObject& outsider = scene().create("outsider");
    SceneObject& source = scene().createTemplate("source");
    SceneObject& part = scene().create("part", &source);
    auto& links = source.addComponent<Links>();
    // One handle points inside the cloned tree and one outside it. The first must be redirected to
    // the copy's own part, the second must still name the same outsider.
    links.objects = {part, outsider};
    links.renderer = part.addComponent<MeshRenderer>();
    links.saved = links.unsaved = 7;

    const SceneObject& copy = scene().clone(source);

    const Links& copied = *copy.getComponent<Links>();
    EXPECT_EQ(copied.objects, (std::vector<Handle<SceneObject>>{copy.findChild("part"), outsider}));
    EXPECT_EQ(copied.renderer.get(), copy.findChild("part")->getComponent<Renderer>());
    EXPECT_EQ(copied.saved, 7);
    EXPECT_EQ(copied.unsaved, 0);
    // Children of a template count as inactive through their parent, but a clone of the template
    // is live.
    EXPECT_TRUE(copy.findChild("part")->activeInHierarchy());
    EXPECT_FALSE(part.activeInHierarchy());
}

TEST(Destruction, WaitsForTheEndOfTheFrameAndEmptiesHandlesForGood) {
    Engine engine;
    SceneObject& parent = scene().create("parent");
    const Handle<SceneObject> child = scene().create("child", &parent);
    const Handle<MeshFilter> filter = child->addComponent<MeshFilter>();

    // The parent is marked twice and its child once more on its own, so repeated and overlapping
    // requests must end in a single removal. The handles stay filled until the step.
    for (SceneObject* object : {&parent, child.get(), &parent}) scene().destroy(object);
    EXPECT_TRUE(child && filter);
    engine.step();
    EXPECT_EQ(scene().objectCount(), 0U);

    // A new object and filter may take the freed places, and the old handles must not begin to
    // point at them.
    scene().create("reuses a slot").addComponent<MeshFilter>();
    EXPECT_FALSE(child || filter);
    EXPECT_THROW(child->setActive(true), std::runtime_error);
}

TEST(Destruction, IsImmediateOutsidePlayMode) {
    application().isPlaying = false;
    SceneObject& object = scene().create("object");
    // No Engine is stepped here, so both removals have to show directly after the call.
    scene().destroy(&object.addComponent<MeshFilter>());
    EXPECT_TRUE(object.components().empty());
    scene().destroy(&object);
    EXPECT_TRUE(scene().roots().empty());
}

TEST(Steps, RunInOrderForActiveObjectsOnlyWithNewcomersLast) {
    Engine engine;
    auto& first = scene().create("a").addComponent<Talker>();
    SceneObject& sleeper = scene().create("sleeper");
    scene().create("b", &sleeper).addComponent<Talker>();
    sleeper.setActive(false);
    scene().create("c").addComponent<Talker>();
    // The newcomer is added in the middle of the frame calls, yet gets its own create, frame and
    // late calls in the same step, after those of "c". Its callback does nothing, so it adds no
    // further objects.
    first.eachFrame = [] { scene().create("new").addComponent<Talker>(); };

    const LogCapture log;
    engine.step();
    EXPECT_EQ(log.lines, (Lines{"create a", "create c", "frame a", "frame c", "create new", "frame new", "late a",
                                "late c", "late new"}));

    // "b" was passed over while its parent slept, so its creation falls in the step after waking,
    // and "a" is not created again.
    sleeper.setActive(true);
    engine.step();
    EXPECT_EQ(log.count("create b"), 1);
    EXPECT_EQ(log.count("create a"), 1);
}

TEST(Steps, AnExceptionIsLoggedAndTheFrameGoesOn) {
    Engine engine;
    scene().create("a").addComponent<Talker>().eachFrame = [] { throw std::runtime_error("flat tyre"); };
    scene().create("b").addComponent<Talker>();
    const LogCapture log;
    engine.step();
    EXPECT_EQ(log.errors, Lines{"Talker: exception: flat tyre"});
    EXPECT_TRUE(log.contains("frame b"));
}

TEST(Steps, AnExceptionOnEveryFrameIsWrittenOnceInThreeSecondsWithItsCount) {
    Engine engine;
    int frames = 0;
    scene().create("a").addComponent<Talker>().eachFrame = [&frames] {
        throw std::runtime_error(++frames == 20 ? "puncture" : "flat tyre");
    };
    const LogCapture log;
    // Frames of a sixteenth of a second, which the clock sums exactly: 48 of them are three seconds.
    for (int i = 0; i < 100; ++i) engine.step({.duration = 1.0f / 16});
    // A different text is written at once and counted separately. Frames 2 to 50 without frame 20
    // give 48 repeats, frames 51 to 99 give 49, and frame 100 is not written yet.
    EXPECT_EQ(log.errors, (Lines{"Talker: exception: flat tyre", "Talker: exception: puncture",
                                 "(Repeated 48 times) Talker: exception: flat tyre",
                                 "(Repeated 49 times) Talker: exception: flat tyre"}));
}

TEST(FrameTime, GrowsStrictlyAndCapsTheDelta) {
    // The clock is run far ahead first, because a small step added to a large float can be rounded
    // away, and the time must still grow below.
    for (int i = 0; i < 100'000; ++i) Time::advance(10);
    EXPECT_EQ(Time::deltaTime(), Time::longestFrame);
    for (const float duration : {0.0f, -1.0f, notANumber}) {
        const float before = Time::time();
        Time::advance(duration);
        EXPECT_GT(Time::time(), before);
        EXPECT_GT(Time::deltaTime(), 0);
    }
}

}  // namespace
}  // namespace velzar
