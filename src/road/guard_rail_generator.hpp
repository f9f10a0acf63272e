// Builds each slide as a mesh of road and verges, with guard rails, that starts where the slide before it ended.
#pragma once

#include <array>

#include "road/slide_generator.hpp"

namespace velzar {

/// The cross-sections at one end of a generated slide. The area keeps each slot's far end, in world space.
struct GeneratedRows {
    using RoadRow = std::array<Vec3, 14>;
    using RailRow = std::array<Vec3, 8>;
    struct Rail {
        RailRow front;
        RailRow back;
    };

    int z = 0;  ///< The slide that ended here: a slot's rows outlast it, into other laps.
    RoadRow road;
    std::array<std::optional<Rail>, 2> rails;  ///< Left and right.
};

/// The definition's `include` chooses the rails: i for both, j for the left, l for the right, anything else for none.
class TestGenerator final : public SlideGenerator {
public:
    SceneObject* alloc(const DesignDefinition& attr, int z, int len, VEdevodov3DArea& invoker) override;
    SceneObject* allocated(const DesignDefinition& attr, SceneObject& slide, int z, int len,
                           VEdevodov3DArea& invoker) override;
    /// One empty object: it builds no props.
    SceneObjects multiAlloc(const DesignDefinition& attr, int z, int len, int m, const SlideLayer* moreDesigns,
                            VEdevodov3DArea& invoker) override;
};

}  // namespace velzar
