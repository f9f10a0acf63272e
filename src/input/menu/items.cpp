/*
 * Makes the scene object and the touch area behind a menu item, and later changes the item's
 * place, repeat flag or colour. The shorter `createFocusable` overloads only fill in arguments and
 * end in the one that takes anchors and a pivot. That one treats an item with a scene object as
 * finished, so it can be called again on the same item without building anything twice. The touch
 * area is tied to the item by name alone.
 */
#include "input/menu/items.hpp"

#include "core/ui_elements.hpp"
#include "input/area_queries.hpp"
#include "input/areas.hpp"

namespace velzar::GUtilsMenu {
namespace {

// The last line needs no test of its own: once a label and a sprite are ruled out, the variant can
// only hold a texture.
SceneObject& buildElement(const ItemContent& content, const CanvasScaler& canvas, const GUtilsUI::Placement& at) {
    using namespace GUtilsUI;
    if (const auto* label = std::get_if<std::string>(&content)) {
        return set(text(canvas, at, *label), ALIGN_CENTER)->object();
    }
    if (const auto* sprite = std::get_if<Sprite>(&content)) return image(canvas, at, *sprite).object();
    return image(canvas, at, std::get<std::shared_ptr<Texture>>(content)).object();
}

// The area outlives the item, so a remade item of the same name finds its old area here and moves
// it instead of defining a second one.
void placeTouchArea(std::string_view name, Rect bounds, const Menu& menu) {
    using namespace GUtilsInput;
    if (isDefinedAreaName(name)) {
        updateAreaBoundsRelative(name, bounds);
    } else {
        defineAreaRelative(name, menu.name, bounds, 0, 0, 1, Behaviour::MovingClamp);
    }
}

}  // namespace

// For example, on a canvas of 1000 by 500, anchors {0.5, 0.5, 0, 0} with offsets {0, 0, 200, 50}
// and pivot (0.5, 0.5) give a low corner of 0.5 - 100/1000 = 0.4 and 0.5 - 25/500 = 0.45, and a
// size of 0.2 by 0.1.
Rect anchorsOffsetSizePivotToRect(Rect anchors, Rect offsets, Vec2 pivot, const Menu& menu) {
    const Vec2 canvasSize = GUtilsUI::getRelativeFrom(menu.canvas);
    // A canvas without a size would make the divisions below meaningless, so the offsets are left
    // out.
    if (canvasSize.x == 0 || canvasSize.y == 0) return anchors;
    const Vec2 low = anchors.min() + (offsets.min() - offsets.size() * pivot) / canvasSize;
    const Vec2 size = anchors.size() + offsets.size() / canvasSize;
    return {low.x, low.y, size.x, size.y};
}

Item createFocusable(std::string_view name, const ItemContent& content, Vec3 /*position*/, Rect anchors, Rect offsets,
                     Vec2 pivot, const Menu& menu, Item item) {
    if (!item) item = std::make_shared<Focusable>();
    item->name = name;
    // A finished item takes the new name but ignores the content and the placement, and no touch
    // area is defined or moved for it.
    if (item->sceneObject) return item;
    // Built before the touch area, so that a menu without a canvas throws here and leaves no area
    // behind.
    item->sceneObject = buildElement(content, *menu.canvas, {anchors, offsets, pivot});
    placeTouchArea(*item->name, anchorsOffsetSizePivotToRect(anchors, offsets, pivot, menu), menu);
    return item;
}

Item createFocusable(std::string_view name, const ItemContent& content, Rect offsets, const Menu& menu, Item item) {
    return createFocusable(name, content, Vec3(), GUtilsUI::ANCHOR_CENTER, offsets, GUtilsUI::PIVOT_CENTER, menu,
                           std::move(item));
}

Item createFocusable(std::string_view name, Rect offsets, const Menu& menu, Item item) {
    return createFocusable(name, std::string(name), offsets, menu, std::move(item));
}

Item createFocusable(std::string_view name, Vec2 size, const Menu& menu, Item item) {
    return createFocusable(name, Rect{0, 0, size.x, size.y}, menu, std::move(item));
}

Item createFocusable(std::string_view name, Vec3 /*position*/, Vec2 size, const Menu& menu, Item item) {
    return createFocusable(name, size, menu, std::move(item));
}

Item updateFocusable(std::string_view /*name*/, Rect anchors, Rect offsets, const Menu& /*menu*/, Item item) {
    if (item && item->sceneObject) GUtilsUI::place(item->sceneObject->getOrAddComponent<UiRect>(), {anchors, offsets});
    return item;
}

Item updateFocusable(std::string_view /*name*/, bool repeat, const Menu& /*menu*/, Item item) {
    if (item) item->repeat = repeat;
    return item;
}

// The first component that takes the colour ends the search, so an object with both a text and a
// picture has only its text coloured.
Item updateFocusable(Color color, const Menu& /*menu*/, Item item) {
    if (!item) return nullptr;
    const Handle<SceneObject> object = item->sceneObject;
    const bool coloured = GUtils::uiSetColor(componentOf<Text>(object), color) ||
                          GUtils::uiSetColor(componentOf<Image>(object), color) ||
                          GUtils::uiSetColor(componentOf<RawImage>(object), color);
    return coloured ? std::move(item) : nullptr;
}

Item updateFocusable(std::string_view /*name*/, Vec3 /*position*/, const Menu& /*menu*/, Item item) {
    return item;
}

// Do not assign the result to a slot, since that would empty it.
Item updateFocusable(bool /*focused*/, const Menu& /*menu*/, const Item& /*item*/) {
    return nullptr;
}

bool updateFocusableByIndex(Color color, int index, Menu* menu) {
    // `recordAt` covers a missing list, an index out of range and an empty slot, so the access
    // below is within bounds.
    if (!menu || !recordAt(menu->focusable, index)) return false;
    Item& slot = (*menu->focusable)[index];
    // A null result empties the slot. The three-line menus fill it with a new item at their next
    // draw.
    slot = updateFocusable(color, *menu, slot);
    return slot != nullptr;
}

}  // namespace velzar::GUtilsMenu
