// The geometry of one pass: a single stream of vertices in world space or in pixels, cut into batches by material.
// A software rasteriser pays for every draw call and every triangle, so the list is built anew for each camera from
// just the triangles that face it.
#pragma once

#include <span>
#include <vector>

#include "engine/geometry.hpp"
#include "engine/material.hpp"

namespace velzar::render {

struct Vertex {
    Vec3 position;
    Vec3 normal;  ///< Of any length.
    Vec2 uv;
    Color32 color;
};

enum class Primitive { triangles, lines, points };

/// What a batch is drawn with.
struct Brush {
    const Material* material = nullptr;
    Texture* texture = nullptr;  ///< Replaces the material's "_MainTex".
    Primitive primitive = Primitive::triangles;
    bool oncePerPixel = false;  ///< Where its triangles overlap they do not blend twice.

    bool operator==(const Brush&) const = default;
};

struct Batch {
    Brush brush;
    std::size_t firstIndex = 0;
    std::size_t indexCount = 0;
};

/// A parallelogram.
struct Quad {
    Vec3 corner;  ///< The bottom left.
    Vec3 across;
    Vec3 upward;

    static Quad centredOn(Vec3 centre, Vec3 width, Vec3 height) {
        return {centre - (width + height) * 0.5f, width, height};
    }
};

inline constexpr Rect wholeTexture{0, 0, 1, 1};

/// An array that keeps its memory from frame to frame and does not initialise what it hands out.
template <class T>
class Stream {
public:
    /// Room for that many more elements. `commit` says how many of them were written.
    T* reserve(std::size_t count) {
        if (size_ + count > storage_.size()) storage_.resize((size_ + count) * 3 / 2);
        return storage_.data() + size_;
    }
    void commit(std::size_t count) { size_ += count; }
    void clear() { size_ = 0; }

    std::span<T> from(std::size_t first) { return {storage_.data() + first, size_ - first}; }
    const T* data() const { return storage_.data(); }
    std::size_t size() const { return size_; }

private:
    std::vector<T> storage_;
    std::size_t size_ = 0;
};

struct DrawList {
    Stream<Vertex> vertices;
    Stream<std::uint32_t> indices;
    std::vector<Batch> batches;

    void clear();

    /// Commits that many indices, to the last batch if it has the same brush.
    void commitIndices(const Brush& brush, std::size_t count);

    /// Seen from both sides.
    void addQuad(const Brush& brush, const Quad& quad, Color color = Colors::white, const Rect& uv = wholeTexture);
};

}  // namespace velzar::render
