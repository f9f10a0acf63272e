/*
 * Carries edits of a placed slide back to its area while the application is not playing.
 * attachSlideEditor fills a component on the slide with cloned definitions and the slide's pose.
 * Once commitChanges is set, the next onFrame hands the copies to the area, applies a changed road
 * length and requests a respawn of all slides. The stored pose is the baseline from which moves of
 * the object are measured.
 */
#include "road/slide_editor.hpp"

#include "engine/application.hpp"

namespace velzar {

void VEdevodov3DArea::attachSlideEditor(SceneObject& slide, int slot) {
    const Attributes* attr = slot < getViewportEditorLen() ? getAttributesFor(slideDesigns[slot]) : nullptr;
    DefinitionMap included;
    // A component that is already there is filled anew, which discards edits not yet committed.
    slide.getOrAddComponent<GRoadSlide>()
        .setParent(this)
        .setTotalRoadLength(slideDesignsLength)
        .setIndex(slot)
        .setAttr(cloneAttributes(attr, false))
        .setIncludedAttr(slidesAsArray(slidesAddIncludes(included, attr)))
        .setGizmoPosition(slide.position())
        .setGizmoRotation(slide.rotation());
}

void GRoadSlide::onFrame() {
    if (application().isPlaying || !commitChanges) return;
    // Cleared before any work, so a request is spent even if the area is gone.
    commitChanges = false;
    Log::info("GRoadSlide: commit changes and refresh circuit.");
    VEdevodov3DArea* area = parent.get();
    if (!area) return;

    if (attr) commitDefinitions(*area);
    if (totalRoadLength != old_totalRoadLength) {
        // The setter also updates the old length, so the same change is not applied again at the
        // next commit.
        setTotalRoadLength(std::min(totalRoadLength, VEdevodov3DArea::MAX_LENGTH));
        area->slideDesignsLength = totalRoadLength;
    }
    area->spawnAllSlides = true;
}

void GRoadSlide::commitDefinitions(VEdevodov3DArea& area) {
    const auto update = [&](const DefinitionPtr& edited) {
        area.updateAttr(edited.get(), deepUpdateIncludedReferences, safeUpdate);
    };
    if (onlyChangeName) {
        // Takes the area's own definition of that name, so other edits in the copy are ignored. An
        // unknown name leaves the slot as it was.
        const DefinitionPtr named = VEdevodov3DArea::cloneAttributes(area.getAttributesFor(attr->name), false);
        if (!named) return;
        update(named);
    } else {
        // Must come before the update, which hands attr to the area with the move already added.
        importGizmo();
        update(attr);
        for (const DefinitionPtr& included : includedAttrs) update(included);
    }
    area.updateSlide(index, attr->name);
}

void GRoadSlide::importGizmo() {
    // Adds only the move since placement: from x = 5 to x = 7 adds 2 to the definition's x.
    if (importPositionFromGizmo) attr->position += object().position() - gizmoPosition;
    // An unchanged rotation is skipped, so that converting it to angles and back adds no rounding
    // error.
    if (importRotationFromGizmo && object().rotation() != gizmoRotation) {
        attr->rotation += toEuler(object().rotation() * inverted(gizmoRotation));
    }
}

GRoadSlide& GRoadSlide::setAttr(DefinitionPtr value) {
    attr = std::move(value);
    return *this;
}

GRoadSlide& GRoadSlide::setIncludedAttr(std::vector<DefinitionPtr> value) {
    includedAttrs = std::move(value);
    return *this;
}

GRoadSlide& GRoadSlide::setParent(VEdevodov3DArea* value) {
    parent = value;
    return *this;
}

GRoadSlide& GRoadSlide::setIndex(int value) {
    index = value;
    return *this;
}

GRoadSlide& GRoadSlide::setTotalRoadLength(int value) {
    totalRoadLength = old_totalRoadLength = value;
    return *this;
}

// Both read the pose back, so that rounding on the way through the parent is not taken for a move.

GRoadSlide& GRoadSlide::setGizmoPosition(Vec3 value) {
    object().setPosition(value);
    gizmoPosition = object().position();
    return *this;
}

GRoadSlide& GRoadSlide::setGizmoRotation(Quat value) {
    object().setRotation(value);
    gizmoRotation = object().rotation();
    return *this;
}

}  // namespace velzar
