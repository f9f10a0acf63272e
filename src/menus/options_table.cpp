/*
 * Flattens a list of row descriptions into one text map, built on first use and constant
 * afterwards, and answers questions about rows and choices by composing keys and parsing the texts
 * found. A row's or choice's number is its position in the list, and the ends are found by probing
 * successive keys until one is missing, so numbering must stay without gaps. Current values are
 * matched to choices in two ways: by nearest value, for fields that may lie between choices, and
 * by equality, for stepping on from a known value.
 */
#include "menus/options_table.hpp"

#include <vector>

#include <fmt/core.h>

#include "core/dictionary.hpp"
#include "core/logging.hpp"
#include "race/setting_numbers.hpp"

namespace velzar {
namespace {

// Both parts are text because they go into the text map; the value is parsed each time it is asked
// for.
struct Choice {
    const char* label;
    const char* value;
};

struct Row {
    const char* title;
    int number;
    const char* field = nullptr;  ///< None for an action.
    // An action still has one choice with no label, so that it has an entry number to send and its
    // default reference has a target.
    std::vector<Choice> choices{{"", ""}};
};

// The order here is the order in the menu, and a choice's position is independent of its value:
// the first camera choice sends 2 and the third sends 0. Moving a row changes its index, so code
// elsewhere should find rows by setting number or title.
std::vector<Row> rows() {
    using namespace MUX_MENU_ENTRIES;
    const std::vector<Choice> onOff{{"on", "1"}, {"off", "0"}};
    const std::vector<Choice> volumes{{"0%", "0.0"}, {"25%", "0.25"}, {"50%", "0.5"}, {"75%", "0.75"}, {"100%", "1.0"}};
    // clang-format off
    return {
        {"Continue Game", RESUME},
        {"Camera", CAMERA, "cameraPreset",
            {{"first person", "2"}, {"near", "1"}, {"middle", "0"}, {"far", "3"}}},
        {"Motorbike Lights", LIGHTS, "lightMode", onOff},
        {"Sound Volume", SFXVOLUME, "sfxVolume", volumes},
        {"Music Volume", MUSICVOLUME, "musicVolume", volumes},
        {"Ghost", GHOST, "playerGhostVisible", onOff},
        {"Forget Ghost Data", RESETGHOSTS},
        {"Motion Blur", GFXBLUR, "gfxBlur",
            {{"auto", "0.0"}, {"soft", "0.15"}, {"medium", "0.25"}, {"strong", "0.5"}, {"disabled", "-1"}}},
        {"Auto acceleration", AUTOACCEL, "autoaccelconfig",
            {{"auto", "0.0"}, {"forced", "1.0"}, {"disabled", "-1.0"}}},
        {"Input Settings", INPUTPRESET, "inputPreset",
            {{"auto", "0.0"}, {"auto / joystick alt", "0.25"}, {"auto / virtual joystick", "0.5"}}},
        {"Graphics Settings", GFXPRESET, "gfxPreset",
            {{"auto", "-1"}, {"very low", "0.0"}, {"low", "0.15"}, {"mid", "0.25"}, {"high", "0.5"},
             {"very high", "0.75"}, {"ultra", "1.0"}}},
        {"Postprocess Settings", GFXPOST, "gfxPost",
            {{"auto", "0.0"}, {"soft", "0.15"}, {"medium", "0.25"}, {"strong", "0.5"}, {"colors", "0.75"},
             {"full", "1.0"}, {"disabled", "-1"}}},
        {"Performance Settings", FPS, "targetFrameRateMode",
            {{"auto", "-1"}, {"30fps (eco)", "30"}, {"60fps (manual)", "60"}, {"90fps (only if supported)", "90"},
             {"120fps (only if supported)", "120"}, {"144fps (only if supported)", "144"},
             {"240fps (only if supported)", "240"}}},
        {"Reset Settings to Default", RESET},
        {"Restart Game", RESTART},
        {"End Game", ENDGAME},
        {"Exit Game", QUIT},
    };
    // clang-format on
}

std::string rowKey(int row) {
    return std::to_string(row);
}

// Row 3, choice 2 with the part ".value" gives "3.2.value"; without a part it gives the label's
// key, "3.2". Builder and readers both go through here, which keeps the two in step.
std::string choiceKey(int row, int choice, std::string_view part = "") {
    return fmt::format("{}.{}{}", row, choice, part);
}

TextMap buildTable() {
    TextMap table;
    for (int moi = 0; const Row& row : rows()) {
        table.put(rowKey(moi), row.title);
        // Becomes "this.sfxVolume" for the sound row, but "0.0" for the action in row 0. The
        // "this." prefix is what tells the two kinds apart later.
        table.put(rowKey(moi) + ".default", row.field ? std::string("this.") + row.field : choiceKey(moi, 0));
        // The reverse entry lets `menuRowOf` go from setting number to row without a search.
        table.put(fmt::format("moi.{}", row.number), rowKey(moi));
        for (int k = 0; const Choice& choice : row.choices) {
            table.put(choiceKey(moi, k), choice.label);
            table.put(choiceKey(moi, k, ".entry"), std::to_string(row.number));
            table.put(choiceKey(moi, k, ".value"), choice.value);
            ++k;
        }
        ++moi;
    }
    return table;
}

std::string textAt(std::string_view key, std::string_view fallback = "") {
    return GUtils::getAsStr(menuOptions(), key, fallback);
}

/// NaN for an action, and 0 for a choice that does not exist.
float valueAt(int row, int choice) {
    return GUtils::parseFloatWithDot(textAt(choiceKey(row, choice, ".value"), "0"));
}

// For a row or choice that does not exist this gives 0 and "?", the same as a default
// `MenuChoice`, so callers can pass on an index of -1 unchecked.
MenuChoice choiceAt(int row, int choice) {
    return {valueAt(row, choice), textAt(choiceKey(row, choice), "?")};
}

// The match is exact and the first one wins, so retitling a row breaks callers that look it up by
// its old title.
int rowTitled(std::string_view title) {
    for (int row = 0; hasMenuRow(row); ++row) {
        if (menuRowTitle(row) == title) return row;
    }
    return -1;
}

MenuChoice neighbour(float value, std::string_view name, int MenuChoiceIndex::*side) {
    MenuChoiceIndex found = indexMenuOptions(value, name);
    // A value that is no choice has no neighbours but has index 0, so the search is repeated from
    // the first choice's own value. A camera value of 7 is treated as 2, "first person", and its
    // next is "near". For an unknown title or an action the second search finds no neighbour
    // either, and the result is 0 with "?".
    if (found.*side < 0) found = indexMenuOptions(valueAt(found.row, found.index), name);
    return choiceAt(found.row, found.*side);
}

}  // namespace

const TextMap& menuOptions() {
    // A function-local static is built on the first call, so the table is ready even for callers
    // that run during static initialisation.
    static const TextMap table = buildTable();
    return table;
}

bool hasMenuRow(int row) {
    return menuOptions().contains(rowKey(row));
}

// Counts upwards from 0 on each call, so the answer follows the table when rows are added.
int lastMenuRow() {
    int row = 0;
    while (hasMenuRow(row + 1)) ++row;
    return row;
}

int menuRowOf(int number) {
    return GUtils::getAsInt(menuOptions(), fmt::format("moi.{}", number), -1);
}

std::string menuRowTitle(int row) {
    return textAt(rowKey(row));
}

std::string menuRowReference(int row) {
    return textAt(rowKey(row) + ".default");
}

std::string menuChoiceLabel(int row, int choice) {
    return textAt(choiceKey(row, choice));
}

int menuChoiceNumber(int row, int choice) {
    return GUtils::getAsInt(menuOptions(), choiceKey(row, choice, ".entry"), 0);
}

float menuChoiceValue(int row, int choice) {
    return GUtils::parseFloatWithDot(textAt(choiceKey(row, choice, ".value")), -1);
}

// Gives 4 for the five volumes, and 0 for an action or a missing row. Callers that add 1 to get a
// count therefore never divide or wrap by zero.
int maxMenuOption(int row) {
    int choice = 0;
    while (menuOptions().contains(choiceKey(row, choice + 1))) ++choice;
    return choice;
}

int defaultMenuOptionNearestFromMenuOptions(int row, float value, int defaultindex) {
    int best = defaultindex;
    float bestDistance = largestFloat;
    for (int choice = 0, last = maxMenuOption(row); choice <= last; ++choice) {
        const float gap = std::abs(valueAt(row, choice) - value);
        // Strictly nearer, so the earlier choice wins a tie: 0.125 in a volume row gives "0%", not
        // "25%". An action's NaN fails the comparison, which leaves `defaultindex` in place.
        if (gap < bestDistance) {
            best = choice;
            bestDistance = gap;
        }
    }
    return best;
}

int defaultMenuOptionFromMenuOptions(int row, float value, int defaultindex) {
    for (int choice = 0, last = maxMenuOption(row); choice <= last; ++choice) {
        // Plain float equality is enough for values that were parsed from the same texts. A blur
        // of 0.3 matches nothing here, whereas the nearest search gives "medium".
        if (valueAt(row, choice) == value) return choice;
    }
    return defaultindex;
}

float muxValueDefaultGet(int number, float iferror) {
    // The reference is completed to a value key, which exists only if it names a choice. Every row
    // of the present table names a field or is an action, so `iferror` is what comes back.
    return GUtils::parseFloatWithDot(textAt(menuRowReference(menuRowOf(number)) + ".value"), iferror);
}

MenuChoiceIndex indexMenuOptions(float currentMenuOption, std::string_view name) {
    const int row = rowTitled(name);
    if (row < 0) return {};
    const int index = defaultMenuOptionFromMenuOptions(row, currentMenuOption, -1);
    // The neighbours are left at -1 on purpose: `neighbour` reads that as a sign to search again
    // from the first choice.
    if (index < 0) return {.row = row, .index = 0};
    const int count = maxMenuOption(row) + 1;
    // Adding `count` before the modulo keeps the operand from going negative: with 5 choices,
    // index 0 has 4 before it and 1 after it.
    return {row, index, (index + count - 1) % count, (index + 1) % count};
}

MenuChoice thisMenuOptions(float currentMenuOption, std::string_view name) {
    const MenuChoiceIndex found = indexMenuOptions(currentMenuOption, name);
    MenuChoice choice = choiceAt(found.row, found.index);
    GUtils::log(fmt::format("thisMenuOptions value {} and label for {} is {}", GUtils::floatText(choice.value),
                            choiceKey(found.row, found.index), choice.label));
    return choice;
}

// In the blur row 0.5 leads to "disabled" with -1, and -1 wraps round to "auto" with 0. Only the
// member pointer differs from `prevMenuOptions`.
MenuChoice nextMenuOptions(float currentMenuOption, std::string_view name) {
    return neighbour(currentMenuOption, name, &MenuChoiceIndex::nextIndex);
}

MenuChoice prevMenuOptions(float currentMenuOption, std::string_view name) {
    return neighbour(currentMenuOption, name, &MenuChoiceIndex::prevIndex);
}

}  // namespace velzar
