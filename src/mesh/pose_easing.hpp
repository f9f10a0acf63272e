// Moves a model's bones a step toward the pose of another copy of its skeleton. The two roots are left alone.
//
// `targetTime` is the smoothing filter's transition time, and `deltaTime` the seconds since the previous call.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "mesh/bone_pairs.hpp"

namespace velzar::GUtilsAnim {

struct Bone {
    Handle<SceneObject> source;
    Handle<SceneObject> target;
};

/// Spares later calls with the same source the walk and the bones that were already in place.
struct Cache {
    Handle<SceneObject> source;                 ///< The root that was scanned last.
    std::optional<std::vector<Bone>> bonelist;  ///< The pairs that differed then.
};

void applyAnimationMix(SceneObject& target, SceneObject& source, float targetTime, float deltaTime, bool animPosition,
                       bool animRotation, bool animScale, int maxDepth = defaultMaxDepth);

/// Scans only when `source` is not the cached one. Returns the cache to pass next time: a new one for none.
std::shared_ptr<Cache> applyAnimationMix(std::shared_ptr<Cache> cache, SceneObject& target, SceneObject& source,
                                         float targetTime, float deltaTime, bool animPosition, bool animRotation,
                                         bool animScale);

/// Appends the pairs that differ in an enabled channel to the cache's list. Returns the number of all pairs.
int applyAnimationMixScan(Cache& cache, SceneObject& target, SceneObject& source, bool animPosition, bool animRotation,
                          bool animScale, int maxDepth);

/// Eases the cached pairs, or all of them when there is no list.
void applyAnimationMixCached(const Cache* cache, SceneObject& target, SceneObject& source, float targetTime,
                             float deltaTime, bool animPosition, bool animRotation, bool animScale);

}  // namespace velzar::GUtilsAnim

namespace velzar::GUtils {
using GUtilsAnim::applyAnimationMix;
}
