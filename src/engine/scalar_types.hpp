// The types whose values are one short text.
#pragma once

#include <string>

#include "engine/color.hpp"
#include "engine/geometry.hpp"
#include "engine/keys.hpp"
#include "engine/type_info.hpp"

namespace velzar {

// Forward declarations suffice, since the concept below names these types only inside
// `std::shared_ptr`.
struct AudioClip;
struct Material;
struct Mesh;
struct TextAsset;
struct Texture;

namespace detail {

template <class T, class... Candidates>
concept OneOf = (std::same_as<T, Candidates> || ...);

// The match is exact and nothing converts: `short` and `const int` both fail it.
template <class T>
concept BuiltInType =
    OneOf<T, bool, std::uint8_t, int, unsigned, std::int64_t, std::uint64_t, float, double, char16_t, std::string,
          std::u16string, Key, Vec2, Vec3, Vec4, Quat, Color, Color32, Rect, std::shared_ptr<AudioClip>,
          std::shared_ptr<Material>, std::shared_ptr<Mesh>, std::shared_ptr<TextAsset>, std::shared_ptr<Texture>>;

// Constrained by the list above but only declared here, so a type added there needs a definition
// of this as well.
template <BuiltInType T>
const TypeInfo& builtInType();

struct EnumMember {
    // A view, so the text it points to must outlive the member.
    std::string_view name;
    std::int64_t value;
};

/// Reads a member's name or a number. Throws `ValueError`.
std::int64_t parseEnum(std::span<const EnumMember> members, const std::string& typeName, std::string_view text);
std::string formatEnum(std::span<const EnumMember> members, std::int64_t value);

}  // namespace detail
}  // namespace velzar
