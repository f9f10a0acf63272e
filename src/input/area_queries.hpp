// Reading touch areas and their groups.
#pragma once

#include "input/state.hpp"

namespace velzar::GUtilsInput {

// Unknown names and ids give null, false or zero here, without a message.

Area* getAreaByName(std::string_view areaname);
Area* getAreaById(int areaid);
/// Null for a disabled area too.
Area* getActiveAreaById(int areaid);
bool isDefinedAreaName(std::string_view areaname);
bool isDefinedAreaId(int areaid);
Group* getGroupByName(std::string_view groupname);
/// Whether it exists.
bool getGroup(std::string_view groupname);

/// Both return the new raw axes. An area takes `add` as it is; a group divides it by the sensitivities.
Vec2 addAreaAxes(std::string_view areaname, Vec2 add);
Vec2 addGroupAxes(std::string_view groupname, Vec2 add);
void resetAreaAxes(std::string_view areaname);
void resetGroupAxes(std::string_view groupname);

Touch* getTouchByArea(const Area* area);
Touch* getTouchByAreaId(int areaid);
Touch* getTouchByAreaName(std::string_view areaname);
Vec2 getTouchDeltaByAreaId(int areaid);
/// The first of the fingers that hold its areas.
Touch* getTouchByGroup(const Group* group);
Touch* getTouchByGroupName(std::string_view groupname);

// These log an unknown name or id as an error, and answer false, zero, nothing or button -1.

/// Times the sensitivities.
Vec2 getAreaAxes(std::string_view areaname);
Vec2 getAreaAxes(int areaid);
bool getAreaPressed(std::string_view areaname);
bool getAreaPressed(int areaid);
bool getAreaPressedUp(std::string_view areaname);
bool getAreaPressedDown(std::string_view areaname);
Vec2 getAreaCursor(std::string_view areaname);
Vec2 getAreaCursor(int areaid);
int getAreaButton(std::string_view areaname);
/// The name of the enabled area under this one's cursor.
std::optional<std::string> getAreaDrop(std::string_view areaname);

Vec2 getGroupAxes(std::string_view groupname);
bool getGroupPressed(std::string_view groupname);
bool getGroupPressedUp(std::string_view groupname);
bool getGroupPressedDown(std::string_view groupname);
Vec2 getGroupCursor(std::string_view groupname);
int getGroupButton(std::string_view groupname);
std::optional<std::string> getGroupBeginArea(std::string_view groupname);
/// The name of the enabled area under the group's cursor.
std::optional<std::string> getGroupEndArea(std::string_view groupname);

}  // namespace velzar::GUtilsInput
