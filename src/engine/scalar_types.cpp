/*
 * Converts values of the built-in types to text and back, and does the same for enums and for
 * references to assets. `TextForm<T>` holds the rules for one type, `BuiltInInfo<T>` puts them
 * behind the untyped calls of `TypeInfo`, and `builtInType<T>` hands out the one shared instance
 * for that type. The parsers of `TextForm` return nothing for text they cannot read, and
 * `BuiltInInfo` then passes the text to the base class. Assets skip `TextForm`: their text is a
 * name, which is loaded through `assets()`.
 */
#include "engine/scalar_types.hpp"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>

#include "engine/assets.hpp"
#include "engine/type_of.hpp"
#include "engine/utf.hpp"

namespace velzar::detail {
namespace {

/// How a type is written and read: `name`, `format`, `parse` and, where it has them, `parts`.
template <class T>
struct TextForm;

// The whole text has to be one number that fits `T`: "12px", an empty text, or "300" for a
// `std::uint8_t` give nothing. `base` is left out for ordinary numbers and is 16 for hexadecimal
// colours. Blanks and plus signs are removed first because `from_chars` accepts neither at the
// start.
template <class T>
std::optional<T> parseNumber(std::string_view text, auto... base) {
    while (text.starts_with(' ') || text.starts_with('+')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    T value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value, base...);
    return result.ec == std::errc() && result.ptr == end ? std::optional(value) : std::nullopt;
}

/// Comma-separated numbers; none at all when one is unreadable.
std::vector<float> parseNumbers(std::string_view text) {
    // An empty piece is unreadable too, so "1,,2" and "1,2," fail as a whole. Callers need no
    // separate error, since an empty list never has the count they want.
    std::vector<float> numbers;
    while (true) {
        const std::size_t comma = text.find(',');
        const std::optional<float> number = parseNumber<float>(text.substr(0, comma));
        if (!number) return {};
        numbers.push_back(*number);
        if (comma == std::string_view::npos) return numbers;
        text.remove_prefix(comma + 1);
    }
}

// The language counts `bool` and `char16_t` as arithmetic as well, but their full specialisations
// below take precedence over this one.
template <class T>
    requires std::is_arithmetic_v<T>
struct TextForm<T> {
    static constexpr auto name = std::is_integral_v<T> ? "whole number" : "number";
    static std::string format(T value) { return fmt::format("{}", value); }
    static std::optional<T> parse(std::string_view text) { return parseNumber<T>(text); }
};

template <>
struct TextForm<bool> {
    static constexpr auto name = "flag (true or false)";
    static std::string format(bool value) { return value ? "true" : "false"; }
    static std::optional<bool> parse(std::string_view text) {
        // An exact match: "True", "1" or a blank around the word is refused.
        return text == "true" || text == "false" ? std::optional(text == "true") : std::nullopt;
    }
};

template <>
struct TextForm<char16_t> {
    static constexpr auto name = "single character";
    static std::string format(char16_t value) { return toUtf8(value); }
    static std::optional<char16_t> parse(std::string_view text) {
        const std::u16string units = toUtf16(text);
        // Counts UTF-16 units, so an empty text is refused, and so is a character that needs a
        // surrogate pair, such as most emoji.
        return units.size() == 1 ? std::optional(units[0]) : std::nullopt;
    }
};

template <>
struct TextForm<std::string> {
    static constexpr auto name = "text";
    static std::string format(const std::string& value) { return value; }
    static std::optional<std::string> parse(std::string_view text) { return std::string(text); }
};

template <>
struct TextForm<std::u16string> {
    static constexpr auto name = "text";
    static std::string format(const std::u16string& value) { return toUtf8(value); }
    static std::optional<std::u16string> parse(std::string_view text) { return toUtf16(text); }
};

template <>
struct TextForm<Key> {
    static constexpr auto name = "key";
    static std::string format(Key value) { return std::string(keyName(value)); }
    static std::optional<Key> parse(std::string_view text) { return keyFromName(text); }
};

// One float of `T` with its name. The pointer to member lets the same loop read, write and locate
// it in any of the row types.
template <class T>
struct Part {
    std::string_view name;
    float T::*member;
};

/// For the types that are a row of floats.
template <class T>
struct RowForm {
    static std::string format(const T& value) {
        std::string text;
        // The order of `parts` is the order in the text, for reading as well as writing. Changing
        // it would change the meaning of texts already written.
        for (const Part<T>& part : TextForm<T>::parts) {
            const float number = value.*part.member + 0.0f;  // Adding 0 turns -0 into 0.
            text += fmt::format("{}{}", text.empty() ? "" : ",", number);
        }
        return text;
    }
    static std::optional<T> parse(std::string_view text) {
        const std::vector<float> numbers = parseNumbers(text);
        // No part may be missing or extra: "1,2" is refused for a `Vec3`, not filled up with a
        // zero.
        if (numbers.size() != std::size(TextForm<T>::parts)) return std::nullopt;
        T value;
        for (std::size_t i = 0; i < numbers.size(); ++i) value.*TextForm<T>::parts[i].member = numbers[i];
        return value;
    }
};

template <>
struct TextForm<Vec2> : RowForm<Vec2> {
    static constexpr auto name = "vector of 2";
    static constexpr Part<Vec2> parts[] = {{"x", &Vec2::x}, {"y", &Vec2::y}};
};

template <>
struct TextForm<Vec3> : RowForm<Vec3> {
    static constexpr auto name = "vector of 3";
    static constexpr Part<Vec3> parts[] = {{"x", &Vec3::x}, {"y", &Vec3::y}, {"z", &Vec3::z}};
};

template <>
struct TextForm<Vec4> : RowForm<Vec4> {
    static constexpr auto name = "vector of 4";
    static constexpr Part<Vec4> parts[] = {{"x", &Vec4::x}, {"y", &Vec4::y}, {"z", &Vec4::z}, {"w", &Vec4::w}};
};

template <>
struct TextForm<Rect> : RowForm<Rect> {
    static constexpr auto name = "rectangle";
    static constexpr Part<Rect> parts[] = {
        {"x", &Rect::x}, {"y", &Rect::y}, {"width", &Rect::width}, {"height", &Rect::height}};
};

template <>
struct TextForm<Color> : RowForm<Color> {
    static constexpr auto name = "colour";
    static constexpr Part<Color> parts[] = {{"r", &Color::r}, {"g", &Color::g}, {"b", &Color::b}, {"a", &Color::a}};

    static std::optional<Color> parse(std::string_view text) {
        if (text.starts_with('#')) return parseHexadecimal(text.substr(1));
        const std::vector<float> channels = parseNumbers(text);
        // Three channels go to the constructor that takes no opacity; any other count is left to
        // the row form, which insists on four.
        return channels.size() == 3 ? Color(channels[0], channels[1], channels[2]) : RowForm::parse(text);
    }

    // Expects the digits without their `#`, as RRGGBB or RRGGBBAA.
    static std::optional<Color> parseHexadecimal(std::string_view digits) {
        const auto bits = parseNumber<std::uint32_t>(digits, 16);
        if (!bits || (digits.size() != 6 && digits.size() != 8)) return std::nullopt;
        // Six digits are moved up to make room for full opacity: FF8000 becomes FF8000FF, which
        // splits into 255, 128, 0 and 255.
        const std::uint32_t rgba = digits.size() == 6 ? *bits << 8 | 0xFF : *bits;
        const auto byte = [rgba](int shift) { return static_cast<std::uint8_t>(rgba >> shift); };
        return toColor({byte(24), byte(16), byte(8), byte(0)});
    }
};

template <>
struct TextForm<Color32> {
    static constexpr auto name = "colour";
    // Goes through `Color` both ways, so the two colour types share one notation, with `#` and
    // three-channel texts included.
    static std::string format(Color32 value) { return TextForm<Color>::format(toColor(value)); }
    static std::optional<Color32> parse(std::string_view text) {
        const std::optional<Color> color = TextForm<Color>::parse(text);
        return color ? std::optional(toColor32(*color)) : std::nullopt;
    }
};

template <>
struct TextForm<Quat> {
    static constexpr auto name = "rotation (pitch, yaw, roll)";
    // Written as three angles, not as the quaternion's four numbers, so a text of four numbers is
    // refused on reading.
    static std::string format(Quat value) { return TextForm<Vec3>::format(toEuler(value)); }
    static std::optional<Quat> parse(std::string_view text) {
        const std::optional<Vec3> angles = TextForm<Vec3>::parse(text);
        return angles ? std::optional(fromEuler(*angles)) : std::nullopt;
    }
};

template <class T>
class BuiltInInfo : public ScalarInfo<T> {
    using Form = TextForm<T>;

public:
    BuiltInInfo() : ScalarInfo<T>(Form::name) {
        // Only the row types have `parts`. Each of their floats becomes a field of its own, so a
        // `Vec3` gets x, y and z; a plain number or a string gets none.
        if constexpr (requires { Form::parts; }) {
            for (const Part<T>& part : Form::parts) {
                // Turns the address of a whole value into that of one float within it, so the
                // float can be changed in place. `owner` has to point to a `T`.
                const auto locate = [part](void* owner) -> void* { return &(static_cast<T*>(owner)->*part.member); };
                this->fields.push_back({part.name, &typeOf<float>, locate});
            }
        }
    }
    std::string format(const void* value) const override { return Form::format(this->as(value)); }
    void parse(void* value, std::string_view text) const override {
        // The value is assigned only after the text has been read in full, so a bad text leaves no
        // half-written vector here.
        if (std::optional<T> parsed = Form::parse(text)) {
            this->as(value) = std::move(*parsed);
        } else {
            TypeInfo::parse(value, text);
        }
    }
    std::optional<double> number([[maybe_unused]] const void* value) const override {
        // A `char16_t` is left out because it stands for a character here, while a flag counts as
        // 0 or 1. Whole numbers beyond 2^53 can be rounded, as a double cannot hold them all.
        if constexpr (std::is_arithmetic_v<T> && !std::same_as<T, char16_t>)
            return static_cast<double>(this->as(value));
        return std::nullopt;
    }
};

// For references to assets. Reading a text replaces the pointer and leaves the asset it pointed to
// as it was for its other holders.
template <class T>
class BuiltInInfo<std::shared_ptr<T>> : public CopiedWhole<std::shared_ptr<T>> {
public:
    BuiltInInfo() : CopiedWhole<std::shared_ptr<T>>(TypeInfo::Kind::asset, readableTypeName(typeid(T))) {}
    std::string format(const void* value) const override { return this->as(value) ? this->as(value)->name : "null"; }
    void parse(void* value, std::string_view text) const override {
        // The word "null" is taken for the empty reference, so an asset of that name cannot be
        // reached by text. Any other text, even an empty one, is given to the loader.
        this->as(value) = text == "null" ? nullptr : load(std::string(text));
    }
    Value content([[maybe_unused]] void* value) const override {
        // An empty `Value` comes back for a null reference and for asset types that are not a
        // `Record`.
        if constexpr (Record<T>) {
            if (this->as(value)) return describe(*this->as(value));
        }
        return {};
    }

private:
    static std::shared_ptr<T> load(const std::string& path) {
        // Just one of these lines is compiled in for a given `T`. A further asset type needs its
        // own line, or the function would end without a result.
        if constexpr (std::same_as<T, AudioClip>) return assets().sound(path);
        if constexpr (std::same_as<T, Material>) return assets().material(path);
        if constexpr (std::same_as<T, Mesh>) return assets().mesh(path);
        if constexpr (std::same_as<T, TextAsset>) return assets().text(path);
        if constexpr (std::same_as<T, Texture>) return assets().texture(path);
    }
};

}  // namespace

template <BuiltInType T>
const TypeInfo& builtInType() {
    // Built at the first call and kept until the program ends, so the reference may be stored.
    static const BuiltInInfo<T> info;
    return info;
}

// The template's body is in this source file alone, so a type that other files ask for needs its
// line here, or the program does not link.
template const TypeInfo& builtInType<bool>();
template const TypeInfo& builtInType<std::uint8_t>();
template const TypeInfo& builtInType<int>();
template const TypeInfo& builtInType<unsigned>();
template const TypeInfo& builtInType<std::int64_t>();
template const TypeInfo& builtInType<std::uint64_t>();
template const TypeInfo& builtInType<float>();
template const TypeInfo& builtInType<double>();
template const TypeInfo& builtInType<char16_t>();
template const TypeInfo& builtInType<std::string>();
template const TypeInfo& builtInType<std::u16string>();
template const TypeInfo& builtInType<Key>();
template const TypeInfo& builtInType<Vec2>();
template const TypeInfo& builtInType<Vec3>();
template const TypeInfo& builtInType<Vec4>();
template const TypeInfo& builtInType<Quat>();
template const TypeInfo& builtInType<Color>();
template const TypeInfo& builtInType<Color32>();
template const TypeInfo& builtInType<Rect>();
template const TypeInfo& builtInType<std::shared_ptr<AudioClip>>();
template const TypeInfo& builtInType<std::shared_ptr<Material>>();
template const TypeInfo& builtInType<std::shared_ptr<Mesh>>();
template const TypeInfo& builtInType<std::shared_ptr<TextAsset>>();
template const TypeInfo& builtInType<std::shared_ptr<Texture>>();

// Accepts a member's name or its number. With members low = 0 and high = 2, both "high" and "2"
// give 2, while "1" throws. When the text is no number, `number` is empty and equals no member's
// value, so only the names can match.
std::int64_t parseEnum(std::span<const EnumMember> members, const std::string& typeName, std::string_view text) {
    const std::optional<int> number = parseNumber<int>(text);
    for (const EnumMember& member : members) {
        if (member.name == text || member.value == number) return member.value;
    }
    // An enum that lists no members takes any number that fits an `int`.
    if (number && members.empty()) return *number;
    throw ValueError(fmt::format("{} has no member \"{}\"", typeName, text));
}

std::string formatEnum(std::span<const EnumMember> members, std::int64_t value) {
    // Where two members share a value, the first one listed gives the name. A value without a
    // member is written as its number, which `parseEnum` reads back only if the enum lists no
    // members.
    const auto found = std::ranges::find(members, value, &EnumMember::value);
    return found == members.end() ? std::to_string(value) : std::string(found->name);
}

}  // namespace velzar::detail
