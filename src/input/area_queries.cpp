/*
 * Answers questions about touch areas and groups from the shared input state. Lookups come in two
 * kinds: silent ones that give null, and the `need` helpers, which log a miss under the name of
 * the public call. Behind them, small readers work on the `Control` part that areas and groups
 * share and accept null, so a logged miss simply falls through to a default answer. Axes are
 * stored raw and multiplied by the sensitivities on reading. The pointers handed out belong to the
 * state, not to the caller.
 */
#include "input/area_queries.hpp"

#include <fmt/core.h>

#include "input/areas.hpp"
#include "input/input_log.hpp"
#include "input/maps.hpp"

namespace velzar::GUtilsInput {
namespace {

// Passes the pointer through unchanged, so it can wrap a lookup inside an expression. The key is a
// template parameter because names and ids are both printed as they are.
template <class Key>
const Control* reported(const Control* control, std::string_view call, Key key, std::string_view kind) {
    if (!control) logError(fmt::format("GUtilsInput: {}({}): {} not found", call, key, kind));
    return control;
}

const Control* needArea(std::string_view call, std::string_view areaname) {
    return reported(getAreaByName(areaname), call, areaname, "area");
}
const Control* needArea(std::string_view call, int areaid) {
    return reported(getAreaById(areaid), call, areaid, "area");
}
const Control* needGroup(std::string_view call, std::string_view groupname) {
    return reported(getGroupByName(groupname), call, groupname, "group");
}

// Read anew at each call, so a changed sensitivity also affects axes that were gathered before the
// change.
Vec2 sensitivity() {
    return {state().horizontalSensivity, state().verticalSensivity};
}

// Raw axes of (3, 2) with sensitivities of 2 and 0.5 are answered as (6, 1).
Vec2 axesOf(const Control* control) {
    return control ? control->axes * sensitivity() : Vec2();
}
bool isPressed(const Control* control) {
    return control && control->pressed;
}
bool isPressedUp(const Control* control) {
    return control && control->pressedUp();
}
bool isPressedDown(const Control* control) {
    return control && control->pressedDown();
}
Vec2 cursorOf(const Control* control) {
    return control ? control->touchPosition : Vec2();
}
int buttonOf(const Control* control) {
    return control ? control->touchButton : -1;
}
std::optional<std::string> areaUnderCursorOf(const Control* control) {
    // The search runs at the time of the call and covers enabled areas only, the highest priority
    // winning. It may well find the very area that was asked about.
    const Area* area = control ? getAreaByPosition(control->touchPosition) : nullptr;
    return area ? std::optional(area->name) : std::nullopt;
}

Touch* activeTouch(int fingerId) {
    // An id without an active touch gets the null fallback, so callers must expect null even for
    // an area that exists.
    return get(state().activeTouches, fingerId, nullptr).get();
}

}  // namespace

Area* getAreaByName(std::string_view areaname) {
    return get(state().areasByName, areaname, nullptr);
}

Area* getAreaById(int areaid) {
    // This table owns the areas through unique pointers, which can't be copied out with a fallback
    // as the plain pointers of the name table can. The slot is looked up instead, and its pointer
    // lent.
    const auto* area = state().areasById.find(areaid);
    return area ? area->get() : nullptr;
}

Area* getActiveAreaById(int areaid) {
    return get(state().activeAreasById, areaid, nullptr);
}

bool isDefinedAreaName(std::string_view areaname) {
    return has(state().areasByName, areaname);
}

bool isDefinedAreaId(int areaid) {
    return has(state().areasById, areaid);
}

Group* getGroupByName(std::string_view groupname) {
    const auto* group = state().groupsByName.find(groupname);
    return group ? group->get() : nullptr;
}

bool getGroup(std::string_view groupname) {
    return has(state().groupsByName, groupname);
}

Vec2 addAreaAxes(std::string_view areaname, Vec2 add) {
    Area* area = getAreaByName(areaname);
    // Raw axes change here, so `getAreaAxes` later shows the addition multiplied by the
    // sensitivity.
    return area ? area->axes += add : Vec2();
}

Vec2 addGroupAxes(std::string_view groupname, Vec2 add) {
    Group* group = getGroupByName(groupname);
    const Vec2 divisor = sensitivity();
    // Dividing here cancels the multiplication in `getGroupAxes`: adding 6 at a sensitivity of 2
    // stores 3 and reads back as 6. A zero in either direction can't be divided by, so nothing is
    // added in the other one either.
    if (!group || divisor.x == 0 || divisor.y == 0) return {};
    return group->axes += add / divisor;
}

void resetAreaAxes(std::string_view areaname) {
    if (Area* area = getAreaByName(areaname)) area->axes = {};
}

void resetGroupAxes(std::string_view groupname) {
    if (Group* group = getGroupByName(groupname)) group->axes = {};
}

Touch* getTouchByArea(const Area* area) {
    // Goes by the finger id that the area got at capture; the touch itself must still be among the
    // active ones.
    return area ? activeTouch(area->fingerId) : nullptr;
}

Touch* getTouchByAreaId(int areaid) {
    return getTouchByArea(getAreaById(areaid));
}

Touch* getTouchByAreaName(std::string_view areaname) {
    return getTouchByArea(getAreaByName(areaname));
}

Vec2 getTouchDeltaByAreaId(int areaid) {
    const Touch* touch = getTouchByAreaId(areaid);
    // Zero can mean an unknown id, an area without a touch, or a finger that did not move.
    return touch ? touch->deltaPosition : Vec2();
}

Touch* getTouchByGroup(const Group* group) {
    // Fingers are listed in order of capture, so when the first lets go the next one takes its
    // place. `front` on an empty list would be undefined behaviour, hence the check before it.
    return group && !group->fingerIds.empty() ? activeTouch(group->fingerIds.front()) : nullptr;
}

Touch* getTouchByGroupName(std::string_view groupname) {
    return getTouchByGroup(getGroupByName(groupname));
}

Vec2 getAreaAxes(std::string_view areaname) {
    return axesOf(needArea("getAreaAxes", areaname));
}

Vec2 getAreaAxes(int areaid) {
    return axesOf(needArea("getAreaAxes", areaid));
}

bool getAreaPressed(std::string_view areaname) {
    return isPressed(needArea("getAreaPressed", areaname));
}

bool getAreaPressed(int areaid) {
    return isPressed(needArea("getAreaPressed", areaid));
}

bool getAreaPressedUp(std::string_view areaname) {
    return isPressedUp(needArea("getAreaPressedUp", areaname));
}

bool getAreaPressedDown(std::string_view areaname) {
    return isPressedDown(needArea("getAreaPressedDown", areaname));
}

Vec2 getAreaCursor(std::string_view areaname) {
    return cursorOf(needArea("getAreaCursor", areaname));
}

Vec2 getAreaCursor(int areaid) {
    return cursorOf(needArea("getAreaCursor", areaid));
}

int getAreaButton(std::string_view areaname) {
    return buttonOf(needArea("getAreaButton", areaname));
}

std::optional<std::string> getAreaDrop(std::string_view areaname) {
    // Works after the release too, because letting go leaves the touch position in place.
    return areaUnderCursorOf(needArea("getAreaDrop", areaname));
}

Vec2 getGroupAxes(std::string_view groupname) {
    return axesOf(needGroup("getGroupAxes", groupname));
}

bool getGroupPressed(std::string_view groupname) {
    return isPressed(needGroup("getGroupPressed", groupname));
}

bool getGroupPressedUp(std::string_view groupname) {
    return isPressedUp(needGroup("getGroupPressedUp", groupname));
}

bool getGroupPressedDown(std::string_view groupname) {
    return isPressedDown(needGroup("getGroupPressedDown", groupname));
}

Vec2 getGroupCursor(std::string_view groupname) {
    return cursorOf(needGroup("getGroupCursor", groupname));
}

int getGroupButton(std::string_view groupname) {
    return buttonOf(needGroup("getGroupButton", groupname));
}

std::optional<std::string> getGroupEndArea(std::string_view groupname) {
    return areaUnderCursorOf(needGroup("getGroupEndArea", groupname));
}

std::optional<std::string> getGroupBeginArea(std::string_view groupname) {
    // `needGroup` gives only the shared `Control` part, which has no `beginArea`, so the group is
    // fetched a second time. That can't be null once the first lookup has succeeded. A group that
    // no area has begun yet answers nothing.
    return needGroup("getGroupBeginArea", groupname) ? getGroupByName(groupname)->beginArea : std::nullopt;
}

}  // namespace velzar::GUtilsInput
