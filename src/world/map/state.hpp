// What all maps share.
#pragma once

#include <memory>

#include "engine/scene_object.hpp"
#include "engine/statics.hpp"

namespace velzar::GUtilsMap {

class Provider;

struct MapState {
    bool ENABLE_LOG = false;
    bool ENABLE_VERBOSE_LOG = false;  ///< More lines from the scatter generator, while `ENABLE_LOG` is set.
    Handle<SceneObject> mapParent;    ///< New visuals go under it. The host sets it, and the provider.
    std::shared_ptr<Provider> provider;

    int sectorUUID = 0;  ///< The last identifiers that were handed out.
    int nodeUUID = 0;
    int pathUUID = 0;

    int intersectslinecount = 0;      ///< Crossing tests made.
    int intersectslinefullcount = 0;  ///< Those that the bounding boxes did not decide.

    int calculateInitialSectorDistancesi = 0;  ///< Nodes that the running initial pass has handled.
    int calculateSectorDistancesi = 0;         ///< Where the pass over an array of sectors resumes.
};

inline MapState& state() {
    return statics<MapState>();
}

}  // namespace velzar::GUtilsMap
