/*
 * Eases one skeleton's local pose toward another's, channel by channel. The plain form walks all
 * bone pairs on every call, while the cached form walks them once per source, lists the pairs that
 * differ, and afterwards eases only those. Both end in `ease`, so they move a listed bone in the
 * same way. The cache carries the list between calls, and the caller must hand back the one it was
 * given.
 */
#include "mesh/pose_easing.hpp"

#include <fmt/core.h>

#include "core/filters.hpp"
#include "core/type_names.hpp"
#include "engine/log.hpp"
#include "mesh/bone_differences.hpp"

namespace velzar::GUtilsAnim {
namespace {

struct Channels {
    bool position;
    bool rotation;
    bool scale;
};

// Each channel is filtered from the bone's present value, so the motion builds up over repeated
// calls. A disabled channel is neither read nor written.
void ease(SceneObject& bone, const SceneObject& goal, Channels channels, float targetTime, float deltaTime) {
    if (channels.scale) {
        bone.setLocalScale(GUtils::filter3f(bone.localScale(), goal.localScale(), targetTime, deltaTime));
    }
    if (channels.rotation) {
        bone.setLocalRotation(GUtils::filter4f(bone.localRotation(), goal.localRotation(), targetTime, deltaTime));
    }
    if (channels.position) {
        bone.setLocalPosition(GUtils::filter3f(bone.localPosition(), goal.localPosition(), targetTime, deltaTime));
    }
}

// Disabled channels are ignored, so a bone that differs only in scale is not listed when
// `animScale` is false.
bool differ(const SceneObject& a, const SceneObject& b, Channels channels) {
    return (channels.scale && scalesDiffer(a, b)) || (channels.rotation && rotationsDiffer(a, b)) ||
           (channels.position && positionsDiffer(a, b));
}

}  // namespace

void applyAnimationMix(SceneObject& target, SceneObject& source, float targetTime, float deltaTime, bool animPosition,
                       bool animRotation, bool animScale, int maxDepth) {
    forEachBonePair(target, source, maxDepth, [&](SceneObject& bone, const SceneObject& goal) {
        ease(bone, goal, {animPosition, animRotation, animScale}, targetTime, deltaTime);
    });
}

std::shared_ptr<Cache> applyAnimationMix(std::shared_ptr<Cache> cache, SceneObject& target, SceneObject& source,
                                         float targetTime, float deltaTime, bool animPosition, bool animRotation,
                                         bool animScale) {
    if (!cache) cache = std::make_shared<Cache>();
    // Only the source is compared, so a cache serves one target and one choice of channels. A bone
    // that first departs from its goal after the scan stays unlisted until the source changes. A
    // new cache holds no source and is therefore scanned at once.
    if (cache->source.get() != &source) {
        cache->source = source;
        if (!cache->bonelist) cache->bonelist.emplace();
        // The scan only appends, so pairs from the previous source would otherwise remain.
        cache->bonelist->clear();
        const int total =
            applyAnimationMixScan(*cache, target, source, animPosition, animRotation, animScale, defaultMaxDepth);
        Log::info(
            fmt::format("GUtilsAnim: applying animation structure {}, found {} animated bones from {} total bones.",
                        GUtils::textOf(source), cache->bonelist->size(), total));
    }
    applyAnimationMixCached(cache.get(), target, source, targetTime, deltaTime, animPosition, animRotation, animScale);
    return cache;
}

int applyAnimationMixScan(Cache& cache, SceneObject& target, SceneObject& source, bool animPosition, bool animRotation,
                          bool animScale, int maxDepth) {
    return forEachBonePair(target, source, maxDepth, [&](SceneObject& bone, SceneObject& goal) {
        // Without a list the walk still runs and counts the pairs, but records nothing.
        if (cache.bonelist && differ(bone, goal, {animPosition, animRotation, animScale})) {
            cache.bonelist->push_back({.source = goal, .target = bone});
        }
    });
}

void applyAnimationMixCached(const Cache* cache, SceneObject& target, SceneObject& source, float targetTime,
                             float deltaTime, bool animPosition, bool animRotation, bool animScale) {
    if (!cache || !cache->bonelist) {
        // This picks the uncached overload, which walks to the default depth.
        applyAnimationMix(target, source, targetTime, deltaTime, animPosition, animRotation, animScale);
        return;
    }
    for (const Bone& pair : *cache->bonelist) {
        // A pair is skipped when either of its handles is empty.
        if (pair.target && pair.source) {
            ease(*pair.target, *pair.source, {animPosition, animRotation, animScale}, targetTime, deltaTime);
        }
    }
}

}  // namespace velzar::GUtilsAnim
