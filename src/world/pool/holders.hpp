// The scene objects under which a pool parks what is released.
#pragma once

#include <vector>

#include "engine/scene_object.hpp"

namespace velzar::GUtilsPool {

struct Holders {
    /// The user's own: an inactive one hides what is parked under it. Entries may be empty.
    std::vector<Handle<SceneObject>> disabledPools;
    int disabledPool = 0;  ///< The holder used last.

    /// Puts the object under the next holder in turn, keeping its world pose. False when there is no holder.
    bool moveTo(SceneObject& toDisable);
};

}  // namespace velzar::GUtilsPool
