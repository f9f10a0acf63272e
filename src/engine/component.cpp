/*
 * Answers what a component is and whether it runs, and fills in the record that each component
 * class has.
 */
#include "engine/component.hpp"

#include <boost/core/demangle.hpp>

#include "engine/scene_object.hpp"

namespace velzar {

bool Component::isActiveAndEnabled() const {
    // `object_` is null until the component is attached, so this cannot be called in a
    // constructor.
    return enabled && object_->activeInHierarchy();
}

const std::string& Component::typeName() const {
    return class_->name;
}

ComponentClass::ComponentClass(const std::type_info& type, std::unique_ptr<Component> (*factory)(),
                               bool (*test)(const Component&), bool stepped)
    : name(readableTypeName(type)), make(factory), includes(test), hasSteps(stepped) {
    static std::size_t classCount = 0;
    // Numbers follow the order in which the records are made, so they should not be stored in
    // files.
    index = classCount++;
}

std::string readableTypeName(const std::type_info& type) {
    std::string name = boost::core::demangle(type.name());
    for (const std::string_view scope : {"velzar::", "(anonymous namespace)::"}) {
        for (auto at = name.find(scope); at != std::string::npos; at = name.find(scope)) name.erase(at, scope.size());
    }
    return name;
}

}  // namespace velzar
