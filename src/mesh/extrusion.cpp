/*
 * Sweeps a closed outline along a path, laying one ring of vertices at each path point and joining
 * it to the ring before. A `Frame` turns with the path and places the outline, while a `Trail` for
 * each outline point limits how far that point moves between rings. Counting and writing are
 * separate passes, so `prepExtrude` and `sweep` must agree on what a path yields.
 */
#include "mesh/extrusion.hpp"

#include "engine/statics.hpp"
#include "mesh/shape_vertices.hpp"

namespace velzar::GUtilsMesh {
namespace {

struct Options {
    bool wrap;
    bool invert;
    bool uvs;
    Vec3 beginUp = axisUp;
    bool cut = true;
    float lwcut = 0.1f;
};

// A direction without usable length normalises to zero, which would flatten the outline along that
// axis.
Vec3 unitOr(Vec3 direction, Vec3 fallback) {
    const Vec3 unit = normalized(direction);
    return unit == Vec3() ? fallback : unit;
}

/// The axes in which the outline is drawn at one point of the path.
struct Frame {
    Vec3 tangent;
    Vec3 up;
    Vec3 left = -axisRight;

    /// An axis that has collapsed, as on a path that runs along it or doubles back, is rebuilt from the others.
    void turnTo(Vec3 direction) {
        tangent = unitOr(direction, unitOr(tangent, axisForward));
        // The order matters: `up` loses its part along the new tangent, then `left` its part along
        // both, which keeps the three at right angles. Starting from the old axes avoids needless
        // twist between rings.
        up = unitOr(up - project(up, tangent), lookRotation(tangent) * axisUp);
        left = unitOr(left - project(left, tangent) - project(left, up), cross(tangent, up));
    }
};

/// The way that one point of the outline has come.
struct Trail {
    Vec3 position;
    float usualStep = largestFloat;

    Vec3 limitedStepTo(Vec3 wanted, Vec3 tangent, float lwcut) {
        const Vec3 step = wanted - position;
        // `usualStep` is left alone here, so a blocked step does not count towards the habit.
        if (dot(step, tangent) < 0) return position;
        const float size = length(step);
        // With `lwcut` 0.1, a first step of 1 leaves `usualStep` at 1.5. A next step of 4 makes it
        // 0.9 * 1.5 + 0.1 * 4 = 1.75, and the point moves only 1.75 towards its goal.
        usualStep = (1 - lwcut) * usualStep + lwcut * size;
        if (size >= usualStep) return position + step * ratioOrZero(usualStep, size);
        // Brings the huge starting value down to the scale of the shape, without which no later
        // step would be limited.
        if (usualStep > 1.5f * size) usualStep = 1.5f * size;
        return wanted;
    }
};

/// Kept between builds for its storage.
struct ExtrusionScratch {
    std::vector<Trail> trails;
};

void joinRings(Appender& appender, int previousRing, int ring, int count, bool invert) {
    // `before` starts at the last point, so the first side closes the outline.
    for (int i = 0, before = count - 1; i < count; before = i++) {
        _face(appender, previousRing + i, previousRing + before, ring + before, invert);
        _face(appender, ring + before, ring + i, previousRing + i, invert);
    }
}

Appender& sweep(Appender& appender, Outline shape, Path path, const Options& options) {
    if (path.size() < 2) return appender;
    std::vector<Trail>& trails = statics<ExtrusionScratch>().trails;
    // The storage outlives a build, so a `usualStep` from an earlier shape would otherwise limit
    // this one.
    trails.assign(shape.size(), Trail());
    const auto count = static_cast<int>(shape.size());

    Frame frame{.tangent = path[1] - path[0], .up = options.beginUp};
    for (std::size_t f = 0; f < path.size(); ++f) {
        // The segment keeps its length while the old tangent has length 1, so longer segments pull
        // harder: from (0, 0, 1), a segment of (1, 0, 0) turns the ring by 45 degrees and (10, 0,
        // 0) by about 84. The last point has no segment and keeps its tangent.
        frame.turnTo(f + 1 < path.size() ? (path[f + 1] - path[f]) + frame.tangent : frame.tangent);
        const int ring = appender.verticesOffset;
        for (int i = 0; i < count; ++i) {
            Trail& trail = trails[i];
            const Vec3 wanted = path[f] + frame.left * shape[i].x + frame.up * shape[i].y;
            trail.position = options.cut && f > 0 ? trail.limitedStepTo(wanted, frame.tangent, options.lwcut) : wanted;
            givenVertex(appender, trail.position, options.uvs, Vec2(i, f) / Vec2(count, path.size()));
        }
        if (f > 0 || options.wrap) joinRings(appender, f > 0 ? ring - count : ring, ring, count, options.invert);
    }
    return appender;
}

}  // namespace

Appender& prepExtrude(Appender& appender, Outline shape, Path path, bool wrap, bool /*invert*/) {
    if (path.size() < 2) return appender;
    // Four outline points on three path points count 12 vertices and 48 indices, or 72 with
    // `wrap`.
    const std::size_t segments = wrap ? path.size() : path.size() - 1;
    appender.verticesOffset += static_cast<int>(shape.size() * path.size());
    appender.facesOffset += static_cast<int>(6 * shape.size() * segments);
    return appender;
}

Appender& extrude(Appender& appender, Outline shape, Path path, bool wrap, bool invert, Vec3 beginUp, bool cut,
                  float lwcut) {
    return sweep(appender, shape, path, {wrap, invert, appender.generateUVs, beginUp, cut, lwcut});
}

Appender& extrude(Appender& appender, Outline shape, Path path, bool wrap, bool invert) {
    return sweep(appender, shape, path, {wrap, invert, appender.generateUVs});
}

AppenderPtr allocExtrude(std::optional<Outline> shape, std::optional<Path> path, bool wrap, bool invert, bool withuvs,
                         AppenderPtr appender) {
    if (!shape || !path) return appender;
    const Options options{wrap, invert, withuvs && wantsUVs(appender)};
    return buildShape(
        std::move(appender), withuvs, [&](Appender& into) { prepExtrude(into, *shape, *path, wrap, invert); },
        [&](Appender& into) { sweep(into, *shape, *path, options); });
}

AppenderPtr allocExtrude(std::optional<Outline> shape, std::optional<Path> path, AppenderPtr appender) {
    // Read before the call, because arguments have no fixed order of evaluation and the move could
    // come first.
    const bool uvs = wantsUVs(appender);
    return allocExtrude(shape, path, false, false, uvs, std::move(appender));
}

}  // namespace velzar::GUtilsMesh
