/*
 * Gathers geometry so that neighbouring pieces with the same brush share one draw call. Writers
 * reserve room, fill it and then commit it; `commitIndices` extends or opens the batch.
 */
#include "platform/render/draw_list.hpp"

namespace velzar::render {

void DrawList::clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
}

void DrawList::commitIndices(const Brush& brush, std::size_t count) {
    if (count == 0) return;
    // A new batch starts at the current end of the indices, so this has to come before their
    // commit.
    if (batches.empty() || batches.back().brush != brush) batches.push_back({brush, indices.size()});
    batches.back().indexCount += count;
    indices.commit(count);
}

void DrawList::addQuad(const Brush& brush, const Quad& quad, Color color, const Rect& uv) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    const Vec3 normal = cross(quad.upward, quad.across);
    const Color32 packed = toColor32(color);
    Vertex* vertex = vertices.reserve(4);
    for (const Vec2& at : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        *vertex++ = {quad.corner + quad.across * at.x + quad.upward * at.y, normal, uv.min() + uv.size() * at, packed};
    }
    vertices.commit(4);

    std::uint32_t* index = indices.reserve(6);
    // Indices count from the start of the whole stream: a second quad gets 4, 5, 6 and 4, 6, 7.
    for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) *index++ = first + corner;
    commitIndices(brush, 6);
}

}  // namespace velzar::render
