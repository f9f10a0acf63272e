// The screen's UI: rectangles anchored to their parents, and the texts and pictures that fill them. A root object with
// a `UiRect` or a `CanvasScaler` is a canvas that covers the window. Later objects are drawn over earlier ones.
#pragma once

#include <vector>

#include "engine/component.hpp"
#include "engine/geometry.hpp"
#include "engine/material.hpp"
#include "engine/text_alignment.hpp"

namespace velzar {

/// An object of a canvas without one fills its parent. Its local scale and its roll act about the pivot.
class UiRect final : public Component {
public:
    Vec2 anchorMin{0, 0};  ///< Fractions of the parent, from its bottom left.
    Vec2 anchorMax{1, 1};
    Vec2 anchoredPosition;  ///< The pivot's offset, in canvas units.
    Vec2 sizeDelta;         ///< Added to the span of the anchors, in canvas units.
    Vec2 pivot{0.5f, 0.5f};

    /// Its rectangle in canvas units, with the pivot at the origin.
    Rect localRect() const;
    /// In pixels from the bottom left of the window.
    Vec2 pivotInWindow() const;

    VELZAR_FIELDS(UiRect, (Component), (anchorMin, anchorMax, anchoredPosition, sizeDelta, pivot), ())
};

/// On a root, sets how many pixels a canvas unit is.
class CanvasScaler final : public Component {
public:
    enum class Mode { constantPixelSize, scaleWithScreenSize, constantPhysicalSize };
    BOOST_DESCRIBE_NESTED_ENUM(Mode, constantPixelSize, scaleWithScreenSize, constantPhysicalSize)
    enum class Match { widthOrHeight, expand, shrink };
    BOOST_DESCRIBE_NESTED_ENUM(Match, widthOrHeight, expand, shrink)
    enum class Unit { centimetres, millimetres, inches, points, picas };
    BOOST_DESCRIBE_NESTED_ENUM(Unit, centimetres, millimetres, inches, points, picas)

    Mode mode = Mode::constantPixelSize;
    float scaleFactor = 1;
    Vec2 referenceResolution{800, 600};
    Match screenMatchMode = Match::widthOrHeight;
    float matchWidthOrHeight = 0;  ///< 0 follows the width and 1 the height.
    Unit physicalUnit = Unit::points;
    float fallbackScreenDpi = 96;

    /// The size in canvas units of a screen of that many pixels. A `dpi` of 0 means unknown.
    Vec2 canvasSize(Vec2 pixels, float dpi) const;

    VELZAR_FIELDS(CanvasScaler, (Component),
                  (mode, scaleFactor, referenceResolution, screenMatchMode, matchWidthOrHeight, physicalUnit,
                   fallbackScreenDpi),
                  ())
};

class Graphic : public Component {
public:
    Color color = Colors::white;

    /// The `UiRect` of its object, which is added when there is none.
    UiRect& rect() const;

    VELZAR_FIELDS(Graphic, (Component), (color), ())
};

/// UTF-8, with lines broken only at "\n".
class Text final : public Graphic {
public:
    std::string text;
    float fontSize = 24;  ///< Canvas units.
    bool bold = false;
    float slant = 0;  ///< How far the letters lean to the right, as a share of their height.
    TextAlignment alignment = TextAlignment::center;
    bool shrinkToFit = true;
    float outlineWidth = 0;  ///< A share of the font size.
    Color outlineColor = Colors::black;

    VELZAR_FIELDS(Text, (Graphic), (text, fontSize, bold, slant, alignment, shrinkToFit, outlineWidth, outlineColor),
                  ())
};

class Image final : public Graphic {
public:
    std::shared_ptr<Texture> sprite;  ///< None fills the rectangle with the colour.
    bool preserveAspect = false;

    VELZAR_FIELDS(Image, (Graphic), (sprite, preserveAspect), ())
};

class RawImage final : public Graphic {
public:
    std::shared_ptr<Texture> texture;
    Rect uvRect{0, 0, 1, 1};
    std::shared_ptr<Material> material;  ///< Gets the texture as "_MainTex". None draws it plainly.

    VELZAR_FIELDS(RawImage, (Graphic), (texture, uvRect, material), ())
};

/// A rectangle on the screen: the point (x, y), in canvas units from its bottom left, is at
/// `origin + x * unitX + y * unitY` pixels from the bottom left of the window.
struct UiBox {
    Vec2 size;
    Vec2 origin;
    Vec2 unitX{1, 0};
    Vec2 unitY{0, 1};

    Vec2 toPixels(Vec2 point) const { return origin + point.x * unitX + point.y * unitY; }
};

struct PlacedGraphic {
    Graphic* graphic;
    UiBox box;
};

/// Fills `placed` with the active graphics of all canvases, in drawing order, for a window of that many pixels.
void layOutUi(Vec2 windowSize, std::vector<PlacedGraphic>& placed);

}  // namespace velzar
