// Makes the components of the mesh, animation and camera tools known to scene files and to cloning.
#pragma once

namespace velzar {

void registerMeshTypes();

}  // namespace velzar
