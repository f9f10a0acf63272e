#include "examples/register_types.hpp"

#include "engine/type_of.hpp"
#include "examples/map/island_map.hpp"

namespace velzar {

void registerExampleTypes() {
    registerComponents<IslandMap>();
}

}  // namespace velzar
