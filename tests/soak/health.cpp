/*
 * Walks the live scene for broken poses and counts what could leak, then weighs those counts place
 * by place against the warm-up. The census and the watch share no state but the map of names
 * passed between them, so a new count needs an entry in the census alone.
 */
#include "soak/health.hpp"

#include <malloc.h>

#include <algorithm>

#include <fmt/core.h>

#include "engine/audio.hpp"
#include "engine/mesh.hpp"
#include "engine/scene.hpp"

/// Present only under the address sanitizer, whose allocator `mallinfo2` does not see.
extern "C" [[gnu::weak]] std::size_t __sanitizer_get_current_allocated_bytes();

namespace velzar::soak {
namespace {

std::string pathOf(const SceneObject& object) {
    return object.parent() ? pathOf(*object.parent()) + "/" + object.name : object.name;
}

void checkTree(const SceneObject& object) {
    const Vec3 position = object.localPosition();
    const Quat rotation = object.localRotation();
    const Vec3 scale = object.localScale();
    // One sum tests ten numbers: a NaN or an infinity survives addition, and opposite infinities
    // give a NaN.
    const float sum = position.x + position.y + position.z + rotation.x + rotation.y + rotation.z + rotation.w +
                      scale.x + scale.y + scale.z;
    if (!std::isfinite(sum)) throw Fault("the pose of " + pathOf(object) + " is not finite");
    for (const SceneObject* child : object.children()) checkTree(*child);
}

std::size_t heapBytes() {
    // An undefined weak symbol has a null address, so this test must precede the call.
    if (__sanitizer_get_current_allocated_bytes) return __sanitizer_get_current_allocated_bytes();
    const struct mallinfo2 heap = mallinfo2();
    // Blocks that malloc maps directly are missing from `uordblks`; `hblkhd` adds them.
    return heap.uordblks + heap.hblkhd;
}

}  // namespace

void checkTransforms() {
    for (const SceneObject* root : scene().roots()) checkTree(*root);
}

Census takeCensus() {
    return {{"objects", scene().objectCount()},
            {"meshes", Mesh::liveCount()},
            {"sources", scene().instancesOf(componentClassOf<AudioSource>()).size()},
            {"kilobytes", heapBytes() / 1024}};
}

void GrowthWatch::record(const std::string& place, const Census& census, bool warmingUp) {
    for (const auto& [what, count] : census) {
        std::size_t& warm = warm_[place][what];
        if (warmingUp) warm = std::max(warm, count);
        // Ghosts are still being recorded, for one.
        const std::size_t leeway = warm / 30 + 1;
        std::set<std::string>& places = grownAt_[what];
        // Forgets the last look, so a place that shrank back no longer counts.
        places.erase(place);
        // With 300 when warm the leeway is 11: 311 passes, 312 is growth.
        if (count > warm + leeway) places.insert(place);
        // Of five places, three must have grown.
        if (2 * places.size() > warm_.size()) {
            throw Fault(fmt::format("{} pile up: from {} to {} at {}", what, warm, count, place));
        }
    }
}

}  // namespace velzar::soak
