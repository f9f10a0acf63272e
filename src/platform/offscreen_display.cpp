/*
 * Runs a `FrameRenderer` that draws into a texture in place of a window, in the context of a tiny
 * offscreen window. `draw` leaves its result in that texture, and `picture` and `savePng` read it
 * back from there.
 */
#include "platform/offscreen_display.hpp"

#include <stb_image_write.h>

#include "engine/screen.hpp"
#include "platform/gl_window.hpp"
#include "platform/platform_error.hpp"
#include "platform/render/frame_renderer.hpp"

namespace velzar {

// The order of the members matters: the context has to exist before the renderer is made and until
// it is gone.
struct OffscreenDisplay::Device {
    // SDL cannot resize an offscreen window, so this one only supplies the context.
    GlWindow window{"", 1, 1, GlWindow::Kind::offscreen};
    Texture surface;
    render::FrameRenderer renderer{&surface};
};

OffscreenDisplay::OffscreenDisplay(int width, int height) : device_(std::make_unique<Device>()) {
    if (screen().windowWidth != width || screen().windowHeight != height) screen().resizeWindow(width, height);
}

// Defined here, where `Device` is a complete type that `unique_ptr` can delete.
OffscreenDisplay::~OffscreenDisplay() = default;

void OffscreenDisplay::prepare() {
    device_->renderer.warmUp();
}

FrameStats OffscreenDisplay::draw() {
    const FrameStats stats = device_->renderer.draw();
    glFinish();
    return stats;
}

void OffscreenDisplay::drawPersistentTargets() {
    device_->renderer.drawPersistentTargets();
}

Texture OffscreenDisplay::picture() const {
    Texture picture;
    picture.width = screen().windowWidth;
    picture.height = screen().windowHeight;
    picture.pixels = device_->renderer.readPixels();
    return picture;
}

void OffscreenDisplay::savePng(const std::filesystem::path& file) const {
    const Texture image = picture();
    constexpr int channels = sizeof(Color32);
    // Rows are read from the bottom up, while a PNG starts at the top. The setting is global to
    // the library.
    stbi_flip_vertically_on_write(1);
    if (stbi_write_png(file.c_str(), image.width, image.height, channels, image.pixels.data(), 0) == 0) {
        throw PlatformError(file.string() + ": cannot be written");
    }
}

}  // namespace velzar
