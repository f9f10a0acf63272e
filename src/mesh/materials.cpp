/*
 * Creates materials from a copy or a shader name and assigns textures to them. Both ways of
 * creating one end in `_material`, so a copy loses the name of its reference. A null material
 * throws `std::invalid_argument` by way of `required`.
 */
#include "mesh/materials.hpp"

#include <stdexcept>

#include "mesh/texture_editing.hpp"

namespace velzar::GUtilsMaterial {
namespace {

Material& required(const MaterialPtr& material) {
    if (!material) throw std::invalid_argument("there is no material");
    return *material;
}

}  // namespace

MaterialPtr _material(MaterialPtr instance) {
    required(instance).name = DEFAULT_NAME;
    return instance;
}

MaterialPtr material(const Material& reference) {
    return _material(std::make_shared<Material>(reference));
}

MaterialPtr material(std::string_view shaderName) {
    auto instance = std::make_shared<Material>();
    instance->shader = shaderName;
    return _material(std::move(instance));
}

MaterialPtr texture(MaterialPtr material, std::shared_ptr<Texture> surface, std::string_view assignAs) {
    required(material).setTexture(assignAs, std::move(surface));
    return material;
}

MaterialPtr texture(MaterialPtr material, GUtilsTexture::Descriptor& descriptor, std::string_view assignAs) {
    // The other overload does the assignment. If it throws for a null material, `assignedTo` keeps
    // its former value.
    descriptor.assignedTo = texture(std::move(material), descriptor.texture, assignAs);
    return descriptor.assignedTo;
}

}  // namespace velzar::GUtilsMaterial
