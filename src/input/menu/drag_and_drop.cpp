/*
 * Each call moves a drag on by one frame, with all its state kept in the context between calls.
 * While the group is pressed the picture is put under the finger and the drag is started or
 * followed; on release it is dropped and the picture hidden. The listener hears of the start, of
 * each new area and of the drop, in that order. The menu's sliding is off from the start until the
 * release.
 */
#include "input/menu/drag_and_drop.hpp"

#include <fmt/core.h>

#include "core/vector_text.hpp"
#include "engine/log.hpp"
#include "input/area_queries.hpp"
#include "input/ui_builders.hpp"

namespace velzar::GUtilsMenu {
namespace {

using GUtils::vectorText;
using GUtilsInput::Group;

// The press is counted from 0 after an idle frame, so the count first exceeds 1 on the third
// pressed frame, and the picture shows then.
constexpr int framesOfATap = 1;

bool isShowing(const DragNDrop& drag) {
    return drag.dragNdrop && drag.dragNdrop->object().activeSelf();
}

void debugPress(std::string_view groupname, const Group& group, const DragNDrop& drag) {
    const std::string axes = vectorText(GUtilsInput::getGroupAxes(groupname));
    const std::string begin = group.beginArea.value_or("");
    if (drag.debugText) {
        drag.debugText->text = fmt::format("input: {} / {} / True ({})", axes, vectorText(group.touchPosition), begin);
    } else {
        Log::info(fmt::format("input: {} / True ({})", axes, begin));
    }
    setActive(drag.debugText, true);
}

void debugRelease(std::string_view groupname, const Group& group, const DragNDrop& drag) {
    // Reports the release of a drag once, and must run before the drop clears `dragged`.
    if (group.pressedUp() && drag.dragged) {
        Log::info(fmt::format("pressUp: {} / False ({}, {}, {}, )", vectorText(GUtilsInput::getGroupAxes(groupname)),
                              group.beginArea.value_or(""), vectorText(group.touchPosition),
                              GUtilsInput::getGroupEndArea(groupname).value_or("")));
    }
    setActive(drag.debugText, false);
}

bool mayStart(const Group& group, DragNDropListener* listener, DragNDrop& drag) {
    // Stays true on later frames until the picture shows, so the start is repeated while the
    // picture waits.
    if (!drag.dragNdrop || isShowing(drag) || !drag.dragged) return false;
    // An accepted start stores the area in `from`, which spares the listener the same question on
    // those repeats. A refusal stores nothing, so it is asked again on the next pressed frame.
    return !listener || group.beginArea == drag.from || listener->dragEvent(group.beginArea.value_or(""), drag);
}

void start(const Group& group, SceneObject& parent, Menu* menu, DragNDrop& drag) {
    drag.dragged = true;
    drag.underWay = true;
    drag.from = group.beginArea;
    drag.over = group.beginArea;
    SceneObject& picture = drag.dragNdrop->object();
    picture.setParent(&parent, Keep::localPose);
    if (drag.framesDragNDrop > framesOfATap) picture.setActive(true);
    // Keeps the driver from also taking the drag as a swipe through the menu.
    if (menu) menu->sliding = false;
}

void moveOver(const std::optional<std::string>& area, DragNDropListener* listener, DragNDrop& drag) {
    // Only a change of area is reported. Leaving every area is stored without an event, so coming
    // back to the same one is reported again.
    if (!drag.dragged || drag.over == area) return;
    drag.over = area;
    if (area && listener && drag.from) listener->overEvent(std::string(*drag.from), *area, drag);
}

void drop(const std::optional<std::string>& area, DragNDropListener* listener, DragNDrop& drag) {
    // Taken before the listener runs, so that the picture that was shown is hidden even if the
    // listener puts another in the context.
    SceneObject& picture = drag.dragNdrop->object();
    // The last area is reported as entered before it is reported as the target. This needs
    // `dragged` to be still set.
    moveOver(area, listener, drag);
    // A copy of the name, here and above: the listener may change the context.
    if (drag.dragged && listener && drag.from) listener->dropEvent(std::string(*drag.from), area, drag);
    drag.dragged = false;
    picture.setActive(false);
    picture.setParent(nullptr, Keep::localPose);
}

}  // namespace

std::shared_ptr<DragNDrop> dragNdrop(Menu* menu, std::string_view groupname, SceneObject& parent,
                                     DragNDropListener* listener, std::shared_ptr<DragNDrop> context) {
    if (!context) context = std::make_shared<DragNDrop>();
    const Group* group = GUtilsInput::getGroupByName(groupname);
    if (!group) return context;

    DragNDrop& drag = *context;
    if (group->pressed) {
        if (drag.debug) debugPress(groupname, *group, drag);
        if (drag.dragNdrop) GUtilsUI::setPos(GUtilsUI::setAnchor(drag.dragNdrop->rect(), group->touchPosition), {});
        if (mayStart(*group, listener, drag)) {
            start(*group, parent, menu, drag);
        } else if (drag.dragged) {
            moveOver(GUtilsInput::getGroupEndArea(groupname), listener, drag);
        }
        ++drag.framesDragNDrop;
    } else {
        if (drag.debug) debugRelease(groupname, *group, drag);
        // Remembered because the drop hides the picture. A tap never showed it, so it brings no
        // drop event and leaves `dragged` set for the next press.
        const bool showing = isShowing(drag);
        if (showing) drop(GUtilsInput::getGroupEndArea(groupname), listener, drag);
        // A tap may have stopped the sliding too, which `underWay` tells when the picture never
        // showed.
        if (menu && (showing || drag.underWay)) menu->sliding = true;
        drag.underWay = false;
        drag.framesDragNDrop = 0;
    }
    return context;
}

}  // namespace velzar::GUtilsMenu
