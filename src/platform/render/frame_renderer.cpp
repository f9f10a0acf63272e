/*
 * Draws a frame in two stages: the cameras, then the UI on top. Cameras for the screen share
 * `backBuffer_`, which is copied to the window after the last of them, while the others draw into
 * their own textures. `beginFrame` has to run first, as it collects the cameras and lights, and
 * `world_.gather` before any camera is drawn. `bind` decides whether a null target means the
 * window or the surface given to the constructor. `warmUp` sends one small quad through the same
 * painter for each expected combination of brush, target and light.
 */
#include "platform/render/frame_renderer.hpp"

#include <algorithm>
#include <ranges>

#include "engine/assets.hpp"
#include "engine/scene.hpp"
#include "engine/screen.hpp"
#include "engine/time.hpp"
#include "platform/heap.hpp"

namespace velzar::render {
namespace {

Vec2 windowSize() {
    return {screen().windowWidth, screen().windowHeight};
}

// A null target stands for the window, as it does in `bind`.
Vec2 sizeOf(const Texture* target) {
    return target ? Vec2(target->width, target->height) : windowSize();
}

Texture& shapeTarget(Texture& target, Vec2 size, TextureFilter filter = TextureFilter::bilinear) {
    target.width = toInt(size.x);
    target.height = toInt(size.y);
    target.filter = filter;
    target.wrap = TextureWrap::clamp;
    target.mipmaps = false;
    target.renderTarget = true;
    return target;
}

const Material* passAfter(const Camera& camera) {
    const auto* pass = camera.object().getComponent<CameraMaterial>();
    // A pass that is switched off counts as none.
    return pass && pass->enabled ? pass->material.get() : nullptr;
}

bool drawsToScreen(const Camera* camera) {
    return !camera->targetTexture;
}

void clearColor(Color color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

FrameRenderer::FrameRenderer(Texture* surface) : surface_(surface) {
    overlay_.shader = "copy";
    for (Texture* target : {&backBuffer_, &copy_, &afterimage_}) textures_.keepOnDemand(*target);
}

FrameStats FrameRenderer::draw() {
    beginFrame();
    schedule_.beginFrame();
    world_.gather();
    drawCameras();
    // The UI clears to black if no camera draws to the screen. Otherwise it would wipe out their
    // picture.
    drawUi(std::ranges::any_of(cameras_, drawsToScreen));
    return painter_.takeStats();
}

void FrameRenderer::drawSplash() {
    drawUi(false);
}

void FrameRenderer::drawPersistentTargets() {
    beginFrame();
    // What remains are cameras that draw on top of their earlier pictures, which would lack a step
    // if this frame were left out.
    std::erase_if(cameras_, [](const Camera* camera) { return camera->clearsColor || drawsToScreen(camera); });
    if (cameras_.empty()) return;
    world_.gather();
    drawCameras();
}

std::vector<Color32> FrameRenderer::readPixels() {
    bind(nullptr);
    const Screen& display = screen();
    std::vector<Color32> pixels(std::size_t{1} * display.windowWidth * display.windowHeight);
    // Rows come from the bottom up. Four bytes to a pixel fit the default alignment, so no padding
    // falls between rows.
    glReadPixels(0, 0, display.windowWidth, display.windowHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

void FrameRenderer::beginFrame() {
    textures_.sweep();
    typesetter_.beginFrame();
    // Discards what was counted since the last `draw`, such as the quads of `warmUp`.
    painter_.takeStats();
    lights_ = SceneLights::find();
    cameras_.clear();
    scene().forEachActive<Camera>([this](const Camera& camera) { cameras_.push_back(&camera); });
    // A stable sort keeps cameras of equal depth in the order in which the scene lists them.
    std::ranges::stable_sort(cameras_, {}, &Camera::depth);
}

void FrameRenderer::bind(Texture* target) {
    if (target) {
        textures_.drawInto(*target, false);
    } else if (surface_) {
        // Shaped at each use, so the surface follows a change of the window's size.
        textures_.drawInto(shapeTarget(*surface_, windowSize()), false);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, screen().windowWidth, screen().windowHeight);
    }
}

void FrameRenderer::drawCameras() {
    // Only after this camera is the shared back buffer complete.
    const Camera* lastOnScreen = nullptr;
    for (const Camera* camera : cameras_) {
        if (drawsToScreen(camera)) lastOnScreen = camera;
    }
    const bool stretched = screen().size() != windowSize();
    // If the sizes agree, each pixel maps to one pixel and needs no smoothing. A back buffer of
    // 640 x 360 in a window of 1280 x 720 is stretched with bilinear filtering.
    shapeTarget(backBuffer_, screen().size(), stretched ? TextureFilter::bilinear : TextureFilter::point);

    for (const Camera* camera : cameras_) {
        if (!schedule_.isDue(*camera)) continue;
        Texture& target = drawsToScreen(camera) ? backBuffer_ : *camera->targetTexture;
        drawCamera(*camera, target);
        const Material* pass = passAfter(*camera);
        if (camera == lastOnScreen) {
            // The back buffer is read and the window written, so the camera's pass needs no copy
            // here.
            drawPicture(target, nullptr, pass ? *pass : opaque_);
        } else {
            // A texture must not be sampled while it is drawn into, so the pass reads a copy and
            // writes the target.
            if (pass) drawPicture(copyOf(target), &target, *pass);
            textures_.refreshMipmaps(target);
        }
    }
}

void FrameRenderer::drawCamera(const Camera& camera, Texture& target) {
    const View view(camera, sizeOf(&target).y);
    world_.select(view);
    StandIn standIn;
    // Something in view shows the very texture that is about to be drawn. It gets a copy of the
    // present contents, made before `drawInto` because copying binds another target.
    if (world_.samples(target)) standIn = {&target, &copyOf(target)};

    textures_.drawInto(target, true);
    if (camera.clearsColor) clearColor(camera.backgroundColor);
    // Depth and stencil are cleared even if the colours stay, so that old depths do not hide new
    // geometry.
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    const FrameUniforms uniforms = lights_.uniformsFor(view, sizeOf(&target));
    world_.build(view, lights_.sun,
                 [&](const DrawList& list) { painter_.draw(list, uniforms, Space::world, standIn); });
}

void FrameRenderer::drawPicture(Texture& picture, Texture* target, const Material& material, float opacity) {
    const Vec2 size = sizeOf(target);
    pictureList_.clear();
    // In flat space a unit is a pixel of the target, so this quad covers it whatever the size of
    // the picture.
    pictureList_.addQuad({&material, &picture}, {{}, axisRight * size.x, axisUp * size.y},
                         Colors::white.withAlpha(opacity));
    bind(target);
    painter_.draw(pictureList_, flatUniforms(size), Space::flat);
}

Texture& FrameRenderer::copyOf(Texture& target) {
    // All copies share `copy_`, so the result holds until the next call.
    drawPicture(target, &shapeTarget(copy_, sizeOf(&target), target.filter), opaque_);
    return copy_;
}

void FrameRenderer::drawUi(bool overCameras) {
    layOutUi(windowSize(), graphics_);
    list_.clear();
    for (const PlacedGraphic& placed : graphics_) {
        // With nothing under it, a translucent picture of the world lets its own earlier frames show: motion blur.
        const auto* image = componentCast<RawImage>(*placed.graphic);
        // This applies to the first thing in the list, and only if it shows a render target.
        // Anything drawn earlier would have to shine through instead.
        if (!overCameras && list_.batches.empty() && image && image->texture && image->texture->renderTarget) {
            Texture& picture = withAfterimage(*image->texture, image->color.a);
            // The opacity has already gone into the blend of the afterimage, so the image itself
            // is drawn opaque.
            ui_.addRawImage(list_, *image, placed.box, &picture, image->color.withAlpha(1));
        } else {
            ui_.add(list_, placed);
        }
    }
    // Bound after the loop, because `withAfterimage` binds a target of its own.
    bind(nullptr);
    if (!overCameras) clearColor(Colors::black);
    painter_.draw(list_, flatUniforms(windowSize()), Space::flat);
}

// It builds up in a target of the picture's size, which is cheaper than the window's and leaves the UI sharp.
Texture& FrameRenderer::withAfterimage(Texture& picture, float share) {
    // At 0 or 1 there is nothing to mix, so the picture is used directly.
    if (!(share > 0 && share < 1)) return picture;
    // Compared before the two lines below overwrite the frame number and the size. Frame 11 after
    // frame 10 continues the blend; frame 12 after frame 10 starts again at full opacity, so that
    // no stale picture shows through.
    const bool continues = Time::frameCount() == afterimageFrame_ + 1 && sizeOf(&afterimage_) == sizeOf(&picture);
    afterimageFrame_ = Time::frameCount();
    shapeTarget(afterimage_, sizeOf(&picture), picture.filter);
    drawPicture(picture, &afterimage_, overlay_, continues ? share : 1);
    return afterimage_;
}

void FrameRenderer::warmUp() {
    // A software rasteriser compiles for each kind of target and of sampling, so they have to be those of real frames.
    Texture target;
    Texture picture;
    shapeTarget(target, {8, 4});
    shapeTarget(picture, {8, 4});
    textures_.drawInto(target, true);
    FrameUniforms day = flatUniforms(sizeOf(&target));
    FrameUniforms night = day;
    // Selects the second kind of light, under which the world's materials are drawn once more.
    night.spotColor.w = 1;

    // Runs before the quads below, which are the first here to use the textures.
    preparePictures();
    preferFreshMemory();
    for (const Brush& brush : world_.ownBrushes()) warmUp(brush, &target, day, Space::world);
    for (const Brush& brush : ui_.ownBrushes()) warmUp(brush, nullptr, day, Space::flat);
    warmUp({&overlay_, &picture}, &shapeTarget(afterimage_, sizeOf(&picture)), day, Space::flat);
    for (const auto& [name, material] : assets().materials()) {
        if (material->shader.starts_with("post")) {
            // Passes can read a back buffer with either filter, depending on whether it is
            // stretched.
            for (const TextureFilter filter : {TextureFilter::point, TextureFilter::bilinear}) {
                picture.filter = filter;
                warmUp({material.get(), &picture}, nullptr, day, Space::flat);
            }
        } else {
            for (const FrameUniforms* light : {&day, &night}) warmUp({material.get()}, &target, *light, Space::world);
        }
    }
    // Waits for the draws, and with them for compilation that a driver puts off until a program is
    // used. After that the compiler can go, and `keepFreedMemory` returns the freed pages before
    // it changes the limits.
    glFinish();
    glReleaseShaderCompiler();
    keepFreedMemory();
}

// Most of the pixels are in pictures that are seldom seen: the menus' cards, the touch help, the other tracks' floors.
void FrameRenderer::preparePictures() {
    for (const auto& texture : std::views::values(assets().textures())) {
        const auto showsIt = [&](const auto& material) { return shows(*material.second, *texture); };
        // Render targets get their contents from drawing, not from a file.
        if (texture->renderTarget) continue;
        texture->readable = false;
        const bool isAsInItsFile = texture->revision == 0;
        // A texture that was changed after loading, or that some material shows, is left out of
        // this.
        if (isAsInItsFile && std::ranges::none_of(assets().materials(), showsIt)) textures_.keepOnDemand(*texture);
    }
}

void FrameRenderer::warmUp(const Brush& brush, Texture* target, const FrameUniforms& uniforms, Space space) {
    pictureList_.clear();
    // The quad is one unit in size, since what matters is that it is drawn with this brush, target
    // and light, not how it looks.
    pictureList_.addQuad(brush, {{}, axisRight, axisUp});
    bind(target);
    painter_.draw(pictureList_, uniforms, space);
}

}  // namespace velzar::render
