// Defining touch areas, and how a touch finds, holds and releases one. Areas last for the run; they can be disabled.
#pragma once

#include "core/nullable.hpp"
#include "input/state.hpp"

namespace velzar {
class UiRect;
}

namespace velzar::GUtilsInput {

/// Each makes an enabled area and the input names `areaname`, + "Horizontal" and + "Vertical". The result is its id, or
/// `UNDEFINED_AREA_ID` when the name is taken. `bounds` are fractions of the screen, or pixels with `defineAsNewUI`
/// off.
int defineArea(std::string_view areaname, MaybeText groupname, Rect bounds, float margin, int priority, float scale,
               Behaviour behaviour);
/// Always fractions.
int defineAreaRelative(std::string_view areaname, MaybeText groupname, Rect bounds, float margin, int priority,
                       float scale, Behaviour behaviour);
/// Always pixels.
int defineAreaAbsolute(std::string_view areaname, MaybeText groupname, Rect bounds, float margin, int priority,
                       float scale, Behaviour behaviour);
/// The four numbers are xMin, yMin, xMax and yMax.
int defineAreaAsBounds(std::string_view areaname, MaybeText groupname, Rect bounds, float margin, int priority,
                       float scale, Behaviour behaviour);
/// With the element's rectangle in its own space.
int defineArea(std::string_view areaname, MaybeText groupname, const UiRect& element, float margin, int priority,
               float scale, Behaviour behaviour);

// The same without a group.
int defineArea(std::string_view areaname, Rect bounds, float margin, int priority, float scale, Behaviour behaviour);
int defineAreaRelative(std::string_view areaname, Rect bounds, float margin, int priority, float scale,
                       Behaviour behaviour);
int defineAreaAbsolute(std::string_view areaname, Rect bounds, float margin, int priority, float scale,
                       Behaviour behaviour);
int defineAreaAsBounds(std::string_view areaname, Rect bounds, float margin, int priority, float scale,
                       Behaviour behaviour);
int defineArea(std::string_view areaname, const UiRect& element, float margin, int priority, float scale,
               Behaviour behaviour);

/// A touch that holds the area keeps it. An unknown name is logged and gives false.
bool enableArea(std::string_view areaname);
bool disableArea(std::string_view areaname);
bool enableAreaImpl(Area* area);
bool disableAreaImpl(Area* area);

/// Press state and axes stay. An unknown name is logged and gives false.
bool updateArea(std::string_view areaname, Rect bounds, float margin, int priority, float scale, Behaviour behaviour);
bool updateAreaRelative(std::string_view areaname, Rect bounds, float margin, int priority, float scale,
                        Behaviour behaviour);
bool updateAreaAbsolute(std::string_view areaname, Rect bounds, float margin, int priority, float scale,
                        Behaviour behaviour);

/// An unknown name gives false without a message.
bool updateAreaBounds(std::string_view areaname, Rect bounds);
bool updateAreaBoundsRelative(std::string_view areaname, Rect bounds);
bool updateAreaBoundsAbsolute(std::string_view areaname, Rect bounds);

/// All areas, enabled or not, in the order of their definition.
std::vector<int> enumAreasById();
std::vector<std::string> enumAreasByName(bool all = false);

/// The enabled area of the highest priority at that position, or null.
Area* getAreaByPosition(Vec2 position, float margin = 0);

/// False when another finger holds the area.
bool captureAreaTouch(Area& area, const Touch& touch, float time);
/// False, with the area freed, when the touch is not the one that holds it.
bool updateAreaTouch(Area& area, const Touch& touch, float time);
bool releaseAreaTouch(Area& area, const Touch& touch);

}  // namespace velzar::GUtilsInput
