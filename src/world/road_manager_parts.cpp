// The road prototype's parts: which are alive, what they are made from, and how they join.

#include <cstdint>
#include <utility>

#include <fmt/core.h>

#include "core/number_text.hpp"
#include "engine/log.hpp"
#include "engine/scene.hpp"
#include "world/road_manager.hpp"

namespace velzar {
namespace {

constexpr int oddVariants = 10;  ///< How far up `roadParts` the templates for odd indices lie.

/// The bends of the digits that have no definition.
Vec3 builtInLook(char16_t design) {
    // clang-format off
    switch (design) {
        case u'1':            return { 0.06f, 0.1f, 0};
        case u'2': case u'6': return {-0.06f, 0,    0};
        case u'3': case u'7': return { 0.09f, 0,    0};
        case u'4': case u'8': return {-0.09f, 0,    0};
        case u'5':            return { 0.06f, 0,    0};
        case u'9':            return { 0,     0.1f, 0};
        default:              return {};
    }
    // clang-format on
}

// Indices count as neighbours here only when they differ by exactly one, unwrapped. Going back
// along the road undoes the bend, hence the inverse.
Quat inDirection(Quat forwardBend, int from, int to) {
    if (from == to - 1) return forwardBend;
    return from == to + 1 ? inverted(forwardBend) : Quat();
}

}  // namespace

SceneObject* RoadManager::livePart(int i) const {
    // Clampi gives 0 for a length of 0, which would still index an empty vector.
    if (live_roadParts.empty()) return nullptr;
    return live_roadParts[Clampi(i, static_cast<int>(live_roadParts.size()))].get();
}

// The window

void RoadManager::init() {
    // This comes before the assign below, which drops the only handles to the old parts.
    for (const Handle<SceneObject> part : live_roadParts) disposePart(part.get());
    live_roadParts.assign(roadDesign.size(), nullptr);
    old_roadDesign = roadDesign;
    // One part behind, so that manageParts sees a different whole number and takes a step even
    // though the car has not moved. At 7.5 this gives 6.5, and one step lays out the window for
    // part 7.
    old_zposition = zposition - 1;

    if (roadPartsAttributes.empty()) return;
    roadPartsAttributeMap.clear();
    // When a letter is defined twice, the later entry wins.
    for (const Attributes& attributes : roadPartsAttributes) roadPartsAttributeMap[attributes.letter] = attributes;
}

// Walks the old position towards the new one a whole part at a time and moves the window at each
// step. What the step limit cuts off stays in old_zposition for the next call. Returns the wrapped
// index of the last step, or 0 when none was due.
int RoadManager::manageParts(bool placeAll) {
    int current = 0;
    for (int step = 1; step < statics<Statics>().MAX_ITERATIONS; ++step) {
        if (std::floor(old_zposition) == std::floor(zposition)) break;
        old_zposition += old_zposition > zposition ? -1.0f : 1.0f;
        current = Clampi(old_zposition, roadLen());
        moveWindow(current, placeAll);
    }
    return current;
}

void RoadManager::moveWindow(int current, bool placeAll) {
    const int len = roadLen();
    // New parts wait here, outside live_roadParts, so that livePart finds only parts that already
    // have their place.
    std::vector<SceneObject*> unplaced(len);
    std::string spawned;
    std::string disposed;
    for (int i = 0; i < len; ++i) {
        Handle<SceneObject>& slot = live_roadParts[i];
        const bool wanted = placeAll || isInWindow(i, current);
        if (wanted && !slot) {
            unplaced[i] = allocPart(roadDesign[i], i);
            // Without a template the slot stays empty, and the next move of the window tries
            // again.
            if (!unplaced[i]) continue;
            nameChildren(*unplaced[i], i);
            spawned += fmt::format("({}), ", i);
        } else if (!wanted && slot) {
            disposePart(std::exchange(slot, nullptr).get());
            disposed += fmt::format("({}), ", i);
        }
    }
    // Only now are all slots outside the window empty, so no new part joins onto one that is about
    // to go.
    placeOutward(unplaced);

    // Widened, because a very large visibility could overflow an int here.
    const std::int64_t end = std::int64_t{current} + visibility;
    Log::info(fmt::format("ranges [{}..{}] and [{}..{}], disposed: {}; spawned: {}; xposition: {}; zposition: {};",
                          current - len, end - len, current, end, disposed, spawned, GUtils::floatText(xposition),
                          current));
}

/// The window wraps forward past the end of the loop, but never backward before index 0.
bool RoadManager::isInWindow(int i, int current) const {
    // With 200 parts, current 190, visibility 150 and delta -5, the first call holds 185 to 199
    // and the second, starting at -15, holds 0 to 134.
    const auto holds = [&](int first) { return i >= first && i - first < visibility; };
    return holds(current + visibilityDelta) || holds(current - roadLen() + visibilityDelta);
}

// Placing

/// Starts from the live parts, so that the road stays in one piece whichever way the window has moved.
void RoadManager::placeOutward(std::vector<SceneObject*>& unplaced) {
    const int len = roadLen();
    const auto placeRun = [&](int first, int direction) {
        // Each placed entry becomes null, so the run ends even after a full turn of the loop.
        for (int i = Clampi(first, len); unplaced[i]; i = Clampi(i + direction, len)) {
            live_roadParts[i] = placePart(i, len, *std::exchange(unplaced[i], nullptr), roadDesign[i]);
        }
    };
    // With 10 to 14 live, the upward pass places 15 to 19 and the downward pass 9 to 5. A gap
    // between two live ends is filled from its lower end, so any mismatch shows at its upper end.
    for (const int direction : {1, -1}) {
        for (int i = 0; i < len; ++i) {
            if (unplaced[i] && livePart(i - direction)) placeRun(i, direction);
        }
    }
    // What touches no live part grows both ways from its lowest index.
    for (int i = 0; i < len; ++i) {
        if (!unplaced[i]) continue;
        // In a fresh window of 185 to 199 and 0 to 134, part 0 is the anchor: the first run goes
        // up to 134, the second from 199 down to 185.
        placeRun(i, 1);
        placeRun(i - 1, -1);
    }
}

/// Without a live neighbour the part stays where its template is.
SceneObject& RoadManager::placePart(int to, int len, SceneObject& part, char16_t design) {
    part.setParent(&object());
    // Left unwrapped on purpose: part 0 gets -1, not the last index, so the neighbour tests in
    // inDirection and deltaPosition still hold. The lower neighbour is preferred.
    const int from = live_roadParts[Clampi(to - 1, len)] ? to - 1 : to + 1;
    if (const SceneObject* reference = livePart(from)) {
        // Rotation goes first, because deltaPosition reads the part's new forward direction.
        part.setRotation(reference->rotation() * deltaRotation2(from, to, design));
        part.setPosition(reference->position() + deltaPosition(*reference, from, part, to));
    }
    return part;
}

Vec3 RoadManager::deltaLook(char16_t design) const {
    const Attributes* definition = definitionOf(design);
    return definition ? definition->look : builtInLook(design);
}

Vec3 RoadManager::deltaUp(char16_t design) const {
    if (const Attributes* definition = definitionOf(design)) return definition->up;
    return design == u'9' ? Vec3(0, 0.1f, 0) : Vec3();
}

Quat RoadManager::deltaRotation(int from, int to, char16_t design) const {
    return inDirection(lookRotation(axisForward + deltaLook(design), axisUp + deltaUp(design)), from, to);
}

Quat RoadManager::deltaRotation2(int from, int to, char16_t design) const {
    const Vec3 look = deltaLook(design);
    // For an undefined '1', look is (0.06, 0.1, 0), which gives Euler angles of -2 about x and 2.4
    // about y.
    if (!curvesMode) return inDirection(fromEuler(-20 * look.y, 40 * look.x, 0), from, to);
    const Vec3 forward = axisForward + look;
    // The double cross product is the up axis with its share along forward removed, so the part
    // pitches and turns without rolling.
    return inDirection(lookRotation(forward, cross(cross(forward, axisUp), forward)), from, to);
}

Vec3 RoadManager::deltaPosition(const SceneObject& reference, int from, const SceneObject& part, int to) {
    // Half of each part's forward vector: from the reference's centre to the joint, then on to the
    // new part's centre.
    const Vec3 onward = (reference.transformVector(axisForward) + part.transformVector(axisForward)) / 2.0f;
    if (from == to - 1) return onward;
    return from == to + 1 ? -onward : Vec3();
}

// Making and removing

const RoadManager::Attributes* RoadManager::definitionOf(char16_t design) const {
    const auto found = roadPartsAttributeMap.find(design);
    return found == roadPartsAttributeMap.end() ? nullptr : &found->second;
}

SceneObject* RoadManager::getPrefabFor(const Attributes& attributes, int i) {
    // A missing variant falls back to the common template.
    const Handle<SceneObject> variant = i % 2 == 0 ? attributes.prefabEven : attributes.prefabOdd;
    return (variant ? variant : attributes.prefab).get();
}

SceneObject* RoadManager::getPrefabFor(int type, int i) const {
    // Digit 3 uses entry 3 at index 6 and entry 13 at index 7.
    const int entry = type + oddVariants * (i % 2);
    // IntParseFast checks nothing, so a character that is no digit can lead outside the list. It
    // then gets no part.
    return entry >= 0 && entry < std::ssize(roadParts) ? roadParts[entry].get() : nullptr;
}

SceneObject* RoadManager::allocPart(char16_t design, int i) const {
    const Attributes* definition = definitionOf(design);
    return allocPart(definition ? getPrefabFor(*definition, i) : getPrefabFor(IntParseFast(design), i));
}

SceneObject* RoadManager::allocPart(const SceneObject* prefab) {
    // The clone keeps the template's position and rotation, which is where a part without
    // neighbours stays.
    return prefab ? &scene().clone(*prefab, prefab->position(), prefab->rotation()) : nullptr;
}

bool RoadManager::disposePart(SceneObject* part) {
    scene().destroy(part);
    return true;
}

std::string RoadManager::partPrefix() const {
    return typeName() + "Part_";
}

void RoadManager::nameChildren(SceneObject& part, int i) const {
    // destroyChildren later recognises parts by this name alone, so a renamed part would be left
    // behind.
    part.name = partPrefix() + std::to_string(i);
}

bool RoadManager::isChildren(const SceneObject& child) const {
    return child.name.find(partPrefix()) != std::string::npos;
}

/// Also removes parts that are in no slot, such as those that were laid out while the scene was edited.
void RoadManager::destroyChildren() {
    for (Handle<SceneObject>& slot : live_roadParts) disposePart(std::exchange(slot, nullptr).get());
    // A copy, so that destroying parts cannot disturb the list being walked.
    const std::vector<Handle<SceneObject>> lastToFirst(object().children().rbegin(), object().children().rend());
    for (const Handle<SceneObject> child : lastToFirst) {
        if (child && isChildren(*child)) disposePart(child.get());
    }
}

}  // namespace velzar
