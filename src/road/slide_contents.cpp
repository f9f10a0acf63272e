// Adapts the children of every slide and prop that is placed: the side fog, and the track's content hooks.

#include "core/dump.hpp"
#include "road/area.hpp"
#include "road/content_hooks.hpp"

namespace velzar {
namespace {

/// A hook for the child in that layer, by number and then by name, comes before one for the child anywhere.
SlideContentHook* hookFor(const HookTable& hooks, const std::string& child, int designLine,
                          const std::string& layerName) {
    const auto* hook = hooks.find(child + "/" + std::to_string(designLine));
    if (!hook) hook = hooks.find(child + "/" + layerName);
    if (!hook) hook = hooks.find(child);
    return hook ? hook->get() : nullptr;
}

}  // namespace

const TrackMenuEntry* VEdevodov3DArea::trackEntry() const {
    const std::optional<TrackMenuEntry>& current = trackStatics().currentTrackEntry;
    return presentValue(current ? current : defaultTrackMenuEntry);
}

void VEdevodov3DArea::initSlideContentsHooks(int /*z*/, int len) {
    Log::info("initSlideContentsHooks: initializing content hooks...");
    initWaitingProps(len);
    Log::info("initSlideContentsHooks: before-after updateSlideBeforeAfterReferences = " +
              GUtils::dump(updateSlideBeforeAfterReferences));

    const TrackMenuEntry* entry = trackEntry();
    const TrackMenuEntry* listOwner = entry && entry->hooks.empty() ? presentValue(defaultTrackMenuEntry) : entry;
    updateSlideContentsHooks = makeHookTable(listOwner ? listOwner->hooks : "");
    Log::info("initSlideContentsHooks: content hooks initialization done for trackentry " + (entry ? entry->name : "") +
              "!");
}

void VEdevodov3DArea::updateSlideContentsFor(int z, int len, int designLine, int slidei, SceneObject& slide,
                                             bool fogVisible, const Attributes* attr) {
    changeFogVisibleFor(slide, fogVisible);
    if (!updateSlideContentsHooks) initSlideContentsHooks(0, len);

    const MoreDesigns* layer = layerAt(designLine);
    const std::string layerName = layer ? layer->name : "";
    const PlacedSlide placed{z, len, designLine, slidei, slide, fogVisible, *this, attr};
    // By index, since a hook may add children.
    for (std::size_t i = 0; i < slide.children().size(); ++i) {
        SceneObject& child = *slide.children()[i];
        if (auto* hook = hookFor(*updateSlideContentsHooks, child.name, designLine, layerName)) {
            hook->update(placed, child);
        }
    }
}

void VEdevodov3DArea::changeFogVisibleFor(SceneObject& slide, bool visible) {
    for (SceneObject* child : slide.children()) {
        if (child->name == "sidefog2") child->setActive(visible);
    }
}

void VEdevodov3DArea::changeSideFogVisible(bool visible) {
    sideFogVisible = visible;
    if (!liveSlots) return;
    for (const int slot : *liveSlots) {
        if (SceneObject* slide = slideIn(slot)) changeFogVisibleFor(*slide, visible);
    }
}

}  // namespace velzar
