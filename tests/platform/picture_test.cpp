// Draws small scenes and reads the pixels back.

#include <sys/stat.h>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include "engine/assets.hpp"
#include "engine/camera.hpp"
#include "engine/engine.hpp"
#include "engine/lighting.hpp"
#include "engine/picture_file.hpp"
#include "engine/renderers.hpp"
#include "engine/scene.hpp"
#include "engine/screen.hpp"
#include "engine/ui.hpp"
#include "platform/offscreen_display.hpp"
#include "platform/render/texture_store.hpp"
#include "support/folders.hpp"
#include "support/log_capture.hpp"

namespace velzar {
namespace {

// The window is square, so one number turns fractions of it into pixels both ways: 0.5 becomes
// column or row 48.
constexpr int side = 96;

/// The bytes of a PNG file of one colour.
std::string solidPng(int width, int height, Color colour) {
    // The leading `std::size_t{1}` makes the whole product a `std::size_t`, so a large picture
    // can't overflow `int` on the way.
    const std::vector<Color32> pixels(std::size_t{1} * width * height, toColor32(colour));
    std::string bytes;
    // It captures nothing, so that it converts to the plain function pointer that stb takes; the
    // string to grow comes in through the `void*`. stb may hand over the file in pieces, hence the
    // appending.
    const auto append = [](void* to, void* data, int size) {
        static_cast<std::string*>(to)->append(static_cast<char*>(data), size);
    };
    // The 4 is the number of channels, matching `Color32`, and a stride of 0 tells stb that the
    // rows follow each other without gaps.
    stbi_write_png_to_func(append, &bytes, width, height, 4, pixels.data(), 0);
    return bytes;
}

/// The camera stands at the origin and sees as far to each side as ahead.
class Picture : public testing::Test {
protected:
    // With 90 degrees a quad of size s at distance d covers s / 2d of the picture. Size 1 at
    // distance 1 thus spans 0.25 to 0.75, and size 2 fills the view. The positions and sample
    // points in the tests rest on this.
    Picture() {
        assets().folder = sourceFolder() / "data";
        camera.fieldOfView = 90;
    }

    // Each call makes a new material. Quads that are meant to share a draw call have to be given
    // the same pointer, not two equal materials.
    static std::shared_ptr<Material> paint(Color color, Blend blend = Blend::opaque, const char* shader = "unlit") {
        auto material = std::make_shared<Material>();
        material->shader = shader;
        material->blend = blend;
        material->setColor(color);
        return material;
    }

    // Returns the object so that a test can go on to turn it, move it or give it a parent. The
    // mesh is the one that `assets()` hands out by name, so a test that edits a mesh brings its
    // own instead.
    static SceneObject& addQuad(std::shared_ptr<Material> material, Vec3 position, float size) {
        SceneObject& object = scene().create("Quad");
        object.setPosition(position);
        object.setLocalScale({size, size, 1});
        object.addComponent<MeshFilter>().mesh = assets().mesh("quad");
        object.addComponent<MeshRenderer>().setMaterial(std::move(material));
        return object;
    }

    // Each call creates a canvas of its own and puts the graphic beneath it as a child. A graphic
    // whose rect is left alone fills the window, which is why tests can sample it at the centre.
    template <class T>
    static T& addGraphic() {
        SceneObject& canvas = scene().create("Canvas");
        canvas.addComponent<UiRect>();
        return scene().create("Graphic", &canvas).addComponent<T>();
    }

    /// The figures leave out the quad that brings the back buffer to the window.
    FrameStats draw() {
        // The step comes first, so that changes made by a test since the last frame are taken up
        // before the drawing. `frameInput` also sets how much time the frame stands for.
        engine.step(frameInput);
        const FrameStats stats = display.draw();
        // `at`, `shows` and `inkedArea` look at this copy, so they tell about the last `draw()`
        // and not about changes made since.
        picture = display.picture();
        return {stats.drawCalls - 1, stats.triangles - 2};
    }

    /// In fractions from the bottom left.
    Color at(float x = 0.5f, float y = 0.5f) const {
        // Rows run from the bottom up, one after the other: the centre is pixel 48 * 96 + 48 =
        // 4656. Both fractions must stay below 1, since x = 1 would land in the next row and y = 1
        // past the end.
        return toColor(picture.pixels[toInt(y * side) * side + toInt(x * side)]);
    }

    // Compares red, green and blue and ignores alpha. The tolerance of 0.03 is between 7 and 8
    // steps of an 8-bit channel, enough for rounding in a few blends. On failure it reports the
    // colour that was found.
    testing::AssertionResult shows(Color wanted, float x = 0.5f, float y = 0.5f) const {
        const Color seen = at(x, y);
        if (length(Vec3(seen.r - wanted.r, seen.g - wanted.g, seen.b - wanted.b)) < 0.03f)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "it shows " << seen.r << ", " << seen.g << ", " << seen.b;
    }

    /// Around the pixels that have any red.
    Rect inkedArea() const {
        // Starts at the far corner, so that the first inked pixel pulls it in.
        Vec2 low(side);
        Vec2 high;
        for (int i = 0; i < side * side; ++i) {
            // Red counts from 64 of 255, about a quarter, so faint edges of letters are left out.
            // White ink counts as well as red.
            if (picture.pixels[i].r < 64) continue;
            low = glm::min(low, Vec2(i % side, i / side));
            // The 1 makes the upper corner exclusive: a single inked pixel in column 49 gives a
            // width of 1, not 0.
            high = glm::max(high, Vec2(i % side, i / side) + 1.0f);
        }
        return Rect::fromCorners(low, high);
    }

    // Members are built in this order and destroyed in reverse. The engine has to stand first,
    // because the camera's initializer already calls `scene()`, and the display exists before
    // anything is put into the scene.
    Engine engine;
    FrameInput frameInput;
    OffscreenDisplay display{side, side};
    Camera& camera = scene().create("Camera").addComponent<Camera>();
    Texture picture;
};

// The red quad is 900 away but hides the sky at distance 1, because the sky is marked as
// background. Over red, the black pane gives (0.5, 0, 0) and the nearer green one (0.25, 0.5, 0).
// The cutout quad is nearest of these, yet its alpha of 0.4 leaves no trace. The additive quad
// spans 0.85 to 0.95 both ways and adds its half green to the blue.
TEST_F(Picture, SolidsHideTheSkyAndBlendedThingsLayerFromTheBack) {
    const auto sky = paint(Colors::blue);
    sky->background = true;
    addQuad(sky, {0, 0, 1}, 4);
    addQuad(paint({0, 1, 0, 0.5f}, Blend::alpha), {0, 0, 3}, 1);
    SceneObject& farPane = addQuad(paint({0, 0, 0, 0.5f}, Blend::alpha), {0, 0, 4}, 1);
    addQuad(paint({1, 1, 1, 0.4f}, Blend::cutout), {0, 0, 2}, 1);
    addQuad(paint({0, 1, 0, 0.5f}, Blend::additive), {4, 4, 5}, 1);
    addQuad(paint(Colors::red), {0, 0, 900}, 900);
    draw();
    EXPECT_TRUE(shows({0.25f, 0.5f, 0}));
    EXPECT_TRUE(shows({0, 0.5f, 1}, 0.9f, 0.9f));
    EXPECT_TRUE(shows(Colors::blue, 0.1f, 0.9f));

    // A higher sorting order outweighs distance, so the black pane is now laid over the green one:
    // (0.5, 0.5, 0) is halved to (0.25, 0.25, 0).
    farPane.getComponent<MeshRenderer>()->sortingOrder = 1;
    draw();
    EXPECT_TRUE(shows({0.25f, 0.25f, 0}));
}

// The first four quads count, two triangles each, which makes 8. They include a mirrored one,
// whose winding is reversed, and one flattened to no depth. At distance 5 the view reaches 5 to
// the side, so the quad at 5.4 still shows its edge from 4.9 to 5. One shared material lets them
// go out in a single call.
TEST_F(Picture, OnlyWhatCanBeSeenIsDrawnAndInOneCall) {
    environment().fog = true;
    const auto red = paint(Colors::red);
    addQuad(red, {0, 0, 5}, 1);
    addQuad(red, {1, 0, 5}, 1).setLocalScale({-1, 1, 1});
    addQuad(red, {2, 0, 5}, 1).setLocalScale({1, 1, 0});
    addQuad(red, {5.4f, 0, 5}, 1);

    // Seen from behind, so it adds no triangles; the next one is on a layer that the camera's mask
    // leaves out.
    addQuad(red, {0, 1, 5}, 1).setEulerAngles({0, 180, 0});
    addQuad(red, {0, 2, 5}, 1).layer = 3;
    camera.cullingMask = ~(1 << 3);
    // In turn: just past the side, since it begins at 5.5; behind the camera; too far off while
    // there is fog, though without fog the test above sees a quad at 900; and at no valid position
    // at all.
    for (const Vec3& unseen : {Vec3(6, 0, 5), Vec3(0, 0, -5), Vec3(0, 0, 301), Vec3(notANumber)})
        addQuad(red, unseen, 1);
    const FrameStats stats = draw();
    EXPECT_EQ(stats.triangles, 8);
    EXPECT_EQ(stats.drawCalls, 1);
}

TEST_F(Picture, BadIndicesArePassedOverAndAChangedMeshIsRedrawn) {
    // A mesh of the test's own, so that spoiling its indices leaves the shared quad alone.
    const auto mesh = makeQuadMesh();
    addQuad(paint(Colors::white), {0, 0, 1}, 1).getComponent<MeshFilter>()->mesh = mesh;
    draw();
    // The quad has four vertices, so 4 and -1 each spoil a triangle. Standing at the front, they
    // also show that the two good triangles behind them are still drawn.
    mesh->submeshes[0].indices.insert(mesh->submeshes[0].indices.begin(), {0, 1, 4, -1, 1, 2});
    mesh->colors.assign(4, toColor32(Colors::green));
    // The mesh was already drawn once as it was, so the second frame has to notice the change. The
    // material is white and lets the new vertex colours through as they are.
    mesh->markChanged();
    EXPECT_EQ(draw().triangles, 2);
    EXPECT_TRUE(shows(Colors::green));
}

// At distance 20 the fog has covered (20 - 10) / (50 - 10) = 0.25 of the red. The second position,
// 80, lies beyond the end of the fog, where red could not show unless the material were exempt.
TEST_F(Picture, FogIsLinearAndAMaterialCanOptOut) {
    environment() = {.fog = true, .fogColor = Colors::blue, .fogStartDistance = 10, .fogEndDistance = 50};
    const auto red = paint(Colors::red);
    SceneObject& quad = addQuad(red, {0, 0, 20}, 20);
    draw();
    EXPECT_TRUE(shows({0.75f, 0, 0.25f}));
    red->fog = false;
    quad.setPosition({0, 0, 80});
    draw();
    EXPECT_TRUE(shows(Colors::red));
}

TEST_F(Picture, GreyStaysGreyByDayAndTheHeadLightShowsItAtNight) {
    // Turned by 90 degrees, the quad becomes a floor one unit below the camera. A sample at height
    // 0.4 meets it about five units ahead.
    addQuad(paint(Colors::grey, Blend::opaque, "lit"), {0, -1, 0}, 200).setEulerAngles({90, 0, 0});
    auto& sun = scene().create("Sun").addComponent<Light>();
    sun.object().setEulerAngles({80, 180, 0});
    sun.color = {1, 1, 0.85f};
    sun.intensity = 0.65f;
    environment() = {true, {0.6f, 0.8f, 0.9f}, 133, 166, {0.4f, 0.2f, 0.1f}, 1.14f};
    draw();
    EXPECT_TRUE(shows(Colors::grey, 0.5f, 0.4f));

    sun.intensity = 0.1f;
    environment() = {true, {0.11f, 0.12f, 0.13f}, 36, 100, {0.89f, 0.88f, 0.87f}, 0.065f};
    auto& lamp = camera.object().addComponent<Light>();
    lamp.type = LightType::spot;
    lamp.intensity = 3.1f;
    draw();
    // At 0.1 the floor is about four units to the left at five ahead, outside the lamp's beam. The
    // sample at 0.5 is straight ahead and inside it.
    EXPECT_NEAR(at(0.1f, 0.4f).g, 0.2f, 0.05f);
    EXPECT_GT(at(0.5f, 0.4f).g, 0.5f);
}

// The sun shines down at 45 degrees towards positive x, so a roof 5 above the ground throws its
// shadow around x = 5. The camera looks down at the origin past the roof, so the ground there
// stays in view.
TEST_F(Picture, AShadowFallsAwayFromTheSunAndIsNoDarkerWhereItOverlaps) {
    addQuad(paint(Colors::white), {0, 0, 0}, 50).setEulerAngles({90, 0, 0});
    camera.object().setPose({0, 10, -10}, fromEuler(45, 0, 0));
    auto& sun = scene().create("Sun").addComponent<Light>();
    sun.object().setEulerAngles({45, 90, 0});
    sun.shadowStrength = 0.5f;
    SceneObject& rider = scene().create("Rider");
    rider.addComponent<ShadowCaster>();
    const auto addRoof = [&] {
        SceneObject& roof = addQuad(paint(Colors::red), {0, 5, 0}, 3);
        roof.setEulerAngles({90, 0, 0});
        roof.setParent(&rider);
    };
    // Points on the x axis all lie at half the picture's height, so just their horizontal place is
    // worked out. White ground in full light reads 1.
    const auto brightnessAt = [&](float x) { return at(camera.worldToViewport({x, 0, 0}).x, 0.5f).g; };
    quality().levels = {{.shadows = ShadowQuality::high, .silhouetteDistance = 40}};
    addRoof();
    draw();
    const float shadow = brightnessAt(5);
    EXPECT_LT(shadow, 0.7f);
    // The ground directly beneath the caster darkens too, though the sun's shadow of the roof
    // reaches only from 3.5 to 6.5.
    EXPECT_LT(brightnessAt(0), 0.9f);
    EXPECT_EQ(brightnessAt(-5), 1);
    // A second roof in the same place must give exactly the same value: overlapping parts darken
    // the ground once.
    addRoof();
    draw();
    EXPECT_EQ(brightnessAt(5), shadow);

    // As while a fallen rider is brought back to the road out of sight.
    for (SceneObject* roof : rider.children()) roof->setActive(false);
    draw();
    EXPECT_EQ(brightnessAt(0), 1);
    EXPECT_EQ(brightnessAt(5), 1);
    for (SceneObject* roof : rider.children()) roof->setActive(true);

    // The camera is 15 units from the point at x = 5, so a shadow distance of 10 leaves its shadow
    // out.
    quality().shadowDistance = 10;
    draw();
    EXPECT_EQ(brightnessAt(5), 1);
}

// The quad covers the upper half of the target. `drawPersistentTargets` lays on half red without a
// frame being shown, and `draw` lays half red over that: 0.5 + 0.5 * 0.5 = 0.75. The lower half
// stays black.
TEST_F(Picture, ATargetThatIsNotClearedBuildsUpEvenInFramesThatAreNotDrawn) {
    camera.targetTexture = makeRenderTexture(16, 16);
    camera.clearsColor = false;
    addQuad(paint({1, 0, 0, 0.5f}, Blend::alpha), {0, 0.5f, 1}, 1);
    addGraphic<RawImage>().texture = camera.targetTexture;
    display.drawPersistentTargets();
    draw();
    EXPECT_TRUE(shows({0.75f, 0, 0}, 0.5f, 0.8f));
    EXPECT_TRUE(shows(Colors::black, 0.5f, 0.2f));
}

TEST_F(Picture, AMirrorIsRedrawnInEveryFrameOnlyWhileItIsLarge) {
    auto& rear = scene().create("Rear").addComponent<Camera>();
    rear.targetTexture = makeRenderTexture(8, 8);
    // A lower depth puts this camera before the main one, so the glass can show the picture of the
    // same frame. With an empty culling mask it draws its background colour and no objects.
    rear.depth = -1;
    rear.cullingMask = 0;
    const auto glass = paint(Colors::white);
    glass->setTexture("_MainTex", rear.targetTexture);
    SceneObject& mirror = addQuad(glass, {0, 0, 1}, 1);
    // Counts in how many of eight frames the glass shows that frame's own colour. The red steps by
    // 0.1, more than the tolerance of `shows`, so an older picture isn't taken for a fresh one.
    const auto countFreshPictures = [&] {
        draw();
        int fresh = 0;
        for (int frame = 0; frame < 8; ++frame) {
            rear.backgroundColor = {0.1f * static_cast<float>(frame), 1, 0};
            draw();
            fresh += shows(rear.backgroundColor) ? 1 : 0;
        }
        return fresh;
    };
    EXPECT_EQ(countFreshPictures(), 8);
    // At distance 1 the glass is 48 pixels wide, at 15 about 3. Two fresh pictures in eight mean
    // that the small one is redrawn every fourth frame.
    mirror.setPosition({0, 0, 15});
    EXPECT_EQ(countFreshPictures(), 2);
}

TEST_F(Picture, BothKindsOfMotionBlurMixInThePreviousFrame) {
    camera.targetTexture = makeRenderTexture(16, 16);
    auto& image = addGraphic<RawImage>();
    image.texture = camera.targetTexture;
    const auto drawRedThenBlue = [&] {
        camera.backgroundColor = Colors::red;
        for (int frame = 0; frame < 5; ++frame) draw();
        camera.backgroundColor = Colors::blue;
        draw();
    };
    image.color.a = 0.25f;
    drawRedThenBlue();
    EXPECT_TRUE(shows({0.75f, 0, 0.25f}));

    image.color.a = 1;
    const auto blurPlane = paint({1, 1, 1, 0.25f}, Blend::alpha);
    // The plane shows the very target that its camera draws into, so what it shows has to be the
    // picture finished in the previous frame.
    blurPlane->setTexture("_MainTex", camera.targetTexture);
    addQuad(blurPlane, {0, 0, 1}, 2);
    drawRedThenBlue();
    EXPECT_TRUE(shows({0.25f, 0, 0.75f}));
}

// The white background would count as ink everywhere if the blue material did not cover it. The
// image takes the upper right quarter, 48 pixels a side, less 2 and 6 around its centre: 46 by 42,
// starting at 49 and 51. A UI drawn into the 4 x 4 back buffer could have edges at multiples of 24
// alone.
TEST_F(Picture, ACameraMaterialAndASmallBackBufferLeaveTheUiAlone) {
    camera.backgroundColor = Colors::white;
    camera.object().addComponent<CameraMaterial>().material = paint(Colors::blue);
    screen().setResolution(4, 4);
    auto& image = addGraphic<Image>();
    image.color = Colors::red;
    image.rect().anchorMin = {0.5f, 0.5f};
    image.rect().sizeDelta = {-2, -6};
    draw();
    EXPECT_TRUE(shows(Colors::blue, 0.2f, 0.2f));
    EXPECT_EQ(inkedArea(), (Rect{49, 51, 46, 42}));
}

TEST_F(Picture, TextIsAlignedOutlinedAndShrunkToFit) {
    auto& text = addGraphic<Text>();
    text.text = "▲";
    text.alignment = TextAlignment::topRight;
    draw();
    const Rect plain = inkedArea();
    EXPECT_TRUE(plain.x > side - 26 && plain.y > side - 30 && plain.width > 10);
    EXPECT_TRUE(shows(Colors::white, plain.center().x / side, plain.center().y / side));

    // The outline is red and the letter white, so both count as ink and the left edge moves out by
    // the width of the outline.
    text.outlineWidth = 0.125f;
    text.outlineColor = Colors::red;
    draw();
    EXPECT_NEAR(inkedArea().x, plain.x - 3, 1);

    // The rect is now 76 wide, from 10 to 86. Ten letters in a row have to shrink until they fill
    // it without running over, and the second line shrinks along with them.
    text.text = "HHHHHHHHHH\nH";
    text.outlineWidth = 0;
    text.rect().sizeDelta = {-20, 0};
    draw();
    EXPECT_NEAR(inkedArea().x, 10, 2);
    EXPECT_NEAR(inkedArea().xMax(), side - 10, 2);
    EXPECT_NEAR(inkedArea().height, 19, 3);
}

// There are 53 characters in each of 170 sizes. Shrinking is off, so that each size asked for is
// really the one drawn; otherwise the larger ones could settle on the same size.
TEST_F(Picture, TextSurvivesMoreSizesThanTheAtlasHolds) {
    auto& text = addGraphic<Text>();
    text.text = "ABCDEFGHIJKLMNOPQRSTUVWXYZ■abcdefghijklmnopqrstuvwxyz";
    text.shrinkToFit = false;
    for (text.fontSize = 30; text.fontSize < 200; text.fontSize += 1) {
        draw();
        ASSERT_GT(inkedArea().width, side / 2) << text.fontSize;
    }
}

TEST_F(Picture, ATexturesCopyGoesWithIt) {
    render::TextureStore store;
    auto texture = makeTexture(4, 4);
    store.bind(*texture);
    // Binding leaves the texture current, so OpenGL can be asked for its name. The first sweep
    // must keep it, because the picture still exists; the second comes after the picture is gone
    // and must delete it.
    GLint name = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &name);
    store.sweep();
    EXPECT_TRUE(glIsTexture(name));
    texture.reset();
    store.sweep();
    EXPECT_FALSE(glIsTexture(name));
}

TEST_F(Picture, APictureThatWasSetAsideComesBackWheneverItIsShown) {
    auto& image = addGraphic<Image>();
    image.sprite = assets().texture("textures/floors/sand.png");
    draw();
    const Color sand = at();
    // The window is black without the picture, so this makes sure that there is something to
    // recognise when it comes back.
    ASSERT_GT(sand.r, 0.3f);

    display.prepare();
    image.enabled = false;
    for (int frame = 0; frame < 100; ++frame) draw();
    EXPECT_TRUE(image.sprite->pixels.empty());
    image.enabled = true;
    draw();
    EXPECT_TRUE(shows(sand));
}

/// A card of a menu, read from its file whenever it has been set aside, over a white sky.
class CardPicture : public Picture {
protected:
    // The members are ready before this body runs, so the file can be written before the card asks
    // for it. The sky is white so that the tests can tell the two cases apart: a hidden card shows
    // white, one that is left out shows black.
    CardPicture() {
        camera.backgroundColor = Colors::white;
        folder.write("card.png", solidPng(4, 4, Colors::red));
        card.sprite = assets().texture(folder.path() / "card.png");
        display.prepare();
        draw();
    }

    /// Shown in every other frame, and drawn at the end. `eachTime` runs before each frame that shows it.
    template <class Change>
    void blink(int frames, Change eachTime) {
        for (int frame = 1; frame <= frames; ++frame) {
            // Matching the parity of the last frame makes that frame a shown one: of 4 frames the
            // 2nd and 4th show the card, of 5 the 1st, 3rd and 5th.
            card.enabled = frame % 2 == frames % 2;
            if (card.enabled) eachTime();
            draw();
        }
    }

    /// Hidden for so many frames, and then drawn once.
    void showAfter(int hiddenFrames) {
        card.enabled = false;
        for (int frame = 0; frame < hiddenFrames; ++frame) draw();
        card.enabled = true;
        draw();
    }

    static constexpr int aSecond = 60;  ///< In frames of the engine's default length.
    static constexpr int framesToBeSetAside = 100;
    static constexpr std::string_view leftOut = "; it is left out, and read again each second that it is shown";
    TemporaryFolder folder;
    Image& card = addGraphic<Image>();
    // Captures from before the constructor's body, so a line logged while the card is first read
    // would count in the tests' totals.
    LogCapture log;
};

TEST_F(CardPicture, OneThatDidNotReadIsReadAgainWhenItIsNextShown) {
    ASSERT_TRUE(shows(Colors::red));
    folder.write("card.png", "not a picture");
    showAfter(framesToBeSetAside);
    EXPECT_TRUE(shows(Colors::black));
    // While it stays on the screen, its fault is named once.
    for (int frame = 0; frame < aSecond; ++frame) draw();
    EXPECT_EQ(log.count(fmt::format("card.png: not a readable picture (unknown image type){}", leftOut)), 1);

    // Shown again within a second of the last reading, it is read once the second is up.
    folder.write("card.png", solidPng(4, 4, Colors::green));
    // One hidden frame is too short for a new reading, so the green file may not show at once. The
    // second of frames that follows must bring it.
    showAfter(1);
    for (int frame = 0; frame < aSecond; ++frame) draw();
    EXPECT_TRUE(shows(Colors::green));
    EXPECT_EQ(log.lines.size(), 1);
}

TEST_F(CardPicture, OneThatBlinksIsReadAgainAboutOnceASecondAndComesBackWhenItsFileDoes) {
    folder.write("card.png", "not a picture");
    showAfter(framesToBeSetAside);
    // The card is shown 120 times in these four seconds, with the same fault each time it is read,
    // so one line is all there may be.
    blink(4 * aSecond, [] {});
    EXPECT_EQ(log.lines.size(), 1);
    // Each showing finds another fault, which would be named whenever the file was read.
    bool empty = false;
    // The file switches between two faults at each of 60 showings. Read about once a second, it
    // can add two lines to the first; read at every showing, it would add dozens.
    blink(2 * aSecond, [&] { folder.write("card.png", (empty = !empty) ? "" : "not a picture"); });
    EXPECT_LE(log.lines.size(), 3);

    folder.write("card.png", solidPng(4, 4, Colors::green));
    blink(2 * aSecond + 1, [] {});
    EXPECT_TRUE(shows(Colors::green));
}

TEST_F(CardPicture, OneMendedWhileItStaysOnTheScreenComesBackWithinASecondOfItsClock) {
    folder.write("card.png", "not a picture");
    showAfter(framesToBeSetAside);
    // At ten frames a second, each showing finding another fault, which would be named whenever the file was read.
    frameInput.duration = 0.1f;
    bool empty = false;
    for (int shown = 0; shown < 20; ++shown) {
        folder.write("card.png", (empty = !empty) ? "" : "not a picture");
        draw();
    }
    EXPECT_TRUE(shows(Colors::black));
    EXPECT_LE(log.lines.size(), 3);

    folder.write("card.png", solidPng(4, 4, Colors::green));
    for (int shown = 0; shown <= 10; ++shown) draw();
    EXPECT_TRUE(shows(Colors::green));
}

TEST_F(CardPicture, OneThatNowHasAnotherSizeIsDrawnAtItWhereTheDeviceCanDrawIt) {
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    // One pixel past the limit of the device at hand, and one pixel high, which keeps the file
    // small.
    folder.write("card.png", solidPng(largest + 1, 1, Colors::blue));
    showAfter(framesToBeSetAside);
    EXPECT_TRUE(shows(Colors::black));
    EXPECT_EQ(log.count(fmt::format("card.png: it is {} x 1 pixels, larger than the {} pixels a side that this device "
                                    "draws{}",
                                    largest + 1, largest, leftOut)),
              1);
    // The picture keeps its old size while the new file can't be used; the size changes once a
    // file has been taken up.
    EXPECT_EQ(card.sprite->width, 4);

    for (int frame = 0; frame < aSecond; ++frame) draw();
    folder.write("card.png", solidPng(8, 2, Colors::green));
    for (int frame = 0; frame <= aSecond; ++frame) draw();
    EXPECT_TRUE(shows(Colors::green));
    EXPECT_EQ(log.count("card.png: the picture is now 8 x 2 pixels, where it was 4 x 4; it is drawn at its new size"),
              1);
    EXPECT_EQ(log.lines.size(), 2);
    EXPECT_EQ(card.sprite->width, 8);
    EXPECT_EQ(card.sprite->height, 2);
}

/// The header of a GIF file of these sides, with nothing after it.
std::string gifHeader(std::uint16_t width, std::uint16_t height) {
    // GIF stores the low byte first: 16385, which is 0x4001, becomes 01 40.
    const auto little = [](std::uint16_t value) {
        return std::string{static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
    };
    // These 13 bytes give the sides and no pixels, so a huge picture can be announced without
    // being made.
    return "GIF89a" + little(width) + little(height) + std::string(3, '\0');
}

TEST_F(CardPicture, AFaultIsNamedOnceUntilItChangesHoweverLongTheCardIsHidden) {
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    const std::filesystem::path file = folder.path() / "card.png";
    const std::string red = solidPng(4, 4, Colors::red);
    // Each entry pairs words that the log line must contain with the step that causes the fault.
    // The cut of 16 bytes takes the closing IEND chunk, which is 12 bytes long, and the last 4 of
    // the IDAT chunk before it. The FIFO has no writer, so simply opening it to read would block
    // the test.
    const std::pair<std::string_view, std::function<void()>> faults[] = {
        {"not a readable picture (it is cut short within its IDAT chunk",
         [&] { folder.write("card.png", red.substr(0, red.size() - 16)); }},
        {"not a readable picture (unknown image type)", [&] { folder.write("card.png", "not a picture"); }},
        {"it is 65535 x 65535 pixels, larger than", [&] { folder.write("card.png", gifHeader(65535, 65535)); }},
        {"pixels, larger than", [&] { folder.write("card.png", solidPng(largest + 1, 1, Colors::blue)); }},
        {"card.png", [&] { std::filesystem::remove(file); }},
        {"card.png", [&] { std::filesystem::create_directory(file); }},
        {"card.png", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
    };
    for (const auto& [fault, make] : faults) {
        // Each round starts from a card that reads well, so that its fault is a new one and not a
        // repeat of the last round's.
        folder.write("card.png", red);
        showAfter(framesToBeSetAside);
        ASSERT_TRUE(shows(Colors::red)) << fault;
        log.clear();
        // The path has to be free first: neither a directory nor a FIFO can be created over an
        // existing file.
        std::filesystem::remove_all(file);
        make();
        for (const int hidden : {framesToBeSetAside, 900, 1800}) showAfter(hidden);
        blink(2 * aSecond, [] {});
        EXPECT_TRUE(shows(Colors::black)) << fault;
        ASSERT_EQ(log.lines.size(), 1) << fault;
        EXPECT_NE(log.lines.front().find(fault), std::string::npos) << log.lines.front();
        EXPECT_TRUE(log.lines.front().ends_with(leftOut)) << log.lines.front();
        // Clears away whatever was made, since the next round writes a plain file there and could
        // not do so over a directory or a FIFO.
        std::filesystem::remove_all(file);
    }
}

// The kind of fault stays the same, but the width in its line differs, and that is enough for it
// to be named again.
TEST_F(CardPicture, AFaultThatChangesIsNamedAgain) {
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    const auto tooLarge = [&](int pixels) {
        return fmt::format("card.png: it is {} x 1 pixels, larger than the {} pixels a side that this device draws{}",
                           pixels, largest, leftOut);
    };
    folder.write("card.png", solidPng(largest + 1, 1, Colors::blue));
    showAfter(framesToBeSetAside);
    folder.write("card.png", solidPng(largest + 2, 1, Colors::blue));
    showAfter(framesToBeSetAside);
    EXPECT_EQ(log.count(tooLarge(largest + 1)), 1);
    EXPECT_EQ(log.count(tooLarge(largest + 2)), 1);

    // Mended, and then broken again as before.
    folder.write("card.png", solidPng(4, 4, Colors::green));
    showAfter(framesToBeSetAside);
    EXPECT_TRUE(shows(Colors::green));
    folder.write("card.png", solidPng(largest + 2, 1, Colors::blue));
    showAfter(framesToBeSetAside);
    // The good picture in between ended the earlier fault, so the same line is due a second time.
    EXPECT_EQ(log.count(tooLarge(largest + 2)), 2);
}

/// Loaded as the game starts, before the display is prepared, or once the game runs.
class CardTooLarge : public Picture, public testing::WithParamInterface<bool> {};

TEST_P(CardTooLarge, IsNamedOnceAndComesBackWhenItsFileIsMended) {
    camera.backgroundColor = Colors::white;
    const TemporaryFolder folder;
    folder.write("card.gif", gifHeader(65535, 65535));
    const LogCapture log;
    Image& card = addGraphic<Image>();
    if (GetParam()) {
        display.prepare();
        draw();
    }
    card.sprite = assets().texture(folder.path() / "card.gif");
    // The fault is named by the loading itself, whether or not the display has been prepared. The
    // later showings, after 0, 100 and 900 hidden frames, must add nothing to it.
    ASSERT_EQ(log.lines.size(), 1);
    EXPECT_TRUE(
        log.lines.front().ends_with("card.gif: it is 65535 x 65535 pixels, larger than the 16384 pixels a "
                                    "side that this device draws; it is left out, and read again each second "
                                    "that it is shown"))
        << log.lines.front();
    if (!GetParam()) display.prepare();
    for (const int hidden : {0, 100, 900}) {
        card.enabled = false;
        for (int frame = 0; frame < hidden; ++frame) draw();
        card.enabled = true;
        draw();
        EXPECT_TRUE(shows(Colors::black));
    }
    EXPECT_EQ(log.lines.size(), 1);

    folder.write("card.gif", solidPng(4, 4, Colors::green));
    // Sixty-one frames are just over a second, so the next reading falls within them whenever the
    // last one was.
    for (int frame = 0; frame <= 60; ++frame) draw();
    EXPECT_TRUE(shows(Colors::green));
    EXPECT_EQ(log.lines.size(), 2);
    EXPECT_TRUE(log.contains("card.gif: the picture is now 4 x 4 pixels, where it was 65535 x 65535"));
}

// The names become part of the test names, so they must differ and keep to letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Picture, CardTooLarge, testing::Values(false, true), [](const auto& loaded) {
    return loaded.param ? "LoadedOnceTheGameRuns" : "LoadedAsTheGameStarts";
});

TEST_F(Picture, AMaterialsPictureTooLargeAsTheGameStartsComesBackWhenItsFileIsMended) {
    const TemporaryFolder folder;
    // One pixel wider than 16384, while the height is harmless: one side is enough to leave a
    // picture out.
    folder.write("floor.gif", gifHeader(16385, 2));
    const LogCapture log;
    const auto floor = assets().defineMaterial("floor");
    floor->shader = "unlit";
    floor->setTexture("_MainTex", assets().texture(folder.path() / "floor.gif"));
    addQuad(floor, {0, 0, 1}, 4);
    display.prepare();
    draw();
    folder.write("floor.gif", solidPng(4, 4, Colors::green));
    for (int frame = 0; frame <= 60; ++frame) draw();
    EXPECT_TRUE(shows(Colors::green));
    // One line for the picture that was too large and one for its new size.
    EXPECT_EQ(log.lines.size(), 2);
}

TEST_F(Picture, APictureLeftOutOfAModelIsNotLookedForInAFile) {
    // As a model's reader leaves out a picture that it holds: without the name of a file.
    const auto plate = paint(Colors::white);
    plate->setTexture("_MainTex", leftOutPicture(PictureTooLarge("model.glb, image 0: too large", 16385, 2)));
    addQuad(plate, {0, 0, 1}, 4);
    display.prepare();
    // Starts after the picture was left out, so it holds what the frames themselves log. They
    // cover three seconds, in which a picture that came from a file would have been read again.
    const LogCapture log;
    for (int frame = 0; frame <= 3 * 60; ++frame) draw();
    EXPECT_EQ(log.lines, std::vector<std::string>{});
}

// The green quad is nearest and must be blended last, after all 4000 veils. The blue one is solid
// and spans 0.25 to 0.75, so it shows at 0.7, beside the veils that end at 0.6. All 4002 quads are
// drawn, at two triangles each.
TEST_F(Picture, ASceneTooLargeForOnePortionKeepsItsOrder) {
    const auto veil = paint(Colors::red, Blend::alpha);
    for (int i = 0; i < 4000; ++i) addQuad(veil, {0, 0, 5}, 1);
    addQuad(paint(Colors::green, Blend::alpha), {0, 0, 4}, 1);
    addQuad(paint(Colors::blue), {0, 0, 6}, 6);
    EXPECT_EQ(draw().triangles, 8004);
    EXPECT_TRUE(shows(Colors::green));
    EXPECT_TRUE(shows(Colors::blue, 0.7f));
}

TEST_F(Picture, ABrokenShaderIsReportedInOneLineThatNamesIt) {
    const TemporaryFolder folder;
    folder.write("shaders/odd.glsl", "#include \"part.glsl\"\n");
    folder.write("shaders/part.glsl", "void main() {\n nonsense;\n}\n");
    // Shaders are looked up in this folder from here on, so the material finds the broken one
    // written above.
    assets().folder = folder.path();
    assets().defineMaterial("odd")->shader = "odd";
    addQuad(assets().material("odd"), {0, 0, 1}, 1);
    try {
        draw();
        FAIL();
    } catch (const DataError& error) {
        const std::string message = error.what();
        // The fault is in the included file, so the message has to say which file its number 1
        // stands for. It must also be a single line, whatever the driver's own report looks like.
        EXPECT_TRUE(message.starts_with("shaders/odd.glsl, with 1 = part.glsl: ")) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos);
    }
}

TEST(Showcase, LoadsAndDrawsWithoutAnOpenGlError) {
    Engine engine;
    engine.loadScene(sourceFolder() / "examples/showcase");
    OffscreenDisplay display(320, 180);
    display.prepare();
    engine.step();
    EXPECT_GT(display.draw().triangles, 1000);
    // OpenGL keeps an error until it is asked for, so one check at the end also covers the loading
    // and preparing before it.
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
}

}  // namespace
}  // namespace velzar
