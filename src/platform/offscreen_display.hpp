// Draws the scene without a window, for tools and tests.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/texture.hpp"
#include "platform/frame_stats.hpp"

namespace velzar {

/// One exists at a time. It can be made before or after the engine, and outlive it. The picture has the size of
/// `screen()`'s window. Drawing throws `DataError` for a shader that is missing or does not compile.
class OffscreenDisplay {
public:
    /// Resizes the window of `screen()` if it has another size. Throws `PlatformError`.
    OffscreenDisplay(int width, int height);
    OffscreenDisplay(const OffscreenDisplay&) = delete;
    OffscreenDisplay& operator=(const OffscreenDisplay&) = delete;
    ~OffscreenDisplay();

    /// Compiles the shaders and uploads the textures of the loaded scene, so that no later frame has to.
    void prepare();

    /// Draws the scene as it stands, and returns when the picture is complete.
    FrameStats draw();

    /// For a frame that nobody looks at: draws only the cameras that do not clear, whose targets build up over time.
    void drawPersistentTargets();

    /// What `draw` drew last.
    Texture picture() const;
    /// Throws `PlatformError` when the file cannot be written.
    void savePng(const std::filesystem::path& file) const;

private:
    struct Device;
    std::unique_ptr<Device> device_;
};

}  // namespace velzar
