// The components that show a map's elements in the scene, and the source of their templates.
#pragma once

#include "engine/renderers.hpp"

namespace velzar::GUtilsMap {

class Visual : public Component {
    VELZAR_FIELDS(Visual, (Component), (), ())
};

class VisualWithText : public Visual {
public:
    Handle<TextMesh> text;  ///< The label.

    VELZAR_FIELDS(VisualWithText, (Visual), (text), ())
};

class VisualNode : public VisualWithText {
    VELZAR_FIELDS(VisualNode, (VisualWithText), (), ())
};

/// Its template faces -z and points along y.
class VisualTransit : public VisualWithText {
    VELZAR_FIELDS(VisualTransit, (VisualWithText), (), ())
};

/// Its template is a bar that faces -z and is one unit long along y.
class VisualPath : public Visual {
    VELZAR_FIELDS(VisualPath, (Visual), (), ())
};

/// Implemented by whoever shows a map. Elements of a kind that has no template go without visuals.
class Provider {
public:
    virtual ~Provider() = default;

    /// Called by `resetTargets`.
    virtual void reset() = 0;
    virtual VisualPath* getPathPrefab() = 0;
    virtual VisualNode* getNodePrefab() = 0;
    virtual VisualTransit* getTransitPrefab() = 0;
};

}  // namespace velzar::GUtilsMap
