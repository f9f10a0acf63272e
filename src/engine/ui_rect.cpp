// The size of a single UI element, for callers that do not need the whole layout.
#include "engine/scene_object.hpp"
#include "engine/screen.hpp"
#include "engine/ui.hpp"

namespace velzar {
namespace {

Vec2 sizeInCanvas(const SceneObject& object) {
    if (!object.parent()) {
        const Vec2 window(screen().windowWidth, screen().windowHeight);
        const auto* scaler = object.getComponent<CanvasScaler>();
        return scaler ? scaler->canvasSize(window, screen().dpi) : window;
    }
    const Vec2 parentSize = sizeInCanvas(*object.parent());
    const auto* rect = object.getComponent<UiRect>();
    return rect ? parentSize * (rect->anchorMax - rect->anchorMin) + rect->sizeDelta : parentSize;
}

}  // namespace

Rect UiRect::localRect() const {
    const Vec2 size = sizeInCanvas(object());
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

}  // namespace velzar
