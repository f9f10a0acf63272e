// Draws a whole frame: the cameras in their order, and the UI over them.
#pragma once

#include "platform/render/scene_lights.hpp"
#include "platform/render/ui_builder.hpp"
#include "platform/render/world_builder.hpp"

namespace velzar::render {

/// Needs a current OpenGL context for as long as it lives.
class FrameRenderer {
public:
    /// Draws into `surface`, or without one into the context's window. Either has the size of `screen()`'s window.
    explicit FrameRenderer(Texture* surface = nullptr);

    /// Draws once with every material of the scene, since drivers compile on first use. Afterwards the pictures that
    /// the scene has loaded are no longer `readable`.
    void warmUp();

    FrameStats draw();
    /// Only the UI, which needs next to nothing prepared.
    void drawSplash();
    /// Only the cameras that add to a texture without clearing it.
    void drawPersistentTargets();

    /// The pixels of the last frame, rows from the bottom up.
    std::vector<Color32> readPixels();

private:
    void beginFrame();
    /// Null stands for the window, which has no depth buffer: cameras draw into `backBuffer_`.
    void bind(Texture* target);
    void drawCameras();
    void drawCamera(const Camera& camera, Texture& target);
    void drawPicture(Texture& picture, Texture* target, const Material& material, float opacity = 1);
    Texture& copyOf(Texture& target);
    void drawUi(bool overCameras);
    Texture& withAfterimage(Texture& picture, float share);
    void preparePictures();
    void warmUp(const Brush& brush, Texture* target, const FrameUniforms& uniforms, Space space);

    Texture* surface_;
    TextureStore textures_;
    Painter painter_{textures_};
    Typesetter typesetter_{textures_};
    TargetSchedule schedule_;
    WorldBuilder world_{typesetter_, schedule_};
    UiBuilder ui_{typesetter_};
    Material opaque_ = plainMaterial(Blend::opaque);
    Material overlay_ = plainMaterial(Blend::alpha);  ///< For pictures of the target's own size.

    SceneLights lights_;
    std::vector<const Camera*> cameras_;
    std::vector<PlacedGraphic> graphics_;
    DrawList list_;
    DrawList pictureList_;

    Texture backBuffer_;
    Texture copy_;
    Texture afterimage_;
    int afterimageFrame_ = -2;
};

}  // namespace velzar::render
