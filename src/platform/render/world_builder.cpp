/*
 * Turns the scene into draw lists for one view at a time. gather() collects the active meshes with
 * their world boxes, which can serve several views. select() then picks and sorts what one view
 * shows, and samples() and build() work from that selection, so they must follow it. The lists
 * hold plain pointers to renderers, materials and meshes, which must therefore outlive their use.
 * build() hands its work to the callback in portions, reusing one list.
 */
#include "platform/render/world_builder.hpp"

#include <algorithm>
#include <tuple>

#include "engine/scene.hpp"
#include "engine/screen.hpp"

namespace velzar::render {
namespace {

constexpr float smallestPixels = 2;
constexpr float smallestViewWithShadows = 96;  ///< Pixels high.
constexpr float worldTextPixelsPerEm = 48;
constexpr std::size_t indicesPerPortion = 9000;

std::shared_ptr<Texture> makeSoftDisc() {
    constexpr int size = 32;
    auto texture = makeTexture(size, size);
    texture->wrap = TextureWrap::clamp;
    texture->mipmaps = false;
    for (int i = 0; i < size * size; ++i) {
        // Maps columns and rows 0 to 31 onto -1 to 1. The disc is opaque up to a radius of 0.15
        // and gone at 1, so the whole border is transparent and no edge shows when clamped.
        const float radius = length(Vec2(i % size, i / size) * (2.0f / (size - 1)) - 1.0f);
        texture->pixels[i] = toColor32(Colors::white.withAlpha(1 - glm::smoothstep(0.15f, 1.0f, radius)));
    }
    return texture;
}

void addMesh(DrawList& list, const View& view, const SceneObject& object, const PreparedPart& part,
             const Material& material) {
    // Such a mesh ignores its object's transform and travels with the camera, unrotated and
    // unscaled.
    const Placement placement(material.aroundCamera ? composeMatrix(view.position, {}, Vec3(1))
                                                    : object.localToWorld());
    addPart(list, {&material}, part, placement, material.doubleSided ? std::nullopt : std::optional(view.viewpoint));
}

void addSprite(DrawList& list, const SpriteRenderer& sprite, const Material& material) {
    if (!(sprite.color.a > 0)) return;
    const SceneObject& object = sprite.object();
    const Quad quad = Quad::centredOn(object.position(), object.transformVector(axisRight * sprite.size.x),
                                      object.transformVector(axisUp * sprite.size.y));
    list.addQuad({&material, sprite.sprite.get()}, quad, sprite.color);
}

}  // namespace

WorldBuilder::WorldBuilder(Typesetter& typesetter, TargetSchedule& schedule)
    : typesetter_(typesetter), schedule_(schedule), softDisc_(makeSoftDisc()), shadows_(*softDisc_) {
    fallback_.shader = "unlit";
    fallback_.blend = Blend::alpha;
}

std::vector<Brush> WorldBuilder::ownBrushes() const {
    return {shadows_.patchBrush(), shadows_.silhouetteBrush(), {&fallback_, &typesetter_.atlas()}};
}

// Boxes are taken as the objects stand now, so anything that moves afterwards is culled by its old
// place until the next call.
void WorldBuilder::gather() {
    meshes_.clear();
    scene().forEachActive<MeshRenderer>([this](const MeshRenderer& renderer) {
        const auto* filter = renderer.object().getComponent<MeshFilter>();
        if (!filter || !filter->mesh) return;
        const PreparedMesh& mesh = prepared(*filter->mesh);
        meshes_.push_back(
            {&renderer, &mesh, OrientedBox::of(renderer.object().localToWorld(), mesh.centre, mesh.halfSize)});
    });
}

void WorldBuilder::select(const View& view) {
    items_.clear();
    solidMaterials_.clear();
    collectMeshes(view);
    collectFlat<SpriteRenderer>(view, Kind::sprite);
    collectFlat<ParticleSystem>(view, Kind::particles);
    collectFlat<TextMesh>(view, Kind::text);
    // Stage comes first, then the explicit orders. Solid items are next grouped by material and go
    // near to far; blended ones share batch 0 and go far to near, as their rank is the negated
    // depth. Being stable, the sort keeps full ties in the order of collection.
    std::ranges::stable_sort(items_, {}, [](const Item& item) {
        return std::tuple(item.stage, item.sortingOrder, item.materialOrder, item.batch, item.rank);
    });
}

// Answers for the last selection only. Sprites are checked separately because they are drawn with
// their own texture, not the material's.
bool WorldBuilder::samples(const Texture& texture) const {
    return std::ranges::any_of(items_, [&](const Item& item) {
        return shows(*item.material, texture) ||
               (item.kind == Kind::sprite &&
                static_cast<const SpriteRenderer*>(item.renderer)->sprite.get() == &texture);
    });
}

void WorldBuilder::build(const View& view, const Light* sun, const std::function<void(const DrawList&)>& paint) {
    // The limit is checked after a whole item, so a portion may exceed it. The callback must be
    // done with the list when it returns, since it is cleared at once.
    const auto addAll = [&](std::span<const Item> items) {
        for (const Item& item : items) {
            add(portion_, view, item);
            if (portion_.indices.size() < indicesPerPortion) continue;
            paint(portion_);
            portion_.clear();
        }
    };
    portion_.clear();
    // Relies on the sort by stage. Shadows go between the two halves, so blended items are drawn
    // over them; without blended items they come last.
    const auto firstBlended = std::ranges::find(items_, Stage::blended, &Item::stage);
    addAll({items_.begin(), firstBlended});
    // Gets all gathered meshes rather than the selected ones, as a mesh beside the view can still
    // throw a shadow into it.
    if (view.pixelsHigh >= smallestViewWithShadows) shadows_.add(portion_, view, sun, meshes_);
    addAll({firstBlended, items_.end()});
    // Runs even when nothing is left, so the callback is called at least once per view.
    paint(portion_);
}

void WorldBuilder::collectMeshes(const View& view) {
    const Environment& air = environment();
    // Beyond the end of the fog a fogged material shows nothing but fog, so it can be dropped
    // there, before the far clip.
    const float fogLimit = air.fog ? std::min(air.fogEndDistance, view.farClip) : view.farClip;
    // The stricter of two limits: in a view 800 pixels high, two pixels are a share of 0.0025,
    // which counts unless the quality level asks for more.
    const float smallestDetail = std::max(quality().level().smallestDetail, smallestPixels / view.pixelsHigh);
    for (const MeshInstance& instance : meshes_) {
        if (!view.shows(instance.renderer->object())) continue;
        const float depth = view.depthOf(instance.box.centre);
        // Measured to the box's nearest point, so a large mesh stays as long as some of it may be
        // in range.
        const float nearestDepth = depth - instance.box.reachAlong(view.forward);
        const float shareOfView = view.shareOf(instance.box.diagonal(), depth);
        // At or behind the eye the share is infinite, so the size test passes and the planes alone
        // decide.
        const bool inView = shareOfView >= smallestDetail && view.mayContain(instance.box);
        for (std::size_t part = 0; part < instance.mesh->parts.size(); ++part) {
            const Material* material = instance.materialOf(part);
            if (!material) continue;
            const bool inRange = material->background || nearestDepth <= (material->fog ? fogLimit : view.farClip);
            // A mesh around the camera skips these tests, because its box tells where the object
            // is and not where it is drawn.
            if (!material->aroundCamera && !(inView && inRange)) continue;
            // The far clip stands in for its depth, so it sorts as the most distant.
            collect(Kind::mesh, *instance.renderer, *material, material->aroundCamera ? view.farClip : depth,
                    &instance.mesh->parts[part]);
            for (const auto& [slot, texture] : material->textures) {
                // Only parts that passed the tests get here, so targets shown solely on culled
                // meshes are not reported.
                if (texture && texture->renderTarget) schedule_.noteShown(*texture, shareOfView);
            }
        }
    }
}

template <class T>
void WorldBuilder::collectFlat(const View& view, Kind kind) {
    scene().forEachActive<T>([&](const T& renderer) {
        const float depth = view.depthOf(renderer.object().position());
        // There is no test against the view's sides here, only the layer. A depth that is NaN must
        // stay out, as it would break the ordering that the sort needs.
        if (!view.shows(renderer.object()) || !std::isfinite(depth)) return;
        collect(kind, renderer, renderer.material() ? *renderer.material() : fallback_, depth, nullptr);
    });
}

void WorldBuilder::collect(Kind kind, const Renderer& renderer, const Material& material, float depth,
                           const PreparedPart* part) {
    // Solid items carry 0 in place of the renderer's sorting order, which so affects only the
    // others.
    if (isSolid(material)) {
        const Stage stage = material.blend == Blend::cutout ? Stage::cutout : Stage::solid;
        items_.push_back({stage, kind, 0, material.order, batchOf(material), depth, &renderer, &material, part});
    } else {
        const Stage stage = material.background ? Stage::sky : Stage::blended;
        items_.push_back({stage, kind, renderer.sortingOrder, material.order, 0, -depth, &renderer, &material, part});
    }
}

// Numbers materials by first appearance, by address, so that items sharing one end up side by
// side. The third material gets 2, or 16777218 if it has no textures, which puts it behind all
// textured ones of the same order.
int WorldBuilder::batchOf(const Material& material) {
    auto found = std::ranges::find(solidMaterials_, &material);
    if (found == solidMaterials_.end()) found = solidMaterials_.insert(found, &material);
    // Textured pixels cost the most, so the driver's threads get them first, and have the rest of the pass to finish.
    constexpr int afterTextured = 1 << 24;
    return static_cast<int>(found - solidMaterials_.begin()) + (material.textures.empty() ? afterTextured : 0);
}

void WorldBuilder::add(DrawList& list, const View& view, const Item& item) {
    const Material& material = *item.material;
    switch (item.kind) {
        case Kind::mesh: return addMesh(list, view, item.renderer->object(), *item.part, material);
        case Kind::sprite: return addSprite(list, static_cast<const SpriteRenderer&>(*item.renderer), material);
        case Kind::particles:
            return addParticles(list, view, static_cast<const ParticleSystem&>(*item.renderer), material);
        case Kind::text: return addText(list, static_cast<const TextMesh&>(*item.renderer), material);
    }
}

void WorldBuilder::addParticles(DrawList& list, const View& view, const ParticleSystem& system,
                                const Material& material) const {
    // A null texture leaves the material's own in place; the soft disc serves materials without
    // one.
    const Brush brush{&material, material.texture() ? nullptr : softDisc_.get()};
    for (const Particle& particle : system.particles()) {
        const Vec3 centre = system.worldSpace ? particle.position : system.object().transformPoint(particle.position);
        const float depth = view.depthOf(centre);
        // Drops particles before the near clip, and those whose depth is NaN.
        if (!(depth > view.nearClip)) continue;
        // One that is about to fill the view would blind the player, and cost as much as the rest of the frame.
        const float shareOfView = ratioOrZero(particle.size, depth * view.heightPerMetre);
        // Fading starts at half the view's height and ends at five sixths: a share of 0.7 leaves
        // 0.4 of the opacity.
        const float opacity = particle.color.a * clamp01(2.5f - 3 * shareOfView);
        if (!(opacity > 0.004f)) continue;
        // Roll and size in one vector. At 0 degrees the quad's axes are right and up; at 90 they
        // are up and left, so it turns anticlockwise on screen.
        const Vec2 turn = Vec2(std::cos(particle.roll * degreesToRadians), std::sin(particle.roll * degreesToRadians)) *
                          particle.size;
        const Quad quad =
            Quad::centredOn(centre, view.right * turn.x + view.up * turn.y, view.up * turn.x - view.right * turn.y);
        list.addQuad(brush, quad, particle.color.withAlpha(opacity));
    }
}

void WorldBuilder::addText(DrawList& list, const TextMesh& text, const Material& material) {
    const SceneObject& object = text.object();
    // The character size is the height of a line, not of an em: 2.3 gives an em of 2.
    const float em = text.characterSize / lineHeight;
    // The raster size is fixed whatever the distance, so a text that comes closer adds no new
    // glyphs to the atlas.
    typesetter_.add(list, material, text.text, {.alignment = text.alignment, .bold = true, .color = text.color},
                    {object.position(), object.transformVector(axisRight * em), object.transformVector(axisUp * em),
                     worldTextPixelsPerEm});
}

}  // namespace velzar::render
