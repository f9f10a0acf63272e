// Keeps the slides of a window of road positions around the viewport live, and only those.

#include <algorithm>

#include <fmt/core.h>

#include "core/logging.hpp"
#include "core/wraps.hpp"
#include "road/area.hpp"
#include "road/scene_bases.hpp"
#include "road/slide_generator.hpp"
#include "road/track_text.hpp"

namespace velzar {
namespace {

// Lower than any real position, so that a maximum taken with it yields the other value.
constexpr int noSlide = std::numeric_limits<int>::min();

/// Beyond it the ends of a window would not fit an int.
constexpr float farthestViewport = 2e9f;

template <class T>
void clearEntry(const SlotArray<T>& array, int slot) {
    if (T* entry = array.find(slot)) *entry = T();
}

}  // namespace

// Clearing the flag makes the update start with `resetViewport`, which drops all live state and
// may read the track text again.
void VEdevodov3DArea::reload() {
    initialized = false;
    updateViewport();
}

void VEdevodov3DArea::updateViewport() {
    if (!initialized) {
        // Set before the reset, so that one that throws is not repeated by the next call.
        initialized = true;
        Log::warning(fmt::format("{0}: updateViewport: reinit {0} --> this.resetViewport()", typeName()));
        resetViewport();
    }
    if (!enableViewport) {
        // Dropping the slots below makes this true, so a disabled viewport clears its slides once
        // and then returns here.
        if (!liveSlideDesignPrefabs) return;
        removeAllSlides(roadLength());
        dropSlideSlots();
        return;
    }
    if (!liveSlideDesignPrefabs || !attributeMap) {
        // On every frame while the track defines nothing.
        GUtils::logRepeating(GUtils::INFO, GUtils::typeNamePref(*this) + "updateViewport --> this.initViewport()");
        initViewport();
        removeAllSlides(roadLength());
    }
    // Moving within one slide changes nothing: from 3.2 to 3.9 there is no pass, from 3.9 to 4.1
    // there is. `initViewport` sets the previous position one slide away, so a pass follows it.
    if (std::floor(position.z) != std::floor(previousZPosition)) placeAndRemoveSlides(false);
}

void VEdevodov3DArea::resetViewport() {
    // The slides go first, since `removeSlide` finds them through the slots that are dropped next.
    removeAllSlides(roadLength());
    dropSlideSlots();
    from = to = nullptr;
    liveSlideVisible.drop();
    liveSlots.reset();
    liveSlideIndex.drop();
    liveMoreSlideDesignPrefabs.clear();
    liveEvenMoreSlideDesignPrefabs.clear();

    // Before anything can fail, and whether or not this area reads a text: the areas of the other tracks have no
    // source of their own and find their templates in this one.
    TrackText::useAssetSource(*this);
    if (actionWhenPlayerStarts != FileAction::none) loadTrackText();
    super8KFill();
    // After the fill, because the check counts characters in the run-time strings.
    if (actionWhenPlayerStarts != FileAction::none) reportUndefinedCharacters();
}

void VEdevodov3DArea::initViewport() {
    updateSlideContentsHooks.reset();
    restoreFromToTransforms(false);
    const int len = roadLength();
    allocateLiveSlots(len);

    // The next pass is made to start at the end of the window that is nearer the anchor, where the walk is shortest.
    const int behind = clampBehind(len);
    const auto distanceToAnchor = [&](int offset) {
        return std::abs(position.z + static_cast<float>(offset) - static_cast<float>(anchorSlideIndex));
    };
    const bool fromBehind = distanceToAnchor(behind) <= distanceToAnchor(clampDepth(behind, len));
    // At position 10 with a window from 8 to 30 and the anchor at 0, the end behind is nearer. The
    // previous position becomes 9, which looks like forward travel, and the pass starts at 8.
    previousZPosition = position.z + (fromBehind ? -1.0f : 1.0f);

    if (!designDefinitions.empty()) {
        mapDefinitions();
        compile();
    }
    GUtils::logRepeating(GUtils::WARN, fmt::format("{0}: initViewport: reinit {1} ({0}).initViewport() performed",
                                                   typeName(), object().name));
}

// All arrays get the same length, so a slot number taken from one is valid in the others. The two
// layer lists get one array for each stored layer, empty entries included.
void VEdevodov3DArea::allocateLiveSlots(int len) {
    liveSlideVisible.allocate(len);
    liveSlots = std::make_shared<std::set<int>>();
    liveSlideIndex.allocate(len);
    liveRandomGenerators.allocate(len);
    liveSlideDesignPrefabs.allocate(len);
    liveSlideDesignValues.allocate(len);
    liveSlideDesignXYZ.allocate(len);
    liveSlideDesignUV.allocate(len);
    liveMoreSlideDesignPrefabs.resize(moreSlideDesigns.size());
    liveEvenMoreSlideDesignPrefabs.resize(moreSlideDesigns.size());
    for (auto& layer : liveMoreSlideDesignPrefabs) layer.allocate(len);
    for (auto& layer : liveEvenMoreSlideDesignPrefabs) layer.allocate(len);
}

// Leaves the visibility, the indices and the set of live slots alone; `resetViewport` drops those
// itself. Without `liveSlideDesignPrefabs`, the next enabled update goes through `initViewport`.
void VEdevodov3DArea::dropSlideSlots() {
    liveRandomGenerators.drop();
    liveSlideDesignPrefabs.drop();
    liveSlideDesignValues.drop();
    liveSlideDesignXYZ.drop();
    liveSlideDesignUV.drop();
}

void VEdevodov3DArea::mapDefinitions() {
    attributeMap = std::make_shared<DefinitionMap>(lastDefinitions(designDefinitions));
}

// Never positive, and at most one road length less one slide: with 100 slides, -150 becomes -99.
int VEdevodov3DArea::clampBehind(int len) const {
    return std::max(std::min(visibleBehind, 0), 1 - len);
}

// Limits the window to the road's length, so that no two of its positions share a slot. With 100
// slides and 20 behind, the depth is at most 79: from -20 to 79 there are 100 positions.
int VEdevodov3DArea::clampDepth(int behind, int len) const {
    return std::min(std::max(visibleDepth, 0), len + behind - 1);
}

void VEdevodov3DArea::placeAndRemoveSlides(bool placeAll) {
    // Written as a negation so that a position that is not a number is turned away as well.
    if (!(std::abs(position.z) < farthestViewport)) return;
    const int len = roadLength();
    const int behind = clampBehind(len);
    const int first = floorToInt(position.z) + behind;
    const int last = floorToInt(position.z) + clampDepth(behind, len);

    // In the direction of travel, so that each new slide finds the neighbour that it joins.
    if (placeAll) {
        for (int z = behind; z <= len + behind; ++z) replaceSlide(z, len, -1, true);
    } else if (position.z > previousZPosition) {
        for (int z = first; z <= last; ++z) replaceSlide(z, len, -1, true);
    } else {
        for (int z = last; z >= first; --z) replaceSlide(z, len, +1, true);
    }

    // Removal comes after placing, so that a new slide can still join a neighbour that is about to
    // leave the window.
    if (!placeAll && liveSlots) {
        for (auto next = liveSlots->begin(); next != liveSlots->end();) {
            const int slot = *next++;  // Removing the slide erases its slot from the set.
            if (liveSlideIndex[slot] < first || liveSlideIndex[slot] > last) removeSlide(slot, len);
        }
    }
    previousZPosition = position.z;
}

// Puts the slide of position `z` into its slot, and returns false when it is already there or none
// could be placed. The pose comes from the anchor, else from a live neighbour, else from a lookup.
// On a wrapped road of 100 slides, positions 3 and 103 share slot 3, so an old slide must be
// vacated.
bool VEdevodov3DArea::replaceSlide(int z, int len, int preferedLookup, bool forceLookup) {
    if (!wrapViewport && (z < 0 || z >= len)) return false;
    const int slot = GUtils::wrapi(z, len);
    if (shows(slot, z) || !liveSlideDesignPrefabs.find(slot)) return false;
    Attributes* attr = slideDefinition(mainDesign(), slot);
    if (!attr) return false;

    Generator* generator = getGeneratorFor(attr, z);
    const auto vacate = [&] {
        if (liveSlideVisible[slot]) removeSlide(z, len);
    };
    const auto placeAt = [&](const SceneObject& pose) {
        return placeSlideAt(z, len, makeSlide(*attr, generator, z, len), pose.position(), pose.rotation(), generator,
                            attr);
    };

    // The anchor takes the pose of the area's own object, which gives the other slides something
    // to join.
    if (z == anchorSlideIndex) {
        vacate();
        return placeAt(object());
    }
    for (const int neighbour : {z - 1, z + 1}) {
        const int neighbourSlot = GUtils::wrapi(neighbour, len);
        // The slot must show exactly this neighbour; a slide from another lap in the same slot is
        // no match.
        if (!shows(neighbourSlot, neighbour)) continue;
        const Attributes* attrFrom = slideDefinition(mainDesign(), neighbourSlot);
        const SceneObject* reference = slideIn(neighbourSlot);
        if (!attrFrom || !reference) {
            vacate();
            return false;
        }
        // On a road of one slide the neighbour is the slot's old slide, so it is only removed after the join.
        SceneObject* slide = makeSlide(*attr, generator, z, len);
        if (slide) joinSlide(neighbour, *attrFrom, *reference, z, *attr, *slide);
        vacate();
        return slide && placeSlideAt(z, len, *slide, generator, attr);
    }
    if (!forceLookup) return false;

    restoreFromToTransforms(false);
    const SceneObject* pose = findSlideTransform(z, len, preferedLookup, from.get(), to.get());
    vacate();
    return pose && placeAt(*pose);
}

// A generator may return null, which callers must expect; without a generator the slide comes from
// the definition's template.
SceneObject* VEdevodov3DArea::makeSlide(Attributes& attr, Generator* generator, int z, int len) {
    return generator ? generator->alloc(attr, z, len, *this) : &allocSlide(&getPrefabFor(&attr, z));
}

// Takes a position or a slot number, as both wrap to the same slot. Props and the farthest
// position are dealt with even when there is no slot to clear.
bool VEdevodov3DArea::removeSlide(int z, int len) {
    const int slot = GUtils::wrapi(z, len);
    if (const Handle<SceneObject>* slide = liveSlideDesignPrefabs.find(slot)) {
        if (*slide) removeGameObject(**slide);
        clearEntry(liveSlideDesignPrefabs, slot);
        clearEntry(liveSlideIndex, slot);
        clearEntry(liveSlideVisible, slot);
        clearEntry(liveRandomGenerators, slot);
        liveSlots->erase(slot);
    }
    // Only after the slot is cleared, since the search for the farthest slide looks at what is
    // still live.
    removeFartherSlide(z, len);
    removePropsOf(slot, len);
    return true;
}

// Keeps `fartherSlideZ` at the greatest live position, and returns true only when it found another
// slide for it.
bool VEdevodov3DArea::removeFartherSlide(int z, int len) {
    if (fartherSlideZ < z) return false;
    const auto slotNames = [&](int candidate) {
        const int* index = liveSlideIndex.find(GUtils::wrapi(candidate, len));
        return index && *index == candidate;
    };

    // The usual case when the far end is removed: its predecessor is live and takes over without a
    // search. The test against `noSlide` keeps `z - 1` from overflowing.
    if (z == fartherSlideZ && z != noSlide && slotNames(z - 1) && slideIn(GUtils::wrapi(z - 1, len))) {
        fartherSlideZ = z - 1;
        return true;
    }
    if (slotNames(fartherSlideZ)) return false;

    fartherSlideZ = noSlide;
    if (!liveSlots) return false;
    // Otherwise the live slots are searched: with slides 5, 6 and 9, removing 9 finds no slide 8,
    // and the maximum becomes 6.
    for (const int slot : *liveSlots) {
        if (slideIn(slot)) fartherSlideZ = std::max(fartherSlideZ, liveSlideIndex[slot]);
    }
    return fartherSlideZ != noSlide;
}

int VEdevodov3DArea::removeAllSlides(int len) {
    for (int slot = 0; slot < len; ++slot) removeSlide(slot, len);

    int removed = std::max(len, 0);
    // Copied, because removing an object may change the list of children while it is walked; the
    // copy runs from the last child to the first.
    const std::vector<SceneObject*> children(object().children().rbegin(), object().children().rend());
    for (SceneObject* child : children) {
        // Finds slides that no slot holds any more. Children with an area transform go too, but
        // are not counted.
        if (isSlide(child)) {
            removeGameObject(*child);
            ++removed;
        } else if (child->getComponent<VEdevodov3DAreaTransform>()) {
            removeGameObject(*child);
        }
    }
    return removed;
}

}  // namespace velzar
