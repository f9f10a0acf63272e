/*
 * Writes the menu text onto a fixed set of scene lines and fades those lines in and out.
 * drawMenuPage fills them when a redraw is needed, while toggleMenuAnimation moves their colours
 * in the frames that lineAnimationIsDue picks. Lines that double as steering hints are left out of
 * both while they serve as such.
 */
#include "menus/menu_lines.hpp"

#include "core/device.hpp"
#include "core/filters.hpp"
#include "core/ui_elements.hpp"
#include "core/wraps.hpp"
#include "menus/hints.hpp"
#include "race/game_controller.hpp"

namespace velzar {
namespace {

// These are positions in `menuLines`, so the order has to match the scene's list.
enum Line : std::size_t { upArrow, previousRow, currentRow, nextRow, downArrow, backdrop, leftSide, rightSide };

constexpr Color transparentWhite = Colors::white.withAlpha(0);
constexpr Color yellow{1, 0.92f, 0.016f};

void drawArrow(Handle<SceneObject> line, std::string_view arrow, bool leadsOn, bool dim) {
    // Three looks: half opacity when there is more, a tenth when dimmed, and empty text otherwise.
    performUpdateMenuLine(line, leadsOn || dim ? arrow : "", leadsOn ? 0.5f : 0.1f);
}

Color colorOfLine(std::size_t index) {
    if (index == currentRow) return yellow;
    return index == backdrop ? Colors::black : Colors::white;
}

void fadeIn(SceneObject& line, Color target, float deltaTime) {
    const bool shown = line.activeSelf();
    GUtils::uiSetColor(line,
                       shown ? GUtils::filter4c(GUtils::uiGetColor(line), target, 0.75f, deltaTime) : transparentWhite);
    line.setActive(true);
}

void fadeOut(SceneObject& line, float deltaTime) {
    if (!line.activeSelf()) return;
    const Color color =
        GUtils::filter4c(GUtils::uiGetColor(line), transparentWhite, GUtils::perceivedAsImmediate, deltaTime);
    GUtils::uiSetColor(line, color);
    // The filter only approaches zero, so a nearly invisible line is switched off here, which also
    // ends its work in later frames.
    if (color.a < 0.05f) line.setActive(false);
}

}  // namespace

void performUpdateMenuLine(Handle<SceneObject> line, std::string_view text) {
    if (auto* label = componentOf<Text>(line)) label->text = text;
}

void performUpdateMenuLine(Handle<SceneObject> line, std::string_view text, float alpha) {
    performUpdateMenuLine(line, text);
    if (auto* label = componentOf<Text>(line)) label->color.a = alpha;
}

bool drawMenuPage(const MenuState& menu, const HintState& hints, const MenuPage& page) {
    const auto& lines = menu.menuLines;
    // The flag is read but not cleared here; the state is const, so that is left to the caller.
    if (!menu.menuNeedRedraw || lines.size() <= downArrow) return false;
    drawArrow(lines[upArrow], "▲", page.moreAbove, page.dimArrows);
    performUpdateMenuLine(lines[previousRow], page.previous, 1);
    performUpdateMenuLine(lines[currentRow], page.current, 1);
    performUpdateMenuLine(lines[nextRow], page.next, 1);
    drawArrow(lines[downArrow], "▼", page.moreBelow, page.dimArrows);
    // While the side lines are steering hints, writing empty text would wipe their arrows.
    if (lines.size() > rightSide && !hints.leftRightVisible) {
        performUpdateMenuLine(lines[leftSide], "", page.sideLineAlpha);
        performUpdateMenuLine(lines[rightSide], "", page.sideLineAlpha);
    }
    return true;
}

bool lineAnimationIsDue(MenuState& menu) {
    constexpr int fadeOutFrames = 100;
    int& frame = menu.menuUpdateNthUpdate;
    // Counts frames, so call it once per frame. After closing it runs from -99 to 0, which gives
    // the fade 100 frames in a row; later just multiples of `menuUpdateNthUpdates` are due.
    frame = menu.menuVisible ? -fadeOutFrames : frame + 1;
    return frame < 0 || GUtils::wrapi(frame, menu.menuUpdateNthUpdates) == 0;
}

bool VEdevodovGameController::toggleMenuAnimation(float time, float deltaTime) {
    // Set before the loop, since showAsSteeringHint reads it to decide whether a line is claimed.
    hints.leftRightVisible = GUtils::isTouchDevice() && controls.inputPreset < 2 && !race.intro && !race.gameOver;
    pulseMarkerColor(hints, time);
    for (std::size_t index = 0; index < menu.menuLines.size(); ++index) {
        SceneObject* line = menu.menuLines[index].get();
        // With the menu open a claimed line is hidden instead of faded in.
        if (!line || showAsSteeringHint(hints, *line, !menu.menuVisible)) continue;
        if (menu.menuVisible) {
            fadeIn(*line, colorOfLine(index), deltaTime);
        } else {
            fadeOut(*line, deltaTime);
        }
    }
    return menu.menuVisible;
}

}  // namespace velzar
