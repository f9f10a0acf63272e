// Fills a draw list with what a camera sees of the scene: culled, sorted and batched.
#pragma once

#include <functional>

#include "engine/particles.hpp"
#include "platform/render/shadows.hpp"
#include "platform/render/target_schedule.hpp"
#include "platform/render/typesetter.hpp"

namespace velzar::render {

class WorldBuilder {
public:
    WorldBuilder(Typesetter& typesetter, TargetSchedule& schedule);

    /// Takes stock of the scene's meshes, once for all the cameras of a frame.
    void gather();
    /// Finds what the view shows, and puts it in drawing order.
    void select(const View& view);
    /// Whether anything that was selected reads that texture.
    bool samples(const Texture& texture) const;
    /// Hands the selection to `paint` in portions, each small enough to stay in the processor's cache.
    void build(const View& view, const Light* sun, const std::function<void(const DrawList&)>& paint);

    /// Those that no material of the scene stands for.
    std::vector<Brush> ownBrushes() const;

private:
    enum class Kind : std::uint8_t { mesh, sprite, particles, text };

    /// The sky follows what is solid, so that it is shaded only where it shows.
    enum class Stage : std::uint8_t { solid, cutout, sky, blended };

    struct Item {
        Stage stage;
        Kind kind;
        int sortingOrder;
        int materialOrder;
        int batch;   ///< Brings solid things of one material together.
        float rank;  ///< The depth: negated for blended things, which are drawn from the back.
        const Renderer* renderer;
        const Material* material;
        const PreparedPart* part;
    };

    void collectMeshes(const View& view);
    template <class T>
    void collectFlat(const View& view, Kind kind);
    void collect(Kind kind, const Renderer& renderer, const Material& material, float depth, const PreparedPart* part);
    int batchOf(const Material& material);

    void add(DrawList& list, const View& view, const Item& item);
    void addParticles(DrawList& list, const View& view, const ParticleSystem& system, const Material& material) const;
    void addText(DrawList& list, const TextMesh& text, const Material& material);

    Typesetter& typesetter_;
    TargetSchedule& schedule_;
    Material fallback_;  ///< For sprites, particles and texts without a material.
    std::shared_ptr<Texture> softDisc_;
    Shadows shadows_;
    std::vector<MeshInstance> meshes_;
    std::vector<Item> items_;
    DrawList portion_;
    std::vector<const Material*> solidMaterials_;
};

}  // namespace velzar::render
