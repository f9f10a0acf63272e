// What a data-driven menu consists of, and the interfaces through which its type lays it out and reacts.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ordered_map.hpp"
#include "core/sample_tables.hpp"
#include "engine/keys.hpp"
#include "engine/scene_object.hpp"
#include "engine/ui.hpp"
#include "input/virtual_input.hpp"

namespace velzar::GUtilsMenu {

inline constexpr std::string_view CHAR_UP = "▲";
inline constexpr std::string_view CHAR_DOWN = "▼";
inline constexpr std::string_view CHAR_LEFT = "◄";
inline constexpr std::string_view CHAR_RIGHT = "►";

inline constexpr int MENUTYPE_NONE = 0;
inline constexpr int MENUTYPE_VERTICAL_3_LINES = 1;

enum class PositionType { WORLD_POSITION, CANVAS_POSITION };

/// The description of any number of menus (docs/menus.md). Its owner may go on changing it.
using Source = std::shared_ptr<const TextMap>;

/// Missing is not the same as empty, and each slot may be empty too.
template <class Record>
using Records = std::optional<std::vector<std::shared_ptr<Record>>>;

/// Null unless there is such a slot and it is filled.
template <class Record>
Record* recordAt(const Records<Record>& records, std::int64_t index) {
    return records && index >= 0 && index < std::ssize(*records) ? (*records)[index].get() : nullptr;
}

struct Common {
    Source source;
    std::optional<std::string> name;  ///< A menu's name, an option's tag, or the name of an item's touch area.
    std::optional<std::string> label;
    int value = -1;   ///< An option's chosen sub-option. The keys move it only once the caller has set it to one.
    int version = 0;  ///< A menu is redrawn while this differs from the version in its source.
};

struct Option : Common {
    Records<Option> options;
};

struct Visible : Common {
    Handle<SceneObject> sceneObject;

    // Kept for callers; the menus do not read them.
    PositionType positionType = PositionType::CANVAS_POSITION;
    Vec3 position;
    std::shared_ptr<Visible> next;
};

/// A menu item: a text or a picture, and a touch area of the same name.
struct Focusable : Visible {
    bool repeat = false;  ///< It acts while it is held, again and again, instead of at the release.

    // Kept for callers.
    Records<Option> options;
    int focused = 0;
    bool wrap = false;
};

struct Menu : Common {
    int type = 0;         ///< 0 basic grid, 1 vertical, 2 horizontal. A type name in the source overrides it.
    int focused = 0;      ///< The index of an item in a grid, and of an option otherwise.
    int selected = -1;    ///< The index that was chosen. The caller sets it back to -1.
    int deselected = -1;  ///< Likewise the index that was cancelled.
    Handle<CanvasScaler> canvas;
    Records<Option> options;
    Records<Focusable> focusable;
    std::shared_ptr<Focusable> focusablePressed;

    // Which inputs it accepts.
    bool sliding = true;  ///< Axes and swipes, as far as the next two allow.
    bool updown = true;
    bool leftright = true;
    bool click = true;
    bool enter = true;
    bool escape = true;

    std::optional<GUtilsInput::VirtualInput> vup;
    std::optional<GUtilsInput::VirtualInput> vdown;
    std::optional<GUtilsInput::VirtualInput> vleft;
    std::optional<GUtilsInput::VirtualInput> vright;
    std::optional<GUtilsInput::VirtualInput> vclick;

    // Kept for callers.
    GUtilsData::T2<std::vector<std::shared_ptr<Visible>>> matrixVisible;
    GUtilsData::T2<std::vector<std::shared_ptr<Focusable>>> matrixFocusable;
    Records<Visible> visible;
    bool wrap = false;
    Rect frustum{lowestFloat, lowestFloat, infinity, infinity};  ///< Holds every finite point.
};

class InputHandler {
public:
    virtual ~InputHandler() = default;
    /// `focused` is the item that was clicked, if any. True when the menu needs redrawing.
    virtual bool input(std::string_view name, Key key, const Focusable* focused, bool doublePress,
                       const TextMap& source, Menu& menu) = 0;
};

class UpdateHandler {
public:
    virtual ~UpdateHandler() = default;
    /// True when the menu is drawn up to date.
    virtual bool update(std::string_view name, const TextMap& source, Menu& menu) = 0;
};

/// `update` accepts one but never calls it: results are polled.
class Listener {
public:
    virtual ~Listener() = default;
    virtual void selectEvent(int index, std::string_view tag, Menu& menu) = 0;
    virtual void deselectEvent(int index, std::string_view tag, Menu& menu) = 0;
};

}  // namespace velzar::GUtilsMenu
