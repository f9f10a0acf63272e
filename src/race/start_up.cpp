// What the game controller does once, when it is created.
#include <algorithm>
#include <iterator>
#include <optional>

#include <fmt/core.h>

#include "core/device.hpp"
#include "core/dump.hpp"
#include "core/logging.hpp"
#include "core/scene_search.hpp"
#include "engine/application.hpp"
#include "engine/camera.hpp"
#include "engine/renderers.hpp"
#include "engine/scene.hpp"
#include "engine/ui.hpp"
#include "race/actor.hpp"
#include "race/enemy_controller.hpp"
#include "race/game_controller.hpp"
#include "road/area.hpp"

namespace velzar {
namespace {

std::string shownVersion(std::string_view pattern, const std::string& version) {
    if (pattern.find('$') == std::string_view::npos) return version + std::string(pattern);
    std::string shown;
    for (const char c : pattern) shown += c == '$' ? version : std::string(1, c);
    return shown;
}

std::string platformFlags() {
    const std::pair<const char*, bool> flags[] = {
        {"is64bits", GUtils::is64bits()},
        {"isTouchDevice", GUtils::isTouchDevice()},
        {"isTvDevice", GUtils::isTvDevice()},
        {"isAndroid", GUtils::isAndroid()},
        {"isEditor", GUtils::isEditor()},
        {"isIOS", GUtils::isIOS()},
        {"isLinux", GUtils::isLinux()},
        {"isOSX", GUtils::isOSX()},
        {"isStandAlone", GUtils::isStandAlone()},
        {"isWebPlayer", GUtils::isWebPlayer()},
        {"isWii", GUtils::isWii()},
        {"isWindows", GUtils::isWindows()},
    };
    std::string text;
    for (const auto& [name, holds] : flags) {
        if (holds) text += fmt::format(" flag:{}", name);
    }
    return text;
}

void logBeginning(const VEdevodovGameController& game) {
    const Application& app = application();
    const char* kind = app.isConsolePlatform ? "CONSOLE" : app.isMobilePlatform ? "MOBILE" : "OTHER";
    GUtils::logInfo(
        fmt::format("STARTUP BEGIN @ {} ----------> {}.{}.{}.{}@{} {} ({})/{}/PLAYER/ CURSOR:None VSYNC:{}{}",
                    app.dateTime(), GUtils::typeName(game), app.version, app.companyName, app.productName, app.platform,
                    app.operatingSystem, app.systemLanguage, kind, quality().vSyncCount, platformFlags()));
}

void logCompletion(const DisplayState& display) {
    std::string offered;
    for (const Resolution& mode : screen().resolutions) {
        offered += fmt::format("{}{}x{}@{}", offered.empty() ? "" : ", ", mode.width, mode.height, mode.refreshRate);
    }
    GUtils::log(fmt::format(
        "STARTUP COMPLETE ----------> Current screen resolution: {}x{}@{}({}) {}dpi / Available screen resolutions: {}",
        display.qwidth, display.qheight, display.qrefresh,
        display.qscreenmode == FullScreenMode::Windowed ? "Windowed" : "FullScreenWindow",
        GUtils::floatText(display.qdpi), offered));
}

void setUpLibrary(VEdevodovGameController& game) {
    const int commandCount = game.initCommands();
    statics<GUtils::LogState>().debugMode = game.setup.debugMode;
    GUtils::log(fmt::format("Physics disabled for 2D and 3D. Debug mode {}, {} scripts commands configured.",
                            game.setup.debugMode ? "enabled" : "disabled", commandCount));
}

void recordScreen(DisplayState& display) {
    display.qwidth = screen().width;
    display.qheight = screen().height;
    display.qrefresh = screen().refreshRate;
    display.qscreenmode = screen().fullScreenMode;
    display.qdpi = screen().dpi;
    display.qloriginal = GUtils::qlget();
    display.qlevelcount = GUtils::qlenum(DisplayState::mostQualityLevels, display.qlevelids, display.qlevelnames);
}

void applyFrameRate(const DisplayState& display) {
    application().targetFrameRate = display.targetFrameRateMode;
    quality().vSyncCount = display.targetFrameRateMode == -1 ? 1 : 0;
}

void decideOnIntro(VEdevodovGameController& game) {
    if (!game.race.intro) {
        GUtils::logWarn(GUtils::typeNamePref(game) +
                        "this.intro is disabled, usually you must use this.debugModeDisableIntros instead of "
                        "this.intro to disable intros.");
        game.setup.debugModeDisableIntros = true;
    }
    if (!game.setup.debugModeDisableIntros) return;
    game.race.intro = false;
    for (const auto element : game.titles.otherIntroUIElements) setActive(element, false);
}

void findRiderAndRoad(VEdevodovGameController& game) {
    if (!game.playerActor) {
        game.playerActor = game.object().getComponent<VEdevodovActor>();
        if (game.playerActor) game.log(GUtils::info(game) + " found actor: " + GUtils::textOf(game.playerActor));
    }
    VEdevodovActor* rider = game.playerActor.get();
    if (!rider) return;

    if (!rider->area || !rider->area->object().activeInHierarchy()) {
        auto* found = GUtils::findFirst<VEdevodov3DArea>();
        if (found) rider->setArea(found);
        game.log(GUtils::info(game) + " found area: " + GUtils::textOf(found));
    }
    rider->setMaxSpeed({1, 1, game.drive.verticalMultiplier});
}

/// What `findRiderAndRoad` will find.
const VEdevodovActor* riderOf(const VEdevodovGameController& game) {
    return game.playerActor ? game.playerActor.get() : game.object().getComponent<VEdevodovActor>();
}

/// What `findRiderAndRoad` will give the rider to ride on: its own area while that is active, or else the scene's
/// first. Its own, stopped, when there is no other: the scene loader then names the line that stops it.
const VEdevodov3DArea* roadOf(const VEdevodovActor& rider) {
    if (rider.area && rider.area->object().activeInHierarchy()) return rider.area.get();
    if (const VEdevodov3DArea* found = GUtils::findFirst<VEdevodov3DArea>()) return found;
    return rider.area.get();
}

/// The ground's camera draws the floor's material into the ground's texture. This is the mesh that does it: the first
/// in its view that draws the floor's material and runs, or else the first that would if it ran, or null. Only the
/// distance of a mesh's origin is looked at, between the camera's clips. Nothing is looked for without a camera and a
/// material, or where the camera's own object is inactive: the game relies on that object apart.
std::optional<const MeshRenderer*> groundPainter(const FloorBlendState& blend) {
    const Camera* camera = blend.floorMaterialRTCamera.get();
    if (!camera || !blend.floorMaterial || !camera->object().activeInHierarchy()) return std::nullopt;
    const MeshRenderer* stopped = nullptr;
    for (const Component* component : scene().instancesOf(componentClassOf<MeshRenderer>())) {
        const auto& renderer = static_cast<const MeshRenderer&>(*component);
        const SceneObject& object = renderer.object();
        const auto* filter = object.getComponent<MeshFilter>();
        const float depth = glm::dot(object.position() - camera->object().position(), camera->object().forward());
        const bool inView = ((static_cast<unsigned>(camera->cullingMask) >> object.layer) & 1U) != 0 &&
                            depth >= camera->nearClip && depth <= camera->farClip;
        // A template's meshes are drawn only in its copies.
        const bool inTemplate = std::ranges::count(scene().templates(), &object.root()) > 0;
        if (!filter || !filter->mesh || !inView || inTemplate ||
            std::ranges::count(renderer.materials, blend.floorMaterial) == 0)
            continue;
        if (renderer.isActiveAndEnabled()) return &renderer;
        if (!stopped) stopped = &renderer;
    }
    return stopped;
}

}  // namespace

// Everything else that the scene gives is looked for before each use.
std::vector<std::string> VEdevodovGameController::missingFromScene() const {
    std::vector<std::string> missing;
    const VEdevodovActor* rider = riderOf(*this);
    if (!rider) missing.emplace_back("needs a playerActor, or a VEdevodovActor on its own object, to race");
    if (rider && !roadOf(*rider))
        missing.emplace_back("needs a road: an area for the player's rider, or a VEdevodov3DArea in the scene");
    if (!view.cameraRenderer) missing.emplace_back("needs a cameraRenderer: nothing else shows the race");
    if (!exhaust.nitroParticleSystem) missing.emplace_back("needs a nitroParticleSystem: a backfire lights it");
    if (race.intro && !setup.debugModeDisableIntros) {
        if (!titles.titleImage) missing.emplace_back("needs a titleImage for the title screen");
        // Nothing else hides the curtain that the title opens with.
        if (!titles.logoImage)
            missing.emplace_back("needs a logoImage for the title screen: it is hidden when it has faded");
        if (!titles.logoBackground) {
            missing.emplace_back(
                "needs a logoBackground for the title screen: it covers the screen behind the logo, "
                "and is hidden when it has faded");
        }
        if (!messages.notification) missing.emplace_back("needs a notification for the title screen's prompt");
        if (!music.musicSound) missing.emplace_back("needs a musicSound for the title screen's music");
    }
    if (const auto painter = groundPainter(floorBlend); painter && !*painter) {
        missing.emplace_back(
            fmt::format("needs a mesh drawn with its floorMaterial (\"{}\") on a layer that its "
                        "floorMaterialRTCamera sees: nothing else paints the ground",
                        floorBlend.floorMaterial->name));
    }
    std::ranges::move(missingForTracks(), std::back_inserter(missing));
    return missing;
}

std::vector<Component::Reliance> VEdevodovGameController::reliesOn() const {
    std::vector<Reliance> relied;
    const VEdevodovActor* rider = riderOf(*this);
    if (rider) relied.push_back({rider, "rider", "to run"});
    if (const Camera* camera = view.cameraRenderer.get()) relied.push_back({camera, "cameraRenderer", "to draw"});
    // The road lays out its slides in its own steps; a track chosen in the menu is copied into the roadObject.
    const VEdevodov3DArea* road = rider ? roadOf(*rider) : nullptr;
    if (road) relied.push_back({road, "rider's road", "to lay out the slides that it rides on"});
    if (const GRoad* live = roadObject.get(); live && live != road)
        relied.push_back({live, "roadObject", "to lay out the chosen track"});
    const auto shown = [&](const Component* element, std::string field, std::string purpose) {
        if (element) relied.push_back({element, std::move(field), std::move(purpose), Reliance::Switched::object});
    };
    if (const Camera* floor = floorBlend.floorMaterialRTCamera.get()) {
        relied.push_back({floor, "floorMaterialRTCamera", "to paint the ground", Reliance::Switched::component});
    }
    // A mesh that would paint the ground, but is disabled or inactive, is named where it is stopped.
    if (const auto painter = groundPainter(floorBlend); painter && *painter)
        relied.push_back({*painter, "floorMaterial's mesh", "to paint the ground"});
    shown(titles.logoImage.get(), "logoImage", "to show the logo");
    shown(titles.logoBackground.get(), "logoBackground", "to show the title and the restart fade");
    shown(titles.titleImage.get(), "titleImage", "to show the title");
    shown(messages.notification.get(), "notification", "to show its prompts and messages");
    shown(timing.countdown.get(), "countdown", "to show the time left");
    shown(scoring.scoreText.get(), "scoreText", "to show the score");
    // Every race is chosen in the tracks menu, whose rows the game shows and hides.
    for (std::size_t i = 0; i < menu.menuLines.size(); ++i) {
        if (const SceneObject* line = menu.menuLines[i].get())
            shown(line->getComponent<Graphic>(), fmt::format("menuLines.{}", i), "to show the tracks menu");
    }
    return relied;
}

void VEdevodovGameController::onCreate() {
    controllerStatics().instance = this;
    setup.appVersion = shownVersion(setup.appVersion, application().version);
    logBeginning(*this);
    setUpLibrary(*this);
    recordScreen(display);

    setActive(controls.helpOverlay, false);
    if (Text* release = setup.releaseText.get()) release->text = setup.appTitle + " " + setup.appVersion;
    initLogo(0.1f);
    if (!motor.engineSound) motor.engineSound = object().getComponent<AudioSource>();

    race.level = 1;
    VEdevodovEnemyController::setLevel(race.level);
    decideOnIntro(*this);
    resetStage();  // It opens no stage in the intro run, so it must know whether there is one.
    pose.original_animationsUpdateNthUpdates = pose.animationsUpdateNthUpdates;
    music.defaultMusicTrack = music.musicTrack;
    if (race.intro) initCredits();
    nitro.turboToggleOn = !nitro.turboToggleEnabled;
    findRiderAndRoad(*this);

    if (!race.intro) performMusicChange(music.musicTrack, -1, false);
    floorBlend.floorMaterialRTCameraTransitionSpeed = FloorBlendState::defaultSpeed;
    performFloorChange(0);
    initSky();
    setActive(messages.notification, false);
    initMenu();
    applyFrameRate(display);

    beginDay();
    initPitlane(false);
    performCameraChange(view.cameraPreset, true);
    updateInput();
    restoreSettings();
    logCompletion(display);
}

}  // namespace velzar
