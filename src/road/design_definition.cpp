#include "road/design_definition.hpp"

namespace velzar {

DefinitionMap lastDefinitions(const std::vector<DefinitionPtr>& definitions) {
    DefinitionMap last;
    for (const DefinitionPtr& definition : definitions) {
        if (definition) last.put(definition->name, definition);
    }
    return last;
}

}  // namespace velzar
