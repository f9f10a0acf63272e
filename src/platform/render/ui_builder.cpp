/*
 * Turns one placed graphic at a time into quads, choosing the path by its component type. Images
 * become a single rectangle, while text is fitted to its box here and set by the shared
 * typesetter. Sizes stay in the box's units until unitX and unitY carry them to pixels.
 */
#include "platform/render/ui_builder.hpp"

#include <algorithm>

namespace velzar::render {
namespace {

/// A rectangle of that size in the middle of the box.
Quad quadIn(const UiBox& box, Vec2 size) {
    return Quad::centredOn({box.toPixels(box.size * 0.5f), 0}, {box.unitX * size.x, 0}, {box.unitY * size.y, 0});
}

// Requires equal scales on both axes as well as no rotation, since snapped glyphs are laid out
// pixel for pixel.
bool isUpright(const UiBox& box) {
    return box.unitX.y == 0 && box.unitY.x == 0 && std::abs(box.unitX.x - box.unitY.y) < 1e-3f;
}

}  // namespace

// The brushes point at this builder's own materials, so they hold only while it lives and stays in
// place.
std::vector<Brush> UiBuilder::ownBrushes() const {
    return {{&opaque_}, {&blended_}, {&blended_, &typesetter_.atlas()}};
}

void UiBuilder::add(DrawList& list, const PlacedGraphic& placed) {
    Graphic& graphic = *placed.graphic;
    if (!(graphic.color.a > 0.002f)) return;
    if (const auto* text = componentCast<Text>(graphic)) {
        addText(list, *text, placed.box);
    } else if (const auto* image = componentCast<Image>(graphic)) {
        addImage(list, *image, placed.box);
    } else if (const auto* raw = componentCast<RawImage>(graphic)) {
        addRawImage(list, *raw, placed.box, raw->texture.get(), raw->color);
    }
}

const Material& UiBuilder::materialFor(const Texture* texture, Color color) const {
    // Any texture but a render target may have transparent pixels, so it is blended even at full
    // colour opacity.
    return color.a >= 1 && (!texture || texture->renderTarget) ? opaque_ : blended_;
}

void UiBuilder::addRawImage(DrawList& list, const RawImage& image, const UiBox& box, Texture* texture,
                            Color color) const {
    const Material& material = image.material ? *image.material : materialFor(texture, color);
    list.addQuad({&material, texture}, quadIn(box, box.size), color, image.uvRect);
}

void UiBuilder::addImage(DrawList& list, const Image& image, const UiBox& box) const {
    Texture* sprite = image.sprite.get();
    Vec2 size = box.size;
    if (sprite && image.preserveAspect) {
        const Vec2 pixels(sprite->width, sprite->height);
        // The tighter direction decides: a 200 by 100 sprite in a 100 by 100 box takes the factor
        // 0.5 and becomes 100 by 50.
        size = pixels * std::min(ratioOrZero(size.x, pixels.x), ratioOrZero(size.y, pixels.y));
    }
    list.addQuad({&materialFor(sprite, image.color), sprite}, quadIn(box, size), image.color);
}

void UiBuilder::addText(DrawList& list, const Text& text, const UiBox& box) {
    if (text.text.empty()) return;
    float em = text.fontSize;
    if (text.shrinkToFit) {
        // Measured in ems, so dividing the box by it gives the largest em that fits. Ten ems in a
        // width of 300 bring a font size of 40 down to 30. It never enlarges.
        const Vec2 needed = typesetter_.measure(text.text, text.bold);
        // A box without extent is a mere anchor in that direction.
        if (box.size.x > 0) em = std::min(em, box.size.x / needed.x);
        if (box.size.y > 0) em = std::min(em, box.size.y / needed.y);
    }
    const Vec2 anchor = box.toPixels(box.size * Vec2(horizontalShare(text.alignment), verticalShare(text.alignment)));
    const TextStyle style{text.alignment, text.bold, text.slant, text.color, text.outlineWidth, text.outlineColor};
    const TextFrame frame{
        {anchor, 0}, {box.unitX * em, 0}, {box.unitY * em, 0}, length(box.unitY) * em, isUpright(box)};
    typesetter_.add(list, blended_, text.text, style, frame);
}

}  // namespace velzar::render
