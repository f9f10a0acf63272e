// The ground's texture changes gradually: a camera draws the new one over the old, faintly, frame after frame.
#pragma once

#include <vector>

#include "engine/camera.hpp"

namespace velzar {

struct FloorBlendState {
    static constexpr float defaultSpeed = 0.5f;

    std::shared_ptr<Material> floorMaterial;  ///< What that camera draws.
    Handle<Camera> floorMaterialRTCamera;     ///< Enabled only during a blend.
    std::vector<std::shared_ptr<Texture>> floorAlternativeTextures;
    float floorMaterialRTCameraTransitionSpeed = defaultSpeed;  ///< Seconds that a blend takes.

    int floorMaterialRTCameraEnabledFramesRemaining = 0;
    int floorMaterialTransitionUpdateNthUpdates = 0;  ///< A long blend draws one frame in so many.
    int floorMaterialTransitionUpdateNthUpdate = 0;   ///< Counts them.

    VELZAR_FIELDS(FloorBlendState, (),
                  (floorMaterial, floorMaterialRTCamera, floorAlternativeTextures,
                   floorMaterialRTCameraTransitionSpeed),
                  (floorMaterialRTCameraEnabledFramesRemaining, floorMaterialTransitionUpdateNthUpdates,
                   floorMaterialTransitionUpdateNthUpdate))
};

}  // namespace velzar
