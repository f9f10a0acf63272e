// How a touch takes hold of an area, drags it and lets go, with the area's group following.
#include <algorithm>

#include <fmt/core.h>

#include "input/areas.hpp"
#include "input/input_log.hpp"

namespace velzar::GUtilsInput {
namespace {

// Applies one change to the area and then to its group, through the `Control` part that both have.
// The area always comes first.
template <class Change>
void changeWithGroup(Area& area, Change change) {
    change(area);
    if (area.group) change(*area.group);
}

/// The group takes its edge from the acting area, not from its own past.
void setPressed(Area& area, bool pressed) {
    // `before` is copied ahead of both changes. Read inside the lambda, it would already be the
    // new value when the group's turn comes.
    changeWithGroup(area, [pressed, before = area.pressed](Control& control) {
        control.pressedBefore = before;
        control.pressed = pressed;
    });
}

// Runs at capture and again at each update. The first run gives pressedBefore false and pressed
// true; the next gives true and true, so the edge lasts until the first update.
void press(Area& area, const Touch& touch) {
    changeWithGroup(area, [&](Control& control) {
        control.touchPosition = touch.position;
        control.touchButton = touch.buttonId;
    });
    setPressed(area, true);
    if (area.group) area.group->beginArea = area.name;
}

void letGo(Area& area) {
    // Only the axes are cleared. The touch position stays, so cursor and drop queries can still
    // answer after the release.
    changeWithGroup(area, [](Control& control) { control.axes = {}; });
    setPressed(area, false);
}

void forgetFinger(Area& area) {
    if (area.group) {
        std::vector<int>& fingers = area.group->fingerIds;
        // The lookup needs the area's finger id, so that id is cleared only afterwards.
        if (const auto found = std::ranges::find(fingers, area.fingerId); found != fingers.end()) fingers.erase(found);
    }
    area.fingerId = UNDEFINED_FINGER_ID;
}

void reportWrongFinger(const Area& area, const Touch& touch, std::string_view deed) {
    logError(
        fmt::format("GUtilsInput: area({0})\"{1}\" was {2} when captured by touch({3}) but {2} by touch({4}). This "
                    "should not happen!",
                    area.id, area.name, deed, area.fingerId, touch.fingerId));
}

}  // namespace

bool captureAreaTouch(Area& area, const Touch& touch, float time) {
    // An area held by one finger refuses another; a free one accepts any.
    if (area.fingerId != UNDEFINED_FINGER_ID && area.fingerId != touch.fingerId) return false;
    area.fingerId = touch.fingerId;
    // Appending keeps the order of capture, on which `getTouchByGroup` relies.
    if (area.group && touch.fingerId != UNDEFINED_FINGER_ID) area.group->fingerIds.push_back(touch.fingerId);
    press(area, touch);
    changeWithGroup(area, [time](Control& control) {
        control.pressedWhen = time;
        control.readPressWhen = 0;
    });
    return true;
}

bool updateAreaTouch(Area& area, const Touch& touch, float /*time*/) {
    // Both sides must agree: the area names the finger and the touch names the area. Otherwise the
    // hold ends here and the caller gets false.
    if (area.fingerId != touch.fingerId || touch.area != &area) {
        reportWrongFinger(area, touch, "updated");
        letGo(area);
        forgetFinger(area);
        return false;
    }
    // Movement adds up over the whole drag, each control with its own scale: a delta of 4 at scale
    // 0.5 adds 2.
    changeWithGroup(area, [&](Control& control) { control.axes += touch.deltaPosition * control.scale; });
    press(area, touch);
    return true;
}

bool releaseAreaTouch(Area& area, const Touch& touch) {
    if (area.fingerId == touch.fingerId) {
        letGo(area);
    } else {
        reportWrongFinger(area, touch, "released");
    }
    forgetFinger(area);
    return true;
}

}  // namespace velzar::GUtilsInput
