// Outside play mode every slide carries copies of its definitions, which can be edited and written back to the area.
#pragma once

#include "road/area.hpp"

namespace velzar {

class GRoadSlide final : public Component {
public:
    bool commitChanges = false;  ///< Set it to have the edits written back in the next frame.
    int totalRoadLength = 0;
    int old_totalRoadLength = 0;  ///< As last applied.
    Handle<VEdevodov3DArea> parent;
    int index = -1;                            ///< The slide's slot.
    bool deepUpdateIncludedReferences = true;  ///< Edits also reach the definitions of external areas.
    bool safeUpdate = true;                    ///< An edited definition is appended, and the earlier one kept.
    bool onlyChangeName = false;               ///< Only gives the slot the character that `attr` names.
    DefinitionPtr attr;
    std::vector<DefinitionPtr> includedAttrs;

    bool importPositionFromGizmo = true;  ///< Moving the slide's object moves the definition.
    Vec3 gizmoPosition;                   ///< Where the slide was placed.
    bool importRotationFromGizmo = true;
    Quat gizmoRotation;

    void onFrame() override;

    const DefinitionPtr& getAttr() const { return attr; }
    const std::vector<DefinitionPtr>& getIncludedAttr() const { return includedAttrs; }
    VEdevodov3DArea* getParent() const { return parent.get(); }
    int getIndex() const { return index; }
    int getTotalRoadLength() const { return totalRoadLength; }
    Vec3 getGizmoPosition() const { return gizmoPosition; }
    Quat getGizmoRotation() const { return gizmoRotation; }

    GRoadSlide& setAttr(DefinitionPtr value);
    GRoadSlide& setIncludedAttr(std::vector<DefinitionPtr> value);
    GRoadSlide& setParent(VEdevodov3DArea* value);
    GRoadSlide& setIndex(int value);
    /// Counts as applied.
    GRoadSlide& setTotalRoadLength(int value);
    /// These two also move the object.
    GRoadSlide& setGizmoPosition(Vec3 value);
    GRoadSlide& setGizmoRotation(Quat value);

private:
    void commitDefinitions(VEdevodov3DArea& area);
    void importGizmo();

    VELZAR_FIELDS(GRoadSlide, (Component),
                  (commitChanges, totalRoadLength, old_totalRoadLength, parent, index, deepUpdateIncludedReferences,
                   safeUpdate, onlyChangeName, attr, includedAttrs, importPositionFromGizmo, gizmoPosition,
                   importRotationFromGizmo, gizmoRotation),
                  ())
};

}  // namespace velzar
