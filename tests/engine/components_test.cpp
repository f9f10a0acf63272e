/*
 * Builds a few objects in the shared scene for each test, sets their components up and checks the
 * numbers that come out. Where time matters, the test owns an Engine and steps it frame by frame,
 * so no test waits in real time. Settings, assets and the browser hook are likewise reached
 * through shared accessors and not through objects of the test's own.
 */
#include "engine/application.hpp"
#include "engine/assets.hpp"
#include "engine/camera.hpp"
#include "engine/engine.hpp"
#include "engine/particles.hpp"
#include "engine/scene.hpp"
#include "engine/settings.hpp"
#include "engine/ui.hpp"
#include "support/folders.hpp"
#include "support/log_capture.hpp"
#include "support/near.hpp"

namespace velzar {
namespace {

void runFor(Engine& engine, float seconds) {
    // Counts on 60 frames a second, rounded to whole frames: 1.4 seconds are 84 steps.
    for (int i = 0; i < roundToInt(seconds * 60); ++i) engine.step();
}

TEST(Cameras, ProjectionsAgreeWithEachOther) {
    auto& camera = scene().create("camera").addComponent<Camera>();
    camera.fieldOfView = 90;
    camera.object().setPose({0, 1, 0}, fromEuler(0, 90, 0));
    const Vec3 point{10, 6, -3};

    // Turned by 90 degrees the camera looks along x, so the point lies 10 ahead, 5 up and 3 to the
    // right. At a field of view of 90 degrees, half the height (360 pixels) spans 10 units at that
    // depth: y is 360 + 180 = 540 and x is 640 + 108 = 748.
    const Vec3 onScreen = camera.worldToScreen(point);
    EXPECT_TRUE(isNear(onScreen, {748, 540, 10}, 0.01f));
    const Vec4 clip = camera.projectionMatrix() * camera.viewMatrix() * Vec4(point, 1);
    // Dividing by w gives -1 to 1, which is moved to 0 to 1 and then scaled to pixels.
    EXPECT_TRUE(isNear((Vec2(clip) / clip.w + 1.0f) / 2.0f * camera.pixelSize(), Vec2(onScreen), 0.01f));
    const Ray ray = camera.screenToRay(Vec2(onScreen));
    // The way back: the ray through that pixel must meet the plane at the point's depth in the
    // point itself.
    EXPECT_TRUE(isNear(ray.pointAt(Plane::through(point, axisRight).raycast(ray).value()), point, 0.001f));
}

TEST(UiLayout, AnchorsOffsetsAndTheScalerGivePixels) {
    SceneObject& canvas = scene().create("canvas");
    canvas.addComponent<CanvasScaler>().scaleFactor = 2;
    auto& image = scene().create("corner", &canvas).addComponent<Image>();
    UiRect& rect = image.rect();
    // Pinned by its top right corner to that of the canvas. At scale 2 it measures 200 by 100
    // pixels and ends 20 short of the right edge, so its lower left corner is at 800 - 20 - 200 =
    // 580 and 600 - 100 = 500.
    rect.anchorMin = rect.anchorMax = rect.pivot = {1, 1};
    rect.anchoredPosition = {-10, 0};
    rect.sizeDelta = {100, 50};
    scene().create("label", &image.object()).addComponent<Text>().rect().anchorMax = {0.5f, 1};
    scene().create("hidden", &canvas).addComponent<Text>().object().setActive(false);

    std::vector<PlacedGraphic> placed;
    layOutUi({800, 600}, placed);

    ASSERT_EQ(placed.size(), 2U);
    EXPECT_EQ(placed[0].graphic, &image);
    EXPECT_TRUE(isNear(placed[0].box.origin, {580, 500}));
    // The label covers the left half of the image, from 580 to 680, up to its top at 600.
    EXPECT_TRUE(isNear(placed[1].box.toPixels(placed[1].box.size), {680, 600}));
}

TEST(AudioSources, KeepTimeWithoutADevice) {
    Engine engine;
    auto& source = scene().create("sound").addComponent<AudioSource>();
    source.clip = std::make_shared<AudioClip>();
    source.clip->length = 2;
    source.pitch = 2;

    // Two seconds of sound at double pitch last one second, so with the delay it ends at 1.5
    // seconds: still heard after 1.4, over after 1.6.
    source.playDelayed(0.5f);
    EXPECT_TRUE(source.isPlaying() && !source.isSounding());
    runFor(engine, 1.4f);
    EXPECT_TRUE(source.isSounding());
    runFor(engine, 0.2f);
    EXPECT_FALSE(source.isPlaying());

    // Set before cloning, so that the copy takes both on, starts by itself and outlasts the one
    // second of a single pass.
    source.loop = source.playOnActivation = true;
    const auto& copy = *scene().clone(source.object()).getComponent<AudioSource>();
    runFor(engine, 3);
    EXPECT_TRUE(copy.isPlaying());
    copy.object().setActive(false);
    engine.step();
    EXPECT_FALSE(copy.isPlaying());
}

TEST(Particles, LiveAtTheRateTimesTheLifetimeAndDieOutWithTheEmission) {
    Engine engine;
    auto& system = scene().create("smoke").addComponent<ParticleSystem>();
    system.emissionRate = 40;
    system.startLifetime = 0.5f;
    runFor(engine, 2);
    // 40 a second, each living half a second, make 20 at a time; one more or less depends on where
    // the frames fall.
    EXPECT_NEAR(system.particles().size(), 20, 1);

    // A rate whose count for one frame fits no integer must still stop at the limit.
    system.emissionRate = 1e30f;
    engine.step();
    EXPECT_EQ(system.particles().size(), system.maxParticles);

    system.emissionEnabled = false;
    // Longer than the lifetime of 0.5, so even the last particle emitted has died.
    runFor(engine, 0.6f);
    EXPECT_TRUE(system.particles().empty());
}

TEST(Settings, AValueOfAnotherTypeReadsAsMissing) {
    settings().setFloat("volume", 0.15f);
    settings().setString("name", "");
    EXPECT_EQ(settings().getFloat("volume"), 0.15f);
    EXPECT_EQ(settings().getInt("volume"), std::nullopt);
    // An empty text is a value, not a missing one.
    EXPECT_EQ(settings().getString("name"), "");
    settings().deleteKey("name");
    EXPECT_FALSE(settings().hasKey("name"));
}

TEST(Addresses, OnlyTheWebAndPagesOfTheDataFolderAreOpened) {
    const TemporaryFolder folder;
    for (const char* file : {"data/my page.html", "data/run.desktop", "secret.html"}) folder.write(file, "");
    // The target is relative to the link's own folder, so a name inside the data folder leads to a
    // file outside it.
    std::filesystem::create_symlink("../secret.html", folder.path() / "data/link.html");
    assets().folder = folder.path() / "data";
    std::vector<std::string> opened;
    application().browser = [&](const std::string& url) { opened.push_back(url); };

    const LogCapture log;
    for (const char* refused :
         {"", "../secret.html", "link.html", "run.desktop", "file:///etc/passwd", "--help", "http://a b"}) {
        EXPECT_FALSE(openAddress(refused)) << refused;
    }
    EXPECT_TRUE(log.errors.back().ends_with(" of the data folder " + assets().folder.string())) << log.errors.back();
    EXPECT_TRUE(openAddress("https://example.org/a?b") && openAddress("my page.html"));
    // Also shows that no refused address reached the browser.
    ASSERT_EQ(opened.size(), 2U);
    EXPECT_TRUE(opened[1].starts_with("file:///") && opened[1].ends_with("/data/my%20page.html")) << opened[1];
}

}  // namespace
}  // namespace velzar
