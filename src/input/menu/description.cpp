/*
 * Settings lie in one flat text map, and a description finds its own by putting its name and a
 * point before each key. Numbers, colours and labels are all read through that lookup, with a
 * default for what is missing. Building the options ties these together: it runs once for a menu,
 * fills its records and raises its version. A description keeps only a view of the name and a
 * reference to the map, so both must outlive it.
 */
#include "input/menu/description.hpp"

#include <fmt/core.h>

#include "core/number_text.hpp"
#include "core/strings.hpp"

namespace velzar::GUtilsMenu {
namespace {

constexpr std::pair<std::string_view, Color> namedColors[]{
    {"white", Colors::white}, {"black", Colors::black}, {"red", Colors::red},
    {"green", Colors::green}, {"blue", Colors::blue},   {"yellow", {1, 0.92156863f, 0.015686275f}},
    {"cyan", {0, 1, 1}},      {"magenta", {1, 0, 1}},   {"grey", Colors::grey},
    {"gray", Colors::grey},   {"clear", Colors::clear},
};

MaybeText textAt(const TextMap& source, std::string_view key) {
    const std::string* value = source.find(key);
    return value ? MaybeText(*value) : std::nullopt;
}

MaybeText labelUnder(std::string_view key, const TextMap& source) {
    // The result stays valid after the temporary description is gone, because it points into
    // `source`.
    const MaybeText label = Description(key, source).text("label");
    return label ? label : textAt(source, key);
}

}  // namespace

MaybeText Description::text(std::string_view key) const {
    return textAt(source_, fmt::format("{}.{}", name_, key));
}

int Description::number(std::string_view key, int fallback) const {
    return GUtils::parseInt(text(key), fallback);
}

float Description::length(std::string_view key, float fallback) const {
    const std::optional<int> given = GUtils::readInt(text(key));
    return given ? static_cast<float>(*given) : fallback;
}

Color Description::color() const {
    return fromName(text("color").value_or("white"));
}

Color Description::focusedColor() const {
    return fromName(text("focusedcolor").value_or("yellow"));
}

std::string indexedName(std::string_view menuName, int index) {
    return fmt::format("{}.{}", menuName, index);
}

Color fromName(MaybeText text) {
    const std::string plain = GUtils::toLower(GUtils::trimmedView(text.value_or("")));
    for (const auto& [name, color] : namedColors) {
        if (name == plain) return color;
    }
    // The parts are views into `plain`, which must live until they are parsed.
    const std::vector<std::string_view> parts = GUtils::splitViews(plain, ',');
    // Fewer than three parts is no colour, so an unknown name, an empty text and "10,20" all end
    // here.
    if (parts.size() < 3) return Colors::clear;
    // A part that is missing or no number takes its fallback: "255,0,0" has no fourth part, gets
    // an alpha of 255 and is opaque red.
    const auto byte = [&](std::size_t index, int fallback) {
        return static_cast<std::uint8_t>(index < parts.size() ? GUtils::parseInt(parts[index], fallback) : fallback);
    };
    return toColor({byte(0, 0), byte(1, 0), byte(2, 0), byte(3, 255)});
}

std::string getOptionLabel(std::string_view menuName, int index, MaybeText tag, const TextMap& source) {
    const std::string indexed = indexedName(menuName, index);
    MaybeText label = tag ? labelUnder(*tag, source) : std::nullopt;
    if (!label) label = labelUnder(indexed, source);
    return std::string(label.value_or(tag.value_or(indexed)));
}

std::string getOptionLabel(const Option* option) {
    return option ? option->label.value_or(option->name.value_or("")) : "";
}

std::shared_ptr<Option> createOption(MaybeText name, MaybeText label, std::shared_ptr<Option> option) {
    if (!option) option = std::make_shared<Option>();
    // Both fields are overwritten, so a missing label clears the one that a reused option had.
    option->name = name;
    option->label = label;
    return option;
}

std::shared_ptr<Option> createOption(MaybeText name, std::shared_ptr<Option> option) {
    return createOption(name, name, std::move(option));
}

std::shared_ptr<Menu> createOptionsFrom(const TextMap& source, std::shared_ptr<Menu> menu) {
    if (!menu || menu->options) return menu;
    const std::string name = menu->name.value_or("");
    const Description description(name, source);
    const MaybeText list = description.text("options");
    if (!list) return menu;

    // Set before the list is parsed, so even an empty list counts as having options and is not
    // read again.
    auto& options = menu->options.emplace();
    int focusByTag = -1;
    // The list is either a count or tags. "3" in the menu "main" makes main.0, main.1 and main.2,
    // while "play,quit" is no number, gives -1 and is split.
    if (const int count = GUtils::parseInt(list, -1); count >= 0) {
        for (int index = 0; index < count; ++index) {
            options.push_back(createOption(indexedName(name, index), getOptionLabel(name, index, {}, source)));
        }
    } else {
        for (const std::string& tag : GUtils::tagsToArray(list, ',', true)) {
            const int index = GUtils::len(options);
            // `focused` may name a tag. With "play,quit" and "quit" this keeps index 1, which then
            // serves as the fallback below because "quit" is no number. A number in `focused` wins
            // over it.
            if (tag == description.text("focused")) focusByTag = index;
            options.push_back(createOption(tag, getOptionLabel(name, index, tag, source)));
        }
    }
    if (const int focus = description.number("focused", focusByTag); focus >= 0) menu->focused = focus;
    raiseVersion(*menu);
    return menu;
}

// The value only has to differ from the source's version, which a successful redraw stores again.
// Adding as unsigned avoids signed overflow, and the largest int wraps to the smallest.
void raiseVersion(Menu& menu) {
    // The source may have left it at the largest int.
    menu.version = static_cast<int>(static_cast<unsigned>(menu.version) + 1);
}

}  // namespace velzar::GUtilsMenu
