/*
 * Registers the mesh and input types first, then this toolkit's own components in two calls.
 */
#include "world/register_types.hpp"

#include "engine/camera.hpp"
#include "engine/type_of.hpp"
#include "engine/ui.hpp"
#include "input/register_types.hpp"
#include "mesh/register_types.hpp"
#include "world/map/visual_components.hpp"
#include "world/pool/poolable.hpp"
#include "world/road_manager.hpp"
#include "world/test_curves.hpp"

namespace velzar {

void registerWorldTypes() {
    registerMeshTypes();
    registerInputTypes();
    registerComponents<GUtilsMap::Visual, GUtilsMap::VisualWithText, GUtilsMap::VisualNode, GUtilsMap::VisualTransit,
                       GUtilsMap::VisualPath>();
    // Two classes share a name here: the base in `GUtilsPool` and `velzar::Poolable`, which
    // derives from it.
    registerComponents<GUtilsPool::Poolable, Poolable, RoadManager, TestCurves>();
}

}  // namespace velzar
