// The grid menu.
#include <algorithm>

#include "core/strings.hpp"
#include "input/menu/description.hpp"
#include "input/menu/handlers.hpp"
#include "input/menu/items.hpp"
#include "input/menu/picture_banks.hpp"
#include "input/pick_nearest.hpp"

namespace velzar::GUtilsMenu {
namespace {

constexpr float searchAngle = 60;     ///< Degrees to either side of an arrow's direction.
constexpr float detourWeight = 0.5f;  ///< How much farther an item counts for each radian off it.

/// The columns with one item more are the middle ones.
int itemsInColumn(int column, int columns, int itemCount) {
    // With 7 items in 3 columns there is 1 long column and it starts at (3 - 1) / 2 = 1, so the
    // columns hold 2, 3 and 2 items. The caller's loop runs only for columns below the count, so a
    // count of zero never reaches these divisions.
    const int longColumns = itemCount % columns;
    const int firstLong = (columns - longColumns) / 2;
    return itemCount / columns + (column >= firstLong && column < firstLong + longColumns ? 1 : 0);
}

/// The offset rectangle of every item, down the first column and then down the next.
std::vector<Rect> gridCells(const Description& description, int itemCount) {
    const int columns = description.number("columns", 1);
    const float width = description.length("width", 150);
    const float height = description.length("height", 30);
    // Without a separation of their own the cells of a column touch.
    const float separation = description.length("separation", height);
    // Centres the columns on `x`: three columns of 150 start at (1 - 3) * 150 / 2 = -150 and so
    // lie at -150, 0 and 150.
    const float left = description.length("x", 0) + (1 - static_cast<float>(columns)) * width / 2;

    std::vector<Rect> cells;
    for (int column = 0; column < columns; ++column) {
        const int rows = itemsInColumn(column, columns, itemCount);
        // Worked out for each column, so that a shorter one is centred against its neighbours.
        // Three rows at a separation of 30 lie at 45, 15 and -15 from `y`.
        const float top = description.length("y", 0) + static_cast<float>(rows) * separation / 2;
        for (int row = 0; row < rows; ++row) {
            cells.push_back(
                {left + static_cast<float>(column) * width, top - static_cast<float>(row) * separation, width, height});
        }
    }
    return cells;
}

// The settings are looked up under the option's own name, or under the indexed name when it has
// none. A picture key wins over the label, and `sprite` over `texture` over `image`.
ItemContent contentOf(std::string_view menuName, int index, const TextMap& source, const Menu& menu) {
    const Option* option = recordAt(menu.options, index);
    const std::string tag = option && option->name ? *option->name : indexedName(menuName, index);
    const Description description(tag, source);
    if (const MaybeText name = description.text("sprite")) return GUtilsUI::Sprite{getSprite(*name)};
    if (const MaybeText name = description.text("texture")) return getTexture(*name);
    if (const MaybeText name = description.text("image")) {
        // A name under `image` may be of either kind, so the texture is tried once no sprite is
        // found.
        if (auto sprite = getSprite(*name)) return GUtilsUI::Sprite{std::move(sprite)};
        return getTexture(*name);
    }
    return getOptionLabel(menuName, index, tag, source);
}

// Null for a label. The pointer is borrowed from `content`, which must outlive its use.
const Texture* pictureOf(const ItemContent& content) {
    if (const auto* sprite = std::get_if<GUtilsUI::Sprite>(&content)) return sprite->picture.get();
    const auto* texture = std::get_if<std::shared_ptr<Texture>>(&content);
    return texture ? texture->get() : nullptr;
}

/// A picture keeps its proportions at the height of the cell.
Rect fitted(Rect cell, const Texture* picture) {
    // A label or a picture without size keeps the full cell, which also avoids a division by zero.
    // A picture of 128 by 64 in a cell 30 high becomes 30 / 64 * 128 = 60 wide.
    if (picture && picture->width != 0 && picture->height != 0) {
        cell.width = std::trunc(cell.height / static_cast<float>(picture->height) * static_cast<float>(picture->width));
    }
    return cell;
}

void moveFocusTo(int index, const Description& description, Menu& menu) {
    // The old item gets its plain colour back before `focused` changes, because its index is known
    // only from there.
    updateFocusableByIndex(description.color(), menu.focused, &menu);
    menu.focused = index;
    updateFocusableByIndex(description.focusedColor(), index, &menu);
}

void moveFocusToward(Vec3 direction, const Description& description, Menu& menu) {
    const Focusable* current = recordAt(menu.focusable, menu.focused);
    // Without a focused item on the scene there is no point to search from, so the arrow key does
    // nothing.
    if (!current || !current->sceneObject) return;
    Vec3 position = basicHandlerGetter.get(current);
    const int nearest = GUtilsUI::pickNearestFrom(*menu.focusable, position, direction, searchAngle, basicHandlerGetter,
                                                  current, detourWeight);
    // A negative index means that nothing lies in that direction, and the focus stays.
    if (nearest >= 0) moveFocusTo(nearest, description, menu);
}

/// False when the item is none of this menu's.
bool focusOn(const Focusable* clicked, const Description& description, Menu& menu) {
    for (int index = 0; clicked && index < GUtils::len(menu.focusable); ++index) {
        const Focusable* item = recordAt(menu.focusable, index);
        // Items are matched by name, not by address, and the first match counts.
        if (!item || item->name != clicked->name) continue;
        if (index != menu.focused) moveFocusTo(index, description, menu);
        return true;
    }
    return false;
}

}  // namespace

Vec3 FocusableVector3Getter::get(const Focusable* focusable) const {
    const SceneObject* object = focusable ? focusable->sceneObject.get() : nullptr;
    if (!object) return {};
    const auto* rect = object->getComponent<UiRect>();
    // Interface elements are measured in the window with a depth of zero, other objects by their
    // own position. A missing object counts as the origin.
    return rect ? Vec3(rect->pivotInWindow(), 0) : object->position();
}

// True makes the driver raise the menu's version and so redraw it, which happens only for a click
// on an item of this menu. Arrow keys recolour the two items themselves and need no redraw.
bool BasicHandler::input(std::string_view name, Key key, const Focusable* focused, bool /*doublePress*/,
                         const TextMap& source, Menu& menu) {
    const Description description(name, source);
    switch (key) {
        case Key::Return: menu.selected = menu.focused; break;
        case Key::Escape: menu.deselected = menu.focused; break;
        case Key::Left: moveFocusToward(-axisRight, description, menu); break;
        case Key::Right: moveFocusToward(axisRight, description, menu); break;
        case Key::Up: moveFocusToward(axisUp, description, menu); break;
        case Key::Down: moveFocusToward(-axisUp, description, menu); break;
        case Key::MouseLeft:
        case Key::MouseRight:
        case Key::MouseMiddle:
            // The focus moves first, so the index stored next is that of the clicked item. The
            // left button selects and the other two deselect.
            if (!focusOn(focused, description, menu)) break;
            (key == Key::MouseLeft ? menu.selected : menu.deselected) = menu.focused;
            return true;
        default: break;
    }
    return false;
}

bool BasicHandler::update(std::string_view name, const TextMap& source, Menu& menu) {
    const Description description(name, source);
    // The options decide the number of items, and `count` is read only without them. A negative
    // count becomes 0, since the list cannot take a negative size.
    const int itemCount = menu.options ? GUtils::len(menu.options) : std::max(description.number("count", 0), 0);
    std::vector<Item>& items = menu.focusable ? *menu.focusable : menu.focusable.emplace();
    items.resize(itemCount);

    const std::vector<Rect> cells = gridCells(description, itemCount);
    for (int index = 0; index < std::ssize(cells); ++index) {
        Item& item = items[index];
        // An item with a scene object keeps its place, content and colour; a redraw builds only
        // those that lack one.
        if (item && item->sceneObject) continue;
        const ItemContent content = contentOf(name, index, source, menu);
        // The item has to be in the list before the next line, which reaches it through the menu
        // by its index.
        item = createFocusable(indexedName(name, index), content, fitted(cells[index], pictureOf(content)), menu, item);
        updateFocusableByIndex(index == menu.focused ? description.focusedColor() : description.color(), index, &menu);
    }
    // Lets the driver store the source's version, so that the menu is not drawn again on the next
    // frame.
    return true;
}

}  // namespace velzar::GUtilsMenu
