/*
 * Streams a draw list into shared vertex, index and uniform buffers, then draws its batches in
 * order. For each batch the material, the brush and the space decide the shader's features, then
 * its slots are filled and the blend, depth and stencil state is set. The constructor's bindings
 * serve the later uploads and draws and are not made again here, so code that binds another vertex
 * array or buffer in between must put them back.
 */
#include "platform/render/painter.hpp"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "engine/lighting.hpp"

namespace velzar::render {
namespace {

const void* bufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): OpenGL's convention.
}

void describeAttribute(GLuint location, GLint size, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Bytes are normalised, so a colour channel of 255 reaches the shader as 1.0; floats pass
    // unchanged.
    glVertexAttribPointer(location, size, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex), bufferOffset(offset));
}

/// The driver may use the same memory again if it is done with it, which spares it allocating and clearing more.
template <class T>
void refill(GLenum buffer, std::span<const T> contents, GLsizeiptr& capacity) {
    const auto size = static_cast<GLsizeiptr>(contents.size_bytes());
    // Storage only grows. At a capacity of 1000 bytes, 600 are written into it through a mapping,
    // while 1200 replace it and become the new capacity.
    if (size > capacity) {
        capacity = size;
        glBufferData(buffer, size, contents.data(), GL_STREAM_DRAW);
    } else if (void* memory = glMapBufferRange(buffer, 0, size, GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT)) {
        std::memcpy(memory, contents.data(), contents.size_bytes());
        glUnmapBuffer(buffer);
    }
}

void setCapability(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
}

Texture* textureIn(const Brush& brush, std::string_view slot) {
    return brush.texture && slot == Material::mainTexture ? brush.texture : brush.material->texture(slot).get();
}

unsigned featuresOf(const Brush& brush, const FrameUniforms& uniforms, Space space) {
    const Material& material = *brush.material;
    unsigned features = 0;
    if (textureIn(brush, Material::mainTexture)) features |= ShaderFeature::textured;
    if (material.blend == Blend::cutout) features |= ShaderFeature::cutout;
    if (material.blend == Blend::additive) features |= ShaderFeature::additive;
    // Flat drawing leaves out points, fog, background and spot light even if the material or the
    // scene has them.
    if (space == Space::flat) return features;
    if (brush.primitive == Primitive::points) features |= ShaderFeature::points;
    if (material.fog && environment().fog) features |= ShaderFeature::fog;
    if (material.background) features |= ShaderFeature::background;
    if (uniforms.hasSpotLight()) features |= ShaderFeature::spotLight;
    return features;
}

void applyState(const Brush& brush, Space space) {
    const Material& material = *brush.material;
    const bool blends = material.blend == Blend::alpha || material.blend == Blend::additive;
    setCapability(GL_BLEND, blends);
    // With a source alpha of 0.25, a red of 1 over 0.4 gives 0.55 when blended by alpha and 0.65
    // when added. The last two factors keep the target's own alpha as it was.
    glBlendFuncSeparate(GL_SRC_ALPHA, material.blend == Blend::additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ZERO,
                        GL_ONE);
    setCapability(GL_DEPTH_TEST, space == Space::world && material.depthTest);
    // Blended surfaces and backgrounds leave depth alone, so they cannot hide what is drawn after
    // them.
    glDepthMask(!blends && !material.background);
    setCapability(GL_STENCIL_TEST, brush.oncePerPixel);
}

Vec4 vectorIn(const Material& material, const std::string& slot) {
    if (slot == Material::mainColor || material.colors.contains(slot)) {
        const Color color = material.color(slot);
        return {color.r, color.g, color.b, color.a};
    }
    return material.vector(slot);
}

GLenum modeOf(Primitive primitive) {
    return primitive == Primitive::triangles ? GL_TRIANGLES : primitive == Primitive::lines ? GL_LINES : GL_POINTS;
}

}  // namespace

Painter::Painter(TextureStore& textures) : textures_(textures) {
    // The vertex array records the index buffer and, for each attribute, the vertex buffer bound
    // when it is described. So it has to be bound first, and the buffers before the attributes.
    glBindVertexArray(layout_.name());
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.name());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.name());
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, uniforms_.name());
    describeAttribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
    describeAttribute(1, 3, GL_FLOAT, offsetof(Vertex, normal));
    describeAttribute(2, 2, GL_FLOAT, offsetof(Vertex, uv));
    describeAttribute(3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));

    glDisable(GL_DITHER);
    glDepthFunc(GL_LEQUAL);
    // For brushes drawn once per pixel: a pixel passes while its stencil is 0, and drawing it
    // raises that to 1. A fragment that fails the depth test raises nothing and leaves the pixel
    // open to a later one.
    glStencilFunc(GL_EQUAL, 0, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
}

void Painter::draw(const DrawList& list, const FrameUniforms& uniforms, Space space, StandIn standIn) {
    // Mapping a range of zero bytes is an error in OpenGL, so an empty list must not reach
    // `upload`.
    if (list.batches.empty()) return;
    upload(list, uniforms);
    for (const auto& [brush, firstIndex, indexCount] : list.batches) {
        ShaderProgram& shader = shaders_.program(*brush.material, featuresOf(brush, uniforms, space));
        glUseProgram(shader.program.name());
        fillSlots(shader, brush, standIn);
        applyState(brush, space);
        glDrawElements(modeOf(brush.primitive), static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                       bufferOffset(firstIndex * sizeof(std::uint32_t)));
        ++stats_.drawCalls;
        if (brush.primitive == Primitive::triangles) stats_.triangles += static_cast<int>(indexCount / 3);
    }
    // Clearing obeys the mask too.
    glDepthMask(GL_TRUE);
    // Sets the driver's threads to work on the pixels while the next list is being filled.
    glFlush();
}

void Painter::upload(const DrawList& list, const FrameUniforms& uniforms) {
    refill(GL_ARRAY_BUFFER, std::span(list.vertices.data(), list.vertices.size()), vertexCapacity_);
    refill(GL_ELEMENT_ARRAY_BUFFER, std::span(list.indices.data(), list.indices.size()), indexCapacity_);
    glBufferData(GL_UNIFORM_BUFFER, sizeof uniforms, &uniforms, GL_STREAM_DRAW);
}

void Painter::fillSlots(const ShaderProgram& program, const Brush& brush, StandIn standIn) {
    // Only samplers take a unit: a number, a texture, a vector and a texture use units 0 and 1.
    GLint unit = 0;
    for (const ShaderSlot& slot : program.slots) {
        if (slot.type == GL_FLOAT) {
            glUniform1f(slot.location, brush.material->number(slot.name));
        } else if (slot.type == GL_FLOAT_VEC4) {
            const Vec4 value = vectorIn(*brush.material, slot.name);
            glUniform4f(slot.location, value.x, value.y, value.z, value.w);
        } else if (slot.type == GL_SAMPLER_2D) {
            Texture* texture = textureIn(brush, slot.name);
            if (texture == standIn.original) texture = standIn.copy;
            glActiveTexture(GL_TEXTURE0 + unit);
            textures_.bind(texture ? *texture : *white_);
            glUniform1i(slot.location, unit++);
        }
    }
}

Material plainMaterial(Blend blend) {
    Material material;
    material.shader = "unlit";
    material.blend = blend;
    material.fog = false;
    return material;
}

}  // namespace velzar::render
