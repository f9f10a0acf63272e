// The game controller: one class in many small rooms. This header is its table of contents. The fields are in the
// structs of race/state/, where scene files and drive scripts reach them by their plain names, and each group of
// methods names its source file.
#pragma once

#include <string>
#include <string_view>

#include "core/script_processor.hpp"
#include "engine/keys.hpp"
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
#include "race/state/atmosphere.hpp"
#include "race/state/floor_blend.hpp"
#include "race/state/graphics_mode.hpp"
#include "race/state/messages.hpp"
#include "race/state/music.hpp"
#include "race/state/particles.hpp"
#include "race/state/stages.hpp"
#include "race/state/track_commands.hpp"

// Menus and settings
#include "race/setting_numbers.hpp"
#include "race/state/graphics_presets.hpp"
#include "race/state/menu.hpp"
#include "race/state/settings.hpp"
#include "race/state/tracks_menu.hpp"

namespace velzar {

class VEdevodov3DArea;
class GRoad;
class VEdevodovActor;
struct DesignDefinition;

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

    Handle<GRoad> roadObject;  ///< The live road, into which the chosen track is copied.

    TrackCommandState trackCommands;
    StageState stages;
    GhostState ghost;
    MessageState messages;
    MusicState music;
    DayNightState dayNight;
    FogState fog;
    SkyState sky;
    SunState sun;
    SkyVisibilityState skyVisibility;
    GraphicsModeState graphicsMode;
    FloorBlendState floorBlend;
    SmokeState smoke;
    SprayState spray;
    DustState dust;
    DustSettings dustSettings;

    VELZAR_FIELDS(RaceFlowFields, (),
                  (roadObject, trackCommands, stages, ghost, messages, music, dayNight, fog, sky, sun, skyVisibility,
                   graphicsMode, floorBlend, smoke, spray, dust, dustSettings),
                  ())
};

/// Its fields for the menus and the settings.
struct MenuFields {
    static constexpr bool groupsFields = true;

    MenuState menu;
    HintState hints;
    MenuInputState menuInput;
    OptionsMenuState optionsMenu;
    TracksMenuState tracksMenu;
    BikeSetupState bikeSetup;
    HomeState home;
    DispatchState dispatch;
    OverlayState overlay;
    PresetState presets;
    AutoPresetState autoPreset;
    PostLookState postLook;

    VELZAR_FIELDS(MenuFields, (),
                  (menu, hints, menuInput, optionsMenu, tracksMenu, bikeSetup, home, dispatch, overlay, presets,
                   autoPreset, postLook),
                  ())
};

/// One in a scene, on the player's object.
class VEdevodovGameController : public VEdevodovController,
                                public GUtilsScript::IProcessor,
                                public RaceLoopFields,
                                public RaceFlowFields,
                                public MenuFields {
public:
    using StaticFields = StaticsOf<ControllerStatics, TrackStatics>;
    using Animation = AnimationRule;
    using EnumActionType = velzar::EnumActionType;
    using EnumBehaviourType = velzar::EnumBehaviourType;
    using EnumConditionType = velzar::EnumConditionType;

    /// The controller that ran last, or null.
    static VEdevodovGameController* instance() { return controllerStatics().instance.get(); }

    // ---- The race ----

    // race/start_up.cpp
    void onCreate() override;
    /// The player's rider and its road, the flame, and what the title screen uses.
    std::vector<std::string> missingFromScene() const override;
    /// Every frame of the game is its own.
    bool neededRunning() const override { return true; }
    /// Its rider and the camera that shows the race.
    std::vector<Reliance> reliesOn() const override;

    // race/frame.cpp
    void onFrame() override;
    void update();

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
    /// The same for a line that a track can make come at every slide, such as one of a stage's close: folded with the
    /// others that share `what`, the line without its changing numbers (see `GUtils::logRepeating`).
    void log(std::string_view message, std::string_view what) const;
    /// Plays the sound, if there is one, at that volume under the rule for effects.
    void playEffect(Handle<AudioSource> sound, float volume);
    void playCheckpointSound();
    /// Places for a debugger to stop at.
    void DebugWatch() const;
    void DebugWatch(int line) const;

    // race/score.cpp
    /// Awards `points` times `mult`. An `extra` award is shown, and makes a combo when it is soon repeated.
    static void incScore(int points, bool extra, int mult = 1);
    static void setScore(int points);
    static void resetScore() { setScore(0); }
    static void onEnemyBehind(VEdevodovActor* actor);
    static void onEnemyBeyond(VEdevodovActor* actor);

    // race/countdown.cpp: what a lap and a checkpoint have in common.
    /// Scores the time that was left, adds those seconds and raises the level.
    void extendPlay(int seconds);
    /// Returns the notification's text.
    std::string announceTimes(float time, float bestTime);

    // race/game_over.cpp
    void beginGameOver(float now);
    /// Chooses another track of music, which the next race starts.
    void pickNextMusic();
    /// The same, and then `performStart`.
    void startWithOtherMusic();

    // race/slides.cpp
    /// Runs the slide's commands, awards its score and tests its obstacles.
    void updateSlide(int z, const DesignDefinition* attr);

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

    using cmd_status = ControllerCommandStatus;
    using GhostPoint = velzar::GhostPoint;
    using MusicTrack = velzar::MusicTrack;
    using RenderMode = velzar::RenderMode;
    using Lines = std::vector<std::string>;

    // commands/command_table.cpp
    /// Returns the number of words, or -1 when the table is unsound.
    int initCommands();
    static cmd_status& initCommand(cmd_status& status, std::string_view command,
                                   std::shared_ptr<GUtilsScript::Handler> handler);
    /// Words that pass in silence even where they have no meaning.
    static bool isKnownCommand(std::string_view command);
    /// A command with this key runs once in a race.
    static std::string markGetKey(int z, int len, std::string_view sourcename, int slideIndex,
                                  std::string_view command);
    bool markAsPerformed(int z, int len, std::string_view sourcename, int slideIndex, std::string_view command);
    bool resetCommands();
    bool onCommandProcessorCommand(std::string_view command, MaybeText arg_string, float arg_numeric,
                                   const std::any& context) override;
    bool onCommandProcessorVariable(bool getvalue, bool setvalue, GUtilsScript::Variable& variable,
                                    const std::any& context) override;
    bool onCommandCheck(std::string_view command) override;

    // commands/interpreters.cpp
    /// Returns the number of checkpoints performed.
    /// `definition`, when the commands are those of one, names the place of their mistakes.
    int performCommands(int z, int len, SceneObject* source, int slideIndex, std::string_view commands,
                        const DesignDefinition* definition = nullptr);
    /// The same commands, as the road has compiled them. Returns 0.
    int performCompiledCommands(int z, int len, SceneObject* source, int slideIndex, std::string_view commands,
                                GUtilsScript::Script compiledCommands, const DesignDefinition* definition = nullptr);

    // commands/condition_words.cpp: the controller has no variables, so the last three only report the name.
    static bool performCommandsVarProcess(bool get, bool set, CommandRun& run);
    static void performCommandsVarExist(MaybeText input, CommandRun& run);
    static void performCommandsVarGet(MaybeText input, CommandRun& run);
    static void performCommandsVarSet(MaybeText input, CommandRun& run);

    // commands/ghost_store.cpp
    static std::string recording2str(const Recording& recording);
    /// What cannot be read becomes NaN, or 0 in the flags.
    static Recording str2recording(std::string_view recordingstr);
    static GhostPoint str2recordingnode(std::string_view recordingstr);
    /// `noTime` for a stage without a best time.
    float getGhostTime(int stage);
    /// None for a stage without a sound recording, which then loses its best time too.
    std::shared_ptr<Recording> getGhostRecording(int stage);
    /// These two do not save the store; the third does.
    void setGhostTime(int stage, float time);
    void setGhostRecording(int stage, std::shared_ptr<Recording> recording);
    static void commitGhostValues(int stage);

    // commands/stages.cpp
    void resetStage();
    /// Closes the running stage with that time and opens the next. Returns the closed one's best time.
    float nextStage(float stageTime = noTime);
    /// Keeps an unfinished run as the ghost when no better one is known.
    void timeUpStage();
    /// Records the rider and moves the ghost.
    void updateStage(float deltaTime, float time);
    /// 83.456 gives 1'23"45.
    static std::string displayLapTime(float lapTime);
    static std::string displayStageTime(float stageTime) { return displayLapTime(stageTime); }
    static std::string displayLapTimeElement(std::string str, int minchars);
    static std::string displayLapTimeElement(int val, int minchars);

    // commands/messages.cpp. One that shows or resets a text returns it, and one on a queue returns its cursor.
    std::string performNotification(std::string_view multilinetext, float time, float alpha = 1);
    std::string resetNotification();
    int performNextNotification();
    int performNotifications(Lines multimultilinetext, float time);
    int insertNewNotifications(Lines newstrings, float newtime, int newcursor, float alpha);
    int prependNotifications(Lines multimultilinetext, float time, float alpha = 1);
    int appendNotifications(Lines multimultilinetext, float time, float alpha = 1);
    std::string performCredits(std::string_view multilinetext, float time, float alpha = 1);
    std::string resetCredits();
    int performNextCredits();
    int performCredits(Lines multimultilinetext, float time);
    int insertNewCredits(Lines newstrings, float newtime, int newcursor, float alpha);
    int prependCredits(Lines multimultilinetext, float time, float alpha = 1);
    int appendCredits(Lines multimultilinetext, float time, float alpha = 1);
    void initCredits();
    /// In place of the countdown.
    std::string performMuxNotification(std::string_view multilinetext, float time);
    void resetMuxNotification();
    static std::string performLog(std::string_view multilinetext, float time);
    /// Counts down the notification and the credits, and shows what follows them.
    void countDownMessages(float deltaTime);

    // commands/music.cpp
    /// Effects follow their volume setting and are silent in the intro run.
    void sfxSetVolume(Handle<AudioSource> sound, float volume) const;
    /// Chance replaces a `track` that is out of range or to be avoided. Returns the name of the one chosen, if any.
    std::optional<std::string> performMusicChange(int track, int avoidTrack, bool waitToPlay, int& selectedTrack);
    /// Returns the index of the one chosen, or else `track`.
    int performMusicChange(int track, int avoidTrack, bool waitToPlay = false);

    // commands/restart.cpp
    /// Begins the fade, behind which `performRestartFinish` resets the race.
    void performRestart();
    void performRestartFinish();
    /// From a race to the intro run, and from there to the tracks menu.
    void performStart();
    /// Actions to bind while debugging. They only log.
    static void DoSomething();
    static void DoOtherSomething();
    static void PropMyAction();

    // commands/day_night.cpp
    /// At start-up: notes what the scene has set of sky and fog, and sets the first light.
    void initSky();
    /// Jumps to the hour at which the race, or the intro run, starts.
    void beginDay();
    /// Sky, sun, lighting and particles.
    bool updateSkyAndDayNightCycle(float deltaTime, float time);
    /// The `dayNightOffset` that shows that hour at `z`. With `immediate` the sky does not fade to it.
    float calcDayNightOffset(float hourOfDay24h, float hourbase, float z, float factor, bool immediate = false);
    /// The angle of the day at `z`: in radians, in turns and in hours.
    static float calcDayNightFactor(float z, float factor, float offset);
    static float calcDayNightProportion(float z, float factor, float offset);
    static float calcDayNightHour(float z, float factor, float offset, float hourbase);
    void recalculateDayNightFor(float newFactor);
    static Quat getDefaultSunRotation() { return fromEuler(90, 0, 0); }

    // commands/sky_visibility.cpp
    void changeSkyVisible(bool visible);
    void changeSideFogVisible(bool visible);
    void changeMirrorsVisible();
    void updateSkyVisible(float deltaTime);

    // commands/graphics_modes.cpp
    /// Both return a description, such as "RT 1024x512 nearest without filter". A `resolution` of -1 is the screen's.
    std::string performSetGfxMode(int rendererMode);
    std::string performSetGfxMode(int resolution, float crtfilter, bool bilinear);
    void resetGfxMode();
    std::shared_ptr<Texture> performRenderToTextureCheckAndPrepare(int resolution);
    /// The material of the post effect, wherever the current mode keeps it.
    std::shared_ptr<Material> lrFetchMaterial() const;
    void lrSetMaterial(std::shared_ptr<Material> material);

    // commands/floor_blend.cpp
    /// True when the blend to that texture has begun.
    bool performFloorChange(int texture);
    bool performFloorChange(int texture, float speed);
    static float performFloorChangeDefaultSpeed() { return FloorBlendState::defaultSpeed; }
    /// True in the frame that ends the blend.
    bool checkFloorChange(float deltaTime);

    // commands/particles.cpp
    /// Switches the emission of the active particle systems down to `maxdepth` levels below `root`.
    static void performUpdateParticleSystem(Handle<SceneObject> root, bool emitting, int maxdepth = 3);

    // ---- Menus and settings ----

    // menus/menu.cpp
    bool initMenu();
    /// Returns whether a menu is open. In the intro run only the tracks menu opens or closes.
    bool toggleMenu(bool visible);
    /// What the menu button and the menu keys do.
    bool toggleMenu();
    /// Runs by the engine's clock, and may leave a setting for the later stages. False pauses the rest of the frame.
    bool updateMenu(float time, float deltaTime, int& muxEntry, float& muxValue);
    void playMenuClick();

    // menus/menu_lines.cpp
    bool toggleMenuAnimation(float time, float deltaTime);

    // menus/options_menu.cpp
    /// Writes the setting of a choice that changed. Always false.
    bool updateMenuOptions(float deltaTime, int muxButton, int moveWithAxis, bool pressedOk, int& muxEntry,
                           float& muxValue);
    bool showExitOptionsMenu();
    /// ": " and the label of the choice on show in that row; empty for an action.
    std::string selectedMenuOption(int entry);
    /// The choice that fits the row's field as it is now.
    int defaultMenuOptionImpl(int entry);
    int defaultMenuOption(int entry) { return defaultMenuOptionImpl(entry); }
    /// Makes every row show its field again.
    void refreshMenuOptions();

    // menus/tracks_menu.cpp
    /// Always false.
    bool updateMenuTracks(float deltaTime, int muxButton, int moveWithAxis, bool pressedOk);
    bool showExitTracksMenu();
    /// False when it was not open.
    bool closeTracksMenu();

    // menus/tracks_menu_entries.cpp
    /// The road of each track of the menu, and the road that a chosen track is copied into.
    std::vector<std::string> missingForTracks() const;
    bool initTracksMenuEntry(int i, TrackMenuEntry* entry);
    /// Whether one of the entry's words takes `Key::Left` and `Key::Right`.
    bool onKeyTracksMenuEntry(int i, TrackMenuEntry* entry, Key key);
    /// `select` steps a setting back or on; 0 applies it again. True when a race was started.
    bool selectedTracksMenu(int i, TrackMenuEntry* entry, int select);

    // menus/bike_setup.cpp
    void initBikeInMenu();
    void applyBikeInMenu();
    void updateBikeInMenu(int i, TrackMenuEntry& entry);

    // menus/home_choice.cpp
    void updateCountries(std::string_view select);
    void updateSubdivisions(std::string_view country, std::string_view select);
    void updateCountryInMenu(int i, TrackMenuEntry& entry) const;
    /// Stores the region too.
    void updateSubdivisionInMenu(int i, TrackMenuEntry& entry) const;
    bool onKeyCountryTracksMenuEntry(int i, TrackMenuEntry& entry, Key key);
    bool onKeySubdivisionTracksMenuEntry(int i, TrackMenuEntry& entry, Key key);

    // The three stages of the settings dispatch. Each returns the number for the next, and stores what it applied when
    // `saveAction` is set. The last two also obey their hot keys: each press once in its frame, in whichever pass asks
    // first, with the Shift and the clock of the frame, and stored (menus/setting_request.hpp); so the last one's
    // `deltaTime` goes unused.
    // menus/menu_stage.cpp
    int performUpdateSettingFromMenu(bool saveAction, int muxEntry, float muxValue, bool muxEntryDoublePressed,
                                     float time);
    // menus/update_stage.cpp
    int performUpdateSettingFromUpdate(bool saveAction, int muxEntry, float muxValue, bool muxEntryDoublePressed,
                                       bool shiftPressed, float time);
    // menus/hot_key_stage.cpp
    int performUpdateSettingFromUpdate2(bool saveAction, int muxEntry, float muxValue, bool muxEntryDoublePressed,
                                        bool shiftPressed, float time, float deltaTime);

    // menus/frame_rate.cpp
    /// Both ask the engine for the rate in `display`. Their arguments decide only on vertical sync.
    void changeFps(int targetFrameRate, bool vSync) const;
    void changeFps(int targetFrameRateMode) const;

    // menus/stored_settings.cpp
    void restoreSettings();
    /// Goes back to the stored camera, when there is one.
    void restoreCameraSetting();
    void resetSettings(bool saveAction);
    /// A stored number that is not finite, or beyond the range of int, counts as missing.
    float muxValueGet(int entry, std::string_view persistEntry, float iferror = notANumber) const;
    float muxValueGetNoDefault(int entry, std::string_view persistEntry, float iferror = notANumber) const;

    // menus/graphics_presets.cpp
    void performGfxPresetUpdate(float muxValue, bool mustChangeSkyVisible, bool applyGfxPost);
    /// The chase camera reads the motion blur for itself.
    void performGfxBlurUpdate(float /*muxValue*/, bool /*applyGfxPreset*/) {}

    // menus/automatic_preset.cpp
    void gfxPresetApply(float time, float deltaTime);

    // menus/post_looks.cpp
    void performGfxPostUpdate(float muxValue, bool applyGfxPreset);
    /// A negative time refreshes at once.
    void updateGfxPost(float time);
    void updateGfxPost_retro(float time);
    void updateGfxPost_color(float time);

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
