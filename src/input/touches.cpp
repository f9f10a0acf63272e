/*
 * Turns device contacts, and the mouse while its emulation is on, into shared `Touch` records kept
 * by finger id in `state()`. `update` clears the edges of the last sampling, passes the contacts
 * through `sampleFinger`, then samples the mouse, and at the end removes records that nothing
 * refreshed. `createTouch` starts a record, `moveTo` changes it and `finish` ends it; on the way
 * it captures, follows and releases an area and tells the listeners. `lastUpdate` ties the steps
 * together: a record whose stamp differs from the layer's time after sampling counts as lost.
 */
#include "input/touches.hpp"

#include <array>

#include <fmt/core.h>

#include "core/device.hpp"
#include "core/dump.hpp"
#include "core/text_forms.hpp"
#include "engine/log.hpp"
#include "engine/screen.hpp"
#include "engine/time.hpp"
#include "input/areas.hpp"
#include "input/maps.hpp"

namespace velzar::GUtilsInput {
namespace {

/// Shared, so that a listener that ends the touch cannot pull the record from under its caller.
using TouchRef = std::shared_ptr<Touch>;

TouchRef activeTouch(int fingerId) {
    return get(state().activeTouches, fingerId, nullptr);
}

// Divides per axis: on a 1600 by 900 screen, pixel (800, 450) becomes (0.5, 0.5). A screen with a
// zero side keeps pixels, which avoids a division by zero.
Vec2 toInternal(Vec2 pixels) {
    const Vec2 size = screen().size();
    return state().internalRelative && size.x != 0 && size.y != 0 ? pixels / size : pixels;
}

// The touch's own listeners hear the event before the area's. The area link is read when its turn
// comes, so a caller that drops the link first keeps the event from the area's listeners.
void notify(Touch& touch, void (IListener::*event)(Touch&)) {
    const auto tell = [&](Listeners listeners) {  // A copy: a listener may change the list.
        for (const auto& listener : listeners) {
            if (listener) (*listener.*event)(touch);
        }
    };
    tell(touch.listeners);
    if (touch.area) tell(touch.area->listeners);
}

// `position` is in internal units, not pixels. The delta has to be taken before the old position
// is overwritten: from (0.5, 0.5) to (0.75, 0.5) it is (0.25, 0).
void moveTo(Touch& touch, Phase phase, Vec2 position) {
    touch.phase = phase;
    touch.deltaPosition = position - touch.position;
    touch.position = position;
    touch.lastUpdate = state().time;
}

// Leaves positions to the callers, which convert them and need the old one for the delta. A
// pressure of 2 with a maximum of 4 becomes 0.5; a maximum of 0 reads as full pressure in place of
// a division by zero.
void copyTouchToGTouchExceptPositions(const DeviceTouch& contact, Touch& touch) {
    touch.lastUpdate = state().time;
    const float fullPressure = contact.maximumPossiblePressure;
    touch.pressure = fullPressure == 0 ? 1 : contact.pressure / fullPressure;
    touch.type = contact.type;
    touch.altitudeAngle = contact.altitudeAngle;
    touch.azimuthAngle = contact.azimuthAngle;
    touch.radius = contact.radius;
    touch.radiusVariance = contact.radiusVariance;
}

// When the area refuses the update, the link goes before the event is sent, so only the touch's
// own listeners hear this move.
void followWithArea(Touch& touch) {
    if (touch.area && !updateAreaTouch(*touch.area, touch, state().time)) touch.area = nullptr;
    logTouch("updateTouch", touch, touch.area);
    notify(touch, &IListener::onMoved);
}

/// The record keeps its link to the area until the next sampling, which ends the release edge through it.
void finish(const TouchRef& touch, TouchMap& listedIn, std::string_view action) {
    listedIn.put(touch->fingerId, touch);
    state().finishedTouches.push_back(touch);
    logTouch(action, *touch, touch->area);
    notify(*touch, &IListener::onEnded);
    // Released after the listeners have run, so that `onEnded` still finds the area as the touch
    // held it.
    if (touch->area) releaseAreaTouch(*touch->area, *touch);
    state().activeTouches.erase(touch->fingerId);
}

// Takes an internal position, so callers with pixels convert first. Without a device contact,
// pressure, angles and radius keep their last values.
void emulatedRemoveTouch(const TouchRef& touch, Phase phase, Vec2 position) {
    moveTo(*touch, phase, position);
    finish(touch, state().endedTouches, "emulatedRemoveTouch");
}

void removeAsLost(int fingerId) {
    if (const TouchRef touch = activeTouch(fingerId)) {
        emulatedRemoveTouch(touch, Phase::EmulatedRemove, touch->position);
    }
}

void initTouch(Touch& touch, int fingerId, Phase phase, Vec2 pixels) {
    touch.fingerId = fingerId;
    touch.phase = phase;
    touch.initialPosition = toInternal(pixels);
    touch.position = touch.initialPosition;
}

// The hit test alone does not link the area: if the capture is refused, the touch lives on without
// one and that area's listeners hear nothing. The log names the area that was hit in either case.
void initHandlers(Touch& touch) {
    Area* area = getAreaByPosition(touch.initialPosition);
    logTouch("createTouch", touch, area);
    if (area && captureAreaTouch(*area, touch, state().time)) touch.area = area;
    notify(touch, &IListener::onBegan);
}

TouchRef createTouch(const DeviceTouch& contact, Phase phase, int buttonId = 0) {
    // A record that is still there would keep its area pressed for good.
    removeAsLost(contact.fingerId);

    auto touch = std::make_shared<Touch>();
    initTouch(*touch, contact.fingerId, phase, contact.position);
    touch->buttonId = buttonId;
    copyTouchToGTouchExceptPositions(contact, *touch);
    initHandlers(*touch);
    // Listed after the handlers, so a lookup by finger id from within `onBegan` does not find this
    // record yet.
    state().activeTouches.put(contact.fingerId, touch);
    return touch;
}

// Dresses the press up as a device contact, so that it takes the same path through `createTouch`
// as a real finger.
TouchRef emulatedCreateTouch(int fingerId, Vec2 pixels, int buttonId) {
    const DeviceTouch contact{.fingerId = fingerId, .position = pixels, .type = TouchType::Indirect, .radius = 1};
    return createTouch(contact, Phase::EmulatedBegan, buttonId);
}

void updateTouch(Touch& touch, const DeviceTouch& contact, Phase phase) {
    moveTo(touch, phase, toInternal(contact.position));
    copyTouchToGTouchExceptPositions(contact, touch);
    followWithArea(touch);
}

// The mouse reports no phase, so it is derived by comparing with the stored position, which must
// happen before `moveTo` replaces it.
void emulatedUpdateTouch(Touch& touch, Vec2 pixels, int buttonId) {
    const Vec2 position = toInternal(pixels);
    moveTo(touch, position == touch.position ? Phase::Stationary : Phase::Moved, position);
    touch.buttonId = buttonId;
    followWithArea(touch);
}

void destroyTouch(const TouchRef& touch, const DeviceTouch& contact, Phase phase, TouchMap& listedIn) {
    moveTo(*touch, phase, toInternal(contact.position));
    copyTouchToGTouchExceptPositions(contact, *touch);
    finish(touch, listedIn, "destroyTouch");
}

// A finger whose begin was not reported starts here, at its current position, if `emulationSafe`
// is on; otherwise the contact is ignored.
void sampleHeldFinger(const DeviceTouch& contact, Phase phase) {
    if (const TouchRef touch = activeTouch(contact.fingerId)) {
        updateTouch(*touch, contact, phase);
    } else if (state().emulationSafe) {
        createTouch(contact, Phase::EmulatedBegan);
    }
}

// A lift without a record is repaired by creating one and ending it at once, so listeners get
// `onBegan` and `onEnded` as a pair. For an unannounced end, they see `EmulatedEnded` first and
// `Ended` after it.
void sampleLiftedFinger(const DeviceTouch& contact, Phase phase, Phase repairPhase, TouchMap& listedIn) {
    TouchRef touch = activeTouch(contact.fingerId);
    if (!touch && state().emulationSafe) touch = createTouch(contact, repairPhase);
    if (touch) destroyTouch(touch, contact, phase, listedIn);
}

void sampleFinger(const DeviceTouch& contact) {
    switch (contact.phase) {
        case TouchPhase::Began: state().beganTouches.put(contact.fingerId, createTouch(contact, Phase::Began)); break;
        case TouchPhase::Moved: sampleHeldFinger(contact, Phase::Moved); break;
        case TouchPhase::Stationary: sampleHeldFinger(contact, Phase::Stationary); break;
        case TouchPhase::Ended:
            sampleLiftedFinger(contact, Phase::Ended, Phase::EmulatedEnded, state().endedTouches);
            break;
        case TouchPhase::Canceled:
            sampleLiftedFinger(contact, Phase::Canceled, Phase::EmulatedCanceled, state().canceledTouches);
            break;
    }
}

/// False when the button did nothing in this frame.
bool sampleMouseButton(Key key, int button, Vec2 position) {
    const bool safe = state().emulateWithMouseSafe;
    const bool known = has(state().activeTouches, mouseFingerId);
    // In safe mode a second button pressed during a touch only moves it. Otherwise the press
    // starts a new touch, and `createTouch` ends the old one.
    if (Input::getKeyDown(key)) {
        (safe && known ? emulateMouseMove : emulateMouseDown)(mouseFingerId, position, button);
        return true;
    }
    const bool released = Input::getKeyUp(key);
    if (!released && !Input::getKey(key)) return false;
    // Makes up for a missed press. If the button was released in this same frame, the touch begins
    // here and ends on the next line.
    if (safe && !known) emulateMouseDown(mouseFingerId, position, button);
    (released ? emulateMouseUp : emulateMouseMove)(mouseFingerId, position, button);
    return true;
}

// All three buttons drive one finger, `mouseFingerId`, so a button sampled later sees a touch that
// an earlier one began in the same frame.
void sampleMouse() {
    constexpr std::array buttons{Key::MouseLeft, Key::MouseRight, Key::MouseMiddle};
    const Vec2 position = Input::mousePosition();
    if (state().debug && state().logMousePosition) {
        const Vec2 size = screen().size();
        Log::info(fmt::format("GUtilsInput: mouse position ({};{})", ratioOrZero(position.x, size.x),
                              ratioOrZero(position.y, size.y)));
    }
    bool inUse = false;
    // `|=` does not short-circuit, so the remaining buttons are sampled even after one was in use.
    for (int button = 0; const Key key : buttons) inUse |= sampleMouseButton(key, button++, position);
    // With no button active, a touch still listed has missed its release. Without such a touch the
    // call does nothing.
    if (!inUse && state().emulateWithMouseSafe) emulateMouseUp(mouseFingerId, position, 0);
}

// `pressedUp` needs `pressedBefore`, so clearing it limits the release to one sampling. It goes
// through `finishedTouches` because the maps keep just one touch per finger id.
void endReleaseEdges(InputState& layer) {
    for (const TouchRef& touch : layer.finishedTouches) {
        Area* area = std::exchange(touch->area, nullptr);
        if (!area || !area->pressedBefore) continue;
        area->pressedBefore = false;
        if (area->group) area->group->pressedBefore = false;
    }
    layer.finishedTouches.clear();
    layer.endedTouches.clear();
    layer.canceledTouches.clear();
}

void removeLostTouches(InputState& layer) {
    for (const auto& [fingerId, touch] : layer.activeTouches) {
        // Exact comparison works because the stamp is a copy of the layer's time. Ids are
        // collected first, since removal erases from the map that this loop walks.
        if (touch->lastUpdate != layer.time) layer.activeTouchesToPrune.push_back(fingerId);
    }
    for (const int fingerId : layer.activeTouchesToPrune) removeAsLost(fingerId);
    layer.activeTouchesToPrune.clear();
}

}  // namespace

void update() {
    update(Time::time());
}

void update(float time) {
    update(time, Input::touches());
}

void update(float time, std::span<const DeviceTouch> touches) {
    InputState& layer = state();
    if (time == layer.time) return;
    // Set before any sampling, because records are stamped with it. A listener that calls `update`
    // for the same time then returns at the check above.
    layer.time = time;
    layer.beganTouches.clear();
    // Must come before the new contacts, or it would wipe out the releases of this sampling.
    endReleaseEdges(layer);

    layer.touchCount = static_cast<int>(touches.size());
    if (!touches.empty()) {
        statics<GUtils::DeviceState>().touchScreenDetected = true;
        // A mouse touch still held is no longer refreshed from here on, so `removeLostTouches`
        // ends it when `emulationSafe` is on.
        layer.emulateWithMouse = false;
    }
    for (const DeviceTouch& contact : touches) sampleFinger(contact);
    if (layer.emulateWithMouse) sampleMouse();
    if (layer.emulationSafe) removeLostTouches(layer);
}

void emulateMouseDown(int fingerId, Vec2 mousePosition, int mouseButton) {
    state().beganTouches.put(fingerId, emulatedCreateTouch(fingerId, mousePosition, mouseButton));
}

void emulateMouseMove(int fingerId, Vec2 mousePosition, int mouseButton) {
    if (const TouchRef touch = activeTouch(fingerId)) emulatedUpdateTouch(*touch, mousePosition, mouseButton);
}

// The button is ignored: the record keeps the `buttonId` of its last press or move.
void emulateMouseUp(int fingerId, Vec2 mousePosition, int /*mouseButton*/) {
    if (const TouchRef touch = activeTouch(fingerId)) {
        emulatedRemoveTouch(touch, Phase::EmulatedEnded, toInternal(mousePosition));
    }
}

std::string toString(const Touch& touch) {
    return fmt::format("{}({}, {}, {}, {}, {}, {}) /{}/{}", touch.fingerId, touch.pressure,
                       GUtils::enumToSer(touch.type), touch.altitudeAngle, touch.azimuthAngle, touch.radius,
                       touch.radiusVariance, GUtils::dump(touch.initialPosition), GUtils::dump(touch.position));
}

std::string touchToString(const DeviceTouch& touch) {
    // The engine smooths nothing, so the raw position is the position.
    return fmt::format("{0}/{1} / {1}/{2}", touch.pressure, GUtils::dump(touch.position),
                       GUtils::enumToSer(touch.phase));
}

// The flags are tested before formatting, so silent events build no text.
void logTouch(std::string_view action, const Touch& gtouch, const Area* garea) {
    if (!state().debug || !state().verboseEvents) return;
    Log::info(fmt::format("GUtilsInput: {}({} / {}) --> area:{}", action, gtouch.fingerId,
                          GUtils::dump(gtouch.position), garea ? garea->name : "null"));
}

}  // namespace velzar::GUtilsInput
