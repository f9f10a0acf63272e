/*
 * Turns the tree of UI objects into boxes in window pixels. A root's box covers the window, and
 * each child's box is derived from its parent's, so position, scale and roll accumulate downwards.
 * `layOutUi` walks whole canvases from the top for a given window size, while `boxOf` climbs from
 * one object to its root and uses the screen's current size. The two agree only when those sizes
 * do.
 */
#include "engine/ui.hpp"

#include "engine/scene.hpp"
#include "engine/screen.hpp"

namespace velzar {
namespace {

float unitsPerInch(CanvasScaler::Unit unit) {
    using enum CanvasScaler::Unit;
    switch (unit) {
        case centimetres: return 2.54f;
        case millimetres: return 25.4f;
        case inches: return 1;
        case points: return 72;
        case picas: return 6;
    }
    // Reached only by a value outside the enum; `canvasSize` then leaves the pixels as they are.
    return 0;
}

/// Canvas units a pixel, when the canvas follows the screen's size.
float matchedScale(const CanvasScaler& scaler, Vec2 pixels) {
    const Vec2 reference = scaler.referenceResolution;
    const float byWidth = pixels.x == 0 ? 1 : reference.x / pixels.x;
    const float byHeight = pixels.y == 0 ? 1 : reference.y / pixels.y;
    const float aspect = pixels.y == 0 ? 1.33f : pixels.x / pixels.y;
    const bool wider = aspect >= (reference.y == 0 ? aspect : reference.x / reference.y);
    // Expand takes the larger scale, so the canvas is at least the reference size both ways;
    // shrink takes the smaller. For 800x600 on a 1600x900 window the scales are 0.5 by width and
    // 0.667 by height: expand gives about 1067x600 and shrink 800x450.
    if (scaler.screenMatchMode == CanvasScaler::Match::expand) return wider ? byHeight : byWidth;
    if (scaler.screenMatchMode == CanvasScaler::Match::shrink) return wider ? byWidth : byHeight;
    return byWidth * (1 - scaler.matchWidthOrHeight) + byHeight * scaler.matchWidthOrHeight;
}

UiBox boxWithin(const UiBox& parent, const SceneObject& object) {
    const UiRect* rect = object.getComponent<UiRect>();
    if (!rect) return parent;

    // In a parent of 800x600, anchors (0.5, 0) to (1, 1) give a low corner of (400, 0) and a span
    // of (400, 600). With a centred pivot and no offset, the pivot lies at (600, 300).
    const Vec2 low = rect->anchorMin * parent.size;
    const Vec2 span = rect->anchorMax * parent.size - low;
    const Vec2 pivot = parent.toPixels(low + span * rect->pivot + rect->anchoredPosition);
    const auto inParent = [&](Vec3 axis) {
        // Scales before turning, so the scale acts along the object's own axes. The depth that a
        // tilt produces is dropped.
        const Vec3 turned = object.localRotation() * (axis * object.localScale());
        return turned.x * parent.unitX + turned.y * parent.unitY;
    };

    UiBox box{.size = span + rect->sizeDelta, .origin = pivot, .unitX = inParent(axisRight), .unitY = inParent(axisUp)};
    // Until here `origin` holds the pivot. Stepping back from it in the box's own units finds the
    // bottom left corner even when the box is turned or scaled.
    box.origin = box.toPixels(-rect->pivot * box.size);
    return box;
}

UiBox canvasBox(const SceneObject& root, Vec2 windowSize) {
    const auto* scaler = root.getComponent<CanvasScaler>();
    const Vec2 size = scaler ? scaler->canvasSize(windowSize, screen().dpi) : windowSize;
    // The height alone suffices, since `canvasSize` scales both axes by the same factor.
    const float pixelsPerUnit = ratioOrZero(windowSize.y, size.y);
    return {.size = size, .unitX = {pixelsPerUnit, 0}, .unitY = {0, pixelsPerUnit}};
}

UiBox boxOf(const SceneObject& object) {
    if (const SceneObject* parent = object.parent()) return boxWithin(boxOf(*parent), object);
    return canvasBox(object, Vec2(screen().windowWidth, screen().windowHeight));
}

void place(const SceneObject& object, const UiBox& box, std::vector<PlacedGraphic>& placed) {
    // An object's own graphics go in before its children's, so the children are drawn over them. A
    // disabled graphic is left out without hiding the children, whereas an inactive child takes
    // its whole subtree with it.
    for (const auto& component : object.components()) {
        auto* graphic = componentCast<Graphic>(*component);
        if (graphic && graphic->enabled) placed.push_back({graphic, box});
    }
    for (const SceneObject* child : object.children()) {
        if (child->activeSelf()) place(*child, boxWithin(box, *child), placed);
    }
}

}  // namespace

Rect UiRect::localRect() const {
    const Vec2 size = boxOf(object()).size;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vec2 UiRect::pivotInWindow() const {
    const UiBox box = boxOf(object());
    return box.toPixels(pivot * box.size);
}

Vec2 CanvasScaler::canvasSize(Vec2 pixels, float dpi) const {
    switch (mode) {
        case Mode::constantPixelSize: return scaleFactor == 0 ? pixels : pixels / scaleFactor;
        case Mode::scaleWithScreenSize: return matchedScale(*this, pixels) * pixels;
        case Mode::constantPhysicalSize: {
            const float density = dpi == 0 ? fallbackScreenDpi : dpi;
            const float units = unitsPerInch(physicalUnit);
            // Pixels become inches, then units: 1920 pixels at 96 dpi are 20 inches, or 1440
            // points.
            return density == 0 || units == 0 ? pixels : pixels / density * units;
        }
    }
    return pixels;
}

UiRect& Graphic::rect() const {
    return object().getOrAddComponent<UiRect>();
}

void layOutUi(Vec2 windowSize, std::vector<PlacedGraphic>& placed) {
    placed.clear();
    for (const SceneObject* root : scene().roots()) {
        // A root with neither component is skipped together with everything below it, graphics
        // included.
        const bool isCanvas = root->getComponent<CanvasScaler>() || root->getComponent<UiRect>();
        if (isCanvas && root->activeSelf()) place(*root, canvasBox(*root, windowSize), placed);
    }
}

}  // namespace velzar
