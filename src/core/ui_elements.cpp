/*
 * Changes the colours, sprites and anchors of UI elements. The overloads for a scene object find
 * the component and call the overload for it, where a missing one ends in false or, for a colour,
 * in black. The anchor setters and the squaring all write through `uiMiMaXY`.
 */
#include "core/ui_elements.hpp"

#include "engine/screen.hpp"

namespace velzar::GUtils {

bool uiSquaredFromH(Handle<UiRect> rect, int hAlign) {
    if (!rect) return false;
    const Vec2 pixels = screen().size();
    // Height over width; 1 stands in when the screen has no width, which would divide by zero.
    const float aspect = pixels.x == 0 ? 1 : pixels.y / pixels.x;
    const Vec2 low = rect->anchorMin;
    const Vec2 high = rect->anchorMax;
    // On 1920 x 1080 `aspect` is 0.5625, so anchors 0.4 apart in y need 0.225 in x: 432 pixels
    // each way.
    const float width = aspect * (high.y - low.y);
    if (hAlign > 0) return uiMiMaX(rect, high.x - width, high.x);
    const float left = hAlign < 0 ? low.x : (low.x + high.x - width) / 2;
    return uiMiMaX(rect, left, left + width);
}

bool uiSquaredFromH(Handle<Graphic> graphic, int hAlign) {
    return graphic && uiSquaredFromH(graphic->rect(), hAlign);
}

bool uiSquaredFromH(Handle<SceneObject> object, int hAlign) {
    // The `Text` is tried only when the `Image` gave false.
    return uiSquaredFromH(componentOf<Image>(object), hAlign) || uiSquaredFromH(componentOf<Text>(object), hAlign);
}

bool uiSetColor(Handle<Graphic> graphic, Color color) {
    if (!graphic) return false;
    graphic->color = color;
    return true;
}

bool uiSetColor(Handle<SceneObject> object, Color color) {
    return uiSetColor(componentOf<Graphic>(object), color);
}

Color uiGetColor(Handle<Graphic> graphic) {
    return graphic ? graphic->color : Colors::black;
}

Color uiGetColor(Handle<SceneObject> object) {
    return uiGetColor(componentOf<Graphic>(object));
}

bool uiSetSprite(Handle<Image> image, std::shared_ptr<Texture> sprite) {
    if (!image) return false;
    image->sprite = std::move(sprite);
    return true;
}

bool uiSetSprite(Handle<SceneObject> object, std::shared_ptr<Texture> sprite) {
    return uiSetSprite(componentOf<Image>(object), std::move(sprite));
}

bool uiMiMaXY(Handle<UiRect> rect, float minx, float maxx, float miny, float maxy) {
    if (!rect) return false;
    rect->anchorMin = {minx, miny};
    rect->anchorMax = {maxx, maxy};
    return true;
}

bool uiMiMaX(Handle<UiRect> rect, float minx, float maxx) {
    // The test must come first, as the arguments read `rect` before `uiMiMaXY` can check it.
    return rect && uiMiMaXY(rect, minx, maxx, rect->anchorMin.y, rect->anchorMax.y);
}

bool uiMiMaY(Handle<UiRect> rect, float miny, float maxy) {
    return rect && uiMiMaXY(rect, rect->anchorMin.x, rect->anchorMax.x, miny, maxy);
}

}  // namespace velzar::GUtils
