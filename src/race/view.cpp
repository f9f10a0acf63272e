// The camera presets, the glide from one to the next, and the placement that the chase camera is given.
#include <algorithm>
#include <array>
#include <utility>

#include <fmt/core.h>

#include "core/dump.hpp"
#include "core/filters.hpp"
#include "core/wraps.hpp"
#include "engine/random.hpp"
#include "race/actor.hpp"
#include "race/buttons.hpp"
#include "race/chase_camera.hpp"
#include "race/game_controller.hpp"
#include "race/setting_numbers.hpp"

namespace velzar {
namespace {

struct CameraPreset {
    // The height matters little: placeBehind() works it out from the inclination, and
    // placeOnHook() sets it to 0.
    Vec3 offset;
    // Behind the rider it is a slope that gives the height from the distance. On the bike it is
    // the height itself, so 0.25 lifts the first person view by that much.
    float inclination;
};

// clang-format off
constexpr std::array<CameraPreset, 9> cameraPresetTable{{
    {{ 0,     2,    -3   },  0    },  // high chase
    {{ 0,     1.1f, -2   }, -0.8f },  // low chase
    {{ 0,     0,    -0.1f},  0.25f},  // first person
    {{ 0,     3,    -5   }, -0.25f},  // far chase
    {{-1.2f,  0.6f, -1.3f}, -0.87f},  // The rest are side views for the intro run.
    {{ 1.5f,  1.2f, -3.5f}, -0.8f },
    {{ 1.6f,  0.8f, -1.5f}, -0.8f },
    {{ 1.75f, 0.9f, -4.5f},  1    },
    {{ 1.4f,  0.9f, -2.6f}, -3.25f},
}};
// clang-format on

constexpr int fallbackPreset = 1;
// This and `openingPreset` are indices into the table, so they must follow when its rows are
// moved.
constexpr int firstPersonPreset = 2;
constexpr int openingPreset = 7;
constexpr int introChangeSlide = 11;
constexpr float hookWithin = 0.5f;  ///< A camera that is no further behind the rider sits on the bike.
constexpr float lowestCamera = 0.65f;

void jumpToTarget(ViewState& view) {
    view.cameraOffset = view.targetCameraOffset;
    view.cameraInclination = view.targetCameraInclination;
    view.firstPersonCamera = view.targetFirstPersonCamera;
}

/// Into and out of the first person it jumps, since a glide would pass through the rider.
void glideToTarget(ViewState& view, float dt) {
    // The flags differ only until the jump has made them equal, so this happens once for each
    // change into or out of the first person.
    if (view.firstPersonCamera != view.targetFirstPersonCamera) {
        jumpToTarget(view);
        return;
    }
    const float time = view.targetCameraTransitionTime;
    view.cameraOffset = GUtils::filter3f(view.cameraOffset, view.targetCameraOffset, time, dt);
    view.cameraInclination = GUtils::filterf(view.cameraInclination, view.targetCameraInclination, time, dt);
}

bool changeIsDue(const VEdevodovGameController& game, const RaceFrame& frame) {
    const bool asked = frame.muxEntry == MUX_MENU_ENTRIES::CAMERA || Input::getKeyDown(Key::C) ||
                       anyAreaWentDown({TouchArea::special});
    // With a change each 20 slides, it would be due at slides 11, 31 and 51.
    const int slide = GUtils::wrapi(game.getPosition().z, game.view.cameraPresetChangeEachSlides);
    return asked || (game.race.intro && slide == introChangeSlide);
}

/// The one that the menu names, or else a neighbour of the current one. Not yet wrapped.
int wantedPreset(const ViewState& view, const RaceFrame& frame) {
    // A `muxValue` of -1 means that the menu names no preset, and the choice falls to the
    // neighbour.
    if (frame.muxEntry == MUX_MENU_ENTRIES::CAMERA && frame.muxValue != -1) return toInt(frame.muxValue);
    return view.cameraPreset + (frame.shiftPressed ? -1 : 1);
}

// A race steps through the first `cameraPresets` rows and keeps the choice. The intro draws from
// `allCameraPresets` and doesn't keep it, so the player's own preset is still there when the race
// begins.
void changePreset(VEdevodovGameController& game, const RaceFrame& frame) {
    const ViewState& view = game.view;
    if (!game.race.intro) {
        // Wrapping joins the ends: with 4 presets, a step back from 0 gives -1 and so preset 3.
        game.performCameraChange(GUtils::wrapi(wantedPreset(view, frame), view.cameraPresets), true);
    } else if (frame.now < view.firstCameraUntil) {
        // A time of 0 jumps, so the opening view is there from the start and isn't glided to.
        game.performCameraChange(openingPreset, false, 0);
    } else {
        // A random value of 0.5 with 9 presets gives 4.5 and so row 4. An index past the table
        // would end up at the fallback row.
        game.performCameraChange(floorToInt(randomValue() * static_cast<float>(view.allCameraPresets)), false, 3);
    }
}

/// True while one of the keys is held.
bool nudgeByDebugKeys(ViewState& view, const VEdevodovCamera& camera, float dt) {
    // Only the first call takes over the camera's position. Later calls go on from the offset that
    // the keys have moved.
    if (!std::exchange(view.adjustedCameraOffset, true)) view.cameraOffset = camera.position;
    view.cameraOffset.z = clampTo(view.cameraOffset.z, -7.0f, -0.1f);
    view.cameraOffset.x = clampTo(view.cameraOffset.x, -5.0f, 5.0f);
    view.cameraInclination = clampTo(view.cameraInclination, -5.0f, 5.0f);

    bool held = false;
    const auto nudge = [&](float& value, Key down, Key up, float rate) {
        if (Input::getKey(down)) value -= rate * dt;
        if (Input::getKey(up)) value += rate * dt;
        // Both keys of a pair held together cancel out, but still count as held.
        held = held || Input::getKey(down) || Input::getKey(up);
    };
    // The step grows with the distance: a camera 5 units away moves 5 units a second, a near one
    // slowly enough for fine changes.
    const float reach = length(view.cameraOffset);
    nudge(view.cameraOffset.z, Key::End, Key::Home, reach);
    nudge(view.cameraOffset.x, Key::Delete, Key::PageDown, reach);
    nudge(view.cameraInclination, Key::Insert, Key::PageUp, 0.7f);
    return held;
}

/// The further the camera is to the side, the nearer the point of the road that it looks at.
void placeBehind(ViewState& view, VEdevodovCamera& camera, float riderX) {
    // At 3 units behind, the height is 2 whatever the inclination. The low chase, with -2 and
    // -0.8, gets 2 - 0.8 = 1.2.
    view.cameraOffset.y = 2 + view.cameraInclination * (view.cameraOffset.z + 3);
    camera.cameraHook = nullptr;
    camera.position = view.cameraOffset - axisRight * (riderX * view.playerActorXMultiplier);
    // A centred camera looks 10 units ahead. One that is 1.2 to the side divides by 4.8 and looks
    // about 2.1 ahead. The lower limit of 1 prevents a division by zero.
    const Vec3 lookPoint = axisForward * 10.0f / std::max(1.0f, std::abs(4 * view.cameraOffset.x));
    camera.rotation = toEuler(lookRotation(lookPoint - camera.position));
    setActive(view.revCounter, false);
}

void placeOnHook(ViewState& view, VEdevodovCamera& camera, const VEdevodovActor* rider, bool crashed) {
    const float speed = rider ? length(rider->speed) : 0;
    view.cameraOffset.y = 0;
    // After a crash the other hook is used, but only if there is one.
    camera.cameraHook = crashed && view.cameraHookCrashed ? view.cameraHookCrashed : view.cameraHook;
    camera.position =
        view.cameraHookDelta + view.cameraOffset + axisUp * view.cameraInclination + speed * view.cameraHookDeltaSpeed;
    camera.rotation = {};

    setActive(view.revCounter, true);
    if (rider && view.revCounter) {
        // The needle stands midway between its low and high angles at half the top speed. A rider
        // without a top speed leaves it at the low one.
        const float share = std::abs(ratioOrZero(speed, rider->maxSpeed.z));
        view.revCounter->setLocalEulerAngles(lerpClamped(view.revCounterLow, view.revCounterHigh, share));
    }
}

}  // namespace

int VEdevodovGameController::performCameraChange(int preset, bool permanent, float transitionTime) {
    log(fmt::format("performCameraChange: {} camera to {}", permanent ? "Change" : "Temporal change", preset));
    // An unknown number such as 9 or -1 takes its values from the fallback row, but it is still
    // the number that is stored and returned.
    const bool known = preset >= 0 && preset < std::ssize(cameraPresetTable);
    const CameraPreset& row = cameraPresetTable[known ? preset : fallbackPreset];
    view.targetCameraTransitionTime = transitionTime;
    view.targetCameraOffset = row.offset;
    view.targetCameraInclination = row.inclination;
    view.targetFirstPersonCamera = preset == firstPersonPreset;

    if (transitionTime == 0) jumpToTarget(view);
    if (permanent) view.cameraPreset = preset;
    return preset;
}

bool VEdevodovGameController::isCameraPresetFirstPerson(int preset) const {
    // The intro counts as first person with any preset.
    return preset == firstPersonPreset || race.intro;
}

void VEdevodovGameController::updateCamera(VEdevodovCamera& camera) {
    // The actual offset decides, not the preset's number, so a camera moved by the debug keys
    // changes its placement as soon as it crosses this limit.
    if (view.cameraOffset.z < -hookWithin) {
        placeBehind(view, camera, getPosition().x);
    } else {
        placeOnHook(view, camera, playerActor.get(), crash.crashed);
    }
    // The opening preset needs this: 2 + 1 * (-4.5 + 3) is 0.5, which is raised to 0.65.
    camera.position.y = std::max(camera.position.y, lowestCamera);
}

void VEdevodovGameController::aimCamera(const RaceFrame& frame) {
    // The glide goes on without a chase camera, so the view is already in place when one appears.
    glideToTarget(view, frame.dt);
    if (!frame.chaseCamera) return;

    if (changeIsDue(*this, frame)) changePreset(*this, frame);
    if (setup.debugMode && nudgeByDebugKeys(view, *frame.chaseCamera, frame.dt)) {
        performNotification(fmt::format("Camera moved: {} / inclination: {}", GUtils::dump(view.cameraOffset),
                                        GUtils::floatText(view.cameraInclination)),
                            1);
    }
    // This comes last, so that a jump or a nudge from this frame is seen at once.
    updateCamera(*frame.chaseCamera);
}

}  // namespace velzar
