// Reading a menu from its source: its numbers, colours, options and labels.
#pragma once

#include "core/nullable.hpp"
#include "input/menu/records.hpp"

namespace velzar::GUtilsMenu {

/// The keys of one menu or option: those that begin with its name and a point.
class Description {
public:
    Description(std::string_view name, const TextMap& source) : name_(name), source_(source) {}

    /// A view into the source.
    MaybeText text(std::string_view key) const;
    int number(std::string_view key, int fallback) const;
    /// A whole number of canvas units.
    float length(std::string_view key, float fallback) const;

    Color color() const;
    Color focusedColor() const;

private:
    std::string_view name_;
    const TextMap& source_;
};

/// "main.2": the name of a menu's item, and of an option without a tag.
std::string indexedName(std::string_view menuName, int index);

/// A colour's name, "r,g,b" or "r,g,b,a" in bytes. Anything else is transparent black.
Color fromName(MaybeText text);

/// The first of `<tag>.label`, `<tag>`, `<menu>.<index>.label` and `<menu>.<index>` that the source holds; otherwise
/// the tag, or the indexed name.
std::string getOptionLabel(std::string_view menuName, int index, MaybeText tag, const TextMap& source);
/// Its label, or else its name. Empty for no option.
std::string getOptionLabel(const Option* option);

/// Fills `option`, or a new one.
std::shared_ptr<Option> createOption(MaybeText name, MaybeText label, std::shared_ptr<Option> option = nullptr);
std::shared_ptr<Option> createOption(MaybeText name, std::shared_ptr<Option> option = nullptr);

/// Reads `<menu>.options` and `<menu>.focused`, unless the menu is missing or has its options.
std::shared_ptr<Menu> createOptionsFrom(const TextMap& source, std::shared_ptr<Menu> menu);

/// Makes `update` redraw the menu.
void raiseVersion(Menu& menu);

}  // namespace velzar::GUtilsMenu
