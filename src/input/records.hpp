// What the touch input layer keeps: touches, the areas that they hold, groups of areas and input names.
// Positions are fractions of the screen from its bottom left, or pixels while `internalRelative` is off.
#pragma once

#include <any>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ordered_map.hpp"
#include "engine/geometry.hpp"
#include "engine/input.hpp"

namespace velzar::GUtilsInput {

inline constexpr int UNDEFINED_FINGER_ID = std::numeric_limits<int>::min();
inline constexpr int UNDEFINED_AREA_ID = std::numeric_limits<int>::min();
inline constexpr int mouseFingerId = -1;

/// The emulated phases belong to the mouse, and to touches whose begin or end the device never reported.
enum class Phase {
    None = -1,
    Began,
    Moved,
    Stationary,
    Ended,
    Canceled,
    EmulatedBegan,
    EmulatedEnded,
    EmulatedCanceled,
    EmulatedRemove
};

enum class Behaviour { Unlimited, Clamped, MovingClamp };

struct Area;
struct Touch;

class IListener {
public:
    virtual ~IListener() = default;
    virtual void onBegan(Touch& touch) = 0;
    virtual void onMoved(Touch& touch) = 0;
    virtual void onEnded(Touch& touch) = 0;
};
using Listeners = std::vector<std::shared_ptr<IListener>>;

/// One finger, from its first contact until the sampling after its end.
struct Touch {
    int fingerId = UNDEFINED_FINGER_ID;
    int buttonId = 0;      ///< The mouse button, 0..2.
    float lastUpdate = 0;  ///< The time of the last sampling that saw it.
    Phase phase = Phase::None;
    float pressure = 0;  ///< 0..1.
    TouchType type = TouchType::Direct;
    float altitudeAngle = 0;
    float azimuthAngle = 0;
    float radius = 0;
    float radiusVariance = 0;
    Vec2 initialPosition;
    Vec2 deltaPosition;  ///< Since the previous sampling.
    Vec2 position;
    Listeners listeners;
    Area* area = nullptr;  ///< The one that it has captured.
    std::any userdata;     ///< Free for callers.
};

/// By finger id.
using TouchMap = OrderedMap<int, std::shared_ptr<Touch>>;

/// The state that an area and its group both have.
struct Control {
    Vec2 scale{1, 1};
    Vec2 axes;           ///< The movement while held, times `scale`.
    Vec2 touchPosition;  ///< The cursor: where the holding touch was last seen.
    int touchButton = 0;
    bool pressedBefore = false;
    bool pressed = false;
    float pressedWhen = 0;
    float readPressWhen = -1;  ///< When auto-repeat last answered.
    Listeners listeners;       ///< An area's hear the events of its touch. A group's are never called.

    bool pressedDown() const { return pressed && !pressedBefore; }
    bool pressedUp() const { return pressedBefore && !pressed; }
};

/// Mirrors whichever of its areas a touch last acted on, so that the items of a menu read as one control.
struct Group : Control {
    int id = UNDEFINED_AREA_ID;
    std::string name;  ///< Stays empty: a group is known by its key in the registry.
    OrderedMap<std::string, Area*> areas;
    std::optional<std::string> beginArea;  ///< Where the current or last press began.
    std::vector<int> fingerIds;            ///< In the order of capture.
};

/// A named rectangle of the screen, which one finger at a time can hold.
struct Area : Control {
    int id = UNDEFINED_AREA_ID;
    std::string name;
    std::optional<std::string> groupname;
    Group* group = nullptr;
    Rect bounds;
    int priority = 0;  ///< The highest wins the hit test.
    int fingerId = UNDEFINED_FINGER_ID;

    // Kept for callers; the layer itself does not read them.
    float margin = 0;
    Behaviour behaviour = Behaviour::MovingClamp;
    bool recenterHorizontalWhenReleased = true;
    bool recenterVerticalWhenReleased = true;
};

/// What an input name stands for.
struct Alias {
    std::string areaname;
    int axisnumber = 0;  ///< 1 for x, 2 for y.
    std::optional<std::string> groupname;
};

}  // namespace velzar::GUtilsInput
