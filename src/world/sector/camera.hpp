// The camera as the level-of-detail tree sees it.
#pragma once

#include "engine/camera.hpp"
#include "world/decimal.hpp"

namespace velzar::GUtilsSector {

struct Camera {
    Decimal x, y, z;                ///< In the world, when it was last taken.
    Handle<velzar::Camera> camera;  ///< Without one the stored position stays in use.

    void takePosition();
    /// Only the differences become floats, so it stays exact far from the origin.
    float sqrDistanceTo(const Decimal& toX, const Decimal& toY, const Decimal& toZ) const;
};

Camera createCamera(velzar::Camera* camera);

}  // namespace velzar::GUtilsSector
