#include "core/sample_tables.hpp"

#include <algorithm>
#include <cstdint>

namespace velzar::GUtilsData {
namespace {

/// Where along its axis a cell begins, in 0..1.
float lowEdge(int cell, int cells) {
    return cells > 0 ? clamp01(static_cast<float>(cell) / static_cast<float>(cells)) : 0;
}

Vec2 lowCorner(int index, int width, int height) {
    const int row = width > 0 ? index / width : 0;
    const int column = width > 0 ? index % width : 0;
    return {lowEdge(column < 0 ? column + width : column, width), lowEdge(std::min(row, height - 1), height)};
}

int cellAt(float position, float zero, float delta, int cells) {
    if (cells <= 0) return 0;
    return floorToInt(static_cast<float>(cells - 1) * clamp01(ratioOrZero(position - zero, delta)));
}

}  // namespace

Vec2 pos2(int index, int width, int height, Vec2 zero, Vec2 delta) {
    return zero + lowCorner(index, width, height) * delta;
}

Vec3 pos3(int index, int width, int height, int depth, Vec3 zero, Vec3 delta) {
    const std::int64_t layerSize = std::int64_t{width} * height;
    const int layer = layerSize > 0 ? static_cast<int>(index / layerSize) : 0;
    const int withinLayer = static_cast<int>(index - layer * layerSize);
    return zero + Vec3(lowCorner(withinLayer, width, height), lowEdge(layer, depth)) * delta;
}

int index2(Vec2 pos, Vec2 zero, Vec2 delta, int width, int height) {
    return cellAt(pos.x, zero.x, delta.x, width) + width * cellAt(pos.y, zero.y, delta.y, height);
}

int index3(Vec3 pos, Vec3 zero, Vec3 delta, int width, int height, int depth) {
    const int withinLayer = index2(Vec2(pos), Vec2(zero), Vec2(delta), width, height);
    return withinLayer + width * height * cellAt(pos.z, zero.z, delta.z, depth);
}

}  // namespace velzar::GUtilsData
