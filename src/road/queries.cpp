// Questions about a position in road space. Riders ask them many times a frame, so they allocate nothing.

#include <fmt/core.h>

#include "core/interpolation.hpp"
#include "core/logging.hpp"
#include "core/vector_text.hpp"
#include "core/wraps.hpp"
#include "engine/application.hpp"
#include "road/area.hpp"

namespace velzar {

/// Tarmac and movement ranges are found in the same way.
struct VEdevodov3DArea::RangeKind {
    // Pointers to members let one search serve both kinds of range, and let cachedRange write its
    // result back into the definition it came from.
    Rect DesignDefinition::*own;
    Rect AreaTrack::*fallback;
    std::string_view failure;

    static const RangeKind tarmac;
    static const RangeKind movement;
};

// The strings are the beginnings of log messages: rangeAt puts the area's name before them and the
// position after them.
const VEdevodov3DArea::RangeKind VEdevodov3DArea::RangeKind::tarmac{
    &DesignDefinition::tarmacRange, &AreaTrack::defaultTarmacRange, "getTarmacArea: cannot found tarmac area for "};
const VEdevodov3DArea::RangeKind VEdevodov3DArea::RangeKind::movement{
    &DesignDefinition::movementRange, &AreaTrack::defaultMovementRange,
    "getMovementArea: cannot found movement area for "};

namespace {

// Lies outside every design string, so getSlideFor answers it with a space.
constexpr int noSlot = -1;

/// The two slides around a road position, and how far it lies from the first to the second.
struct SlidePair {
    // For z = 2.25, a is 2, b is 3 and t is 0.25. For z = -0.25, a is -1, b is 0 and t is 0.75. At
    // a whole z both slides are the same one and t is 0. Members are initialised in the order of
    // their declaration, so a and b must stay declared before t and the slots, which are computed
    // from them.
    SlidePair(const VEdevodov3DArea& area, float z)
        : a(GUtils::floori(z)),
          b(GUtils::ceili(z)),
          t(z - static_cast<float>(a)),
          slotA(slotOf(area, a)),
          slotB(slotOf(area, b)) {}

    // With 10 slots, z = 12 gives slot 2 on a wrapping viewport and noSlot on one that does not
    // wrap.
    static int slotOf(const VEdevodov3DArea& area, int z) {
        const int len = area.getViewportLen();
        if (area.wrapViewport) return GUtils::wrapi(z, len);
        return z >= 0 && z < len ? z : noSlot;
    }

    int a;
    int b;
    float t;
    int slotA;
    int slotB;
};

/// An unreadable range counts as absent: a rider that is kept within NaN takes the camera with it.
bool isSet(const Rect& range) {
    // Only x and width are tested, so a range that counts as set may still hold an unreadable y or
    // height.
    return range != Rect() && std::isfinite(range.x) && std::isfinite(range.width);
}

// With one definition missing, the other's turn is used whole, whatever t is. The numbers are made
// finite before the blend, because a NaN on either side would survive it.
Vec3 blendedTurn(const DesignDefinition* a, const DesignDefinition* b, float t) {
    if (a && b) return GUtils::lerp(finiteOr(a->rotation, 0), finiteOr(b->rotation, 0), t);
    if (a || b) return finiteOr((a ? a : b)->rotation, 0);
    return {};
}

}  // namespace

// Blends the poses of the two slides around the position. All three outputs are written in either
// case: on false they hold the parking place and no rotation.
bool VEdevodov3DArea::calculateActorTransform(Vec3 roadPosition, Vec3& transformedPosition, Quat& transformedRotation,
                                              Vec3& eulerRotation) const {
    const SlidePair pair(*this, roadPosition.z);
    // shows needs the unwrapped z beside the slot, since many z share one slot: with 10 slots, 2
    // and 12 both live in slot 2.
    const SceneObject* slideA = shows(pair.slotA, pair.a) ? slideIn(pair.slotA) : nullptr;
    const SceneObject* slideB = shows(pair.slotB, pair.b) ? slideIn(pair.slotB) : nullptr;
    if (!slideA || !slideB || !std::isfinite(roadPosition.z)) {
        transformedPosition = hidePosition;
        transformedRotation = Quat();
        eulerRotation = Vec3();
        return false;
    }

    // The z is left out because the blend stands for it: both slides transform the same offset
    // across the road, and at z = 2.25 the rider is a quarter of the way from the one point to the
    // other.
    const Vec3 across(roadPosition.x, roadPosition.y, 0);
    transformedPosition = GUtils::lerp(slideA->transformPoint(across), slideB->transformPoint(across), pair.t);
    transformedRotation = slerpRotation(slideA->rotation(), slideB->rotation(), pair.t);
    const Attributes* attrA = getAttributesFor(getSlideFor(pair.slotA, -1));
    const Attributes* attrB = getAttributesFor(getSlideFor(pair.slotB, -1));
    // Unlike transformedRotation this is not the slides' heading, but the turn that their
    // definitions ask for.
    eulerRotation = rotationMultiplier * blendedTurn(attrA, attrB, pair.t);
    return true;
}

Rect VEdevodov3DArea::getTarmacArea(Vec3 roadPosition) const {
    return rangeAt(RangeKind::tarmac, roadPosition);
}

Rect VEdevodov3DArea::getMovementArea(Vec3 roadPosition) const {
    return rangeAt(RangeKind::movement, roadPosition);
}

// Only searches and leaves the definition as it is, while the overload for a non-const definition
// may store the result in it. Neither uses z.
Rect VEdevodov3DArea::getTarmacRangeFor(const Attributes* attr, int /*z*/, int maxdepth) const {
    return resolveRange(RangeKind::tarmac, attr, maxdepth);
}

Rect VEdevodov3DArea::getTarmacRangeFor(Attributes* attr, int /*z*/) const {
    return cachedRange(RangeKind::tarmac, attr);
}

Rect VEdevodov3DArea::getMovementRangeFor(const Attributes* attr, int /*z*/, int maxdepth) const {
    return resolveRange(RangeKind::movement, attr, maxdepth);
}

Rect VEdevodov3DArea::getMovementRangeFor(Attributes* attr, int /*z*/) const {
    return cachedRange(RangeKind::movement, attr);
}

// Climbs through includedBy until a definition has a range of its own, and otherwise answers with
// the area's default, also for a null attr. maxdepth counts the definitions looked at: 1 stops
// after attr itself, and 0 goes straight to the default. The limit also ends the climb if the
// inclusions form a ring.
Rect VEdevodov3DArea::resolveRange(const RangeKind& kind, const Attributes* attr, int maxdepth) const {
    for (; attr && maxdepth > 0; attr = includedBy(*attr), --maxdepth) {
        if (isSet(attr->*kind.own)) return attr->*kind.own;
    }
    return this->*kind.fallback;
}

Rect VEdevodov3DArea::cachedRange(const RangeKind& kind, Attributes* attr) const {
    const Rect range = resolveRange(kind, attr, maxIncludeDepth);
    // While playing, a set result ends the next search at its first step. It also pins the range:
    // a later change to an including definition or to the default no longer reaches this one.
    // Outside play mode nothing is stored, so inherited values do not get into the definitions
    // being edited.
    if (attr && application().isPlaying) attr->*kind.own = range;
    return range;
}

Rect VEdevodov3DArea::rangeAt(const RangeKind& kind, Vec3 roadPosition) const {
    const SlidePair pair(*this, roadPosition.z);
    Attributes* attrA = slideDefinition(old_slideDesigns, pair.slotA);
    Attributes* attrB = slideDefinition(old_slideDesigns, pair.slotB);
    // Past the end of a viewport that does not wrap there is nothing to blend with: with 10 slots,
    // z = 9.5 takes the range of slide 9 alone. This comes before the check below, so that the
    // ends of the road are not logged as failures.
    if (pair.slotA == noSlot || pair.slotB == noSlot) return cachedRange(kind, attrA ? attrA : attrB);
    if (!attrA || !attrB) {
        // Asked several times a frame, each time at another position.
        const std::string what = GUtils::typeNamePref(*this).append(kind.failure);
        // The position is formatted inside the lambda, so that work is done only if the logger
        // calls it.
        GUtils::logRepeating(
            GUtils::ERROR, [&] { return what + GUtils::vectorText(roadPosition); }, what);
        return {};
    }

    const Rect a = cachedRange(kind, attrA);
    const Rect b = cachedRange(kind, attrB);
    // Needs no clamp, as t already lies between 0 and 1. Widths of 4 and 8 at t = 0.25 give 5.
    const auto blend = [&](float Rect::*part) { return GUtils::lerpUnclamped(a.*part, b.*part, pair.t); };
    return {blend(&Rect::x), blend(&Rect::y), blend(&Rect::width), blend(&Rect::height)};
}

char16_t VEdevodov3DArea::getSlideFor(int index, int layer) const {
    const MoreDesigns* extra = layerAt(layer);
    // Without this test an unknown layer would fall through to the main design, which is what a
    // negative layer reads.
    if (layer >= 0 && !extra) return u' ';
    const std::u16string& design = extra ? extra->old_slideDesigns : old_slideDesigns;
    return index >= 0 && index < std::ssize(design) ? design[index] : u' ';
}

// An int argument is taken as a slot and a float as a road position, which is wrapped even where
// wrapViewport is off.
char16_t VEdevodov3DArea::getSlideFor(float z, int layer) const {
    return getSlideFor(GUtils::wrapi(z, getViewportLen()), layer);
}

// The span looks into the stored vector, so use it before the boxes of that slot change.
std::span<const Rect> VEdevodov3DArea::getAABBsFor(int index) const {
    const std::vector<Rect>* boxes = liveMoreSlideDesignAABB.find(index);
    return boxes ? std::span(*boxes) : std::span<const Rect>();
}

std::span<const Rect> VEdevodov3DArea::getAABBsFor(float z) const {
    return getAABBsFor(GUtils::wrapi(z, getViewportLen()));
}

bool VEdevodov3DArea::isSelectedMoreSlideDesignFromPosition(int index, float x, float y) const {
    const MoreDesigns* layer = layerAt(index);
    if (!layer) return false;
    const Rect& inside = layer->playerArea;
    // The edges are outside, so an area of no width or height holds no rider.
    return x > inside.x && x < inside.xMax() && y > inside.y && y < inside.yMax();
}

// Starts with the current layer, so a rider stays in it where areas overlap. With 3 layers and a
// current index of 1 the order is 1, 2, 0. An index out of range starts at 0, and the result is -1
// if no area holds the point.
int VEdevodov3DArea::selectMoreSlideDesignFromPosition(int currentIndex, float x, float y) const {
    const auto count = static_cast<int>(moreSlideDesigns.size());
    const int first = currentIndex >= 0 && currentIndex < count ? currentIndex : 0;
    for (int tried = 0; tried < count; ++tried) {
        const int index = (first + tried) % count;
        if (isSelectedMoreSlideDesignFromPosition(index, x, y)) return index;
    }
    return -1;
}

float VEdevodov3DArea::getYFromPositionCurve(int index, float x) const {
    const MoreDesigns* layer = layerAt(index);
    return layer && layer->positionCurve ? layer->positionCurve->evaluate(x) : 0;
}

SceneObject* VEdevodov3DArea::fartherTransform() const {
    // placeSlideAt raises fartherSlideZ to the highest z it places and keeps it unwrapped, so it
    // has to be wrapped here to find the slot.
    const int slot = GUtils::wrapi(fartherSlideZ, liveSlideDesignPrefabs.size());
    return shows(slot, fartherSlideZ) ? slideIn(slot) : nullptr;
}

}  // namespace velzar
