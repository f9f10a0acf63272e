/*
 * Keeps the table of touch areas: defines, reshapes, enables and disables them, and finds the one
 * under a point. The public variants differ mainly in the units of their rectangle; it is
 * converted once, and the work is then done by `define`, `redefine` or `moveBounds`. The id table
 * owns each area, while the name table, the active table and the group hold plain pointers to the
 * same object. An area must therefore not leave the id table while the others still list it.
 * Disabling takes it out of the active table only, the one that the search by position reads.
 */
#include "input/areas.hpp"

#include <fmt/core.h>

#include "core/dump.hpp"
#include "engine/log.hpp"
#include "engine/screen.hpp"
#include "engine/ui.hpp"
#include "input/area_queries.hpp"
#include "input/input_log.hpp"
#include "input/named_inputs.hpp"

namespace velzar::GUtilsInput {
namespace {

enum class Units { fractions, pixels };

/// What a definition and an update both give.
struct Shape {
    // Already in internal units; nothing after `toInternal` converts it again.
    Rect bounds;
    float margin;
    int priority;
    float scale;
    Behaviour behaviour;
};

// Read at each call, so switching the flag affects later definitions and leaves stored rectangles
// alone.
Units defaultUnits() {
    return state().defineAsNewUI ? Units::fractions : Units::pixels;
}

// Converts only when the given units differ from the stored ones. On a screen of 800x600,
// fractions of (0.5, 0.5, 0.25, 0.1) become (400, 300, 200, 60) pixels. The screen size of this
// moment is used, so a stored rectangle does not follow a later change of size.
Rect toInternal(Rect given, Units units) {
    const Vec2 size = screen().size();
    const bool relative = state().internalRelative;
    if (units == Units::fractions && !relative) {
        return {given.x * size.x, given.y * size.y, given.width * size.x, given.height * size.y};
    }
    // A screen without width or height can't be divided by; the rectangle is then kept as given.
    if (units == Units::pixels && relative && size.x != 0 && size.y != 0) {
        return {given.x / size.x, given.y / size.y, given.width / size.x, given.height / size.y};
    }
    return given;
}

std::string rectText(Rect rect) {
    const auto text = [](float value) { return GUtils::fixedText(value, 2); };
    return fmt::format("(x:{}, y:{}, width:{}, height:{})", text(rect.x), text(rect.y), text(rect.width),
                       text(rect.height));
}

std::string definitionText(const Area& area) {
    return fmt::format("GUtilsInput: defined area {} ({}, margin:{}, priority:{}, scale:{})", area.name,
                       rectText(area.bounds), area.margin, area.priority, area.scale.x);
}

// Called before the name is looked up, so refused calls show up too. The bounds are the converted
// ones. A call that moves only the bounds has no priority to print and passes none.
void debugCall(std::string_view call, std::string_view areaname, Rect bounds, std::optional<int> priority) {
    if (!state().debug) return;
    Log::info(fmt::format("{}({} / {}{}) in Screen({}x{})", call, areaname, rectText(bounds),
                          priority ? fmt::format(" / prio:{}", *priority) : "", screen().width, screen().height));
}

// Hands back false as well as logging, so that callers can return it from a single expression.
bool reportUnknownArea(std::string_view call, std::string_view areaname) {
    return bypassAndLogError(false, fmt::format("GUtilsInput: {}({}): area not found", call, areaname));
}

// Replaces the whole shape, and both recentre flags go back to true whatever they were set to.
// Axes, pressed state and finger are left alone, so a touch in progress carries on.
void reshape(Area& area, const Shape& shape) {
    area.bounds = shape.bounds;
    area.margin = shape.margin;
    area.priority = shape.priority;
    area.behaviour = shape.behaviour;
    area.recenterHorizontalWhenReleased = true;
    area.recenterVerticalWhenReleased = true;
    area.scale = Vec2(shape.scale);
    // The group has one scale, that of the member shaped last. With members defined at 1 and then
    // 2, the group has 2, and dragging the first member adds the movement once to itself and twice
    // to the group.
    if (area.group) area.group->scale = area.scale;
}

void joinGroup(Area& area, std::string_view groupname) {
    // The first use of a name creates an empty slot, filled on the next line. The group lives on
    // the heap, so the pointer that its areas keep stays good when the table grows.
    auto& group = state().groupsByName[groupname];
    if (!group) group = std::make_unique<Group>();
    area.groupname = groupname;
    area.group = group.get();
    // Needs the area's name, which `define` sets before it calls this.
    group->areas.put(area.name, &area);
    // Each new member resets the group's axes and pressed state, even while another member is
    // held. The list of fingers and the begin area stay.
    group->axes = {};
    group->pressedBefore = false;
    group->pressed = false;
}

int define(std::string_view call, std::string_view areaname, MaybeText groupname, const Shape& shape) {
    debugCall(call, areaname, shape.bounds, shape.priority);
    // A name that is taken is refused and the existing area left as it is; changing it is the job
    // of the update calls. The caller learns of this only from the returned id.
    if (isDefinedAreaName(areaname)) return UNDEFINED_AREA_ID;

    InputState& layer = state();
    // Ids count upwards and are not handed out again after a disable, which keeps the area in the
    // id table.
    const int id = ++layer.globalId;
    Area& area = *layer.areasById.put(id, std::make_unique<Area>());
    area.id = id;
    area.name = areaname;
    // Comes before `reshape`, which passes the scale on to the group and would otherwise find
    // none.
    if (groupname) joinGroup(area, *groupname);
    reshape(area, shape);
    layer.areasByName.put(areaname, &area);
    layer.activeAreasById.put(id, &area);

    // An area "stick" can be read as "stick", "stickHorizontal" and "stickVertical". The plain
    // name stands for the same axis number as the horizontal one.
    defineInput(area.name, area.name, 1, groupname);
    defineInput(area.name + "Horizontal", area.name, 1, groupname);
    defineInput(area.name + "Vertical", area.name, 2, groupname);
    if (layer.logging) {
        log(fmt::format("{0}, created aliases {1}, {1}Horizontal and {1}Vertical.", definitionText(area), area.name));
    }
    return id;
}

bool redefine(std::string_view call, std::string_view areaname, const Shape& shape) {
    debugCall(call, areaname, shape.bounds, shape.priority);
    Area* area = getAreaByName(areaname);
    if (!area) return reportUnknownArea("updateArea", areaname);
    reshape(*area, shape);
    // An update also makes this area the group's begin area, without any touch; the next press in
    // the group overwrites it.
    if (area->group) area->group->beginArea = area->name;
    if (state().logging) log(definitionText(*area) + ".");
    return true;
}

// Changes the rectangle alone, so margin, priority, scale and the recentre flags survive. An
// unknown name gives false without an error in the log, unlike in `redefine`.
bool moveBounds(std::string_view call, std::string_view areaname, Rect bounds) {
    debugCall(call, areaname, bounds, std::nullopt);
    Area* area = getAreaByName(areaname);
    if (area) area->bounds = bounds;
    return area != nullptr;
}

// Called before the area is judged, so the "prev" values are the best of the areas before it.
void logCheck(Vec2 position, const Area& area, const Area* best, int bestPriority) {
    log(fmt::format("GUtilsInput: check({}) {}: bounds {}, prio {} ==> {} when (prev {} prio {})",
                    GUtils::dump(position), area.name, rectText(area.bounds), area.priority,
                    GUtils::boolText(area.bounds.contains(position)), best ? best->name : "", bestPriority));
}

}  // namespace

int defineArea(std::string_view areaname, MaybeText groupname, Rect bounds, float margin, int priority, float scale,
               Behaviour behaviour) {
    // The units depend on `defineAsNewUI`; the relative and absolute variants fix them instead.
    return define("GUtilsInput: defineArea", areaname, groupname,
                  {toInternal(bounds, defaultUnits()), margin, priority, scale, behaviour});
}

int defineAreaRelative(std::string_view areaname, MaybeText groupname, Rect bounds, float margin, int priority,
                       float scale, Behaviour behaviour) {
    return define("GUtilsInput: defineAreaRelative", areaname, groupname,
                  {toInternal(bounds, Units::fractions), margin, priority, scale, behaviour});
}

int defineAreaAbsolute(std::string_view areaname, MaybeText groupname, Rect bounds, float margin, int priority,
                       float scale, Behaviour behaviour) {
    return define("GUtilsInput: defineAreaAbsolute", areaname, groupname,
                  {toInternal(bounds, Units::pixels), margin, priority, scale, behaviour});
}

int defineAreaAsBounds(std::string_view areaname, MaybeText groupname, Rect bounds, float margin, int priority,
                       float scale, Behaviour behaviour) {
    // Here the rectangle's width and height are the far corner, not a size: (100, 50, 300, 200)
    // reaches from (100, 50) to (300, 200), which makes it 200 wide and 150 high.
    return defineArea(areaname, groupname, Rect::fromCorners(bounds.min(), bounds.size()), margin, priority, scale,
                      behaviour);
}

int defineArea(std::string_view areaname, MaybeText groupname, const UiRect& element, float margin, int priority,
               float scale, Behaviour behaviour) {
    // The element's rectangle is read once. When the element moves later, the area has to be
    // updated separately.
    return defineArea(areaname, groupname, element.localRect(), margin, priority, scale, behaviour);
}

int defineArea(std::string_view areaname, Rect bounds, float margin, int priority, float scale, Behaviour behaviour) {
    // The variants without a group only fill in `std::nullopt`, so that `define` joins none.
    return defineArea(areaname, std::nullopt, bounds, margin, priority, scale, behaviour);
}

int defineAreaRelative(std::string_view areaname, Rect bounds, float margin, int priority, float scale,
                       Behaviour behaviour) {
    return defineAreaRelative(areaname, std::nullopt, bounds, margin, priority, scale, behaviour);
}

int defineAreaAbsolute(std::string_view areaname, Rect bounds, float margin, int priority, float scale,
                       Behaviour behaviour) {
    return defineAreaAbsolute(areaname, std::nullopt, bounds, margin, priority, scale, behaviour);
}

int defineAreaAsBounds(std::string_view areaname, Rect bounds, float margin, int priority, float scale,
                       Behaviour behaviour) {
    return defineAreaAsBounds(areaname, std::nullopt, bounds, margin, priority, scale, behaviour);
}

int defineArea(std::string_view areaname, const UiRect& element, float margin, int priority, float scale,
               Behaviour behaviour) {
    return defineArea(areaname, std::nullopt, element, margin, priority, scale, behaviour);
}

bool enableArea(std::string_view areaname) {
    Area* area = getAreaByName(areaname);
    return area ? enableAreaImpl(area) : reportUnknownArea("enableArea", areaname);
}

bool disableArea(std::string_view areaname) {
    Area* area = getAreaByName(areaname);
    return area ? disableAreaImpl(area) : reportUnknownArea("disableArea", areaname);
}

bool enableAreaImpl(Area* area) {
    if (!area) return false;
    // Enabling an area that is already active just stores the same pointer under its id again.
    state().activeAreasById.put(area->id, area);
    if (state().logging) log("GUtilsInput: enabled area " + area->name + ".");
    return true;
}

bool disableAreaImpl(Area* area) {
    if (!area) return bypassAndLogError(false, "GUtilsInput: disableAreaImpl error: area is null / not found");
    // The area stays in the id and name tables, so its name remains taken and queries by name
    // still answer. A finger that holds it is not let go here.
    state().activeAreasById.erase(area->id);
    if (state().logging) log("GUtilsInput: disabled area " + area->name + ".");
    return true;
}

bool updateArea(std::string_view areaname, Rect bounds, float margin, int priority, float scale, Behaviour behaviour) {
    // Every part of the shape is replaced by the arguments; to keep the rest, use the calls that
    // change only the bounds.
    return redefine("GTouch: updateArea", areaname,
                    {toInternal(bounds, defaultUnits()), margin, priority, scale, behaviour});
}

bool updateAreaRelative(std::string_view areaname, Rect bounds, float margin, int priority, float scale,
                        Behaviour behaviour) {
    return redefine("GTouch: updateAreaRelative", areaname,
                    {toInternal(bounds, Units::fractions), margin, priority, scale, behaviour});
}

bool updateAreaAbsolute(std::string_view areaname, Rect bounds, float margin, int priority, float scale,
                        Behaviour behaviour) {
    return redefine("GTouch: updateAreaAbsolute", areaname,
                    {toInternal(bounds, Units::pixels), margin, priority, scale, behaviour});
}

bool updateAreaBounds(std::string_view areaname, Rect bounds) {
    return moveBounds("GTouch: updateAreaBounds", areaname, toInternal(bounds, defaultUnits()));
}

bool updateAreaBoundsRelative(std::string_view areaname, Rect bounds) {
    return moveBounds("GTouch: updateAreaBoundsRelative", areaname, toInternal(bounds, Units::fractions));
}

bool updateAreaBoundsAbsolute(std::string_view areaname, Rect bounds) {
    return moveBounds("GTouch: updateAreaBoundsAbsolute", areaname, toInternal(bounds, Units::pixels));
}

std::vector<int> enumAreasById() {
    // Disabled areas are included, since they never leave this table.
    return state().areasById.keys();
}

std::vector<std::string> enumAreasByName(bool /*all*/) {
    return state().areasByName.keys();
}

// The position must be in the same units as the stored bounds, because it is compared without
// conversion.
Area* getAreaByPosition(Vec2 position, float /*margin*/) {
    const InputState& layer = state();
    if (layer.logging) log("------");
    Area* best = nullptr;
    // Starting from the lowest integer lets areas with negative priorities win too.
    int bestPriority = std::numeric_limits<int>::min();
    for (const auto& [id, area] : layer.activeAreasById) {
        if (layer.logging) logCheck(position, *area, best, bestPriority);
        // The comparison is strict, so among equals the area met first is kept: with priorities 0,
        // 5 and 5 under the point, the second one wins.
        if (area->priority > bestPriority && area->bounds.contains(position)) {
            best = area;
            bestPriority = area->priority;
        }
    }
    return best;
}

}  // namespace velzar::GUtilsInput
