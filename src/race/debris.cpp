/*
 * Turns the parts of a crashed bike into loose copies that slide and tumble, and makes the bike
 * whole again afterwards. scatterDebris clones the parts and hides the originals, each call of
 * animateCrashVehicle moves the clones one step, and clearDebris destroys them and shows the
 * originals. All three share the parallel lists in DebrisState, where one slot index stands for
 * the same part throughout. A flung piece first turns to its resting roll, then spins freely.
 */
#include "race/debris.hpp"

#include <fmt/core.h>

#include "core/filters.hpp"
#include "engine/random.hpp"
#include "engine/scene.hpp"
#include "race/motion.hpp"
#include "road/area.hpp"

namespace velzar {
namespace {

constexpr float lyingHeight = 0.25f;
constexpr float shareThatStays = 0.6f;

/// One column of the debris lists.
struct Piece {
    Vec3& velocity;
    Vec3& spin;
    Quat& spinRotation;
    Quat& restingRotation;
    float& settlingTime;  ///< 0 once it spins freely.
};

/// Lengthens a list that is too short for that slot.
template <class T>
T& slotOf(std::vector<T>& list, std::size_t slot) {
    if (slot >= list.size()) list.resize(slot + 1);
    return list[slot];
}

// The references point into the vectors, so a Piece must not be kept across a call for a higher
// slot: that call may grow the lists and move their elements.
Piece pieceAt(DebrisState& debris, std::size_t slot) {
    return {slotOf(debris.crashedVehiclePartsPosSpeeds, slot), slotOf(debris.crashedVehiclePartsEulerRotSpeeds, slot),
            slotOf(debris.crashedVehiclePartsRotSpeeds, slot), slotOf(debris.crashedVehiclePartsRotTarget, slot),
            slotOf(debris.crashedVehiclePartsRotTargetApply, slot)};
}

SceneObject& layCopyOnRoad(const SceneObject& part, const VEdevodovActor& rider) {
    SceneObject& copy = scene().clone(part, part.position(), part.rotation());
    auto& actor = copy.addComponent<VEdevodovActor>();
    actor.position = rider.position + normalized(rider.speed) + axisUp * lyingHeight;
    actor.rotation = {0, 0, 90};
    actor.area = rider.area;
    return copy;
}

void fling(const Piece& piece, Vec3 riderSpeed) {
    // The sideways part scales with the rider's speed: at 40, a roll of 0.9 adds 0.4 * 40 * 0.1 =
    // 1.6 to the right.
    piece.velocity = riderSpeed + axisRight * (randomValue() - 0.5f) * length(riderSpeed) * 0.1f;
    piece.spin = {0, (randomValue() - 0.5f) * 150, 0};
    piece.spinRotation = fromEuler(piece.spin);
    piece.restingRotation = fromEuler(0, 0, randomValue() > 0.5f ? 89 : -89);
    piece.settlingTime = 0.25f;
}

// The Piece is const, but its members are references, so this still writes to the debris lists.
// Both forms of the spin decay alike, as spinFreely uses one or the other.
void slowDown(const Piece& piece, float dt) {
    piece.velocity = GUtils::filter3f(piece.velocity, {}, 3, dt);
    piece.spin = GUtils::filter3f(piece.spin, {}, 15, dt);
    piece.spinRotation = GUtils::filter4f(piece.spinRotation, {}, 15, dt);
}

void slideOnRoad(VEdevodovGameController& game, const Piece& piece, Vec3& position, float dt) {
    position += piece.velocity * clamp01(dt);
    VEdevodov3DArea* road = game.getArea();
    if (!road) {
        position.y = 0;
        return;
    }
    const Rect limits = road->getMovementArea(position);
    // The sign is set, not flipped, so a piece found past the same edge twice running keeps
    // heading inward instead of turning back out.
    if (position.x < limits.x) piece.velocity.x = std::abs(piece.velocity.x);
    if (position.x > limits.xMax()) piece.velocity.x = -std::abs(piece.velocity.x);
    position.x = clampTo(position.x, limits.x, limits.xMax());
    position.y = roadHeight(game.motion, road, position) + lyingHeight;
}

void spinFreely(const Piece& piece, SceneObject& copy, VEdevodovActor* actor, float seconds) {
    if (actor) {
        actor->rotation += piece.spin * seconds;
    } else {
        copy.setRotation(lerpRotation(copy.rotation(), copy.rotation() * piece.spinRotation, seconds));
    }
}

/// True when it has come to lie on its side.
bool settle(const Piece& piece, SceneObject& copy, VEdevodovActor* actor, float dt) {
    if (actor) {
        const Vec3 resting = toEuler(piece.restingRotation);
        actor->rotation = GUtils::filter3f(actor->rotation, resting, piece.settlingTime, dt);
        return distance(actor->rotation, resting) < 3;
    }
    copy.setRotation(GUtils::filter4f(copy.rotation(), piece.restingRotation, piece.settlingTime, dt));
    return angleBetween(copy.rotation(), piece.restingRotation) < 1;
}

}  // namespace

void scatterDebris(DebrisState& debris, const VEdevodovActor& rider) {
    // Drops the motion of the last crash, so a piece that is not flung starts at rest. Old copies
    // are forgotten here, not destroyed, so clearDebris has to run before a second scattering.
    debris = {.animationVehicleParts = debris.animationVehicleParts,
              .animateCrashApplyTransition = debris.animateCrashApplyTransition};
    for (std::size_t slot = 0; slot < debris.animationVehicleParts.size(); ++slot) {
        SceneObject* part = debris.animationVehicleParts[slot].get();
        // A missing part still takes a slot, as null, which keeps the indexes of the lists in
        // step.
        debris.crashedVehicleParts.emplace_back(part ? &layCopyOnRoad(*part, rider) : nullptr);
        const Piece piece = pieceAt(debris, slot);
        if (!part) continue;
        if (randomValue() > shareThatStays) fling(piece, rider.speed);
        part->setActive(false);
    }
}

void clearDebris(DebrisState& debris) {
    for (const auto part : debris.animationVehicleParts) setActive(part, true);
    for (const auto copy : debris.crashedVehicleParts) scene().destroy(copy.get());
    debris.crashedVehicleParts.clear();
}

bool VEdevodovGameController::animateCrashVehicle(float deltaTime) {
    for (std::size_t slot = 0; slot < debris.crashedVehicleParts.size(); ++slot) {
        SceneObject* copy = debris.crashedVehicleParts[slot].get();
        if (!copy) continue;
        const Piece piece = pieceAt(debris, slot);
        slowDown(piece, deltaTime);

        // A copy that has lost its actor moves in the world, not along the road.
        auto* actor = copy->getComponent<VEdevodovActor>();
        if (actor) {
            slideOnRoad(*this, piece, actor->position, deltaTime);
        } else {
            copy->setPosition(copy->position() + piece.velocity * clamp01(deltaTime));
        }

        // One value serves all pieces, in slot order: a settling piece sets it to 0 and a free one
        // eases it toward 1, so free spin fades in instead of starting at full rate.
        float& freedom = debris.animateCrashApplyTransition;
        if (piece.settlingTime == 0) {
            freedom = GUtils::filterf(freedom, 1, 1.5f, deltaTime);
            spinFreely(piece, *copy, actor, deltaTime * freedom);
            continue;
        }
        freedom = 0;
        if (settle(piece, *copy, actor, deltaTime)) {
            piece.settlingTime = 0;
            log(fmt::format("animateCrashVehicle: this.crashedVehiclePartsRotTargetApply[{}] crash unset!", slot));
        }
    }
    return true;
}

}  // namespace velzar
