// The options menu: moving through its rows and choices, and which choice each row shows.
#include "core/number_text.hpp"
#include "core/wraps.hpp"
#include "engine/type_info.hpp"
#include "input/named_inputs.hpp"
#include "menus/menu_areas.hpp"
#include "menus/menu_input.hpp"
#include "menus/menu_lines.hpp"
#include "menus/options_table.hpp"
#include "menus/preset_scale.hpp"
#include "race/game_controller.hpp"

namespace velzar {
namespace {

/// The row must exist.
int& choiceOnShow(VEdevodovGameController& game, int row) {
    // Grown on demand, so an empty list is a valid state: with 2 entries held and row 4 asked for,
    // the defaults of rows 2, 3 and 4 are appended. A row that is already held keeps its choice
    // even if the field behind it changes meanwhile.
    std::vector<int>& choices = game.optionsMenu.selectedMenuOptions;
    while (std::ssize(choices) <= row) choices.push_back(game.defaultMenuOption(static_cast<int>(choices.size())));
    // The reference points into the vector, so a later call that appends rows can leave it
    // dangling. Use it before asking for another row.
    return choices[row];
}

void stepRow(VEdevodovGameController& game, int step) {
    // The count is the last row's index plus one, 17 with the present table.
    game.optionsMenu.menuOffset = GUtils::wrapi(game.optionsMenu.menuOffset + step, lastMenuRow() + 1);
    game.menu.menuNeedRedraw = true;
    game.playMenuClick();
}

// Moves the choice of the current row and reports the result through `muxEntry` and `muxValue`.
// Nothing is applied here: the caller gets the setting number and value to act on.
void stepChoice(VEdevodovGameController& game, int step, int& muxEntry, float& muxValue) {
    game.menu.menuNeedRedraw = true;
    const int row = game.optionsMenu.menuOffset;
    if (!hasMenuRow(row)) return;
    int& choice = choiceOnShow(game, row);
    // Written through the reference, so the menu remembers the choice. An action has a single
    // choice and stays on 0, yet its number is still sent below.
    choice = GUtils::wrapi(choice + step, maxMenuOption(row) + 1);
    muxEntry = menuChoiceNumber(row, choice);
    muxValue = menuChoiceValue(row, choice);
    game.playMenuClick();
}

MenuPage pageAround(VEdevodovGameController& game, int row) {
    // Rows beyond either end need no special case: both the title and the choice come back empty
    // for them.
    const auto textOfRow = [&](int shown) { return menuRowTitle(shown) + game.selectedMenuOption(shown); };
    return {.previous = textOfRow(row - 1),
            .current = textOfRow(row),
            .next = textOfRow(row + 1),
            .moreAbove = hasMenuRow(row - 1),
            .moreBelow = hasMenuRow(row + 1),
            .dimArrows = true,
            .sideLineAlpha = 0.1f};
}

}  // namespace

bool VEdevodovGameController::updateMenuOptions(float /*deltaTime*/, int muxButton, int moveWithAxis, bool pressedOk,
                                                int& muxEntry, float& muxValue) {
    // The row moves before the choices are looked at, so a choice step in the same frame acts on
    // the new row. `muxEntry` and `muxValue` keep what the caller put in them unless a choice is
    // stepped.
    if (asksForRowAbove(muxButton, moveWithAxis)) stepRow(*this, -1);
    if (asksForRowBelow(muxButton, moveWithAxis)) stepRow(*this, 1);
    if (muxButton == MenuButton::left || GUtilsInput::GetButtonUp(MenuAreas::left)) {
        stepChoice(*this, -1, muxEntry, muxValue);
    }
    const bool forward = pressedOk || muxButton == MenuButton::right || muxButton == MenuButton::ok ||
                         GUtilsInput::GetButtonUp(MenuAreas::right);
    // When `okEndsDrag` holds, the whole forward step is dropped, whichever input asked for it.
    if (forward && !okEndsDrag(menuInput)) stepChoice(*this, 1, muxEntry, muxValue);

    // Page text is built around a row that must exist, so an offset outside the table falls back
    // to the first row before drawing.
    if (!hasMenuRow(optionsMenu.menuOffset)) optionsMenu.menuOffset = 0;
    drawMenuPage(menu, hints, pageAround(*this, optionsMenu.menuOffset));
    return false;
}

bool VEdevodovGameController::showExitOptionsMenu() {
    // Tried in this order: the cursor goes to the ENDGAME row, and to QUIT only if the table has
    // no such row. With neither, the offset stays as it was.
    for (const int number : {MUX_MENU_ENTRIES::ENDGAME, MUX_MENU_ENTRIES::QUIT}) {
        const int row = menuRowOf(number);
        if (row < 0) continue;
        optionsMenu.menuOffset = row;
        return true;
    }
    return false;
}

std::string VEdevodovGameController::selectedMenuOption(int entry) {
    // Without this test `choiceOnShow` would append entries for rows that are not in the table.
    if (!hasMenuRow(entry)) return "";
    const std::string label = menuChoiceLabel(entry, choiceOnShow(*this, entry));
    return label.empty() ? label : ": " + label;
}

int VEdevodovGameController::defaultMenuOptionImpl(int entry) {
    constexpr std::string_view fieldPrefix = "this.";
    const std::string reference = menuRowReference(entry);
    // An action refers to its own first choice: for row 6 the reference is "6.0", and the part
    // after the dot gives choice 0.
    if (!reference.starts_with(fieldPrefix)) return GUtils::parseInt(reference.substr(reference.find('.') + 1), 0);

    // The rest of the reference is looked up as a field by name, so the names in the options table
    // must match the reflected ones. A field that is not found or has no numeric form shows choice
    // 0.
    const Value field = findField(*this, reference.substr(fieldPrefix.size()));
    const std::optional<double> number = field ? field.type->number(field.data) : std::nullopt;
    if (!number) return 0;
    // The one field that does not hold the value that its row sends.
    const float scale = field.data == &controls.inputPreset ? valuePerInputPreset : 1;
    // Nearest rather than equal, since a field may lie between choices: a volume of 0.6 shows
    // "50%". An input preset of 2 is scaled to 0.5 first, which finds the third choice.
    return defaultMenuOptionNearestFromMenuOptions(entry, static_cast<float>(*number) * scale, 0);
}

void VEdevodovGameController::refreshMenuOptions() {
    // Dropping the list makes each row take its default again from the current fields. Only row 0
    // is filled at once; the others follow when they are first asked for.
    optionsMenu.selectedMenuOptions.clear();
    selectedMenuOption(0);
}

}  // namespace velzar
