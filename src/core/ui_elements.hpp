// Adjusting UI elements without looking up their components. Each takes a handle, a pointer or a reference, and
// returns false, changing nothing, when the element or the component that it needs is missing.
#pragma once

#include "engine/scene_object.hpp"
#include "engine/ui.hpp"

namespace velzar::GUtils {

/// Sets the horizontal anchors so that the element is as wide on the screen as it is high. `hAlign` above 0 keeps its
/// right edge, below 0 its left edge, and 0 its centre.
bool uiSquaredFromH(Handle<UiRect> rect, int hAlign);
bool uiSquaredFromH(Handle<Graphic> graphic, int hAlign);
/// Needs an `Image` or a `Text`.
bool uiSquaredFromH(Handle<SceneObject> object, int hAlign);

bool uiSetColor(Handle<Graphic> graphic, Color color);
bool uiSetColor(Handle<SceneObject> object, Color color);

/// Black for a missing element.
Color uiGetColor(Handle<Graphic> graphic);
Color uiGetColor(Handle<SceneObject> object);

bool uiSetSprite(Handle<Image> image, std::shared_ptr<Texture> sprite);
bool uiSetSprite(Handle<SceneObject> object, std::shared_ptr<Texture> sprite);

/// Set the anchors. Both x values come before both y values.
bool uiMiMaXY(Handle<UiRect> rect, float minx, float maxx, float miny, float maxy);
bool uiMiMaX(Handle<UiRect> rect, float minx, float maxx);
bool uiMiMaY(Handle<UiRect> rect, float miny, float maxy);

}  // namespace velzar::GUtils
