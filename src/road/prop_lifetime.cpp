// Names props, and lets long ones outlive their own slide.

#include <algorithm>
#include <cstdint>

#include "core/dump.hpp"
#include "core/wraps.hpp"
#include "road/area.hpp"

namespace velzar {
namespace {

// Index 2 with the label "tree" gives "__2_tree", and without a label "__2".
std::string namePart(int index, MaybeText label) {
    std::string part = "__" + std::to_string(index);
    if (label) part.append("_").append(*label);
    return part;
}

/// The slot whose removal releases a prop at z.
int releasingSlot(int z, const DesignDefinition& attr, int len) {
    // With len 100, a prop at z = 95 that stays for 10 more slides is released by slot 105 % 100 =
    // 5. The sum is made in 64 bits so that it cannot overflow before the remainder is taken.
    return len > 0 ? GUtils::wrapi(static_cast<int>((std::int64_t{z} + attr.visibleAfter) % len), len) : 0;
}

template <class T>
void addOnce(std::vector<T>& items, const T& item) {
    if (std::find(items.begin(), items.end(), item) == items.end()) items.push_back(item);
}

}  // namespace

void VEdevodov3DArea::namePropsMore(SceneObject& prop, int i, int j, MaybeText jname, const Attributes* attr) const {
    prop.name = slideName(i) + namePart(j, jname) + nameSuffix(attr);
}

void VEdevodov3DArea::namePropsEvenMore(SceneObject& prop, int i, int j, MaybeText jname, int k, MaybeText kname,
                                        const Attributes* attr) const {
    prop.name = slideName(i) + namePart(j, jname) + namePart(k, kname) + nameSuffix(attr);
}

void VEdevodov3DArea::initWaitingProps(int len) {
    updateSlideBeforeAfterReferences.allocate(len);
    updateSlideBeforeAfterPrefabs.allocate(len);
    updateSlideMultiSlideReferences.clear();
    for (const auto& layer : moreSlideDesigns) {
        const int cells = layer ? std::min(len, static_cast<int>(layer->old_slideDesigns.size())) : 0;
        for (int i = 0; i < cells; ++i) {
            const Attributes* attr = getAttributesFor(layer->old_slideDesigns[i]);
            if (attr && attr->visibleAfter != 0) {
                // Several layers can have a long prop in the same cell, and the cell is still
                // listed once.
                addOnce(updateSlideBeforeAfterReferences[releasingSlot(i, *attr, len)], i);
            }
        }
    }
}

// The prop needs its final name before this call, because removeProp looks its holders up by name.
void VEdevodov3DArea::bindProp(SceneObject& prop, int z, int len, const Attributes* attr) {
    if (!attr || (attr->visibleBefore == 0 && attr->visibleAfter == 0)) return;
    if (attr->visibleAfter != 0) {
        const int slot = releasingSlot(z, *attr, len);
        // Two records work together: the holder entry stops the prop's own slot from destroying
        // it, and the waiting list below lets the releasing slot find it.
        addOnce(updateSlideMultiSlideReferences[prop.name], slot);
        if (SceneObjects* waiting = updateSlideBeforeAfterPrefabs.find(slot)) addOnce(*waiting, {prop});
    }
    Log::info("bindProp: before-after updateSlideMultiSlideReferences[" + prop.name +
              "] = " + GUtils::dump(updateSlideMultiSlideReferences.find(prop.name)));
}

// Gives up slot i's hold on the prop and destroys it once no holder is left. In a track of 100, a
// prop at 95 held by slot 5 survives the removal of slot 95 and goes with slot 5. A prop without
// holders goes at once. The result tells whether the prop was waiting at slot i, not whether it
// was destroyed.
bool VEdevodov3DArea::removeProp(SceneObject* prop, int i, int /*len*/) {
    if (!prop) return false;
    SceneObjects* waiting = updateSlideBeforeAfterPrefabs.find(i);
    const bool wasWaiting = waiting && std::erase(*waiting, Handle(prop)) > 0;

    if (std::vector<int>* holders = updateSlideMultiSlideReferences.find(prop->name)) {
        std::erase(*holders, i);
        if (!holders->empty()) return wasWaiting;
        updateSlideMultiSlideReferences.erase(prop->name);
    }
    removeGameObject(*prop);
    return wasWaiting;
}

void VEdevodov3DArea::removePropsOf(int slot, int len) {
    for (const auto& layer : liveMoreSlideDesignPrefabs) {
        if (Handle<SceneObject>* prop = layer.find(slot)) removeProp(std::exchange(*prop, nullptr).get(), slot, len);
    }
    const auto releaseAll = [&](SceneObjects* props) {
        if (!props) return;
        // The list is moved out before the loop because removeProp erases from the waiting list of
        // this same slot, which would invalidate the iteration.
        for (const Handle<SceneObject> prop : std::exchange(*props, {})) removeProp(prop.get(), slot, len);
    };
    for (const auto& layer : liveEvenMoreSlideDesignPrefabs) releaseAll(layer.find(slot));
    releaseAll(updateSlideBeforeAfterPrefabs.find(slot));
}

}  // namespace velzar
