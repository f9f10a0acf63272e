/*
 * Handles one frame of the tracks menu: input becomes a move to another entry, a key offered to
 * the current one, a choice or a way out, and then the entry is drawn between its neighbours. What
 * an entry does with a key or a choice is left to onKeyTracksMenuEntry and selectedTracksMenu. The
 * handlers share tracksMenuOffset and ask for a redraw through menuNeedRedraw, so drawing has to
 * come last to show the result in the same frame.
 */
#include "menus/tracks_menu.hpp"

#include <fmt/core.h>

#include "core/logging.hpp"
#include "engine/input.hpp"
#include "input/area_queries.hpp"
#include "input/named_inputs.hpp"
#include "menus/menu_areas.hpp"
#include "menus/menu_input.hpp"
#include "menus/menu_lines.hpp"
#include "race/game_controller.hpp"

namespace velzar {
namespace {

void moveToEntry(VEdevodovGameController& game, int index) {
    game.tracksMenu.tracksMenuOffset = index;
    game.menu.menuNeedRedraw = true;
    game.playMenuClick();
}

// Wraps at both ends: with 5 entries, up from 0 gives 5 - 1 = 4, and down from 4 gives 0. As
// current is a reference, the second test starts from where the first one moved to, so both
// directions in one frame cancel out.
void stepEntries(VEdevodovGameController& game, int muxButton, int moveWithAxis) {
    const int count = game.tracksMenu.entryCount();
    const int& current = game.tracksMenu.tracksMenuOffset;
    if (asksForRowAbove(muxButton, moveWithAxis)) moveToEntry(game, (current > 0 ? current : count) - 1);
    if (asksForRowBelow(muxButton, moveWithAxis)) moveToEntry(game, current + 1 < count ? current + 1 : 0);
}

// Returns whether the entry had a use for the key. The redraw is asked for in any case, since a
// key can change the entry's name while the menu stays where it is.
bool offerKey(VEdevodovGameController& game, Key key) {
    game.menu.menuNeedRedraw = true;
    const int current = game.tracksMenu.tracksMenuOffset;
    return game.onKeyTracksMenuEntry(current, game.tracksMenu.entryAt(current), key);
}

/// Returns whether a Right that the entry had no use for counts as OK. Only a press does, not its repeats.
bool stepSideways(VEdevodovGameController& game, int muxButton) {
    if (muxButton == MenuButton::left || GUtilsInput::GetButtonRepeat(MenuAreas::left)) offerKey(game, Key::Left);

    // The button settles the frame here, or the touch area could offer the entry a second Right.
    if (muxButton == MenuButton::right) return !offerKey(game, Key::Right) && !game.menuInput.rightIsRepeat;
    if (!GUtilsInput::GetButtonRepeat(MenuAreas::right) || offerKey(game, Key::Right)) return false;
    const GUtilsInput::Area& area = *GUtilsInput::getAreaByName(MenuAreas::right);
    // A held area keeps stepping a setting, but equal times are needed to count as OK, so that
    // holding it does not start a track.
    return area.readPressWhen == area.pressedWhen;
}

// Passes 0 as the step, which tells an OK from a Left (-1) or a Right (1). The click sounds even
// when the entry refuses to start.
void selectCurrentEntry(VEdevodovGameController& game) {
    const int current = game.tracksMenu.tracksMenuOffset;
    game.selectedTracksMenu(current, game.tracksMenu.entryAt(current), 0);
    game.playMenuClick();
    game.menu.menuNeedRedraw = true;
}

/// The first Escape goes to the exit entry, and the second one closes.
void obeyEscape(VEdevodovGameController& game) {
    TracksMenuState& tracks = game.tracksMenu;
    if (Input::getKeyDown(Key::Escape)) tracks.updateMenuTracksKeyDown = true;
    // Only a release that follows a press seen by this menu counts, so letting go of an Escape
    // pressed earlier does nothing.
    if (!tracks.updateMenuTracksKeyDown || !Input::getKeyUp(Key::Escape)) return;
    // When there is no other entry to go to, showExitTracksMenu answers false and the first Escape
    // closes at once.
    if (!tracks.updateMenuTracksShowExit && game.showExitTracksMenu()) {
        tracks.updateMenuTracksShowExit = true;
    } else {
        game.closeTracksMenu();
    }
}

void showPicture(Handle<Image> frame, const std::shared_ptr<Texture>& picture) {
    setActive(frame, picture != nullptr);
    if (frame && picture) frame->sprite = picture;
}

// The neighbours do not wrap as stepEntries does: at entry 0 of 3, moreAbove is false and
// moreBelow is 0 < 2. A null neighbour becomes an empty line.
void drawEntries(const MenuState& menu, const HintState& hints, const TracksMenuState& tracks) {
    const int current = tracks.tracksMenuOffset;
    const TrackMenuEntry* entry = tracks.entryAt(current);
    const MenuPage page{.previous = tracksMenuEntryToString(tracks.entryAt(current - 1)),
                        .current = tracksMenuEntryToString(entry),
                        .next = tracksMenuEntryToString(tracks.entryAt(current + 1)),
                        .moreAbove = current > 0,
                        .moreBelow = current < tracks.entryCount() - 1,
                        .sideLineAlpha = 0.5f};
    if (!drawMenuPage(menu, hints, page)) return;
    showPicture(tracks.menuImage, tracksMenuEntryToImage(entry));
    showPicture(tracks.menuImageOverlay, tracksMenuEntryToOverlay(entry));
}

}  // namespace

// Any value but -1 in the saved offset keeps offerAsDefault from moving the menu to a default
// entry.
void rememberCurrentEntry(TracksMenuState& tracks) {
    GUtils::log(fmt::format("+set/backup saved_tracksMenuOffset to {} (before: {})", tracks.tracksMenuOffset,
                            tracks.saved_tracksMenuOffset));
    tracks.saved_tracksMenuOffset = tracks.tracksMenuOffset;
}

bool VEdevodovGameController::updateMenuTracks(float /*deltaTime*/, int muxButton, int moveWithAxis, bool pressedOk) {
    // The first frame's input belongs to the press that opened the menu.
    if (tracksMenu.updateMenuTracksFrames++ == 0) return false;

    stepEntries(*this, muxButton, moveWithAxis);
    // Called in a statement of its own, as the condition below stops at the first true term and
    // would skip the sideways input whenever OK is pressed.
    const bool rightAsOk = stepSideways(*this, muxButton);
    if ((pressedOk || muxButton == MenuButton::ok || rightAsOk) && !okEndsDrag(menuInput)) selectCurrentEntry(*this);
    obeyEscape(*this);
    // Visibility is read after the handlers, because a choice or an Escape may have closed the
    // menu in this very frame.
    if (menu.menuVisible && tracksMenu.entryCount() > 0) drawEntries(menu, hints, tracksMenu);
    return false;
}

bool VEdevodovGameController::showExitTracksMenu() {
    if (tracksMenu.entryCount() == 0) return false;
    // Must come before the move, or the menu would open at the exit entry the next time.
    rememberCurrentEntry(tracksMenu);
    for (int i = 0; i < tracksMenu.entryCount(); ++i) {
        const TrackMenuEntry* entry = tracksMenu.entryAt(i);
        // The whole command text has to be "exit", so an entry that lists it among other words is
        // passed over.
        if (!entry || entry->commands != "exit" || i == tracksMenu.tracksMenuOffset) continue;
        GUtils::log(fmt::format("+set tracksMenuOffset as {} when saved_tracksMenuOffset to {} (before: {})", i,
                                tracksMenu.saved_tracksMenuOffset, tracksMenu.tracksMenuOffset));
        tracksMenu.tracksMenuOffset = i;
        menu.menuNeedRedraw = true;
        return true;
    }
    return false;
}

bool VEdevodovGameController::closeTracksMenu() {
    if (!menu.tracksMenuVisible) return false;
    toggleMenu(false);  // While the flag is set, or the intro run would refuse it.
    menu.tracksMenuVisible = false;
    setActive(tracksMenu.menuImage, false);
    setActive(tracksMenu.menuImageOverlay, false);
    return true;
}

}  // namespace velzar
