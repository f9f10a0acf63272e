// Makes slides and props in code, for definitions that name a generator in place of a template.
#pragma once

#include "road/area_state.hpp"

namespace velzar {

/// Known to callers as `VEdevodov3DArea::Generator`.
class SlideGenerator {
public:
    virtual ~SlideGenerator() = default;

    /// A new slide for the area to name and place. Null places nothing.
    virtual SceneObject* alloc(const DesignDefinition& attr, int z, int len, VEdevodov3DArea& invoker) = 0;
    /// Called once the slide is in place and live.
    virtual SceneObject* allocated(const DesignDefinition& attr, SceneObject& slide, int z, int len,
                                   VEdevodov3DArea& invoker) = 0;
    /// The props of one cell of a layer.
    virtual SceneObjects multiAlloc(const DesignDefinition& attr, int z, int len, int m, const SlideLayer* moreDesigns,
                                    VEdevodov3DArea& invoker) = 0;
};

using GeneratorTable = OrderedMap<std::string, std::shared_ptr<SlideGenerator>>;

/// The generators of all areas, by name. It starts with the guard-rail generator, "test".
GeneratorTable& generators();

}  // namespace velzar
