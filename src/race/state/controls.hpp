// How the player steers: the input preset, tilt and the virtual joystick.
#pragma once

#include "engine/ui.hpp"

namespace velzar {

struct ControlState {
    int inputPreset = 0;      ///< 0 and 1: touch zones. 2: the virtual joystick. 3 and 4: no touch and no tilt.
    bool autoaccel = true;    ///< Full throttle without holding anything.
    int autoaccelconfig = 0;  ///< Above 0 forces it on and below 0 off. 0 lets the controls switch it.
    Vec2 vbuttaxes;           ///< The drag of this frame's held touch areas, summed.

    Handle<Image> helpOverlay;        ///< A picture of the touch zones.
    float lastHorizontalPressed = 0;  ///< Game time at which the player last steered or accelerated.

    bool usesTouchZones() const { return inputPreset == 0 || inputPreset == 1; }
    bool usesJoystick() const { return inputPreset == 2; }

    VELZAR_FIELDS(ControlState, (), (inputPreset, autoaccel, autoaccelconfig, helpOverlay),
                  (vbuttaxes, lastHorizontalPressed))
};

/// Tilt steering, which calibrates itself from the range that the device has moved through.
struct TiltState {
    bool relativeAccelerometer = false;          ///< Measure against a slowly learned middle, not against zero.
    bool alreadyAccelerometerActivated = false;  ///< It steered within the last minute.
    bool accelerometerActive = false;
    bool accelerometerActivated = false;     ///< It became active in this frame.
    float timeAccelerometerDeactivated = 0;  ///< Seconds since tilt last steered.
    float filtAccelerometer = 0;
    float filtAccelerometerMiddle = 0;
    float minmaxAccelerometer = 0;  ///< Half-way between the next two, which slowly close in on it.
    float minAccelerometer = 0;
    float maxAccelerometer = 0;

    /// What a restart puts back: all but the player's choice of measure.
    void restart() { *this = {.relativeAccelerometer = relativeAccelerometer}; }

    VELZAR_FIELDS(TiltState, (), (relativeAccelerometer),
                  (alreadyAccelerometerActivated, accelerometerActive, accelerometerActivated,
                   timeAccelerometerDeactivated, filtAccelerometer, filtAccelerometerMiddle, minmaxAccelerometer,
                   minAccelerometer, maxAccelerometer))
};

/// Each "bg" picture always shows, and its "fg" is the knob or the pressed look. The buttons: brake, throttle, nitro.
struct JoystickState {
    Handle<Image> bgStick;
    Handle<Image> fgStick;
    Handle<Image> bgButton1;
    Handle<Image> fgButton1;
    Handle<Image> bgButton2;
    Handle<Image> fgButton2;
    Handle<Image> bgButton3;
    Handle<Image> fgButton3;

    float fgStickWave = 0;                          ///< The height of the arc that the knob follows.
    float fgStickExtrude = 15;                      ///< The knob's travel, in canvas units.
    bool fgButtonInvert = false;                    ///< Show the "fg" pictures while the buttons are not pressed.
    bool fgButtonAlternateGTouchAreaLayout = true;  ///< The buttons' places, fixed at start-up.
    int updateVirtualJoystickNth = 0;

    VELZAR_FIELDS(JoystickState, (),
                  (bgStick, fgStick, bgButton1, fgButton1, bgButton2, fgButton2, bgButton3, fgButton3, fgStickWave,
                   fgStickExtrude, fgButtonInvert, fgButtonAlternateGTouchAreaLayout),
                  (updateVirtualJoystickNth))
};

}  // namespace velzar
