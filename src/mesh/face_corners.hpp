// Reads a face from an index list that cannot be trusted. Private to this folder.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/maths.hpp"

namespace velzar::GUtilsMesh {

using Corners = std::array<Vec3, 3>;

/// The list has three entries from `index` on.
inline bool holdsFaceAt(std::span<const int> list, int index) {
    return index >= 0 && index < std::ssize(list) - 2;
}

/// Nothing for an incomplete face, or for one with an entry that names no vertex.
inline std::optional<Corners> cornersAt(std::span<const int> list, int index, std::span<const Vec3> vertices) {
    if (!holdsFaceAt(list, index)) return std::nullopt;
    Corners corners;
    for (int corner = 0; corner < 3; ++corner) {
        const int entry = list[index + corner];
        if (entry < 0 || entry >= std::ssize(vertices)) return std::nullopt;
        corners[corner] = vertices[entry];
    }
    return corners;
}

}  // namespace velzar::GUtilsMesh
