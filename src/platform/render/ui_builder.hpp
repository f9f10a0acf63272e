// Fills a draw list with the UI, in the window's own pixels.
#pragma once

#include "engine/ui.hpp"
#include "platform/render/painter.hpp"
#include "platform/render/typesetter.hpp"

namespace velzar::render {

class UiBuilder {
public:
    explicit UiBuilder(Typesetter& typesetter) : typesetter_(typesetter) {}

    void add(DrawList& list, const PlacedGraphic& placed);
    /// Draws the image with that texture and colour in place of its own.
    void addRawImage(DrawList& list, const RawImage& image, const UiBox& box, Texture* texture, Color color) const;

    std::vector<Brush> ownBrushes() const;

private:
    const Material& materialFor(const Texture* texture, Color color) const;
    void addImage(DrawList& list, const Image& image, const UiBox& box) const;
    void addText(DrawList& list, const Text& text, const UiBox& box);

    Typesetter& typesetter_;
    Material opaque_ = plainMaterial(Blend::opaque);
    Material blended_ = plainMaterial(Blend::alpha);
};

}  // namespace velzar::render
