// A closed outline swept along a path: a tube with open ends.
//
// The outline's x lies along a sideways axis that starts as -x, and its y along one that starts as `beginUp`; both are
// carried round the bends. On a path that sets out along +z, an anticlockwise outline faces outward unless inverted.
// A path of fewer than two points counts and writes nothing.
#pragma once

#include <optional>

#include "mesh/appender.hpp"

namespace velzar::GUtilsMesh {

using Outline = std::span<const Vec2>;
using Path = std::span<const Vec3>;

/// `wrap` adds one more segment of faces, which joins the first ring to itself and so has no area.
Appender& prepExtrude(Appender& appender, Outline shape, Path path, bool wrap, bool invert);

/// `cut` guards against folds at sharp bends: no outline point steps backwards, or much further than it did before.
/// `lwcut`, 0..1, is how fast it gets used to longer steps. UVs are written when the appender has `generateUVs`.
Appender& extrude(Appender& appender, Outline shape, Path path, bool wrap, bool invert, Vec3 beginUp, bool cut,
                  float lwcut);
/// Upright, and cut.
Appender& extrude(Appender& appender, Outline shape, Path path, bool wrap, bool invert);

/// Without an outline or a path, both return the appender untouched.
AppenderPtr allocExtrude(std::optional<Outline> shape, std::optional<Path> path, bool wrap, bool invert, bool withuvs,
                         AppenderPtr appender);
AppenderPtr allocExtrude(std::optional<Outline> shape, std::optional<Path> path, AppenderPtr appender);

}  // namespace velzar::GUtilsMesh
