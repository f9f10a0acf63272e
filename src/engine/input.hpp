// The state of the input devices in this frame. A press and a release within one frame show as a press, and then as a
// release in the next. The mouse makes no touches.
#pragma once

#include <map>
#include <span>
#include <vector>

#include "engine/input_events.hpp"

namespace velzar {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
BOOST_DESCRIBE_ENUM(TouchPhase, Began, Moved, Stationary, Ended, Canceled)

enum class TouchType { Direct, Indirect, Stylus };
BOOST_DESCRIBE_ENUM(TouchType, Direct, Indirect, Stylus)

/// A lifted finger is listed for one more frame, as `Ended` or `Canceled`.
struct DeviceTouch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;  ///< Pixels from the bottom left.
    Vec2 deltaPosition;
    float pressure = 1;
    float maximumPossiblePressure = 1;
    TouchType type = TouchType::Direct;
    float altitudeAngle = 0;  ///< Of a stylus. These four stay 0 where the device does not report them.
    float azimuthAngle = 0;
    float radius = 0;
    float radiusVariance = 0;
};

struct AnalogBinding {
    PadAxis axis = PadAxis::leftX;
    float scale = 1;

    VELZAR_FIELDS(AnalogBinding, (), (axis, scale), ())
};

/// What feeds one name. As an axis it is the sum, clamped to -1..1; as a button it is held above one half.
struct AxisBinding {
    std::vector<Key> negative;
    std::vector<Key> positive;
    std::vector<AnalogBinding> analog;

    VELZAR_FIELDS(AxisBinding, (), (negative, positive, analog), ())
};

struct InputBindings {
    std::map<std::string, AxisBinding, std::less<>> axes;

    VELZAR_FIELDS(InputBindings, (), (axes), ())
};

namespace Input {

bool getKey(Key key);
bool getKeyDown(Key key);
bool getKeyUp(Key key);
/// Mouse, pad and named buttons count too.
bool anyKeyDown();

/// A name that nothing feeds reads as 0 and false.
float getAxis(std::string_view name);
bool getButton(std::string_view name);
bool getButtonDown(std::string_view name);
bool getButtonUp(std::string_view name);

/// Pixels from the bottom left.
Vec2 mousePosition();
std::span<const DeviceTouch> touches();
/// In g; zero without an accelerometer.
Vec3 acceleration();

InputBindings& bindings();

/// Begins a frame. The engine calls it; so can a test that needs no engine.
void advance(std::span<const InputEvent> events);

}  // namespace Input
}  // namespace velzar
