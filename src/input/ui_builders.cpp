/*
 * Creates UI objects in code and adjusts their rectangles through small setters that chain. A
 * builder makes a numbered object, gives it a `UiRect` and its element, and texts and images are
 * then filled through `set`. The overloads with a parent build the same element and hand it to
 * `placed`, which attaches it and applies the `Placement`. Groups, texts and images draw on one
 * counter in `state()`, so numbers run on across the kinds.
 */
#include "input/ui_builders.hpp"

#include <fmt/core.h>

#include "engine/scene.hpp"
#include "engine/screen.hpp"

namespace velzar::GUtilsUI {
namespace {

// The counter rises before use, so the first object is number 1. Nothing here lowers it when an
// object goes away.
SceneObject& numbered(std::string_view kind) {
    return ui(fmt::format("{}({})", kind, ++state().ctr));
}

template <class Element>
Element& addElement(SceneObject& object) {
    // Added up front, so that `ui` on the new element finds this rectangle.
    object.addComponent<UiRect>();
    return object.addComponent<Element>();
}

template <class Element>
Element& placed(Element& element, const Component& parent, const Placement& placement) {
    // Works on the rectangle but returns the element, so that callers keep its own type.
    place(ui(element), parent, placement);
    return element;
}

}  // namespace

UiRect& ui(const Component& component) {
    return component.object().getOrAddComponent<UiRect>();
}

SceneObject& ui(std::string name) {
    return scene().create(std::move(name));
}

// `ANCHOR_TOP_LEFTRIGHT`, {0, 1, 1, 0}, gives the corners (0, 1) and (1, 1): the whole top edge of
// the parent.
UiRect& setAnchors(UiRect& rect, Rect anchors) {
    rect.anchorMin = anchors.min();
    rect.anchorMax = anchors.max();
    return rect;
}

// {10, 20, 300, 40} puts the pivot at (10, 20) from its anchor and adds 300 by 40 to the span of
// the anchors.
UiRect& setOffsets(UiRect& rect, Rect offsets) {
    return setSize(setPos(rect, offsets.min()), offsets.size());
}

// With both anchor corners on one point the span is zero, so `sizeDelta` alone is the size.
UiRect& setAnchor(UiRect& rect, Vec2 point) {
    return setAnchors(rect, {point.x, point.y, 0, 0});
}

UiRect& setPivot(UiRect& rect, Vec2 pivot) {
    rect.pivot = pivot;
    return rect;
}

UiRect& setPos(UiRect& rect, Vec2 position) {
    rect.anchoredPosition = position;
    return rect;
}

UiRect& setSize(UiRect& rect, Vec2 size) {
    rect.sizeDelta = size;
    return rect;
}

// Sets all three angles, so an earlier tilt about x or y is lost.
UiRect& setRotation(UiRect& rect, float degrees) {
    rect.object().setLocalEulerAngles({0, 0, degrees});
    return rect;
}

UiRect& setScale(UiRect& rect, float scale) {
    rect.object().setLocalScale(Vec3(scale));
    return rect;
}

UiRect& setParent(UiRect& rect, const Component& parent) {
    rect.object().setParent(&parent.object(), Keep::localPose);
    return rect;
}

// The corners may come in any order: (0.8, 0.2) and (0.3, 0.6) give the low corner (0.3, 0.2) and
// the size (0.5, 0.4). The adjustments in `state()` are added afterwards, and zero offsets make
// the rectangle fill its anchors exactly.
UiRect& setSelection(UiRect& rect, Vec2 selectionBegin, Vec2 selectionEnd) {
    const UiState& adjustments = state();
    const Vec2 low = glm::min(selectionBegin, selectionEnd);
    const Vec2 size = glm::abs(selectionEnd - selectionBegin);
    const Rect anchors{low.x + adjustments.selectiondx, low.y + adjustments.selectiondy,
                       size.x + adjustments.selectiondw, size.y + adjustments.selectiondh};
    return place(rect, {anchors, OFFSET_ZERO});
}

UiRect& place(UiRect& rect, const Placement& placement) {
    setOffsets(setAnchors(rect, placement.anchors), placement.offsets);
    // Without a pivot in the placement, the rectangle's own is written back unchanged.
    return setPivot(rect, placement.pivot.value_or(rect.pivot));
}

UiRect& place(UiRect& rect, const Component& parent, const Placement& placement) {
    return place(setParent(rect, parent), placement);
}

CanvasScaler& group() {
    return addElement<CanvasScaler>(numbered("group"));
}

CanvasScaler& group(const Component& parent, const Placement& placement) {
    return placed(group(), parent, placement);
}

Text& text(std::string content) {
    return *set(addElement<Text>(numbered("text")), std::move(content));
}

Text& text(const Component& parent, const Placement& placement, std::string content) {
    return placed(text(std::move(content)), parent, placement);
}

// The other `image` overloads build on this one, so sprites and plain textures share the name and
// the count.
SceneObject& image() {
    return numbered("image");
}

Image& image(Sprite sprite) {
    return *set(addElement<Image>(image()), std::move(sprite));
}

Image& image(const Component& parent, const Placement& placement, Sprite sprite) {
    return placed(image(std::move(sprite)), parent, placement);
}

RawImage& image(std::shared_ptr<Texture> texture) {
    return *set(addElement<RawImage>(image()), std::move(texture));
}

RawImage& image(const Component& parent, const Placement& placement, std::shared_ptr<Texture> texture) {
    return placed(image(std::move(texture)), parent, placement);
}

RawImage& image(const Component& parent, const Placement& placement, std::shared_ptr<Texture> texture, Rect uvRect) {
    return *set(image(parent, placement, std::move(texture)), uvRect);
}

// A missing element is handed back as it came, so a chain of these calls can go on.
Handle<Text> set(Handle<Text> element, std::string content) {
    if (element) element->text = std::move(content);
    return element;
}

Handle<Image> set(Handle<Image> element, Sprite sprite) {
    if (element) element->sprite = std::move(sprite.picture);
    return element;
}

Handle<RawImage> set(Handle<RawImage> element, std::shared_ptr<Texture> texture) {
    if (element) element->texture = std::move(texture);
    return element;
}

Handle<RawImage> set(Handle<RawImage> element, Rect uvRect) {
    if (element) element->uvRect = uvRect;
    return element;
}

Handle<Text> set(Handle<Text> element, TextAlignment alignment) {
    element->alignment = alignment;
    return element;
}

Handle<Text> set(Handle<Text> element, Color color) {
    element->color = color;
    return element;
}

Vec2 getRelativeFrom(Handle<CanvasScaler> parent) {
    return parent ? parent->canvasSize(screen().size(), screen().dpi) : screen().size();
}

// Multiplies per axis: on a canvas of 1280 by 720, (0.5, 0.25) gives (640, 180).
Vec2 getRelativeFrom(Handle<CanvasScaler> parent, Vec2 absolute) {
    return absolute * getRelativeFrom(parent);
}

}  // namespace velzar::GUtilsUI
