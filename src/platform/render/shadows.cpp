/*
 * Lays a soft patch, and at high quality near the camera a silhouette too, under each active
 * caster that is in reach and in view. `Shadows::add` finds the ground as a plane, with a ray
 * against the given meshes, and a caster with none below it gets no shadow. Both shapes fade with
 * the distance to the camera and the height above that plane. For the silhouette, the caster's
 * tree of objects adds its mesh parts to the draw list, and their vertices are then slid along the
 * sun's direction onto the plane.
 */
#include "platform/render/shadows.hpp"

#include <algorithm>

#include "engine/scene.hpp"
#include "engine/screen.hpp"

namespace velzar::render {
namespace {

constexpr float probeHeight = 0.6f;  ///< The ground is sought from this far above a caster's origin,
constexpr float probeLength = 6;     ///< and over this distance.
constexpr float lift = 0.035f;       ///< Keeps a flat shadow clear of a road that curves and of its markings.
constexpr float lowestSun = 0.42f;   ///< The sine of its elevation. Longer shadows would leave the road's surface.
constexpr float patchOpacity = 0.5f;
constexpr Color shade{0.01f, 0.02f, 0.06f};

// Compares the ray's stretch with the box along the box's own axes only, so it can say yes to a
// near miss, but a mesh that fails it is spared the exact raycast.
bool mayTouch(const OrientedBox& box, const Ray& ray) {
    const Vec3 half = ray.direction * (probeLength / 2);
    const Vec3 offset = ray.origin + half - box.centre;
    return std::ranges::all_of(box.halfAxes, [&](Vec3 axis) {
        return std::abs(dot(offset, axis)) <= box.reachAlong(axis) * 1.05f + std::abs(dot(half, axis));
    });
}

// Looks at the object itself and then up its parents. Without this, the ray, which starts above
// the caster's origin, could take the caster's own mesh for ground.
bool belongsToCaster(const SceneObject* object) {
    while (object && !object->getComponent<ShadowCaster>()) object = object->parent();
    return object != nullptr;
}

/// A caster whose meshes are all hidden, as a fallen rider's are while being brought back to the road, casts nothing.
bool showsAMesh(const SceneObject& object) {
    if (!object.activeSelf()) return false;
    const auto* renderer = object.getComponent<MeshRenderer>();
    const auto* filter = object.getComponent<MeshFilter>();
    if (renderer && renderer->enabled && filter && filter->mesh) return true;
    return std::ranges::any_of(object.children(), [](const SceneObject* child) { return showsAMesh(*child); });
}

/// The road can bank and loop, and the camera turns with it, so "under" is as the camera sees it.
std::optional<Plane> groundUnder(Vec3 position, const View& view, std::span<const MeshInstance> meshes) {
    const Ray ray{position + view.up * probeHeight, -view.up};
    SurfaceHit hit{probeLength};
    for (const MeshInstance& instance : meshes) {
        if (!mayTouch(instance.box, ray)) continue;
        const SceneObject& object = instance.renderer->object();
        if (!view.shows(object) || belongsToCaster(&object)) continue;
        const Placement placement(object.localToWorld());
        for (std::size_t part = 0; part < instance.mesh->parts.size(); ++part) {
            const Material* material = instance.materialOf(part);
            if (material && isSolid(*material) && !material->aroundCamera)
                raycast(instance.mesh->parts[part], placement, ray, hit);
        }
    }
    // The hit starts out at `probeLength`, so a distance still that long means that no ground was
    // met.
    if (hit.distance >= probeLength) return std::nullopt;
    return Plane::through(ray.pointAt(hit.distance) + hit.normal * lift, hit.normal);
}

Quad patchUnder(const ShadowCaster& caster, const Plane& ground) {
    const SceneObject& object = caster.object();
    const Vec3 middle = object.position() + object.forward() * caster.footprintOffset;
    const Vec3 across = normalized(cross(ground.normal, object.forward()));
    // The middle is dropped onto the plane along its normal, and the second axis is the forward
    // direction flattened into the plane, so the patch tilts with a banked road.
    return Quad::centredOn(middle - ground.normal * ground.signedDistance(middle), across * caster.footprint.x,
                           cross(across, ground.normal) * caster.footprint.y);
}

// Adds just enough of the normal to bring a low sun to `lowestSun` before normalising: 0.1 gets
// 0.32 more, 0.6 gets nothing. A sun at or below the plane ends above it too, which the division
// in `addSilhouette` relies on.
Vec3 raisedAbove(const Plane& ground, Vec3 toSun) {
    return normalized(toSun + ground.normal * std::max(lowestSun - dot(toSun, ground.normal), 0.0f));
}

/// 1 for most of the way, and 0 at the limit.
float fadeTowards(float limit, float value) {
    // With a limit of 60, a value of 40 gives 1, 50 gives 0.5 and 60 gives 0.
    return clamp01(3 * ratioOrZero(limit - value, limit));
}

}  // namespace

Shadows::Shadows(Texture& softDisc) : softDisc_(softDisc) {
    material_.shader = "unlit";
    material_.blend = Blend::alpha;
}

void Shadows::add(DrawList& list, const View& view, const Light* sun, std::span<const MeshInstance> meshes) const {
    const QualityLevel& level = quality().level();
    if (level.shadows == ShadowQuality::none) return;
    const float strength = sun ? clamp01(sun->shadowStrength) : 0;
    scene().forEachActive<ShadowCaster>([&](const ShadowCaster& caster) {
        const Vec3 position = caster.object().position();
        const float away = distance(position, view.position);
        const OrientedBox reach{position, {axisRight * 3.0f, axisUp * 3.0f, axisForward * 3.0f}};
        if (!(away < quality().shadowDistance) || !view.shows(caster.object()) || !view.mayContain(reach)) return;
        if (!showsAMesh(caster.object())) return;
        const std::optional<Plane> ground = groundUnder(position, view, meshes);
        if (!ground) return;

        // The height fade ends at 5, while the ray reaches 5.4 below the origin, so a rising
        // caster's shadow is gone before its ground is lost.
        const float presence = fadeTowards(quality().shadowDistance, away) *
                               fadeTowards(probeLength - 1, ground->signedDistance(position));
        const float sharpness = level.shadows == ShadowQuality::high ? fadeTowards(level.silhouetteDistance, away) : 0;
        // The patch stands in for the part of the silhouette that is not drawn.
        const float patch = patchOpacity + strength * (1 - sharpness) * 0.6f;
        list.addQuad(patchBrush(), patchUnder(caster, *ground), shade.withAlpha(patch * presence));

        const Color32 color = toColor32(shade.withAlpha(std::sqrt(strength) * 0.7f * presence * sharpness));
        if (sun && color.a > 0) {
            addSilhouette(list, caster.object(), {*ground, raisedAbove(*ground, -sun->object().forward()), color});
        }
    });
}

void Shadows::addSilhouette(DrawList& list, const SceneObject& object, const Projection& projection) const {
    if (!object.activeSelf()) return;
    for (const SceneObject* child : object.children()) addSilhouette(list, *child, projection);
    const auto* renderer = object.getComponent<MeshRenderer>();
    const auto* filter = object.getComponent<MeshFilter>();
    if (!renderer || !renderer->enabled || !filter || !filter->mesh) return;

    const MeshInstance instance{renderer, &prepared(*filter->mesh)};
    const Placement placement(object.localToWorld());
    // Taken after the children have added theirs, so the loop below moves only this object's own
    // vertices.
    const std::size_t first = list.vertices.size();
    for (std::size_t part = 0; part < instance.mesh->parts.size(); ++part) {
        const Material* material = instance.materialOf(part);
        if (!material || !isSolid(*material)) continue;
        addPart(list, silhouetteBrush(), instance.mesh->parts[part], placement, Vec4(projection.toSun, 0));
    }
    // Scaled so that its part along the normal is 1: with a dot of 0.5, a vertex 2 above the plane
    // moves 4 away from the sun and lands on it.
    const Vec3 slide = projection.toSun / dot(projection.toSun, projection.ground.normal);
    for (Vertex& vertex : list.vertices.from(first)) {
        vertex.position -= slide * projection.ground.signedDistance(vertex.position);
        vertex.color = projection.color;
    }
}

}  // namespace velzar::render
