// The race rig with the objects that the menus write to, and the means to work them.
#pragma once

#include "engine/settings.hpp"
#include "race/race_rig.hpp"

namespace velzar {

class MenuFixture : public RaceRig {
protected:
    MenuFixture();

    /// Runs the start-up and the first frame. Tests change the scene and the store before it.
    void start();
    /// The same with intros, up to the open tracks menu.
    void startInTracksMenu();

    void stepWith(const std::vector<InputEvent>& events);
    void hold(Key key) { stepWith({KeyEvent{key, true}}); }
    void release(Key key) { stepWith({KeyEvent{key, false}}); }
    void tap(Key key, int times = 1);
    /// In fractions of the screen.
    void fingerAt(float x, float y, bool down = true);
    void tapAt(float x, float y);

    /// Opens the options menu unless it is open, and goes down to the row with that title.
    void goToRow(std::string_view title);
    /// Sends a setting through all three stages.
    void apply(int number, float value);

    TrackMenuEntry& addEntry(std::string name, std::string commands = "");

    Text& line(int index) const { return *game.menu.menuLines.at(index)->getComponent<Text>(); }
    std::string currentLine() const { return line(2).text; }
};

}  // namespace velzar
