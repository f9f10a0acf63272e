/*
 * Keeps the templates of a grid and turns them into scene objects for its cells. Templates are
 * registered by number or name in the grid's provider; createinstancefromprops passes a cell's
 * props and text to that provider and hands the result to prepareinstance, which names, places,
 * counts and stores it. createinstance goes the same way with an empty object, while set copies a
 * given template and bypasses both provider and counts. dropCells destroys what the cells hold.
 */
#include "world/grid/instances.hpp"

#include <stdexcept>

#include <fmt/core.h>

#include "core/type_names.hpp"
#include "engine/log.hpp"
#include "engine/scene.hpp"
#include "world/grid/cells.hpp"
#include "world/grid/geometry.hpp"

namespace velzar::GUtilsScene {
namespace {

PrefabProviderImpl& registryOf(Grid& grid) {
    if (!grid.provider) grid.provider = std::make_shared<PrefabProviderImpl>();
    return dynamic_cast<PrefabProviderImpl&>(*grid.provider);
}

template <class Table>
void eraseIfHolding(Table& table, const typename Table::Lookup& key, const SceneObject* object) {
    const Handle<SceneObject>* entry = table.find(key);
    // The comparison keeps a late unregister from removing another object that has since taken
    // over the key.
    if (entry && entry->get() == object) table.erase(key);
}

/// Throws for a cell outside the grid, before anything is made or changed for it.
void requireCell(const Grid& grid, int i, int j, int k) {
    // findCell is called for its exception alone; the cell may still be null.
    findCell(grid, index(grid, i, j, k));
}

}  // namespace

SceneObject* PrefabProviderImpl::getPrefabFor(int props, MaybeText text) const {
    const Handle<SceneObject>* entry = gameObjectsByInt.find(props);
    if (!entry && text) entry = gameObjectsByString.find(*text);
    return entry ? entry->get() : nullptr;
}

SceneObject* PrefabProviderImpl::getInstanceFor(int props, MaybeText text) {
    const SceneObject* prefab = getPrefabFor(props, text);
    return prefab ? &scene().clone(*prefab) : nullptr;
}

void PrefabProviderImpl::freeInstanceFor(int /*props*/, MaybeText /*text*/, SceneObject* instance) {
    scene().destroy(instance);
}

Grid* registerobjects(Grid* grid, std::span<const Handle<SceneObject>> objects) {
    for (int place = 0; place < std::ssize(objects); ++place) {
        // Missing entries are skipped but still use up their place: with {A, null, B}, B is
        // registered under 2, so cells with props 2 get copies of B.
        if (SceneObject* object = objects[place].get()) {
            registerobject(grid, object->name, object);
            registerobject(grid, place, object);
        }
    }
    return grid;
}

Grid* registerobject(Grid* grid, std::string_view name, SceneObject* object) {
    if (grid) registryOf(*grid).gameObjectsByString.put(name, object);
    return grid;
}

Grid* registerobject(Grid* grid, int props, SceneObject* object) {
    if (grid) registryOf(*grid).gameObjectsByInt.put(props, object);
    return grid;
}

Grid* unregisterobject(Grid* grid, std::string_view name, SceneObject* object) {
    // registryOf makes an empty provider here too, after which createinstancefromprops no longer
    // warns.
    if (grid) eraseIfHolding(registryOf(*grid).gameObjectsByString, name, object);
    return grid;
}

Grid* unregisterobject(Grid* grid, int props, SceneObject* object) {
    if (grid) eraseIfHolding(registryOf(*grid).gameObjectsByInt, props, object);
    return grid;
}

std::shared_ptr<PrefabProvider> getprovider(const Grid& grid) {
    return grid.provider;
}

Grid& setprovider(Grid& grid, std::shared_ptr<PrefabProvider> provider) {
    // Templates registered so far stay in the former provider and are not carried over.
    grid.provider = std::move(provider);
    return grid;
}

Grid* setroot(Grid* grid, SceneObject* root) {
    // Instances already in cells keep their parent; setinstance reads the root only when it stores
    // a new one.
    if (grid) grid->gameObject = root;
    return grid;
}

Grid& prepareinstance(Grid& grid, int i, int j, int k, SceneObject* instance) {
    // Comes before the test of the cell, so a missing instance is counted without a throw,
    // whatever the coordinates.
    if (!instance) {
        ++state().createinstancenullcount;
        return grid;
    }
    requireCell(grid, i, j, k);
    instance->name = fmt::format("GUtilsScene.createinstance_{}_{}_{}_", i, j, k);
    instance->setLocalPosition(toPosition(grid, {i, j, k}));
    ++state().createinstancenonnullcount;
    return setinstance(grid, i, j, k, instance);
}

Grid& createinstance(Grid& grid, int i, int j, int k) {
    // Tested before scene().create, which would otherwise leave a new object in the scene that no
    // cell holds.
    requireCell(grid, i, j, k);
    return prepareinstance(grid, i, j, k, &scene().create(""));
}

Grid& createinstancefromprops(Grid& grid, int i, int j, int k) {
    if (!grid.provider) {
        Log::warning(
            "createinstancefromprops: no grid.provider registered, should call grid.registerobject o "
            "grid.registerobjects before!");
        return grid;
    }
    // A cell never written asks for props 0 without text, the same as one written with just props
    // 0. A cell outside the grid throws here, before the provider is asked.
    const int props = getprops(grid, i, j, k, 0);
    SceneObject* instance = grid.provider->getInstanceFor(props, gettext(grid, i, j, k, std::nullopt));
    Log::info(fmt::format("createinstancefromprops: props = {}, instance = {}, place at = {}", props,
                          instance ? GUtils::textOf(instance) : "-", GUtils::textOf(grid.gameObject)));
    return prepareinstance(grid, i, j, k, instance);
}

Grid& set(Grid& grid, int i, int j, int k, const SceneObject* prefab) {
    const std::shared_ptr<Node> parent = grid.parent.lock();
    if (!parent || !parent->gameObject) throw std::invalid_argument("the grid has no parent with a scene object");
    if (!prefab) throw std::invalid_argument("there is no template to copy");
    // The last of the tests that come before clone, so that a refusal leaves no stray copy.
    requireCell(grid, i, j, k);

    SceneObject& copy = scene().clone(*prefab);
    copy.setParent(parent->gameObject.get());
    copy.setLocalPosition(toPosition(grid, {i, j, k}));
    copy.setLocalRotation(Quat());
    return setinstance(grid, i, j, k, &copy);
}

Grid& clean(Grid& grid) {
    Log::info("GUtilsScene.clean");
    dropCells(grid);
    return grid;
}

void dropCells(Grid& grid) {
    // The array is taken out of the grid first, so the grid is already empty while the objects are
    // destroyed; the cells themselves go when the loop ends.
    for (const std::unique_ptr<Cell>& cell : std::exchange(grid.cells, {})) {
        if (!cell) continue;
        scene().destroy(cell->gameObject.get());
        if (!cell->gameObjects) continue;
        for (const Handle<SceneObject> further : *cell->gameObjects) scene().destroy(further.get());
    }
}

}  // namespace velzar::GUtilsScene
