// Building screen UI in code. Every operation returns what it was given or has made, so that calls chain.
#pragma once

#include <optional>
#include <string>

#include "engine/statics.hpp"
#include "engine/ui.hpp"

namespace velzar::GUtilsUI {

// Anchor rectangles are fractions of the parent, from its bottom left. One without a size anchors to a point.
inline constexpr Rect ANCHOR_CENTER{0.5f, 0.5f, 0, 0};
inline constexpr Rect ANCHOR_BOTTOM_LEFT{0, 0, 0, 0};
inline constexpr Rect ANCHOR_BOTTOM_RIGHT{1, 0, 0, 0};
inline constexpr Rect ANCHOR_TOP_LEFT{0, 1, 0, 0};
inline constexpr Rect ANCHOR_TOP_RIGHT{1, 1, 0, 0};
inline constexpr Rect ANCHOR_TOP_LEFTRIGHT{0, 1, 1, 0};
inline constexpr Rect ANCHOR_TOP_JUSTIFY = ANCHOR_TOP_LEFTRIGHT;
inline constexpr Rect ANCHOR_BOTTOM_LEFTRIGHT{0, 0, 1, 0};
inline constexpr Rect ANCHOR_BOTTOM_JUSTIFY = ANCHOR_BOTTOM_LEFTRIGHT;
inline constexpr Rect ANCHOR_TOPBOTTOM_LEFT{0, 0, 0, 1};
inline constexpr Rect ANCHOR_TOPBOTTOM_RIGHT{1, 0, 0, 1};
inline constexpr Rect ANCHOR_WHOLE{0, 0, 1, 1};
inline constexpr Rect ANCHOR_TOPBOTTOM_LEFTRIGHT = ANCHOR_WHOLE;
inline constexpr Rect ANCHOR_TOPBOTTOM_JUSTIFY = ANCHOR_WHOLE;

/// Offset rectangles are canvas units: the pivot's offset, and the size that is added to the span of the anchors.
inline constexpr Rect OFFSET_ZERO{0, 0, 0, 0};

inline constexpr Vec2 PIVOT_CENTER{0.5f, 0.5f};
inline constexpr Vec2 PIVOT_BOTTOM_LEFT{0, 0};
inline constexpr Vec2 PIVOT_BOTTOM_RIGHT{1, 0};
inline constexpr Vec2 PIVOT_TOP_LEFT{0, 1};
inline constexpr Vec2 PIVOT_TOP_RIGHT{1, 1};

inline constexpr TextAlignment ALIGN_CENTER = TextAlignment::center;
inline constexpr TextAlignment ALIGN_LEFT = TextAlignment::left;
inline constexpr TextAlignment ALIGN_RIGHT = TextAlignment::right;
inline constexpr TextAlignment ALIGN_JUSTIFY = TextAlignment::justified;
inline constexpr TextAlignment ALIGN_BOTTOM_CENTER = TextAlignment::bottom;
inline constexpr TextAlignment ALIGN_BOTTOM_LEFT = TextAlignment::bottomLeft;
inline constexpr TextAlignment ALIGN_BOTTOM_RIGHT = TextAlignment::bottomRight;
inline constexpr TextAlignment ALIGN_BOTTOM_JUSTIFY = TextAlignment::bottomJustified;
inline constexpr TextAlignment ALIGN_TOP_CENTER = TextAlignment::top;
inline constexpr TextAlignment ALIGN_TOP_LEFT = TextAlignment::topLeft;
inline constexpr TextAlignment ALIGN_TOP_RIGHT = TextAlignment::topRight;
inline constexpr TextAlignment ALIGN_TOP_JUSTIFY = TextAlignment::topJustified;

struct UiState {
    int ctr = 0;  ///< The number in the name of the newest group, text or image.

    // Added to the anchor rectangle by `setSelection`.
    float selectiondx = 0;
    float selectiondy = 0;
    float selectiondw = 0;
    float selectiondh = 0;
};

inline UiState& state() {
    return statics<UiState>();
}

/// Where an element goes in its parent. Without a pivot the element keeps its own.
struct Placement {
    Placement(Rect anchorRect, Rect offsetRect, std::optional<Vec2> pivotPoint = std::nullopt)
        : anchors(anchorRect), offsets(offsetRect), pivot(pivotPoint) {}
    Placement(Rect anchorRect, Vec2 size, std::optional<Vec2> pivotPoint = std::nullopt)
        : Placement(anchorRect, Rect{0, 0, size.x, size.y}, pivotPoint) {}

    Rect anchors;
    Rect offsets;
    std::optional<Vec2> pivot;
};

/// A picture that is to be shown by an `Image`. A plain texture is shown by a `RawImage`.
struct Sprite {
    std::shared_ptr<Texture> picture;
};

/// The rectangle of the component's object, which is added when there is none.
UiRect& ui(const Component& component);
/// A new object without a parent.
SceneObject& ui(std::string name);

UiRect& setAnchors(UiRect& rect, Rect anchors);
UiRect& setOffsets(UiRect& rect, Rect offsets);
UiRect& setAnchor(UiRect& rect, Vec2 point);
UiRect& setPivot(UiRect& rect, Vec2 pivot);
UiRect& setPos(UiRect& rect, Vec2 position);
UiRect& setSize(UiRect& rect, Vec2 size);
/// Anticlockwise.
UiRect& setRotation(UiRect& rect, float degrees);
UiRect& setScale(UiRect& rect, float scale);
/// Its local values stay as they are.
UiRect& setParent(UiRect& rect, const Component& parent);
/// Spans two opposite corners, given in fractions of the parent.
UiRect& setSelection(UiRect& rect, Vec2 selectionBegin, Vec2 selectionEnd);

UiRect& place(UiRect& rect, const Placement& placement);
UiRect& place(UiRect& rect, const Component& parent, const Placement& placement);

// New objects, named "group(1)", "text(2)", "image(3)" and so on. `ui` of the result is its rectangle.

CanvasScaler& group();
CanvasScaler& group(const Component& parent, const Placement& placement);

Text& text(std::string content = {});
Text& text(const Component& parent, const Placement& placement, std::string content);

/// Without any component.
SceneObject& image();
Image& image(Sprite sprite);
Image& image(const Component& parent, const Placement& placement, Sprite sprite);
RawImage& image(std::shared_ptr<Texture> texture);
RawImage& image(const Component& parent, const Placement& placement, std::shared_ptr<Texture> texture);
RawImage& image(const Component& parent, const Placement& placement, std::shared_ptr<Texture> texture, Rect uvRect);

// These do nothing for a missing element.
Handle<Text> set(Handle<Text> element, std::string content);
Handle<Image> set(Handle<Image> element, Sprite sprite);
Handle<RawImage> set(Handle<RawImage> element, std::shared_ptr<Texture> texture);
Handle<RawImage> set(Handle<RawImage> element, Rect uvRect);

// These throw for one.
Handle<Text> set(Handle<Text> element, TextAlignment alignment);
Handle<Text> set(Handle<Text> element, Color color);

/// The size of the screen in the canvas units of that scaler, or in pixels without one.
Vec2 getRelativeFrom(Handle<CanvasScaler> parent);
/// Fractions of the screen as canvas units.
Vec2 getRelativeFrom(Handle<CanvasScaler> parent, Vec2 absolute);

}  // namespace velzar::GUtilsUI
