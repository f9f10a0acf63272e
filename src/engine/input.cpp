/*
 * Turns the events of a frame into the state that the queries at the end answer from. `advance`
 * first ages what the last frame left, then applies events that were held back before the new
 * ones, and last works out the named axes and buttons. Once a key or named button has changed in a
 * frame, further events for it wait for the next, so a press and release that arrive together are
 * seen in two frames. Keys compare `keys` with `previousKeys`, names compare `down` with
 * `wasDown`.
 */
#include "engine/input.hpp"

#include <algorithm>
#include <array>
#include <bitset>
#include <utility>

#include "engine/statics.hpp"

namespace velzar::Input {
namespace {

using Keys = std::bitset<static_cast<std::size_t>(Key::Count)>;

// The held fields are what events reported and last until another event; `value`, `down` and
// `wasDown` are worked out from them and the bindings in each frame.
struct NamedInput {
    float heldAxis = 0;
    bool heldButton = false;
    bool buttonChanged = false;  ///< In this frame.
    float value = 0;
    bool down = false;
    bool wasDown = false;
};

bool isLifted(const DeviceTouch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

class InputState {
public:
    Keys keys;
    Keys previousKeys;
    std::map<std::string, NamedInput, std::less<>> named;
    std::vector<DeviceTouch> touches;
    Vec2 mousePosition;
    Vec3 acceleration;
    InputBindings bindings;

    void advance(std::span<const InputEvent> events) {
        forgetLastFrame();
        // Emptied first, because the loop fills `deferred_` again while it walks the old events.
        // Press, release, press in one frame thus spreads over three.
        const std::vector<InputEvent> waiting = std::exchange(deferred_, {});
        for (const std::span<const InputEvent> batch : {std::span(waiting), events}) {
            for (const InputEvent& event : batch) {
                if (!std::visit([this](const auto& kind) { return apply(kind); }, event)) deferred_.push_back(event);
            }
        }
        evaluateNames();
    }

private:
    void forgetLastFrame() {
        previousKeys = keys;
        busyKeys_.reset();
        busyFingers_.clear();
        for (auto& [name, input] : named) input.buttonChanged = false;
        // A lifted touch stays for the frame in which it was lifted, so that it can be seen, and
        // goes at the start of the next.
        std::erase_if(touches, isLifted);
        for (DeviceTouch& touch : touches) {
            touch.phase = TouchPhase::Stationary;
            touch.deltaPosition = {};
        }
    }

    // Each `apply` answers false for an event that has to wait, because its source already changed in this frame.

    bool apply(const KeyEvent& event) {
        const auto index = static_cast<std::size_t>(event.key);
        // An event for no usable key is dropped by answering true; false would bring it back in
        // every frame.
        if (event.key == Key::None || index >= keys.size()) return true;
        if (busyKeys_[index]) return false;
        // Only a real change makes the key busy: a repeated press of a held key does not delay the
        // release behind it.
        busyKeys_[index] = keys[index] != event.down;
        keys[index] = event.down;
        return true;
    }

    bool apply(const NamedButtonEvent& event) {
        NamedInput& input = named[event.name];
        if (input.buttonChanged) return false;
        input.buttonChanged = std::exchange(input.heldButton, event.down) != event.down;
        return true;
    }

    bool apply(const TouchEvent& event) {
        // Once one event of a finger waits, its later ones wait too, which keeps them in order.
        if (std::ranges::count(busyFingers_, event.fingerId) > 0) return false;
        const auto touch = std::ranges::find(touches, event.fingerId, &DeviceTouch::fingerId);
        if (touch == touches.end()) {
            // A lift or anything else without `down` from an unknown finger is ignored.
            if (event.down) touches.push_back({event.fingerId, TouchPhase::Began, event.position, {}, event.pressure});
            return true;
        }
        // A touch put down and lifted in one frame shows as `Began` now and `Ended` in the next. A
        // finger put down again waits until its old touch is gone.
        if (isLifted(*touch) || (!event.down && touch->phase == TouchPhase::Began)) {
            busyFingers_.push_back(event.fingerId);
            return false;
        }
        if (!event.down) {
            touch->phase = TouchPhase::Ended;
        } else if (touch->phase == TouchPhase::Stationary && event.position != touch->position) {
            touch->phase = TouchPhase::Moved;
        }
        // Several moves in a frame add up: from 10 to 14 to 11 gives 4 - 3 = 1. A touch that has
        // just begun keeps a delta of zero.
        if (touch->phase != TouchPhase::Began) touch->deltaPosition += event.position - touch->position;
        touch->position = event.position;
        touch->pressure = event.pressure;
        return true;
    }

    bool apply(const PadAxisEvent& event) {
        padAxes_.at(static_cast<std::size_t>(event.axis)) = event.value;
        return true;
    }

    bool apply(const NamedAxisEvent& event) {
        named[event.name].heldAxis = event.value;
        return true;
    }

    bool apply(const MouseMoveEvent& event) {
        mousePosition = event.position;
        return true;
    }

    bool apply(const TiltEvent& event) {
        acceleration = event.acceleration;
        return true;
    }

    bool apply(const ReleaseAllEvent& /*event*/) {
        // Otherwise a press held back earlier would come through after the release.
        deferred_.clear();
        keys.reset();
        padAxes_ = {};
        // `forgetLastFrame` removes them in the next frame.
        for (DeviceTouch& touch : touches) touch.phase = TouchPhase::Canceled;
        return true;
    }

    float boundValue(const AxisBinding& binding) const {
        const auto held = [this](Key key) { return keys[static_cast<std::size_t>(key)]; };
        float value = 0;
        // Two held keys for the same direction count once, and opposite ones cancel out.
        if (std::ranges::any_of(binding.positive, held)) value += 1;
        if (std::ranges::any_of(binding.negative, held)) value -= 1;
        for (const AnalogBinding& analog : binding.analog) {
            value += padAxes_.at(static_cast<std::size_t>(analog.axis)) * analog.scale;
        }
        return value;
    }

    void evaluateNames() {
        for (auto& [name, input] : named) input.value = input.heldAxis + (input.heldButton ? 1.0f : 0.0f);
        // Indexing creates the entry for a bound name that no event has mentioned yet.
        for (const auto& [name, binding] : bindings.axes) named[name].value += boundValue(binding);
        for (auto& [name, input] : named) {
            // Clamped after all sources are added: a held axis of 0.8 and a bound key give 1.8,
            // hence 1.
            input.value = clampTo(input.value, -1.0f, 1.0f);
            // `wasDown` takes the old `down` as the new one is stored. Only the positive side
            // presses: -1 is not down.
            input.wasDown = std::exchange(input.down, input.value > 0.5f);
        }
    }

    std::array<float, 6> padAxes_{};
    Keys busyKeys_;
    std::vector<int> busyFingers_;
    std::vector<InputEvent> deferred_;
};

InputState& state() {
    return statics<InputState>();
}

NamedInput namedInput(std::string_view name) {
    const auto found = state().named.find(name);
    // An unknown name reads as zero and not pressed, and is not added to the map.
    return found == state().named.end() ? NamedInput() : found->second;
}

bool wasHeld(Key key) {
    return state().previousKeys.test(static_cast<std::size_t>(key));
}

}  // namespace

bool getKey(Key key) {
    return state().keys.test(static_cast<std::size_t>(key));
}
bool getKeyDown(Key key) {
    return getKey(key) && !wasHeld(key);
}
bool getKeyUp(Key key) {
    return !getKey(key) && wasHeld(key);
}

bool anyKeyDown() {
    // Looks at button events and not at `down`, so an axis pushed past the threshold does not
    // count.
    const auto pressed = [](const auto& entry) { return entry.second.heldButton && entry.second.buttonChanged; };
    return (state().keys & ~state().previousKeys).any() || std::ranges::any_of(state().named, pressed);
}

float getAxis(std::string_view name) {
    return namedInput(name).value;
}
bool getButton(std::string_view name) {
    return namedInput(name).down;
}

bool getButtonDown(std::string_view name) {
    const NamedInput input = namedInput(name);
    return input.down && !input.wasDown;
}

bool getButtonUp(std::string_view name) {
    const NamedInput input = namedInput(name);
    return !input.down && input.wasDown;
}

Vec2 mousePosition() {
    return state().mousePosition;
}
// A view of the live list, which the next `advance` changes.
std::span<const DeviceTouch> touches() {
    return state().touches;
}
Vec3 acceleration() {
    return state().acceleration;
}
InputBindings& bindings() {
    return state().bindings;
}
void advance(std::span<const InputEvent> events) {
    state().advance(events);
}

}  // namespace velzar::Input
