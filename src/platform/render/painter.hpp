// Hands draw lists to OpenGL.
#pragma once

#include "platform/frame_stats.hpp"
#include "platform/render/draw_list.hpp"
#include "platform/render/shader_library.hpp"
#include "platform/render/texture_store.hpp"
#include "platform/render/view.hpp"

namespace velzar::render {

enum class Space {
    world,
    flat,  ///< Without depth and fog, whatever the materials say.
};

/// A texture cannot be read while it is drawn into, so a copy is read in its place.
struct StandIn {
    const Texture* original = nullptr;
    Texture* copy = nullptr;
};

class Painter {
public:
    explicit Painter(TextureStore& textures);

    /// Into the bound framebuffer.
    void draw(const DrawList& list, const FrameUniforms& uniforms, Space space, StandIn standIn = {});

    /// What was drawn since the last call.
    FrameStats takeStats() { return std::exchange(stats_, {}); }

private:
    void upload(const DrawList& list, const FrameUniforms& uniforms);
    void fillSlots(const ShaderProgram& program, const Brush& brush, StandIn standIn);

    TextureStore& textures_;
    ShaderLibrary shaders_;
    GlVertexArray layout_;
    GlBuffer vertices_;
    GlBuffer indices_;
    GlBuffer uniforms_;
    GLsizeiptr vertexCapacity_ = 0;  ///< In bytes.
    GLsizeiptr indexCapacity_ = 0;
    std::shared_ptr<Texture> white_ = makeTexture(1, 1);
    FrameStats stats_;
};

/// A material of the `unlit` shader without fog.
Material plainMaterial(Blend blend);

}  // namespace velzar::render
