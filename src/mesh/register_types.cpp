/*
 * Registers the core types and then the components listed here, so one call covers both; a
 * component left off the list is not registered by it.
 */
#include "mesh/register_types.hpp"

#include "core/register_types.hpp"
#include "engine/type_of.hpp"
#include "mesh/animation_model.hpp"
#include "mesh/camera_rig.hpp"
#include "mesh/editor_bases.hpp"
#include "mesh/prop_mesh_scan.hpp"

namespace velzar {

void registerMeshTypes() {
    registerCoreTypes();
    registerComponents<AnimImporter, AnimNode, AnimSchema, CameraController, CameraField, CameraNode, PropMeshScan,
                       SequenceBehaviour>();
}

}  // namespace velzar
