// A race without a road, with the objects that the menus write to, and the means to press and tap.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "engine/scene.hpp"
#include "engine/settings.hpp"
#include "race/actor.hpp"
#include "race/game_controller.hpp"
#include "support/log_capture.hpp"

namespace velzar {

class MenuFixture : public testing::Test {
protected:
    MenuFixture();

    /// Runs the start-up and the first frame. Tests change the scene and the store before it.
    void start();
    /// The same with intros, up to the open tracks menu.
    void startInTracksMenu();

    void step(const std::vector<InputEvent>& events = {}) { engine.step({.events = events}); }
    void wait(float seconds);
    void hold(Key key) { step({KeyEvent{key, true}}); }
    void release(Key key) { step({KeyEvent{key, false}}); }
    void tap(Key key, int times = 1);
    /// In fractions of the screen.
    void touch(float x, float y, bool down = true);
    void tapAt(float x, float y);

    /// Opens the options menu unless it is open, and goes down to the row with that title.
    void goToRow(std::string_view title);
    /// Sends a setting through all three stages.
    void send(int number, float value);

    TrackMenuEntry& addEntry(std::string name, std::string commands = "");
    template <class T>
    T& addObjectWith() {
        return scene().create("Object").addComponent<T>();
    }

    Text& line(int index) const { return *game.menu.menuLines.at(index)->getComponent<Text>(); }
    std::string currentLine() const { return line(2).text; }
    std::string notification() const { return game.messages.notification->text; }

    LogCapture logged;
    Engine engine;
    VEdevodovGameController& game;
    VEdevodovActor& player;
};

}  // namespace velzar
