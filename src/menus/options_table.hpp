// The table that describes the options menu, and the questions that are asked of it.
//
// Row i has the keys "i" (its title), "i.default" ("this.field", or its own choice "i.0" for an action) and, for each
// choice k, "i.k" (the label), "i.k.entry" (the setting number) and "i.k.value".
// "moi.N" is the row that sends number N.
#pragma once

#include <string>

#include "core/ordered_map.hpp"

namespace velzar {

const TextMap& menuOptions();

bool hasMenuRow(int row);
int lastMenuRow();
/// -1 when no row sends that setting.
int menuRowOf(int number);

/// These three are empty for a row or a choice that does not exist.
std::string menuRowTitle(int row);
std::string menuRowReference(int row);
std::string menuChoiceLabel(int row, int choice);

/// What a choice sends: 0 and -1 when the table does not say, and -1 for an action.
int menuChoiceNumber(int row, int choice);
float menuChoiceValue(int row, int choice);

/// The range of a row's choices.
constexpr int minMenuOption(int /*row*/) {
    return 0;
}
int maxMenuOption(int row);

/// The choice whose value is nearest to `value`, or equal to it. An action's row gives `defaultindex`.
int defaultMenuOptionNearestFromMenuOptions(int row, float value, int defaultindex);
int defaultMenuOptionFromMenuOptions(int row, float value, int defaultindex);

/// The value of the choice that the setting's row names as its default. `iferror` when it names a field or an action.
float muxValueDefaultGet(int number, float iferror);

struct MenuChoiceIndex {
    int row = -1;        ///< -1, like all the rest, when no row has the title.
    int index = -1;      ///< 0 for a value that is no choice of the row.
    int prevIndex = -1;  ///< The neighbours wrap round. Such a value has none.
    int nextIndex = -1;
};

MenuChoiceIndex indexMenuOptions(float currentMenuOption, std::string_view name);

struct MenuChoice {
    float value = 0;
    std::string label = "?";
};

/// In the row with the title `name`. A value that is no choice counts as the first choice.
MenuChoice thisMenuOptions(float currentMenuOption, std::string_view name);
MenuChoice nextMenuOptions(float currentMenuOption, std::string_view name);
MenuChoice prevMenuOptions(float currentMenuOption, std::string_view name);

}  // namespace velzar
