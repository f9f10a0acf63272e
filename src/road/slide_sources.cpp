// Chooses and spawns what a slide or a prop is made of.

#include "core/wraps.hpp"
#include "engine/scene.hpp"
#include "road/area.hpp"
#include "road/slide_generator.hpp"

namespace velzar {
namespace {

/// Counts in a prop's offset, and tracks are laid out with that in mind.
constexpr Vec3 spawnPosition{-1, 0, 0};

// Resolves the name on first use and keeps the generator in the definition, so that later calls
// skip the registry. Null when there is neither.
SlideGenerator* ownGenerator(DesignDefinition& attr) {
    if (!attr.generator && attr.generatorName && !attr.generatorName->empty()) {
        if (const auto* registered = generators().find(*attr.generatorName)) {
            attr.generator = *registered;
        } else {
            // An unknown name is forgotten, so it is looked up once and the definition then counts
            // as having no generator.
            attr.generatorName.reset();
        }
    }
    return attr.generator.get();
}

}  // namespace

// The nearest definition along the include chain wins. `maxdepth` ends the walk where definitions
// include each other.
SlideGenerator* VEdevodov3DArea::getGeneratorFor(Attributes* attr, int /*z*/, int maxdepth) const {
    for (; attr && maxdepth > 0; attr = includedBy(*attr), --maxdepth) {
        if (Generator* generator = ownGenerator(*attr)) return generator;
    }
    return nullptr;
}

// No value means that no definition within `maxdepth` offers a template. A null handle means that
// the list had a null entry and its definition no `prefab`, which ends the walk too. With three
// entries, slide 4 takes entry 1.
std::optional<Handle<SceneObject>> VEdevodov3DArea::choosePrefab(const Attributes* attr, int z, int maxdepth) const {
    for (; attr && maxdepth > 0; attr = includedBy(*attr), --maxdepth) {
        if (attr->prefabNth && !attr->prefabNth->empty()) {
            const SceneObjects& choices = *attr->prefabNth;
            const Handle<SceneObject> inTurn = choices[GUtils::wrapi(z, static_cast<int>(choices.size()))];
            return inTurn ? inTurn : attr->prefab;
        }
        if (attr->prefab) return attr->prefab;
    }
    return std::nullopt;
}

SceneObject* VEdevodov3DArea::getPrefabFor(const Attributes* attr, int z, int maxdepth) const {
    return choosePrefab(attr, z, maxdepth).value_or(nullptr).get();
}

SceneObject& VEdevodov3DArea::getPrefabFor(const Attributes* attr, int z) {
    if (SceneObject* prefab = getPrefabFor(attr, z, maxIncludeDepth)) return *prefab;
    // Made on first need, then shared by every later call that finds no template.
    if (!defaultPrefab) defaultPrefab = scene().createTemplate("Empty slide");
    return *defaultPrefab;
}

SceneObjects VEdevodov3DArea::getPrefabsFor(const Attributes* attr, int z) const {
    const auto chosen = choosePrefab(attr, z, maxIncludeDepth);
    return chosen ? SceneObjects{*chosen} : SceneObjects{};
}

// A generator found along the include chain goes before templates, even before the definition's
// own `prefab`.
SceneObjects VEdevodov3DArea::getGameObjectsFor(Attributes* attr, int z, int len, int m,
                                                const MoreDesigns* moreDesigns) {
    if (Generator* generator = getGeneratorFor(attr, z)) {
        return generator->multiAlloc(*attr, z, len, m, moreDesigns, *this);
    }
    SceneObjects props = getPrefabsFor(attr, z);
    for (Handle<SceneObject>& prop : props) {
        // `getPrefabsFor` can hand over a null entry, which stays in the result.
        if (!prop) continue;
        prop = allocProp(prop.get(), z, len);
        prop->setPosition(spawnPosition);
    }
    return props;
}

SceneObject& VEdevodov3DArea::allocSlide(const SceneObject* prefab) {
    return prefab ? scene().clone(*prefab) : scene().create("");
}

}  // namespace velzar
