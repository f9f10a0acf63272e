// Making a menu and running it. Create it, give it a canvas, and then call `update` in every frame and read `selected`
// and `deselected`.
#pragma once

#include "input/menu/records.hpp"

namespace velzar::GUtilsMenu {

/// `menu`, or a new one of the type that the source names. Null when there is no source, given or kept in the menu.
std::shared_ptr<Menu> createMenu(std::string_view name, const Source& source, std::shared_ptr<Menu> menu = nullptr);
/// Fills `menu`, or a new one.
std::shared_ptr<Menu> createMenu(std::string_view name, int type, std::shared_ptr<Menu> menu = nullptr);

std::shared_ptr<Menu> setCanvas(Handle<CanvasScaler> canvas, std::shared_ptr<Menu> menu);
std::shared_ptr<Menu> setFrustum(Rect frustum, std::shared_ptr<Menu> menu);
/// In place of those of the source.
std::shared_ptr<Menu> setOptions(Records<Option> options, std::shared_ptr<Menu> menu);

/// One frame: reads the input, and redraws when the menu or its source has a new version. Returns `menu`, or a new one.
/// A missing source means the last one. Nothing is drawn until the menu has a canvas, and the options of the source
/// show from the second call on.
std::shared_ptr<Menu> update(std::string_view name, Source source, Listener* listener, std::shared_ptr<Menu> menu);

}  // namespace velzar::GUtilsMenu
