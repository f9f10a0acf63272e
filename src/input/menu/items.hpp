// Making and changing menu items. The library never destroys an item's object or its touch area.
#pragma once

#include <variant>

#include "input/menu/records.hpp"
#include "input/ui_builders.hpp"

namespace velzar::GUtilsMenu {

using Item = std::shared_ptr<Focusable>;

/// What an item shows: a label, a sprite or a texture.
using ItemContent = std::variant<std::string, GUtilsUI::Sprite, std::shared_ptr<Texture>>;

/// The fractions of the screen that an element covers when it is so placed on the menu's canvas.
Rect anchorsOffsetSizePivotToRect(Rect anchors, Rect offsets, Vec2 pivot, const Menu& menu);

/// Names `item`, or a new one. Unless it has its object already, makes that under the menu's canvas, and puts the touch
/// area of that name over it. Throws when the menu has no canvas. `position` plays no part, here or below.
Item createFocusable(std::string_view name, const ItemContent& content, Vec3 position, Rect anchors, Rect offsets,
                     Vec2 pivot, const Menu& menu, Item item = nullptr);
/// Measured from the centre of the canvas to the centre of the item.
Item createFocusable(std::string_view name, const ItemContent& content, Rect offsets, const Menu& menu,
                     Item item = nullptr);
// The same, labelled with the name.
Item createFocusable(std::string_view name, Rect offsets, const Menu& menu, Item item = nullptr);
Item createFocusable(std::string_view name, Vec2 size, const Menu& menu, Item item = nullptr);
Item createFocusable(std::string_view name, Vec3 position, Vec2 size, const Menu& menu, Item item = nullptr);

/// Moves the item's object, but not its touch area.
Item updateFocusable(std::string_view name, Rect anchors, Rect offsets, const Menu& menu, Item item);
Item updateFocusable(std::string_view name, bool repeat, const Menu& menu, Item item);
/// Null when there is no text or picture to take the colour.
Item updateFocusable(Color color, const Menu& menu, Item item);
/// Changes nothing: items are placed by their anchors.
Item updateFocusable(std::string_view name, Vec3 position, const Menu& menu, Item item);
/// Changes nothing and gives null: the focus shows as a colour.
Item updateFocusable(bool focused, const Menu& menu, const Item& item);

/// Whether there was such an item and it took the colour. One that cannot is dropped from its slot.
bool updateFocusableByIndex(Color color, int index, Menu* menu);

}  // namespace velzar::GUtilsMenu
