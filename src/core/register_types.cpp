#include "core/register_types.hpp"

#include "core/mixing.hpp"
#include "engine/register_types.hpp"
#include "engine/type_of.hpp"

namespace velzar {

void registerCoreTypes() {
    registerEngineTypes();
    registerComponents<GUtils::Mikxable>();
}

}  // namespace velzar
