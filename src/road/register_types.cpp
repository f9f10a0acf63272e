/*
 * Registers the road's component classes in a single call, which first registers the mesh types,
 * so a caller needs no separate call for those.
 */
#include "road/register_types.hpp"

#include "engine/type_of.hpp"
#include "mesh/register_types.hpp"
#include "road/asset_source.hpp"
#include "road/scene_bases.hpp"
#include "road/slide_editor.hpp"

namespace velzar {

void registerRoadTypes() {
    registerMeshTypes();
    registerComponents<GArea, VEdevodov3DArea, GRoad, GRoadLane, GAssetSource, GRoadSlide, VEdevodovAbstract,
                       VEdevodov3D, VEdevodov3DAreaTransform>();
}

}  // namespace velzar
