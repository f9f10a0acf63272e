#include "world/register_types.hpp"

#include "input/register_types.hpp"

namespace velzar {

void registerWorldTypes() {
    registerInputTypes();
}

}  // namespace velzar
