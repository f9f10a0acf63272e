// Compares, copies and applies definitions, for the slide editor.

#include "core/vector_text.hpp"
#include "core/wraps.hpp"
#include "engine/application.hpp"
#include "road/area.hpp"

namespace velzar {
namespace {

using GUtils::vectorText;

std::string templateText(Handle<SceneObject> prefab) {
    return prefab ? prefab->name + " (SceneObject)" : "";
}

// False when the compared fields already agree. A plain edit changes the definition in place, for
// everyone who holds it; a safe edit leaves it as it is and appends a successor to its owner.
bool applyEdit(VEdevodov3DArea& owner, DesignDefinition& present, const DesignDefinition& edited, bool safeEdit) {
    if (VEdevodov3DArea::sameAttributes(present, edited)) return false;
    if (!safeEdit) {
        VEdevodov3DArea::copyAttributes(present, edited);
        return true;
    }
    // It starts from the present definition, since the editor's copy lacks the generator, the command and the like.
    const auto successor = std::make_shared<DesignDefinition>(present);
    VEdevodov3DArea::copyAttributes(*successor, edited);
    owner.appendAttributes(successor);
    return true;
}

}  // namespace

// Looks only at the fields that `copyAttributes` copies, so an edit of the command, the notes or
// the collision box alone counts as no change. A field added to one of the two methods must be
// added to the other.
bool VEdevodov3DArea::sameAttributes(const Attributes& dst, const Attributes& src) {
    return dst.name == src.name && dst.include == src.include && nearlyEqual(dst.position, src.position) &&
           nearlyEqual(dst.rotation, src.rotation) && nearlyEqual(dst.scale, src.scale) && dst.prefab == src.prefab &&
           dst.prefabNth == src.prefabNth && dst.tarmacRange == src.tarmacRange &&
           dst.movementRange == src.movementRange;
}

DesignDefinition& VEdevodov3DArea::copyAttributes(Attributes& dst, const Attributes& src, bool updateTimestamp) {
    if (sameAttributes(dst, src)) return dst;
    dst.name = src.name;
    dst.include = src.include;
    dst.position = src.position;
    dst.rotation = src.rotation;
    dst.scale = src.scale;
    dst.prefab = src.prefab;
    dst.prefabNth = src.prefabNth;
    dst.tarmacRange = src.tarmacRange;
    dst.movementRange = src.movementRange;
    // Reached only when something differs, so equal definitions keep their time. Without
    // `updateTimestamp` the source's time is carried over.
    dst.lastChange = updateTimestamp ? application().dateTime() : src.lastChange;
    return dst;
}

// The clone has just the fields that `copyAttributes` handles; its generator, command and
// visibility stay at their defaults.
DefinitionPtr VEdevodov3DArea::cloneAttributes(const Attributes* attr, bool updateTimestamp) {
    if (!attr) return nullptr;
    auto clone = std::make_shared<Attributes>();
    copyAttributes(*clone, *attr, updateTimestamp);
    return clone;
}

std::string VEdevodov3DArea::asStringAttributes(const Attributes* attr) {
    if (!attr) return "null";
    GUtils::Texts parts{toUtf8(attr->name),         toUtf8(attr->include),   vectorText(attr->position),
                        vectorText(attr->rotation), vectorText(attr->scale), templateText(attr->prefab)};
    for (const auto prefab : attr->prefabNth.value_or(SceneObjects())) parts.push_back(templateText(prefab));
    return "{" + GUtils::join(parts, "; ") + "; }";
}

DefinitionPtr VEdevodov3DArea::appendAttributes(DefinitionPtr attr) {
    if (!attr) {
        Log::error(GUtils::typeNamePref(*this) +
                   "appendAttributes: received a null attr, no changes has beed made; this should NOT happen.");
        return nullptr;
    }
    if (!attributeMap) mapDefinitions();
    // The list may now hold several definitions of one name, until
    // `performCompactDesignDefinitions` reduces it to one for each.
    designDefinitions.push_back(attr);
    attributeMap->put(attr->name, attr);
    return attr;
}

// Tries the area's own definition, then those of the external areas, and at last appends a clone
// here. True when something was changed or added.
bool VEdevodov3DArea::setAttributesFor(char16_t index, const Attributes* attr, bool updateOriginalAlways,
                                       bool safeEdit) {
    if (!attr) return false;
    if (!attributeMap) mapDefinitions();
    if (const DefinitionPtr* own = attributeMap->find(index)) return applyEdit(*this, **own, *attr, safeEdit);

    for (const Handle<VEdevodov3DArea> external : externalDesignDefinitions) {
        // Without `updateOriginalAlways` each external area is passed over, so the edit becomes a
        // definition of this area and theirs stays untouched.
        if (!updateOriginalAlways || !external || external.get() == this) continue;
        Attributes* theirs = external->getAttributesFor(index);
        if (theirs) return applyEdit(*external, *theirs, *attr, safeEdit);
    }
    appendAttributes(cloneAttributes(attr));
    return true;
}

bool VEdevodov3DArea::updateAttr(const Attributes* attr, bool updateOriginalAlways, bool safeEdit) {
    return attr && setAttributesFor(attr->name, attr, updateOriginalAlways, safeEdit);
}

bool VEdevodov3DArea::updateSlide(int z, char16_t slide) {
    const int slot = GUtils::wrapi(z, getViewportLen());
    // With a viewport of 100 slides and 50 of them editable, slide 105 wraps to slot 5 and is set,
    // while slide 170 wraps to slot 70 and is refused.
    if (slot >= getViewportEditorLen()) return false;
    slideDesigns[slot] = slide;
    return true;
}

void VEdevodov3DArea::performCompactDesignDefinitions() {
    designDefinitions = slidesAsArray(lastDefinitions(designDefinitions));
}

DefinitionMap& VEdevodov3DArea::slidesAddIncludes(DefinitionMap& included, const Attributes* attr) const {
    // Stops at a character that is already in the map, so a circle ends: if a includes b and b
    // includes a, it adds b, then a, then finds b present. A character without a definition ends
    // it as well.
    while (attr && !included.contains(attr->include)) {
        const char16_t character = attr->include;
        attr = getAttributesFor(character);
        if (attr) included.put(character, cloneAttributes(attr, false));
    }
    return included;
}

std::vector<DefinitionPtr> VEdevodov3DArea::slidesAsArray(const DefinitionMap& included) {
    std::vector<DefinitionPtr> definitions;
    for (const auto& [character, attr] : included) definitions.push_back(attr);
    return definitions;
}

}  // namespace velzar
