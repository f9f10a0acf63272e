// The scene grid, its cells and the interfaces through which it gets scene objects.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/nullable.hpp"
#include "core/random.hpp"
#include "engine/scene_object.hpp"
#include "world/decimal.hpp"

namespace velzar::GUtilsScene {

struct Node;

using SceneObjects = std::vector<Handle<SceneObject>>;

class PrefabProvider {
public:
    virtual ~PrefabProvider() = default;

    /// A new object for a cell with these contents, or null to leave the cell bare.
    virtual SceneObject* getInstanceFor(int props, MaybeText text) = 0;
    virtual void freeInstanceFor(int props, MaybeText text, SceneObject* instance) = 0;
};

class NodeProvider {
public:
    virtual ~NodeProvider() = default;

    virtual std::shared_ptr<Node> getNodeFor(const std::shared_ptr<Node>& parent) = 0;
};

struct Common {
    Handle<SceneObject> gameObject;           ///< A cell's instance, or the root under which a grid puts instances.
    std::optional<SceneObjects> gameObjects;  ///< A cell's further instances.
    int props = 0;
    std::optional<std::string> text;
};

enum class Phase { NONE, PLOTTING };

struct Group : Common {
    Phase plotPhase = Phase::NONE;
    std::weak_ptr<Node> parent;  ///< Its object receives the copies that `set` makes.
    std::shared_ptr<PrefabProvider> provider;
    float distmin = 0;
    float distmax = largestFloat;
    float distkep = largestFloat;
    Vec3 boundsmin{largestFloat};  ///< The bounds are inverted until a point is gathered.
    Vec3 boundsmax{lowestFloat};
    std::shared_ptr<GUtils::Random> random;
};

/// A cell's coordinates follow from its place in the grid's array; these three are the caller's to use.
struct Cell : Common {
    int i = -1;
    int j = -1;
    int k = -1;
};

struct Grid : Group {
    /// In the order of `index`; null for a cell that was never written. Empty before sizing and after `clean`.
    std::vector<std::unique_ptr<Cell>> cells;
    int width = -1;             ///< Cells along x, which i counts.
    int height = -1;            ///< Cells along y, which j counts.
    int depth = -1;             ///< Cells along z, which k counts.
    Vec3 zero;                  ///< The position of cell (0, 0, 0).
    Vec3 scale{1};              ///< The size of a cell.
    Vec3 margins{1};            ///< Added round a gathered point.
    bool boundslocked = false;  ///< Switches gathering off, and sizing from what was gathered.
};

struct Node : Group {
    Decimal x;
    Decimal y;
    Decimal z;
    Quat localRotation;
    Quat cachedRotation;
    std::vector<std::shared_ptr<Node>> children;
    std::vector<std::shared_ptr<Grid>> grids;
};

/// The grid makes no nodes of its own.
inline void node() {}

}  // namespace velzar::GUtilsScene
