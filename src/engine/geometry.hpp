// Rectangles, boxes, rays and planes.
#pragma once

#include <optional>

#include "engine/maths.hpp"

namespace velzar {

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect fromCorners(Vec2 low, Vec2 high) { return {low.x, low.y, high.x - low.x, high.y - low.y}; }

    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {xMax(), yMax()}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return {x + width / 2, y + height / 2}; }

    /// The low edges are inside and the high ones are not.
    bool contains(Vec2 point) const { return point.x >= x && point.x < xMax() && point.y >= y && point.y < yMax(); }
    /// Touching does not count.
    bool overlaps(const Rect& other) const {
        return other.xMax() > x && other.x < xMax() && other.yMax() > y && other.y < yMax();
    }

    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    Vec3 min;
    Vec3 max;

    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }
};

struct Ray {
    Vec3 origin;
    Vec3 direction = axisForward;  ///< Of unit length.

    Vec3 pointAt(float along) const { return origin + direction * along; }
};

/// The points p with `dot(normal, p) + offset == 0`.
struct Plane {
    Vec3 normal = axisUp;
    float offset = 0;

    static Plane through(Vec3 point, Vec3 facing) {
        const Vec3 unit = normalized(facing);
        return {unit, -dot(unit, point)};
    }

    float signedDistance(Vec3 point) const { return dot(normal, point) + offset; }

    /// How far along the ray it meets the plane; nothing when it runs parallel or points away.
    std::optional<float> raycast(const Ray& ray) const {
        const float approach = dot(normal, ray.direction);
        if (std::abs(approach) < 1e-6f) return std::nullopt;
        const float along = -signedDistance(ray.origin) / approach;
        return along > 0 ? std::optional(along) : std::nullopt;
    }
};

}  // namespace velzar
