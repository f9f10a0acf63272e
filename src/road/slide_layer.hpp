// An extra design string, aligned slot by slot with the main one, whose characters stand for props.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/curve.hpp"
#include "engine/geometry.hpp"

namespace velzar {

/// `X_to_Y` replaces the y of a prop's offset by the curve's value at its x. The random part of an offset peaks around
/// zero, except in the `RandomUniform` modes. `legacy` ignores the curve, and `disable` places no props.
enum class ApplyCurveTo {
    none,
    X_to_Y,
    X_to_Z,
    Y_to_X,
    Y_to_Z,
    Z_to_X,
    Z_to_Y,
    legacy,
    disable,
    X_to_YRandomUniform,
    X_to_ZRandomUniform,
    Y_to_XRandomUniform,
    Y_to_ZRandomUniform,
    Z_to_XRandomUniform,
    Z_to_YRandomUniform,
};
BOOST_DESCRIBE_ENUM(ApplyCurveTo, none, X_to_Y, X_to_Z, Y_to_X, Y_to_Z, Z_to_X, Z_to_Y, legacy, disable,
                    X_to_YRandomUniform, X_to_ZRandomUniform, Y_to_XRandomUniform, Y_to_ZRandomUniform,
                    Z_to_XRandomUniform, Z_to_YRandomUniform)

/// Known to callers as `VEdevodov3DArea::MoreDesigns`. The random values are amplitudes for each axis.
struct SlideLayer {
    std::string name;
    std::u16string slideDesigns;      ///< The editable beginning of the design.
    std::u16string old_slideDesigns;  ///< The whole design, from which the props are placed.
    std::vector<int> values;          ///< For tools: the game ignores it.

    Vec3 basePosition;
    Vec3 randomPosition;
    ApplyCurveTo positionCurveTo = ApplyCurveTo::none;
    std::optional<AnimationCurve> positionCurve;
    Vec3 baseRotation;
    Vec3 randomRotation;
    Vec3 baseScale{1};
    Vec3 randomScale;

    Rect collisionAABB;  ///< For props whose definition has none.
    Rect playerArea;     ///< A rider within this x and y takes the ground's height from `positionCurve`.

    const std::u16string& getOldSlideDesigns() const { return old_slideDesigns; }
    SlideLayer& setOldSlideDesigns(std::u16string design) {
        old_slideDesigns = std::move(design);
        return *this;
    }

    VELZAR_FIELDS(SlideLayer, (),
                  (name, slideDesigns, old_slideDesigns, values, basePosition, randomPosition, positionCurveTo,
                   positionCurve, baseRotation, randomRotation, baseScale, randomScale, collisionAABB, playerArea),
                  ())
};

}  // namespace velzar
