// The game controller: one class in many small rooms. This header is its table of contents. The fields are in the
// structs of race/state/, where scene files and drive scripts reach them by their plain names, and each group of
// methods names its source file.
#pragma once

#include <string>
#include <string_view>

#include "race/controller.hpp"
#include "race/frame.hpp"

// The race
#include "race/state/controls.hpp"
#include "race/state/crash.hpp"
#include "race/state/drive.hpp"
#include "race/state/motion.hpp"
#include "race/state/nitro.hpp"
#include "race/state/pose.hpp"
#include "race/state/race.hpp"
#include "race/state/score.hpp"
#include "race/state/setup.hpp"
#include "race/state/sounds.hpp"
#include "race/state/start_sequence.hpp"
#include "race/state/statics.hpp"
#include "race/state/view.hpp"
#include "race/state/wheels.hpp"

// Track commands and race flow

// Menus and settings

namespace velzar {

class VEdevodov3DArea;
class VEdevodovActor;

/// The game controller's fields for the race loop.
struct RaceLoopFields {
    static constexpr bool groupsFields = true;

    Handle<VEdevodovActor> playerActor;  ///< Without it, the one on the controller's own object.

    SetupState setup;
    DisplayState display;
    RaceState race;
    CountdownState timing;
    ScoringState scoring;
    SlidePipelineState slides;
    TitleState titles;
    RestartFadeState restartFade;
    PitlaneState pitlane;
    ControlState controls;
    TiltState tilt;
    JoystickState joystick;
    DriveState drive;
    NitroState nitro;
    BikeLightState lights;
    ExhaustState exhaust;
    MotionState motion;
    SwayState sway;
    CrashState crash;
    DebrisState debris;
    PoseState pose;
    WheelState wheels;
    EngineSoundState motor;
    SoundState sounds;
    ViewState view;

    VELZAR_FIELDS(RaceLoopFields, (),
                  (playerActor, setup, display, race, timing, scoring, slides, titles, restartFade, pitlane, controls,
                   tilt, joystick, drive, nitro, lights, exhaust, motion, sway, crash, debris, pose, wheels, motor,
                   sounds, view),
                  ())
};

/// Its fields for the track commands and the race flow.
struct RaceFlowFields {
    static constexpr bool groupsFields = true;

    VELZAR_FIELDS(RaceFlowFields, (), (), ())
};

/// Its fields for the menus and the settings.
struct MenuFields {
    static constexpr bool groupsFields = true;

    VELZAR_FIELDS(MenuFields, (), (), ())
};

/// One in a scene, on the player's object.
class VEdevodovGameController : public VEdevodovController,
                                public RaceLoopFields,
                                public RaceFlowFields,
                                public MenuFields {
public:
    using Statics = ControllerStatics;
    using Animation = AnimationRule;
    using EnumActionType = velzar::EnumActionType;
    using EnumBehaviourType = velzar::EnumBehaviourType;
    using EnumConditionType = velzar::EnumConditionType;

    /// The controller that ran last, or null.
    static VEdevodovGameController* instance() { return controllerStatics().instance.get(); }

    // ---- The race ----

    // race/start_up.cpp
    void onCreate() override;

    // race/frame.cpp
    void onFrame() override;
    void update();
    /// Places for a debugger to stop at.
    void DebugWatch() const;
    void DebugWatch(int line) const;

    // race/rider_interface.cpp: what riders and cameras ask of it.
    float getAngle(const SceneObject& rider) override;
    void setAngle(const SceneObject& rider, float value, float deltaTime) override;
    VEdevodovGameController* getGameController(const SceneObject& rider) override;
    /// The player's road, or null.
    VEdevodov3DArea* getArea() const;
    /// The player's place on it.
    Vec3 getPosition() const;
    float getHorizontal() const { return drive.horizontalFiltered; }
    float getVertical() const { return drive.verticalFiltered; }
    /// The player's speed, in road units a second.
    float getInputZ() const;
    void setRank(int position, int last);

    // race/game_controller.cpp
    /// Writes a line that begins with the controller's type name.
    void log(std::string_view message) const;
    /// Plays the sound, if there is one, at that volume under the rule for effects.
    void playEffect(Handle<AudioSource> sound, float volume);

    // race/score.cpp
    /// Awards `points` times `mult`. An `extra` award is shown, and makes a combo when it is soon repeated.
    static void incScore(int points, bool extra, int mult = 1);
    static void setScore(int points);
    static void resetScore() { setScore(0); }
    static void onEnemyBehind(VEdevodovActor* actor);
    static void onEnemyBeyond(VEdevodovActor* actor);

    // race/titles.cpp
    static void setLogoElementAlpha(Image* image, float alpha, float transitionTime, float deltaTime);
    bool initLogo(float deltaTime);
    /// Runs by the engine's clock, not by its argument.
    bool updateLogo(float deltaTime);
    bool updateRestart(float deltaTime);
    /// Leaves the intro run for the chosen track.
    void performStartFinish();

    // race/pitlane.cpp
    /// `debug` lines up the grid and counts down even when intros are off.
    bool initPitlane(bool debug);
    bool updatePitlane(float deltaTime);

    // race/touch_controls.cpp
    /// Defines the touch areas that are missing, and samples the input layer.
    void updateInput();
    void updateInputPreset(int preset);
    void updateVirtualJoystick(float horizontal, float vertical, bool button1, bool button2, bool button3);
    void vbuttaxes_reset() { controls.vbuttaxes = {}; }
    Vec2 vbuttaxes_get() const { return controls.vbuttaxes; }
    /// All three return `value` and add the area's drag to `vbuttaxes`: always, when `value` is true, and when the
    /// engine's button of that name is held.
    float vbuttaxes_add(std::string_view areaname, float value);
    bool vbuttaxes_if(std::string_view areaname, bool value);
    float vbuttaxes_auto(std::string_view areaname, float value);

    // race/tilt.cpp
    /// One step of tilt steering. 0 while tilt is inactive.
    float vaccelerometer_get(float deltaTime);
    void vaccelerometer_reset();

    // race/ground.cpp
    /// Lifts the object to a random local height below `amount`.
    static void performVibration(SceneObject& shaken, float amount);

    // race/crash.cpp
    /// Refuses during a crash and at a low speed. Also false, though it crashes, when there is no pose for the slide.
    bool performCrash();
    /// False in the frame that ends the crash.
    bool animateCrash(float time, float deltaTime);
    bool animateCrashEnd(float deltaTime);

    // race/debris.cpp
    bool animateCrashVehicle(float deltaTime);

    // race/pose.cpp
    /// False when no rule has that label. A time of 0 or less is derived from the other.
    bool performAnimation(int animationLabel, float animationDuration = -1, float animationMixTime = -1);
    void evaluateAnimation(float time);
    void applyAnimation(SceneObject* target, float time, float deltaTime);
    void applyAnimation(float time, float deltaTime) { applyAnimation(pose.animationMixTarget.get(), time, deltaTime); }

    // race/view.cpp
    /// Only a `permanent` change becomes the player's choice. Returns `preset`.
    int performCameraChange(int preset, bool permanent, float transitionTime = 1);
    /// In the intro run any preset may be, since it changes them by itself.
    bool isCameraPresetFirstPerson(int preset) const;
    void updateCamera(VEdevodovCamera& camera);

    // ---- Track commands and race flow ----

    // (end of the track commands and race flow)

    // ---- Menus and settings ----

    // (end of the menus and settings)

private:
    // The steps of a frame, in their order.
    bool runMenu(RaceFrame& frame);                   // race/frame.cpp
    void showGameOverScreen(const RaceFrame& frame);  // race/game_over.cpp
    void runRace(RaceFrame& frame);                   // race/frame.cpp
    void triggerNitro(RaceFrame& frame);              // race/nitro.cpp
    void showScoreTexts();                            // race/score.cpp
    void aimCamera(const RaceFrame& frame);           // race/view.cpp
    void showTitles(const RaceFrame& frame);          // race/titles.cpp
    void readControls(RaceFrame& frame);              // race/steering.cpp
    void leaveIntroOnInput();                         // race/titles.cpp
    void rideOnGround(RaceFrame& frame);              // race/ground.cpp
    void burnNitro(RaceFrame& frame);                 // race/nitro.cpp
    void showHelpOverlay(const RaceFrame& frame);     // race/touch_controls.cpp
    void fireExhaust(const RaceFrame& frame);         // race/exhaust.cpp
    void moveRider(RaceFrame& frame);                 // race/motion.cpp
    void turnWheels(const RaceFrame& frame);          // race/wheels.cpp
    void playRidingSounds(const RaceFrame& frame);    // race/riding_sounds.cpp
    void showScoreLine(const RaceFrame& frame);       // race/score.cpp
    void runCountdown(const RaceFrame& frame);        // race/countdown.cpp
    void countLaps(const RaceFrame& frame);           // race/countdown.cpp
    void passSlides();                                // race/slides.cpp

    VELZAR_FIELDS(VEdevodovGameController, (VEdevodovController, RaceLoopFields, RaceFlowFields, MenuFields), (), ())
};

class VEdevodovActorController final : public VEdevodovGameController {
    VELZAR_FIELDS(VEdevodovActorController, (VEdevodovGameController), (), ())
};

}  // namespace velzar
