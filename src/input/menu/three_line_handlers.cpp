// The vertical and the horizontal menu, which differ only in where their seven items lie and which way they point.
#include "core/strings.hpp"
#include "input/menu/description.hpp"
#include "input/menu/handlers.hpp"
#include "input/menu/items.hpp"

namespace velzar::GUtilsMenu {
namespace {

// The order is shared by the layouts, the texts, the click keys and `menu.focusable`, and the
// number is part of each item's name. Change it in all of them together.
enum Slot { backArrow, previousLine, currentLine, nextLine, forwardArrow, lessZone, moreZone, slotCount };

template <class T>
using PerSlot = std::array<T, slotCount>;

struct Arrow {
    Key key;
    std::string_view glyph;
};

constexpr Arrow upArrow{Key::Up, CHAR_UP};
constexpr Arrow downArrow{Key::Down, CHAR_DOWN};
constexpr Arrow leftArrow{Key::Left, CHAR_LEFT};
constexpr Arrow rightArrow{Key::Right, CHAR_RIGHT};

/// `back` and `forward` go through the options, `less` and `more` through the sub-options of the focused one.
struct Orientation {
    Arrow back;
    Arrow forward;
    Arrow less;
    Arrow more;
};

constexpr Orientation vertical{upArrow, downArrow, leftArrow, rightArrow};
// Up is `less` and Down is `more`, in line with `horizontalLayout`, which puts the zone for less
// above the row and the one for more below it.
constexpr Orientation horizontal{leftArrow, rightArrow, upArrow, downArrow};

// Centres and sizes in slot order, with y growing upwards. With y 0, height 50 and step 50, the
// five rows lie at 100, 50, 0, -50 and -100. With width 250 and `extraWidth` -75, the left zone is
// 175 wide around x - 212.5, so it reaches from -300 to -125, just where the current line begins.
// Half of each extra goes into the centre, so that a zone or an arrow grows outwards and its inner
// edge stays put.
PerSlot<Rect> verticalLayout(const Description& description) {
    const float x = description.length("x", 0);
    const float y = description.length("y", 0);
    const float width = description.length("width", 250);
    const float height = description.length("height", 50);
    const float step = description.length("separation", 50);
    const float extraWidth = description.length("extrawidth", -75);
    const float extraHeight = description.length("extraheight", 0);
    return {{
        {x, y + 2 * step + extraHeight / 2, width, height + extraHeight},
        {x, y + step, width, height},
        {x, y, width, height},
        {x, y - step, width, height},
        {x, y - 2 * step - extraHeight / 2, width, height + extraHeight},
        {x - width - extraWidth / 2, y, width + extraWidth, 3 * height},
        {x + width + extraWidth / 2, y, width + extraWidth, 3 * height},
    }};
}

PerSlot<Rect> horizontalLayout(const Description& description) {
    const float x = description.length("x", 0);
    const float y = description.length("y", 0);
    const float width = description.length("width", 150);
    const float height = description.length("height", 50);
    // Falls back to the width just read, so that the cells still touch when only the width is
    // described.
    const float step = description.length("separation", width);
    const float extraWidth = description.length("extrawidth", 0);
    const float extraHeight = description.length("extraheight", -25);
    // With height 50 and `extraHeight` -25, the upper zone is 25 high around y + 37.5. It covers
    // 25 to 50, directly above the row, whose upper edge is at 25.
    return {{
        {x - 2 * step, y, width, height},
        {x - step, y, width, height},
        {x, y, width, height},
        {x + step, y, width, height},
        {x + 2 * step, y, width, height},
        {x, y + height + extraHeight / 2, width + extraWidth, height + extraHeight},
        {x, y - height - extraHeight / 2, width + extraWidth, height + extraHeight},
    }};
}

bool canGoBack(const Menu& menu) {
    return menu.focused > 0;
}

bool canGoForward(const Menu& menu) {
    // The focus stops at the last option and does not wrap: with three options, a focus of 2 fails
    // 2 < 2. An empty list fails as well.
    return menu.options && menu.focused < GUtils::len(menu.options) - 1;
}

void createMissingItems(std::string_view name, const PerSlot<Rect>& layout, Menu& menu) {
    std::vector<Item>& items = menu.focusable ? *menu.focusable : menu.focusable.emplace();
    // Adds empty slots up to seven, and drops any item beyond them.
    items.resize(slotCount);
    for (int slot = 0; slot < slotCount; ++slot) {
        Item& item = items[slot];
        // An item that has its object keeps its place, even when the description now gives another
        // layout. One supplied by the caller is kept in the same way.
        if (item && item->sceneObject) continue;
        // The empty label still makes a text, which `showOptions` fills in later.
        item = createFocusable(indexedName(name, slot), "", layout[slot], menu, item);
        if (slot == backArrow || slot == forwardArrow) item->repeat = true;
    }
}

// Needs all seven items, so `createMissingItems` has to run first.
void showOptions(const Orientation& arrows, Color focusedColor, Menu& menu) {
    const auto label = [&](std::int64_t offset) {
        // At the first or last option the neighbour's index falls outside the list, and `recordAt`
        // turns that into null instead of reading past the end.
        return getOptionLabel(recordAt(menu.options, menu.focused + offset));
    };
    const PerSlot<std::string> texts{
        std::string(canGoBack(menu) ? arrows.back.glyph : ""),
        label(-1),
        label(0),
        label(1),
        std::string(canGoForward(menu) ? arrows.forward.glyph : ""),
        std::string(arrows.less.glyph),
        std::string(arrows.more.glyph),
    };
    for (int slot = 0; slot < slotCount; ++slot) {
        GUtilsUI::set(componentOf<Text>((*menu.focusable)[slot]->sceneObject), texts[slot]);
    }
    // Only the middle line is coloured: the focus stays there while the options move past it.
    updateFocusableByIndex(focusedColor, currentLine, &menu);
}

bool draw(const Orientation& arrows, PerSlot<Rect> (*layout)(const Description&), std::string_view name,
          const TextMap& source, Menu& menu) {
    const Description description(name, source);
    createMissingItems(name, layout(description), menu);
    // Without options the items are made all the same, and their texts are filled in by a later
    // draw that finds some.
    if (menu.options) showOptions(arrows, description.focusedColor(), menu);
    return true;
}

// Turns a click into the key that does the same, so that `react` has one path for both. The
// neighbouring lines act like the arrows beside them, and the current line like Return. The names
// must be formed as in `createMissingItems`. A click on no item, or on a foreign one, gives
// `Key::None`.
Key keyOfClick(const Orientation& arrows, std::string_view name, const Focusable* clicked) {
    const PerSlot<Key> keys{arrows.back.key,    arrows.back.key, Key::Return,    arrows.forward.key,
                            arrows.forward.key, arrows.less.key, arrows.more.key};
    for (int slot = 0; clicked && slot < slotCount; ++slot) {
        if (clicked->name == indexedName(name, slot)) return keys[slot];
    }
    return Key::None;
}

/// False when the focused option has no sub-options.
bool stepSubOption(int step, const Menu& menu) {
    Option* option = recordAt(menu.options, menu.focused);
    if (!option || GUtils::len(option->options) < 1) return false;
    const auto exists = [&](int value) { return value >= 0 && value < GUtils::len(option->options); };
    // Both the present and the new value must exist. With three sub-options, 2 stays 2 on a step
    // of 1, and -1 stays -1 until the caller sets it. The result is true even then, so running
    // into the end does not select the option.
    if (exists(option->value) && exists(option->value + step)) option->value += step;
    return true;
}

bool react(const Orientation& arrows, std::string_view name, Key pressed, const Focusable* clicked, Menu& menu) {
    const Key key = pressed == Key::MouseLeft ? keyOfClick(arrows, name, clicked) : pressed;
    if (key == arrows.back.key && canGoBack(menu)) --menu.focused;
    if (key == arrows.forward.key && canGoForward(menu)) ++menu.focused;
    // The step happens inside the condition, and only when the key matches. Where there are no
    // sub-options to step through, `more` selects the option and `less` in the next line cancels
    // it.
    if (key == Key::Return || (key == arrows.more.key && !stepSubOption(1, menu))) menu.selected = menu.focused;
    if (key == Key::Escape || (key == arrows.less.key && !stepSubOption(-1, menu))) menu.deselected = menu.focused;
    // Asks for a redraw whatever the key was, even if nothing changed.
    return true;
}

}  // namespace

bool Vertical3LineHandler::input(std::string_view name, Key key, const Focusable* focused, bool /*doublePress*/,
                                 const TextMap& /*source*/, Menu& menu) {
    return react(vertical, name, key, focused, menu);
}

bool Vertical3LineHandler::update(std::string_view name, const TextMap& source, Menu& menu) {
    return draw(vertical, verticalLayout, name, source, menu);
}

bool Horizontal3LineHandler::input(std::string_view name, Key key, const Focusable* focused, bool /*doublePress*/,
                                   const TextMap& /*source*/, Menu& menu) {
    return react(horizontal, name, key, focused, menu);
}

bool Horizontal3LineHandler::update(std::string_view name, const TextMap& source, Menu& menu) {
    return draw(horizontal, horizontalLayout, name, source, menu);
}

}  // namespace velzar::GUtilsMenu
