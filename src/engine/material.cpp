/*
 * Reads and writes a material's named slots, one pair of templates serving the four maps. Each
 * kind of value has its own map, so one name can hold a colour and a number at once.
 */
#include "engine/material.hpp"

namespace velzar {
namespace {

template <class T>
T read(const Material::Slots<T>& slots, std::string_view slot, T unset = {}) {
    const auto found = slots.find(slot);
    // Reading an unset slot gives the fallback without adding the slot.
    return found == slots.end() ? unset : found->second;
}

template <class T>
void write(Material::Slots<T>& slots, std::string_view slot, T value) {
    const auto found = slots.find(slot);
    if (found == slots.end()) {
        // The key's string is built only for a new slot.
        slots.emplace(slot, std::move(value));
    } else {
        found->second = std::move(value);
    }
}

}  // namespace

Color Material::color(std::string_view slot) const {
    return read(colors, slot, Colors::white);
}
float Material::number(std::string_view slot) const {
    return read(floats, slot);
}
Vec4 Material::vector(std::string_view slot) const {
    return read(vectors, slot);
}
std::shared_ptr<Texture> Material::texture(std::string_view slot) const {
    return read(textures, slot);
}

void Material::setColor(std::string_view slot, Color value) {
    write(colors, slot, value);
}
void Material::setFloat(std::string_view slot, float value) {
    write(floats, slot, value);
}
void Material::setVector(std::string_view slot, Vec4 value) {
    write(vectors, slot, value);
}
void Material::setTexture(std::string_view slot, std::shared_ptr<Texture> value) {
    // A null texture stays in the map, though it reads like a slot never set.
    write(textures, slot, std::move(value));
}

}  // namespace velzar
