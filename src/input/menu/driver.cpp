/*
 * One update samples the input layer and turns axes, keys and touches into menu keys, which go to
 * the handler registered for the menu's type. A handler that answers true raises the menu's
 * version, and a version unlike the source's makes the menu redraw. Input therefore comes before
 * the redraw, so that its effect shows in the same frame. Options are read from the source last
 * and are drawn on the next update. Nothing is drawn until the menu has a canvas.
 */
#include "input/menu/driver.hpp"

#include "engine/time.hpp"
#include "input/area_queries.hpp"
#include "input/menu/description.hpp"
#include "input/menu/handlers.hpp"
#include "input/touches.hpp"

namespace velzar::GUtilsMenu {
namespace {

/// In the scaled units of a group's axes: a sixteenth of the screen's width, or a ninth of its height.
constexpr float swipeStep = 100;

int typeOf(std::string_view name, const TextMap& source, const Menu* menu) {
    const Description description(name, source);
    // A registered type name in the source wins even over an existing menu's type. A numeric type
    // is read only when there is no menu yet.
    if (const int* named = statics<MenuTypes>().menuTypeByName.find(description.text("type").value_or(""))) {
        return *named;
    }
    return menu ? menu->type : description.number("type", 0);
}

Key mouseKey(int button) {
    if (button == 1) return Key::MouseRight;
    return button == 2 ? Key::MouseMiddle : Key::MouseLeft;
}

/// One frame of one menu.
class MenuFrame {
public:
    MenuFrame(std::string_view name, const TextMap& source, Menu& menu)
        : name_(name), source_(source), menu_(menu), type_(typeOf(name, source, &menu)) {}

    void readAxes() {
        // A menu that does not slide ignores the axes as well as swipes, but still takes keys and
        // clicks.
        if (!menu_.sliding) return;
        const float upward = Input::getAxis("Vertical");
        const float rightward = Input::getAxis("Horizontal");
        // Each axis feeds two buttons with opposite signs: 0.8 upward gives `vup` 0.8 and `vdown`
        // -0.8. The values are passed on at rest too, so the buttons can notice a release.
        if (menu_.updown && fires(menu_.vup, upward)) ask(Key::Up);
        if (menu_.updown && fires(menu_.vdown, -upward)) ask(Key::Down);
        if (menu_.leftright && fires(menu_.vleft, -rightward)) ask(Key::Left);
        if (menu_.leftright && fires(menu_.vright, rightward)) ask(Key::Right);
    }

    void readKeys() {
        if (menu_.enter && Input::getKeyUp(Key::Return)) ask(Key::Return);
        if (menu_.escape && Input::getKeyUp(Key::Escape)) ask(Key::Escape);
    }

    void readTouches() {
        // The touch areas of a menu form a group that bears the menu's name.
        const GUtilsInput::Group* group = GUtilsInput::getGroupByName(name_);
        if (!group) return;
        // An ordinary item is clicked on release, a repeating one while it is held, so the latter
        // must not be clicked again here.
        if (group->pressedUp() && menu_.focusablePressed && !menu_.focusablePressed->repeat) {
            finishClick(*group);
        } else if (group->pressed) {
            followPress(*group);
        } else {
            // Tells the repeating button that it was let go. This has to come before the item is
            // forgotten, since the test looks at it.
            if (holdsRepeatingItem() && menu_.click) fires(menu_.vclick, 0);
            menu_.focusablePressed = nullptr;
        }
    }

    void redrawIfStale() {
        const int version = Description(name_, source_).number("version", -1);
        // Without a version in the source the comparison is with -1. A menu that has no item list
        // yet is stale at any version.
        const bool stale = version != menu_.version || !menu_.focusable;
        if (!stale || !hasHandlers() || !menu_.canvas) return;
        // The version is stored only on success, so a failed redraw is tried again on the next
        // frame.
        if (statics<MenuTypes>().updateHandlersByMenuType[type_]->update(name_, source_, menu_)) {
            menu_.version = version;
        }
    }

private:
    static bool fires(std::optional<GUtilsInput::VirtualInput>& button, float value) {
        return GUtilsInput::GetButtonRepeat(button, value, Time::time());
    }

    // The type can be any number from the source, so it is checked before it indexes the handler
    // tables.
    bool hasHandlers() const { return type_ >= 0 && type_ < MenuTypes::count; }
    bool holdsRepeatingItem() const { return menu_.focusablePressed && menu_.focusablePressed->repeat; }

    void ask(Key key, const Focusable* item = nullptr) {
        if (!hasHandlers()) return;
        InputHandler& handler = *statics<MenuTypes>().inputHandlersByMenuType[type_];
        if (handler.input(name_, key, item, false, source_, menu_)) raiseVersion(menu_);
    }

    /// A copy, because a handler may drop items.
    std::vector<std::shared_ptr<Focusable>> itemsNamed(const std::optional<std::string>& areaName) const {
        std::vector<std::shared_ptr<Focusable>> found;
        if (!menu_.focusable) return found;
        for (const auto& item : *menu_.focusable) {
            if (item && item->name == areaName) found.push_back(item);
        }
        // The shared pointers also keep the items alive while the handlers run.
        return found;
    }

    void finishClick(const GUtilsInput::Group& group) {
        // A click counts only if the finger is lifted over the area where it went down.
        if (GUtilsInput::getGroupEndArea(name_) != group.beginArea || !menu_.click) return;
        for (const auto& item : itemsNamed(group.beginArea)) ask(mouseKey(group.touchButton), item.get());
    }

    void followPress(const GUtilsInput::Group& group) {
        if (!menu_.focusablePressed) {
            // Chosen once for each press, so sliding onto another item does not change it. Of
            // several items with that name the last is taken.
            if (const auto items = itemsNamed(group.beginArea); !items.empty()) menu_.focusablePressed = items.back();
        }
        if (holdsRepeatingItem()) {
            if (menu_.click && fires(menu_.vclick, 1)) ask(mouseKey(group.touchButton), menu_.focusablePressed.get());
        } else if (menu_.sliding) {
            followSwipe();
        }
    }

    /// The options follow the finger, so the focus goes the other way.
    void followSwipe() {
        const auto step = [&](Key key, Vec2 usedUp) {
            // Only the used part of the swipe is taken off. A swipe of 250 upward gives Down and
            // leaves 150, the next frame gives Down and leaves 50, and then nothing more happens.
            GUtilsInput::addGroupAxes(name_, -usedUp);
            ask(key);
        };
        const Vec2 swipe = GUtilsInput::getGroupAxes(name_);
        // At most one step is made in a frame, and the vertical direction goes first in a diagonal
        // swipe.
        if (menu_.updown && swipe.y < -swipeStep) {
            step(Key::Up, {0, -swipeStep});
        } else if (menu_.updown && swipe.y > swipeStep) {
            step(Key::Down, {0, swipeStep});
        } else if (menu_.leftright && swipe.x > swipeStep) {
            step(Key::Left, {swipeStep, 0});
        } else if (menu_.leftright && swipe.x < -swipeStep) {
            step(Key::Right, {-swipeStep, 0});
        }
    }

    std::string_view name_;
    const TextMap& source_;
    Menu& menu_;
    int type_;
};

}  // namespace

std::shared_ptr<Menu> createMenu(std::string_view name, const Source& source, std::shared_ptr<Menu> menu) {
    // An existing menu is returned unchanged, provided that a source is given or was stored
    // earlier. Without either the result is null.
    if (menu) return source || menu->source ? std::move(menu) : nullptr;
    return source ? createMenu(name, typeOf(name, *source, nullptr)) : nullptr;
}

std::shared_ptr<Menu> createMenu(std::string_view name, int type, std::shared_ptr<Menu> menu) {
    if (!menu) menu = std::make_shared<Menu>();
    menu->name = name;
    menu->type = type;
    // A reused menu loses its matrices but keeps its items, options and canvas.
    menu->matrixFocusable = {};
    menu->matrixVisible = {};
    return menu;
}

std::shared_ptr<Menu> setCanvas(Handle<CanvasScaler> canvas, std::shared_ptr<Menu> menu) {
    if (menu) menu->canvas = canvas;
    return menu;
}

std::shared_ptr<Menu> setFrustum(Rect frustum, std::shared_ptr<Menu> menu) {
    if (menu) menu->frustum = frustum;
    return menu;
}

std::shared_ptr<Menu> setOptions(Records<Option> options, std::shared_ptr<Menu> menu) {
    // Options set here keep the source's own list from being read. The version is left alone, so a
    // menu already drawn needs `raiseVersion` to show them.
    if (menu) menu->options = std::move(options);
    return menu;
}

std::shared_ptr<Menu> update(std::string_view name, Source source, Listener* /*listener*/, std::shared_ptr<Menu> menu) {
    // The source of an earlier call serves when none is given. Past the next line there is one, so
    // `createMenu` cannot return null here.
    if (!source && menu) source = menu->source;
    if (!source) return menu;
    menu = createMenu(name, source, std::move(menu));
    menu->source = source;

    // The group's press state and axes must be fresh before the frame reads them.
    GUtilsInput::update();
    MenuFrame frame(name, *source, *menu);
    frame.readAxes();
    frame.readKeys();
    frame.readTouches();
    frame.redrawIfStale();
    return createOptionsFrom(*source, std::move(menu));
}

}  // namespace velzar::GUtilsMenu
