// A rubber band from where a press began to where it is now.
#pragma once

#include <memory>

#include "engine/camera.hpp"
#include "engine/ui.hpp"

namespace velzar::GUtilsMenu {

struct Selection {
    Handle<Image> sprite;  ///< The band, under a parent that fills the screen. Read its anchors while it is active.
    int areaid = -1;       ///< Of the touch area "global"; -1 before the first call.
    Vec2 selectionBegin2;  ///< In fractions of the screen.

    /// Pins the start to the ground, so that it stays there when the camera moves. Needs the next two.
    bool selectionRelativeToPlayground = false;
    Handle<SceneObject> playground;  ///< The ground is the plane through it, facing its up direction.
    Handle<Camera> camera;
    Vec3 selectionBegin3;

    Plane plane;  ///< Kept for callers.
};

class SelectionListener {
public:
    virtual ~SelectionListener() = default;
};

/// One frame of the band; call it after the input layer was sampled. Returns `context`, or a new one.
/// The first call with a sprite only prepares: it defines "global" over the whole screen, where it hides areas of
/// priority 0 that are defined later, and it switches the input layer's `logging` and `debug` on.
std::shared_ptr<Selection> selection(std::shared_ptr<Selection> context);

}  // namespace velzar::GUtilsMenu
