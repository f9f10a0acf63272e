/*
 * Registers the core types before the one component that the input layer adds.
 */
#include "input/register_types.hpp"

#include "core/register_types.hpp"
#include "engine/type_of.hpp"
#include "input/touch_event_system.hpp"

namespace velzar {

void registerInputTypes() {
    registerCoreTypes();
    registerComponents<GTouchEventSystem>();
}

}  // namespace velzar
