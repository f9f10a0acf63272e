/*
 * Turns a hook list into a table from child names to hooks, and holds the updates that those hooks
 * run on a placed slide. Entries are bound in list order, and an entry names either a constructor
 * word or a key bound earlier, so one hook object can serve several children. The updates read the
 * area's look or its track menu entry, then change the child's renderer order, pose or material.
 */
#include "road/content_hooks.hpp"

#include "engine/renderers.hpp"
#include "road/area.hpp"

namespace velzar {
namespace {

using HookPtr = std::shared_ptr<SlideContentHook>;

// Road_01_01 has to come first: the later road keys and Guardarail_01 reuse its hook, and an entry
// that names a key not yet bound is dropped.
constexpr std::string_view builtInHooks =
    "Road_01_01:newChangeSlidesRendererOrder;Road_01_02:Road_01_01;Road_01_03:Road_01_01;Road_01_04:Road_01_01;"
    "Road_01_05:Road_01_01;Road_01_06:Road_01_01;Road_01_07:Road_01_01;Road_01_08:Road_01_01;Guardarail_01:Road_01_01;"
    "guardarail:newQuadGuardarail;centerP:newQuadCenterP;"
    "leftP1:newQuadLeftP1;leftP21:newQuadLeftP21;leftP22:newQuadLeftP22;"
    "rightP1:newQuadRightP1;rightP21:newQuadRightP21;rightP22:newQuadRightP22";

HookPtr constructHook(std::string_view word) {
    if (word == "newChangeSlidesRendererOrder") return std::make_shared<ChangeSlidesRendererOrder>();
    if (word == "newQuadGuardarail") return std::make_shared<QuadGuardarail>();
    if (word == "newQuadCenterP") return std::make_shared<QuadCenterP>();
    if (word == "newQuadLeftP1") return std::make_shared<QuadLeftP1>();
    if (word == "newQuadLeftP21") return std::make_shared<QuadLeftP21>();
    if (word == "newQuadLeftP22") return std::make_shared<QuadLeftP22>();
    if (word == "newQuadRightP1") return std::make_shared<QuadRightP1>();
    if (word == "newQuadRightP21") return std::make_shared<QuadRightP21>();
    if (word == "newQuadRightP22") return std::make_shared<QuadRightP22>();
    return nullptr;
}

void bindHook(HookTable& table, const GUtils::Texts& fields) {
    if (fields.size() < 2) return;
    HookPtr hook = constructHook(fields[1]);
    const int operation = hook ? SlideContentHook::OP_INIT : SlideContentHook::OP_REUSED;
    if (!hook) {
        if (!table.contains(fields[1])) return;
        hook = table.at(fields[1]);
    }
    // A replacement goes under this key alone; earlier keys that share the old hook keep it.
    const HookPtr replacement = hook->op(operation, std::span(fields).subspan(2));
    table.put(fields[0], replacement ? replacement : hook);
}

}  // namespace

HookTable makeHookTable(std::string_view list) {
    HookTable table;
    for (const std::string_view entry : GUtils::splitViews(list.empty() ? builtInHooks : list, ';')) {
        bindHook(table, GUtils::split(entry, ':'));
    }
    return table;
}

void ChangeSlidesRendererOrder::update(const PlacedSlide& placed, SceneObject& tc) {
    auto* renderer = tc.getComponent<MeshRenderer>();
    if (!renderer) return;
    const AreaLook& look = placed.area;
    const auto isReserved = [&](int order) {
        return order >= look.minExclRendererOrder && order <= look.maxExclRendererOrder;
    };
    // With a base of 100 and a delta of -2, the slide at z = 3 gets order 94.
    const int order = toInt(look.baseRendererOrder + static_cast<double>(placed.z) * look.deltaRendererOrder);
    // Both orders are tested: a renderer already inside the reserved range keeps its order, and no
    // other is moved into it. Both bounds belong to the range.
    if (!isReserved(renderer->sortingOrder) && !isReserved(order)) renderer->sortingOrder = order;
}

void QuadGuardarail::update(const PlacedSlide& placed, SceneObject& tc) {
    const TrackMenuEntry* entry = placed.area.trackEntry();
    if (entry && entry->updateSlideContents == 2) tc.setLocalPosition({0, -0.75f, 0});
}

void PaintedQuad::update(const PlacedSlide& placed, SceneObject& tc) {
    const TrackMenuEntry* entry = placed.area.trackEntry();
    if (!entry) return;
    // The pose depends on look 1, but the material below is set in any look that supplies one.
    if (entry->updateSlideContents == 1) pose(placed.z, tc);
    auto* renderer = tc.getComponent<MeshRenderer>();
    if (renderer && entry->updateSlideMaterial) renderer->setMaterial(entry->updateSlideMaterial);
}

void QuadRightP22::pose(int /*z*/, SceneObject& tc) const {
    tc.setLocalEulerAngles({-13, 0, 0});
    tc.setLocalScale({75, 10, 10});
    tc.setLocalPosition({-10, 0, 0});
}

}  // namespace velzar
