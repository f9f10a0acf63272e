/*
 * Shows a band while the touch area "global" is pressed, one step per call. The first call with a
 * sprite sets up the area, and later calls begin, stretch or hide the band. Whether a band is in
 * progress is not stored separately: the sprite's active flag tells, so code that switches the
 * sprite on or off also starts or ends a band.
 */
#include "input/menu/selection.hpp"

#include <fmt/core.h>

#include "core/vector_text.hpp"
#include "engine/log.hpp"
#include "engine/scene_object.hpp"
#include "engine/screen.hpp"
#include "input/area_queries.hpp"
#include "input/areas.hpp"
#include "input/ui_builders.hpp"

namespace velzar::GUtilsMenu {
namespace {

constexpr std::string_view areaName = "global";

Vec2 toFractions(Vec2 pixels) {
    const Vec2 size = screen().size();
    return {ratioOrZero(pixels.x, size.x), ratioOrZero(pixels.y, size.y)};
}

/// So that a band shows even before the finger has moved.
void padBandByAFewPixels() {
    const Vec2 shift = toFractions({-3, -3});
    const Vec2 growth = toFractions({6, 2});
    GUtilsUI::UiState& ui = GUtilsUI::state();
    ui.selectiondx = shift.x;
    ui.selectiondy = shift.y;
    ui.selectiondw = growth.x;
    ui.selectiondh = growth.y;
}

void prepare(Selection& band) {
    using namespace GUtilsInput;
    state().logging = true;
    state().debug = true;
    // Refused when another selection has defined it.
    defineAreaRelative(areaName, {0, 0, 1, 1}, 0, 0, 1, Behaviour::MovingClamp);
    // Looked up by name, so that a selection whose own definition was refused still gets the id of
    // the existing area. An id other than -1 also marks the preparation as done.
    band.areaid = getAreaByName(areaName)->id;
    Log::info(fmt::format("global area init, areaid: {}", band.areaid));
    // An active sprite would pass for a band in progress, and the first press would then skip
    // `begin`.
    setActive(band.sprite, false);
    padBandByAFewPixels();
}

bool isPinnedToGround(const Selection& band) {
    return band.selectionRelativeToPlayground && band.camera && band.playground;
}

Vec3 groundUnder(Vec2 pixel, const Selection& band) {
    const Ray ray = band.camera->screenToRay(pixel);
    const std::optional<float> along = Plane::through(band.playground->position(), band.playground->up()).raycast(ray);
    // A ray that misses the plane pins the start to the world's origin.
    return along ? ray.pointAt(*along) : Vec3();
}

void begin(Vec2 cursor, Selection& band) {
    band.selectionBegin2 = cursor;
    if (isPinnedToGround(band)) {
        // The cursor, which is the mouse's position for a click: a finger does not move the mouse.
        band.selectionBegin3 = groundUnder(cursor * screen().size(), band);
        Log::info("selectionBegin3: " + GUtils::vectorText(band.selectionBegin3));
    }
    GUtilsUI::setSelection(band.sprite->rect(), cursor, cursor);
    setActive(band.sprite, true);
}

void stretchTo(Vec2 cursor, const Selection& band) {
    // A pinned start is projected through the camera again in each frame, which keeps it on its
    // spot of ground. The pin settings are read again as well, so they should stay the same from
    // press to release: `selectionBegin3` is set only when the press begins.
    const Vec2 start = isPinnedToGround(band) ? toFractions(Vec2(band.camera->worldToScreen(band.selectionBegin3)))
                                              : band.selectionBegin2;
    GUtilsUI::setSelection(band.sprite->rect(), start, cursor);
}

void follow(Selection& band) {
    const bool showing = band.sprite->object().activeSelf();
    if (GUtilsInput::getAreaPressed(band.areaid)) {
        const Vec2 cursor = GUtilsInput::getAreaCursor(band.areaid);
        if (showing) {
            stretchTo(cursor, band);
        } else {
            begin(cursor, band);
        }
    } else if (showing) {
        band.selectionBegin2 = {};
        setActive(band.sprite, false);
    }
}

}  // namespace

std::shared_ptr<Selection> selection(std::shared_ptr<Selection> context) {
    if (!context) context = std::make_shared<Selection>();
    // `areaid` stays -1 here, so the preparation waits for the first call that has a sprite.
    if (!context->sprite) return context;
    if (context->areaid == -1) {
        prepare(*context);
    } else {
        follow(*context);
    }
    return context;
}

}  // namespace velzar::GUtilsMenu
