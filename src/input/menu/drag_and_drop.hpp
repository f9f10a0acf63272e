// Dragging a picture from one touch area to another.
#pragma once

#include "core/nullable.hpp"
#include "input/menu/records.hpp"

namespace velzar::GUtilsMenu {

struct DragNDrop {
    bool dragged = false;     ///< The caller sets it to allow a drag, and the drop clears it.
    Handle<Image> dragNdrop;  ///< Follows the finger. Its object is active only while a drag shows.
    std::optional<std::string> from;
    std::optional<std::string> over;
    int framesDragNDrop = -1;  ///< How long the press has lasted. The picture waits a few frames, so a tap shows none.
    bool underWay = false;     ///< The press has been accepted as a drag, whether or not the picture shows yet.

    bool debug = false;  ///< Report the group's state in `debugText`, or else in the log.
    Handle<Text> debugText;
};

/// The names are those of touch areas.
class DragNDropListener {
public:
    virtual ~DragNDropListener() = default;
    /// Whether a drag may start there. Not asked again while presses begin on the area that `context.from` names.
    virtual bool dragEvent(std::string_view from, DragNDrop& context) = 0;
    virtual void overEvent(std::string_view from, std::string_view over, DragNDrop& context) = 0;
    /// `over` is missing when the drop is on no area.
    virtual void dropEvent(std::string_view from, MaybeText over, DragNDrop& context) = 0;
};

/// One frame of dragging from the areas of a group; call it after the input layer was sampled. During a drag the
/// picture is a child of `parent`, which should fill the screen, and `menu` does not slide. `menu` and `listener` may
/// be null. Returns `context`, or a new one.
std::shared_ptr<DragNDrop> dragNdrop(Menu* menu, std::string_view groupname, SceneObject& parent,
                                     DragNDropListener* listener, std::shared_ptr<DragNDrop> context);

}  // namespace velzar::GUtilsMenu
