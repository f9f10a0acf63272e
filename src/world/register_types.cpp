#include "world/register_types.hpp"

#include "engine/type_of.hpp"
#include "input/register_types.hpp"
#include "mesh/register_types.hpp"
#include "world/map/visual_components.hpp"

namespace velzar {

void registerWorldTypes() {
    registerMeshTypes();
    registerInputTypes();
    registerComponents<GUtilsMap::Visual, GUtilsMap::VisualWithText, GUtilsMap::VisualNode, GUtilsMap::VisualTransit,
                       GUtilsMap::VisualPath>();
}

}  // namespace velzar
