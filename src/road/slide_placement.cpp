// Puts a slide where it belongs: at the anchor, against a live neighbour, or at the end of a walk along the design.

#include <cstdint>

#include <fmt/core.h>

#include "core/wraps.hpp"
#include "engine/application.hpp"
#include "engine/scene.hpp"
#include "road/area.hpp"
#include "road/scene_bases.hpp"
#include "road/slide_generator.hpp"

namespace velzar {
namespace {

SceneObject& makeAuxiliaryObject(std::string name, SceneObject& area) {
    SceneObject& made = scene().create(std::move(name));
    made.setParent(&area);
    made.addComponent<VEdevodov3DAreaTransform>();
    return made;
}

void copyPose(SceneObject& target, const SceneObject& source) {
    target.setPose(source.position(), source.rotation());
}

// Moves the slide along its own up axis, so its rotation must be set before this is called.
Vec3 flickerOffset(const VEdevodov3DArea& area, const SceneObject& slide, int z) {
    return area.zFightingEnable ? slide.transformVector(axisUp) * area.zfightingwrap(z) : Vec3();
}

// The range is worked out from the area's position: at z = 10 with visibleBehind 2 and
// visibleDepth 20 it reads 8 to 28.
void reportDestroyedSlide(const VEdevodov3DArea& area, int z, int start, int len) {
    const auto behind = static_cast<float>(area.visibleBehind);
    const float first = area.position.z - behind;
    const float last = area.position.z + static_cast<float>(area.visibleDepth) - behind;
    Log::error(fmt::format(
        "{0}findSlideTransform: cannot fetch from this.liveSlideDesignPrefabs[{1}].transform.rotation for z = {2}, "
        "this.findNearestDefinedSlide() is {3} and its index is {1} when visible range is [{4}..{5}] "
        "(equivalent indexes [{6}..{7}])",
        GUtils::typeNamePref(area), GUtils::wrapi(start, len), z, start, GUtils::floatText(first),
        GUtils::floatText(last), GUtils::wrapi(first, len), GUtils::wrapi(last, len)));
}

}  // namespace

// For a slide whose world pose is already known. A null slide is accepted and reported as not
// placed.
bool VEdevodov3DArea::placeSlideAt(int z, int len, SceneObject* slide, Vec3 worldPosition, Quat worldRotation,
                                   Generator* generator, Attributes* generatorattr) {
    if (!slide) return false;
    nameSlide(*slide, z, nullptr);
    slide->setParent(&object());
    slide->setRotation(worldRotation);
    slide->setPosition(worldPosition + flickerOffset(*this, *slide, z));
    return placeSlideAt(z, len, *slide, generator, generatorattr);
}

bool VEdevodov3DArea::placeSlideFromReference(int zfrom, const Attributes* attrFrom, const SceneObject* reference,
                                              int zto, const Attributes* attrTo, SceneObject* slide, int len,
                                              Generator* generator, Attributes* generatorattr) {
    // Checked before the slide is touched, so a refused slide keeps its name, parent and pose.
    if (!slide || !attrTo || !attrFrom || !reference) return false;
    joinSlide(zfrom, *attrFrom, *reference, zto, *attrTo, *slide);
    return placeSlideAt(zto, len, *slide, generator, generatorattr);
}

void VEdevodov3DArea::joinSlide(int zfrom, const Attributes& attrFrom, const SceneObject& reference, int zto,
                                const Attributes& attrTo, SceneObject& slide) {
    nameSlide(slide, zto, &attrFrom);
    slide.setParent(&object());
    // The rotation comes first, because both parts of the position below read the slide's axes.
    // Normalizing keeps rounding errors from growing along the road, where each slide's rotation
    // may be built on its neighbour's.
    slide.setRotation(normalized(reference.rotation() * rotateSlideFromTo(zfrom, &attrFrom, zto, &attrTo)));
    slide.setPosition(reference.position() + flickerOffset(*this, slide, zto) +
                      positionSlideFromTo(zfrom, &attrFrom, reference, zto, &attrTo, slide));
}

// Both other ways of placing a slide end here, with the pose already set. This records the slide
// as live, then adds its props and, outside play mode, its editor.
bool VEdevodov3DArea::placeSlideAt(int z, int len, SceneObject& slide, Generator* generator,
                                   Attributes* generatorattr) {
    const int slot = GUtils::wrapi(z, len);
    // The slot must already have an entry. The lookup by find does not create one, as the indexing
    // further down might.
    if (!liveSlideDesignPrefabs.find(slot)) return false;
    // Made anew from z and len at each placement and before the props, so nothing drawn for an
    // earlier slide in this slot carries over.
    liveRandomGenerators[slot] = std::make_unique<Random>(z, len);
    liveSlideDesignPrefabs[slot] = slide;
    updateSlideContentsFor(z, len, -1, 0, slide, sideFogVisible, nullptr);

    // Keeps the unwrapped z, as the slot alone cannot tell which round of the ring the slide
    // belongs to.
    liveSlideIndex[slot] = z;
    liveSlideVisible[slot] = true;
    liveSlots->insert(slot);
    fartherSlideZ = std::max(fartherSlideZ, z);

    if (generator && generatorattr) generator->allocated(*generatorattr, slide, z, len, *this);
    placeProps(z, len, slide);
    // Comes last because the editor takes the slide's present pose as its baseline.
    if (!application().isPlaying) attachSlideEditor(slide, slot);
    return true;
}

void VEdevodov3DArea::nameSlide(SceneObject& slide, int i, const Attributes* attr) const {
    slide.name = slideName(i) + nameSuffix(attr);
}

// An even z gives minus half of zFightingDelta and an odd z plus half, so neighbouring slides lie
// a full delta apart in height.
float VEdevodov3DArea::zfightingwrap(int z) const {
    return zFightingDelta * (static_cast<float>(GUtils::wrapi(z, 2)) - 0.5f);
}

Quat VEdevodov3DArea::turnOf(const Attributes& attr) const {
    // Made finite after the multiplication, so an unreadable multiplier is caught as well as an
    // unreadable rotation.
    return fromEuler(finiteOr(rotationMultiplier * visualRotationAngleMultiplier * attr.rotation, 0));
}

// The turn between two neighbours belongs to the one with the higher z. Going from 4 to 5 applies
// the turn of slide 5, and going from 5 to 4 undoes that same turn, so both directions agree.
// Slides that are not neighbours get no turn.
Quat VEdevodov3DArea::rotateSlideFromTo(int zfrom, const Attributes* attrFrom, int zto,
                                        const Attributes* attrTo) const {
    if (attrTo && zfrom + 1 == zto) return turnOf(*attrTo);
    if (attrFrom && zfrom == zto + 1) return inverted(turnOf(*attrFrom));
    return {};
}

// Gives an offset, not a position. It is the mean of both forward directions, so a bend is cut
// evenly: (0, 0, 1) and (1, 0, 0) give (0.5, 0, 0.5). tempTo must already have its final rotation.
Vec3 VEdevodov3DArea::positionSlideFromTo(int zfrom, const Attributes* attrFrom, const SceneObject& tempFrom, int zto,
                                          const Attributes* attrTo, const SceneObject& tempTo) {
    const Vec3 step = (tempFrom.transformVector(axisForward) + tempTo.transformVector(axisForward)) * 0.5f;
    if (attrTo && zfrom + 1 == zto) return step;
    if (attrFrom && zfrom == zto + 1) return -step;
    return {};
}

// Returns an unwrapped z, which is the anchor's if no live slide is found nearer. With the anchor
// at 0 and slides 3, 4 and 5 live, a forward search for 7 narrows the gap from 7 to 4, 3 and 2 and
// returns 5.
int VEdevodov3DArea::findNearestDefinedSlide(int z, int len, int preferedLookup) const {
    int nearest = anchorSlideIndex;
    // Computed in 64 bits, since the difference of two distant ints could overflow.
    const auto gap = [&](int other) { return std::abs(std::int64_t{other} - z); };
    // Along the slots the live slides come nearer and then recede, so the search ends at the first that is no nearer.
    const auto search = [&](auto slot, auto end, int lowestSlot) {
        for (; slot != end; ++slot) {
            if (*slot < lowestSlot || *slot >= len) continue;
            if (gap(liveSlideIndex[*slot]) >= gap(nearest)) return;
            nearest = liveSlideIndex[*slot];
        }
    };
    if (!liveSlots) return nearest;
    if (preferedLookup >= 0) {
        search(liveSlots->begin(), liveSlots->end(), 0);
    } else {
        search(liveSlots->rbegin(), liveSlots->rend(), 1);
    }
    return nearest;
}

// Works out where slide z belongs by walking there from the nearest live slide or the anchor. The
// result is tmpFrom itself, moved to that pose, so read it before the next call moves it again.
SceneObject* VEdevodov3DArea::findSlideTransform(int z, int len, int preferedLookup, SceneObject* tmpFrom,
                                                 SceneObject* tmpTo) {
    if (!tmpFrom || !tmpTo) {
        Log::error(GUtils::typeNamePref(*this) + "findSlideTransform: cannot access " +
                   (tmpFrom ? "tmpTo (or maybe tmpFrom)" : "tmpFrom (or maybe this.transform)") +
                   " because it was destroyed.");
        // Both helpers are made anew for later calls, but this call still fails.
        restoreFromToTransforms(true);
        return nullptr;
    }
    const int start = findNearestDefinedSlide(z, len, preferedLookup);
    // The area's own object is the start of the walk when the slide found is not shown, as with an
    // anchor that has no slide yet.
    const SceneObject* origin = &object();
    if (const int slot = GUtils::wrapi(start, len); shows(slot, start)) origin = slideIn(slot);
    // Null here means that the slot counts as shown while its object is gone.
    if (!origin) {
        reportDestroyedSlide(*this, z, start, len);
        return nullptr;
    }

    copyPose(*tmpFrom, *origin);
    const int direction = start < z ? 1 : -1;
    // From 3 to 5 this makes the joins 3 to 4 and 4 to 5. If start equals z it makes none, and the
    // copied pose is the answer.
    for (int here = start; here != z; here += direction) {
        const int next = here + direction;
        const Attributes* attrFrom = slideDefinition(mainDesign(), GUtils::wrapi(here, len));
        const Attributes* attrTo = slideDefinition(mainDesign(), GUtils::wrapi(next, len));
        // A join with an undefined slide on either side adds neither a turn nor a step.
        if (!attrFrom || !attrTo) continue;
        tmpTo->setRotation(normalized(tmpFrom->rotation() * rotateSlideFromTo(here, attrFrom, next, attrTo)));
        tmpTo->setPosition(tmpFrom->position() + positionSlideFromTo(here, attrFrom, *tmpFrom, next, attrTo, *tmpTo));
        // The end of this join is the beginning of the next, which also leaves the final pose in
        // tmpFrom.
        copyPose(*tmpFrom, *tmpTo);
    }
    return tmpFrom;
}

// Without force, a helper that still exists is kept and only a missing one is made.
void VEdevodov3DArea::restoreFromToTransforms(bool force) {
    if (force || !from) from = makeAuxiliaryObject("transform.from", object());
    if (force || !to) to = makeAuxiliaryObject("transform.to", object());
}

}  // namespace velzar
