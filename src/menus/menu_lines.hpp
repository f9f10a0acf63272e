// Writing the lines of text that both menus draw on.
#pragma once

#include <string>

#include "engine/scene_object.hpp"
#include "race/state/menu.hpp"

namespace velzar {

/// Both pass over a line that is missing or has no text.
void performUpdateMenuLine(Handle<SceneObject> line, std::string_view text);
void performUpdateMenuLine(Handle<SceneObject> line, std::string_view text, float alpha);

/// The three rows on show.
struct MenuPage {
    std::string previous;
    std::string current;
    std::string next;
    bool moreAbove = false;
    bool moreBelow = false;
    bool dimArrows = false;  ///< An arrow that leads nowhere is dimmed, not left out.
    float sideLineAlpha = 0;
};

/// False, with nothing written, while no redraw is needed or there are too few lines.
bool drawMenuPage(const MenuState& menu, const HintState& hints, const MenuPage& page);

/// Whether the lines are animated in this frame: always while they are open or fading out, and seldom afterwards.
bool lineAnimationIsDue(MenuState& menu);

}  // namespace velzar
