// The templates of a grid, and the scene objects that are made from them for its cells.
#pragma once

#include <span>
#include <string_view>

#include "core/ordered_map.hpp"
#include "engine/statics.hpp"
#include "world/grid/records.hpp"

namespace velzar::GUtilsScene {

/// What all grids share.
struct GridState {
    int createinstancenonnullcount = 0;  ///< Instances that were placed in cells.
    int createinstancenullcount = 0;     ///< Cells that were offered no instance.
};

inline GridState& state() {
    return statics<GridState>();
}

/// Answers with a copy of a registered template.
class PrefabProviderImpl : public PrefabProvider {
public:
    OrderedMap<int, Handle<SceneObject>> gameObjectsByInt;
    OrderedMap<std::string, Handle<SceneObject>> gameObjectsByString;

    /// The text counts only when the number has no entry, not even one whose template has been destroyed.
    SceneObject* getPrefabFor(int props, MaybeText text) const;
    SceneObject* getInstanceFor(int props, MaybeText text) override;
    void freeInstanceFor(int props, MaybeText text, SceneObject* instance) override;
};

// These give a grid without a provider a `PrefabProviderImpl`, and throw `std::bad_cast` when it has another kind.

/// Each present object under its name and under its place in the list.
Grid* registerobjects(Grid* grid, std::span<const Handle<SceneObject>> objects);
Grid* registerobject(Grid* grid, std::string_view name, SceneObject* object);
Grid* registerobject(Grid* grid, int props, SceneObject* object);
/// Only while the entry holds that very object.
Grid* unregisterobject(Grid* grid, std::string_view name, SceneObject* object);
Grid* unregisterobject(Grid* grid, int props, SceneObject* object);

std::shared_ptr<PrefabProvider> getprovider(const Grid& grid);
Grid& setprovider(Grid& grid, std::shared_ptr<PrefabProvider> provider);
Grid* setroot(Grid* grid, SceneObject* root);

/// Names the instance after the cell, moves it there and stores it. A missing one is only counted.
Grid& prepareinstance(Grid& grid, int i, int j, int k, SceneObject* instance);
/// With a new, empty object.
Grid& createinstance(Grid& grid, int i, int j, int k);
/// With what the provider gives for the cell's props and text.
Grid& createinstancefromprops(Grid& grid, int i, int j, int k);
/// Stores a copy of `prefab`, placed relative to the object of the grid's `parent`. Throws `std::invalid_argument`
/// when either is missing.
Grid& set(Grid& grid, int i, int j, int k, const SceneObject* prefab);

/// Destroys the instances and drops the cells. Counts, bounds and templates stay.
Grid& clean(Grid& grid);
/// The same without a log line.
void dropCells(Grid& grid);

/// A grid needs no preparation.
inline Grid& prepare(Grid& grid) {
    return grid;
}

}  // namespace velzar::GUtilsScene
