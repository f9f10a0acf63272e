// The three types of menu. A handler has no state of its own: everything is in the menu.
#pragma once

#include <array>

#include "input/menu/records.hpp"
#include "input/vector3_getter.hpp"

namespace velzar::GUtilsMenu {

class FocusableVector3Getter final : public GUtilsUI::Vector3Getter<Focusable> {
public:
    /// Where the item's object is: in pixels of the window for a UI element. Zero without one.
    Vec3 get(const Focusable* focusable) const override;
};

inline const FocusableVector3Getter basicHandlerGetter;

/// Texts or pictures in centred columns. An arrow moves the focus to the nearest item in its direction.
class BasicHandler final : public InputHandler, public UpdateHandler {
public:
    bool input(std::string_view name, Key key, const Focusable* focused, bool doublePress, const TextMap& source,
               Menu& menu) override;
    /// Makes the items that are missing. Those that exist keep their place, text and colour.
    bool update(std::string_view name, const TextMap& source, Menu& menu) override;
};

/// The previous, the current and the next option in a column, with a zone on either side for the sub-options.
class Vertical3LineHandler final : public InputHandler, public UpdateHandler {
public:
    bool input(std::string_view name, Key key, const Focusable* focused, bool doublePress, const TextMap& source,
               Menu& menu) override;
    bool update(std::string_view name, const TextMap& source, Menu& menu) override;
};

/// The same in a row, with the zones above and below.
class Horizontal3LineHandler final : public InputHandler, public UpdateHandler {
public:
    bool input(std::string_view name, Key key, const Focusable* focused, bool doublePress, const TextMap& source,
               Menu& menu) override;
    bool update(std::string_view name, const TextMap& source, Menu& menu) override;
};

struct MenuTypes {
    static constexpr int count = 3;

    template <class Handler>
    using Table = std::array<std::unique_ptr<Handler>, count>;

    template <class Handler>
    static Table<Handler> oneOfEach() {
        return {std::make_unique<BasicHandler>(), std::make_unique<Vertical3LineHandler>(),
                std::make_unique<Horizontal3LineHandler>()};
    }

    OrderedMap<std::string, int> menuTypeByName{{"basic", 0}, {"vertical", 1}, {"horizontal", 2}};
    Table<UpdateHandler> updateHandlersByMenuType = oneOfEach<UpdateHandler>();
    Table<InputHandler> inputHandlersByMenuType = oneOfEach<InputHandler>();
};

}  // namespace velzar::GUtilsMenu
