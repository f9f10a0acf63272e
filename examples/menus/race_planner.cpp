/*
 * Runs three menus from one text and sums up their state in a line. A track reaches the slot by
 * being selected in its menu or by being dropped there, and both ways end in `chooseTrack`. The
 * menus, the dragging and the rubber band meet through input areas: a track's area is named after
 * its menu and index, and that name is turned back into an index when something is dragged or
 * caught. Each frame updates the menus first, then the drag, then the band.
 */
#include "examples/menus/race_planner.hpp"

#include <fmt/core.h>

#include "core/line_map.hpp"
#include "input/input.hpp"

namespace velzar {
namespace {

using namespace GUtilsMenu;

constexpr std::string_view slotArea = "slot";
constexpr float carryingTilt = 6;  ///< Degrees. The picture straightens over the slot.

std::string labelAt(const Menu& menu, int index) {
    return getOptionLabel(recordAt(menu.options, index));
}

}  // namespace

void RacePlanner::onCreate() {
    const auto bank = std::make_shared<PictureBank>();
    for (const auto& [name, picture] : pictures) bank->put(name, picture);
    addSpriteBank(bank);

    source_ = std::make_shared<TextMap>(GUtils::serToMap(GUtils::serFromTextAsset(description)));
    const auto open = [&](std::string_view name) {
        return createOptionsFrom(*source_, setCanvas(canvas, createMenu(name, source_)));
    };
    tracks_ = open("tracks");
    rivals_ = open("rivals");
    hour_ = open("hour");
    keyboardOwner_ = tracks_.get();

    defineSlotArea();
    GUtilsUI::setRotation(carried->rect(), carryingTilt);
    drag_->dragNdrop = carried;
    selection_->sprite = band;
}

void RacePlanner::onFrame() {
    runMenus();
    drag_->dragged = true;
    dragNdrop(tracks_.get(), *tracks_->name, *overlay, this, drag_);
    // After the menus, so that their items come before the band's area, which covers the screen.
    runBand();

    // Only the track needs an explicit choice. The hour and the rivals count as chosen as soon as
    // they have the focus.
    summary->text = fmt::format("{}  /  {}  /  {}", track_ < 0 ? "No track yet" : labelAt(*tracks_, track_),
                                labelAt(*hour_, hour_->focused), labelAt(*rivals_, rivals_->focused));
}

void RacePlanner::defineSlotArea() {
    const UiRect& rect = slot->rect();
    const Rect offsets = Rect::fromCorners(rect.anchoredPosition, rect.anchoredPosition + rect.sizeDelta);
    const Rect bounds = anchorsOffsetSizePivotToRect(GUtilsUI::ANCHOR_CENTER, offsets, rect.pivot, *tracks_);
    GUtilsInput::defineAreaRelative(slotArea, bounds, 0, 0, 1, GUtilsInput::Behaviour::MovingClamp);
}

void RacePlanner::runMenus() {
    for (const auto& menu : {tracks_, rivals_, hour_}) {
        // Just the owner listens to the keys, as otherwise one arrow key would move the focus in
        // all three menus. The flags are set before the update, so a menu that is pressed now gets
        // the keys at its next update.
        menu->updown = menu->leftright = menu->enter = menu->escape = menu.get() == keyboardOwner_;
        update(*menu->name, source_, nullptr, menu);
        if (menu->focusablePressed) keyboardOwner_ = menu.get();
    }
    // The exchange resets the field to -1, so that a selection is acted on once and not again in
    // the next frame. Deselection comes second: if both are reported in one frame, the slot ends
    // up empty.
    if (tracks_->selected >= 0) chooseTrack(std::exchange(tracks_->selected, -1));
    if (std::exchange(tracks_->deselected, -1) >= 0) chooseTrack(-1);
}

void RacePlanner::runBand() {
    selection(selection_);
    // The first call switches these on.
    GUtilsInput::state().logging = false;
    GUtilsInput::state().debug = false;

    // The band's anchors hold its extent, and they are compared directly with the bounds of the
    // track areas.
    const Rect covered = Rect::fromCorners(band->rect().anchorMin, band->rect().anchorMax);
    GUtils::Texts caught;
    for (const auto& [name, area] : GUtilsInput::getGroupByName(*tracks_->name)->areas) {
        if (area->bounds.overlaps(covered)) caught.push_back(labelAt(*tracks_, trackOfArea(name)));
    }
    bandCaption->text = GUtils::join(caught, ", ");
}

// Takes -1 for no track. An image without a sprite is made clear, so that the slot doesn't show as
// a plain white box.
void RacePlanner::chooseTrack(int index) {
    track_ = index;
    slot->sprite = pictureOfTrack(index);
    slot->color = slot->sprite ? Colors::white : Colors::clear;
}

// Builds the area name of each index and compares, so the naming rule stays in `indexedName`
// alone. Other names, such as that of the slot, give -1.
int RacePlanner::trackOfArea(std::string_view areaName) const {
    for (int index = 0; index < GUtils::len(tracks_->focusable); ++index) {
        if (indexedName(*tracks_->name, index) == areaName) return index;
    }
    return -1;
}

std::shared_ptr<Texture> RacePlanner::pictureOfTrack(int index) const {
    const Option* option = recordAt(tracks_->options, index);
    return option ? getSprite(*option->name) : nullptr;
}

// Refuses the drag if the area it starts from has no picture to carry.
bool RacePlanner::dragEvent(std::string_view from, DragNDrop& /*context*/) {
    carried->sprite = pictureOfTrack(trackOfArea(from));
    return carried->sprite != nullptr;
}

void RacePlanner::overEvent(std::string_view /*from*/, std::string_view over, DragNDrop& /*context*/) {
    GUtilsUI::setRotation(carried->rect(), over == slotArea ? 0 : carryingTilt);
}

// A drop outside the slot leaves the earlier choice alone. The tilt is restored in both cases, as
// the picture was straightened over the slot and the next drag starts with it tilted.
void RacePlanner::dropEvent(std::string_view from, MaybeText over, DragNDrop& /*context*/) {
    if (over == slotArea) chooseTrack(trackOfArea(from));
    GUtilsUI::setRotation(carried->rect(), carryingTilt);
}

}  // namespace velzar
