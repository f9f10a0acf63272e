// One menu, "m", on a canvas whose units are pixels, run a frame at a time.
#pragma once

#include <functional>

#include <gtest/gtest.h>

#include "engine/scene.hpp"
#include "engine/screen.hpp"
#include "engine/time.hpp"
#include "input/input.hpp"
#include "input/menu/menu.hpp"
#include "support/log_capture.hpp"
#include "support/near.hpp"

namespace velzar::GUtilsMenu {

// Tests describe the menu with a text map, run frames with `step` and look at `menu` afterwards.
// Helpers that take an index need items that are already drawn; before that, or with an index that
// is too large, they throw.
class MenuFixture : public testing::Test {
protected:
    void describe(TextMap description) {
        *source = std::move(description);
        // Makes a new menu, so focus and selection of an earlier description are lost. The map
        // itself is overwritten in place, and whoever shares it sees the new text.
        menu = setCanvas(canvas, createMenu("m", source));
    }

    /// The options of a source show in the second frame.
    void open(TextMap description) {
        describe(std::move(description));
        step();
        step();
    }

    void step(const std::vector<InputEvent>& events = {}) {
        // The order matters: the clock and the raw input come first, the touch areas read them,
        // the menu reads the areas, and the hook sees the finished menu. A frame is 1/16 second,
        // so half a second takes 8.
        Time::advance(0.0625f);
        Input::advance(events);
        GUtilsInput::update();
        menu = update("m", source, nullptr, menu);
        afterMenu();
    }

    /// An arrow as the axis that it feeds, or any other key.
    void tap(Key key) {
        // Takes two frames, one for the press and one for the release. Up and Right push their
        // axis to 1, Down and Left to -1, and the second frame brings it back to 0.
        for (const bool down : {true, false}) {
            const float push = !down ? 0.0f : key == Key::Up || key == Key::Right ? 1.0f : -1.0f;
            if (key == Key::Up || key == Key::Down) {
                step({NamedAxisEvent{"Vertical", push}});
            } else if (key == Key::Left || key == Key::Right) {
                step({NamedAxisEvent{"Horizontal", push}});
            } else {
                step({KeyEvent{key, down}});
            }
        }
    }

    // The move comes before the button in the same frame, so the press begins at the new place.
    void pressAt(Vec2 pixel, Key button = Key::MouseLeft) { step({MouseMoveEvent{pixel}, KeyEvent{button, true}}); }
    void moveTo(Vec2 pixel) { step({MouseMoveEvent{pixel}}); }
    void release(Key button = Key::MouseLeft) { step({KeyEvent{button, false}}); }
    // Ends with an idle frame after the release, three frames in all.
    void click(int index, Key button = Key::MouseLeft) {
        pressAt(centreOf(index), button);
        release(button);
        step();
    }

    SceneObject& item(int index) const { return *menu->focusable.value().at(index)->sceneObject; }
    Vec2 centreOf(int index) const { return item(index).getComponent<UiRect>()->pivotInWindow(); }
    Color colorOf(int index) const { return item(index).getComponent<Graphic>()->color; }
    // Takes the anchored position as the lower corner and the size as it stands, without regard to
    // pivot, anchors or canvas scale.
    Rect offsetsOf(int index) const {
        const UiRect& rect = *item(index).getComponent<UiRect>();
        return Rect::fromCorners(rect.anchoredPosition, rect.anchoredPosition + rect.sizeDelta);
    }

    /// The texts of all items, each followed by "|".
    std::string texts() const {
        std::string all;
        for (const Item& each : menu->focusable.value()) all += componentOf<Text>(each->sceneObject)->text + "|";
        return all;
    }

    const Color yellow = fromName("yellow");
    CanvasScaler& canvas = GUtilsUI::group();
    std::shared_ptr<TextMap> source = std::make_shared<TextMap>();
    std::shared_ptr<Menu> menu;
    // Does nothing until a test replaces it. An empty function would throw when `step` calls it.
    std::function<void()> afterMenu = [] {};
    LogCapture logged;
};

}  // namespace velzar::GUtilsMenu
