#include "road/area.hpp"

#include <algorithm>

#include "core/logging.hpp"
#include "engine/application.hpp"
#include "engine/scene.hpp"

namespace velzar {
namespace {

struct AreaStatics {
    Handle<VEdevodov3DArea> instance;
};

constexpr std::string_view slideMark = "Slide_";

template <class Group>
void copyGroup(Group& to, const Group& from) {
    to = from;
}

}  // namespace

Handle<VEdevodov3DArea>& VEdevodov3DArea::instance() {
    return statics<AreaStatics>().instance;
}

void VEdevodov3DArea::onCreate() {
    instance() = this;
    if (application().isPlaying) resetViewport();
}

void VEdevodov3DArea::onFrame() {
    instance() = this;
    if (application().isPlaying) updateViewport();
}

std::vector<std::string> VEdevodov3DArea::missingFromScene() const {
    std::vector<std::string> missing;
    if (actionWhenPlayerStarts == FileAction::none) {
        // Its road would then be empty: a title screen or a race with nothing to ride on, and not a line to say why.
        const bool hasNoTrack =
            old_slideDesigns.empty() && slideDesigns.empty() && super8KBuffers.empty() && designDefinitions.empty();
        if (resourceWhenPlayerStarts && hasNoTrack) {
            missing.emplace_back(
                "needs an actionWhenPlayerStarts: nothing reads its resourceWhenPlayerStarts, and it has no slides or "
                "definitions of its own");
        }
        return missing;
    }
    if (!resourceWhenPlayerStarts) {
        missing.emplace_back("needs a resourceWhenPlayerStarts: its actionWhenPlayerStarts reads the track from it");
    }
    // Each false or empty unless the scene sets it, and each leaves a track that is read with nothing to ride on.
    if (!enableViewport)
        missing.emplace_back("needs enableViewport: without it, not one slide of its track is laid out");
    if (defaultTarmacRange.width <= 0 || defaultTarmacRange.height <= 0) {
        missing.emplace_back(
            "needs a defaultTarmacRange of some width and length: the rider rides on it where a slide gives none");
    }
    if (defaultMovementRange.width <= 0 || defaultMovementRange.height <= 0) {
        missing.emplace_back(
            "needs a defaultMovementRange of some width and length: the rider moves within it where a slide gives "
            "none");
    }
    // A track's area that waits, inactive, to be copied into the road finds its templates in the source that the road
    // has registered. Without any, every prop of every track would be missing.
    const bool readsDefinitions = actionWhenPlayerStarts != FileAction::loadSlides;
    if (readsDefinitions && !defaultAssetSource && object().activeInHierarchy()) {
        missing.emplace_back(
            "needs a defaultAssetSource: the templates that its track texts name are found there (a track's area is "
            "inactive, and uses the road's)");
    }
    return missing;
}

void GRoad::onCreate() {
    if (application().isPlaying) resetViewport();
}

void GRoad::onFrame() {
    if (application().isPlaying) updateViewport();
}

bool VEdevodov3DArea::copyFrom(const VEdevodov3DArea* other) {
    if (!other) return false;
    copyGroup<AreaTrack>(*this, *other);
    copyGroup<AreaViewport>(*this, *other);
    copyGroup<AreaLook>(*this, *other);
    copyGroup<AreaLiveSlots>(*this, *other);
    return true;
}

DesignDefinition* VEdevodov3DArea::getAttributesFor(char16_t index) const {
    std::vector<const VEdevodov3DArea*> asked;
    return findAttributes(index, asked);
}

DesignDefinition* VEdevodov3DArea::findAttributes(char16_t index, std::vector<const VEdevodov3DArea*>& asked) const {
    if (const DefinitionPtr* own = attributeMap ? attributeMap->find(index) : nullptr) return own->get();

    asked.push_back(this);
    for (const Handle<VEdevodov3DArea> external : externalDesignDefinitions) {
        if (!external || std::ranges::count(asked, external.get()) > 0) continue;
        if (Attributes* found = external->findAttributes(index, asked)) return found;
    }
    // Asked for every slide placed and several times a frame, so a track that lacks a definition would flood the log.
    GUtils::logRepeating(GUtils::ERROR, GUtils::typeNamePref(*this) +
                                            "getAttributesFor: cannot found attributes for '" + toUtf8(index) + "'");
    return nullptr;
}

DesignDefinition* VEdevodov3DArea::slideDefinition(const std::u16string& design, int slot) const {
    if (slot < 0 || slot >= std::ssize(design)) return nullptr;
    Attributes* own = getAttributesFor(design[slot]);
    return own ? own : getAttributesFor(defaultDesignDefinition);
}

DesignDefinition* VEdevodov3DArea::includedBy(const Attributes& attr) const {
    return attr.includesAnother() ? getAttributesFor(attr.include) : nullptr;
}

const std::u16string& VEdevodov3DArea::mainDesign() const {
    return application().isPlaying ? old_slideDesigns : slideDesigns;
}

const SlideLayer* VEdevodov3DArea::layerAt(int index) const {
    return index >= 0 && index < std::ssize(moreSlideDesigns) ? moreSlideDesigns[index].get() : nullptr;
}

bool VEdevodov3DArea::shows(int slot, int z) const {
    const bool* visible = liveSlideVisible.find(slot);
    return visible && *visible && liveSlideIndex[slot] == z;
}

SceneObject* VEdevodov3DArea::slideIn(int slot) const {
    const Handle<SceneObject>* slide = liveSlideDesignPrefabs.find(slot);
    return slide ? slide->get() : nullptr;
}

std::string VEdevodov3DArea::slideName(int z) const {
    return std::string(typeName()).append(slideMark).append(std::to_string(z));
}

std::string VEdevodov3DArea::nameSuffix(const Attributes* attr) {
    const auto within = [&](char16_t low, char16_t high) { return attr->name >= low && attr->name <= high; };
    if (!attr || !(within(u'0', u'9') || within(u'a', u'z') || within(u'A', u'Z'))) return "";
    return {'_', '_', static_cast<char>(attr->name)};
}

bool VEdevodov3DArea::isSlide(const SceneObject* candidate) const {
    return candidate && candidate->name.find(std::string(typeName()).append(slideMark)) != std::string::npos;
}

bool VEdevodov3DArea::removeGameObject(SceneObject& doomed) {
    doomed.name = "__removed__";  // It lingers until the end of the frame, and must not be taken for a slide meanwhile.
    scene().destroy(&doomed);
    return true;
}

}  // namespace velzar
