// A small playable scene for tests: a straight road, the player with its controller, a camera and the main texts.
#pragma once

#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "core/clock.hpp"
#include "engine/engine.hpp"
#include "engine/scene.hpp"
#include "race/actor.hpp"
#include "race/chase_camera.hpp"
#include "race/enemy_controller.hpp"
#include "race/game_controller.hpp"
#include "race/register_types.hpp"
#include "road/area.hpp"
#include "support/log_capture.hpp"

namespace velzar {

/// Derive a suite from it. Change fields, then `start()` or simply `step()`. There are no intros and no enemies, the
/// motion model is `centered3D`, and the bike drives off by itself. The tarmac is 5 to each side and the limits 7.
class RaceRig : public testing::Test {
public:
    static constexpr float frameTime = 1.0f / 60;
    static constexpr int lapLength = 2000;
    static constexpr char16_t plainSlide = u'A';

    RaceRig() {
        registerRaceTypes();
        road.enableViewport = true;
        road.useSuper8KBuffers = false;
        road.visibleDepth = 20;
        road.visibleBehind = -15;
        road.defaultPrefab = scene().createTemplate("Slide");
        road.slideDesigns = road.old_slideDesigns = std::u16string(lapLength, plainSlide);
        define(plainSlide);

        enemies.player = game;
        rider.area = road;
        rider.widthLengthSize = {-0.25f, -0.8f, 0.5f, 1.6f};
        chaseCamera.actor = rider;

        game.roadObject = road;
        game.playerActor = rider;
        game.setup.debugMode = false;
        game.motion.behaviour = EnumBehaviourType::centered3D;
        game.scoring.secondPerExtraScore = 1'000'000'000;
        game.scoring.scoreDisplay = scoreLine;
        game.timing.countdown = countdown;
        game.messages.notification = notification;
        game.view.cameraRenderer = chaseCamera.object().addComponent<Camera>();
    }

    /// A component on a new object.
    template <class T>
    static T& make(std::string name) {
        return scene().create(std::move(name)).addComponent<T>();
    }

    /// A source with a clip of that many seconds.
    static AudioSource& makeSound(float seconds = 1) {
        auto& source = make<AudioSource>("Sound");
        source.clip = std::make_shared<AudioClip>();
        source.clip->length = seconds;
        return source;
    }

    /// Before the start, like the next two.
    DesignDefinition& define(char16_t name) {
        DesignDefinition& definition = *road.designDefinitions.emplace_back(std::make_shared<DesignDefinition>());
        definition.name = name;
        definition.tarmacRange = {-5, -200, 10, 400};
        definition.movementRange = {-7, -200, 14, 400};
        return definition;
    }

    /// Gives that slide a definition of its own.
    DesignDefinition& slideAt(int z, std::string command = "") {
        const auto name = static_cast<char16_t>(plainSlide + road.designDefinitions.size());
        road.slideDesigns.at(z) = road.old_slideDesigns.at(z) = name;
        DesignDefinition& definition = define(name);
        definition.command = std::move(command);
        return definition;
    }

    /// With the logo's background, which is the restart fade too, and the title.
    void enableIntros() {
        game.setup.debugModeDisableIntros = false;
        game.titles.logoBackground = make<Image>("Background");
        game.titles.titleImage = make<Image>("Title");
        setActive(game.titles.titleImage, false);
    }

    void start() { engine.start(); }

    /// Takes effect in the next frame.
    void send(InputEvent event) { events_.push_back(std::move(event)); }
    /// At fractions of the screen.
    void touch(Vec2 place, bool down = true, int finger = 0) {
        send(TouchEvent{finger, down, place * screen().size()});
    }

    void step(int frames = 1, float duration = frameTime) {
        for (int i = 0; i < frames; ++i) engine.step({duration, std::exchange(events_, {})});
    }
    void run(float seconds) { step(roundToInt(seconds / frameTime)); }

    /// False when it has not come true within that time.
    template <class Condition>
    [[nodiscard]] bool runUntil(Condition&& holds, float seconds) {
        for (int left = roundToInt(seconds / frameTime); left > 0 && !holds(); --left) step();
        return holds();
    }

    /// Down for one frame, and up for one.
    void press(Key key) {
        send(KeyEvent{key, true});
        step();
        send(KeyEvent{key, false});
        step();
    }

    /// Stops the bike from driving off by itself.
    void park() {
        game.controls.autoaccel = false;
        game.controls.autoaccelconfig = -1;
    }

    LogCapture log;
    Engine engine;
    GRoad& road = make<GRoad>("Road");
    VEdevodovEnemyController& enemies = make<VEdevodovEnemyController>("Enemies");
    VEdevodovActor& rider = make<VEdevodovActor>("Player");
    VEdevodovGameController& game = rider.object().addComponent<VEdevodovGameController>();
    VEdevodovCamera& chaseCamera = make<VEdevodovCamera>("Camera");
    Text& countdown = make<Text>("Countdown");
    Text& scoreLine = make<Text>("Score");
    Text& notification = make<Text>("Notification");

private:
    std::vector<InputEvent> events_;
};

}  // namespace velzar
