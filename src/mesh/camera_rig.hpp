// A camera that is directed by nodes placed in the scene. It always watches its controller: from the nearest node, or
// from a direction and a distance that are blended from the nodes around.
#pragma once

#include <optional>
#include <vector>

#include "core/mixing.hpp"
#include "engine/camera.hpp"
#include "engine/scene_object.hpp"

namespace velzar::GUtilsCamera {

/// `LOOKAT` stands the camera at the node. The other two blend.
enum class Mode { DEFAULT, LOOKAT, FOLLOWLOOKAT };
BOOST_DESCRIBE_ENUM(Mode, DEFAULT, LOOKAT, FOLLOWLOOKAT)

enum class Group { NOGROUP, GROUP1, GROUP2, GROUP3 };
BOOST_DESCRIBE_ENUM(Group, NOGROUP, GROUP1, GROUP2, GROUP3)

constexpr int asGrouping(Mode mode) {
    return mode == Mode::FOLLOWLOOKAT ? 1 : mode == Mode::LOOKAT ? 2 : 0;
}

/// The registry of nodes, which controllers keep roughly sorted by nearness. A destroyed node leaves an empty slot.
struct Field {
    static constexpr int DEFAULT_EDITOR_NODES = 256;

    int version = 0;
    std::vector<Handle<GUtils::Mikxable>> nodes;  ///< A counted array of `EditorNode`s.
    int nodescount = 0;
};

struct CameraRigState {
    std::optional<Field> defaultField;  ///< Not used by the rig.
    std::optional<Field> field;
};

class EditorField : public Component {
public:
    /// The one registry, made on first use.
    static Field& field();

    VELZAR_FIELDS(EditorField, (Component), (), ())
};

/// To a blend it gives its rotation as the direction of view, and the length of its local scale as the distance.
class EditorNode : public GUtils::Mikxable {
public:
    int version = -1;  ///< Of the registry, when the node last registered.
    Group group = Group::NOGROUP;
    Mode mode = Mode::DEFAULT;
    Handle<SceneObject> reference;  ///< Where the camera stands in `LOOKAT` mode, if not at the node.

    void onFrame() override;

    VELZAR_FIELDS(EditorNode, (GUtils::Mikxable), (group, mode, reference), (version))
};

/// The mode of the registry's first node decides how it moves the camera.
class EditorController : public Component {
public:
    Handle<Camera> camera;
    /// When clear, the position always jumps, and the rotation at a change of mode.
    bool alwaysSoftTransitions = true;
    float alwaysSoftTransitionsTime = 0.3f;  ///< Seconds.
    Mode previousMode = Mode::DEFAULT;

    void onFrame() override;

private:
    void watchFromNearestNode(Field& field, bool cut);
    void watchFromBlend(Field& field, bool cut);
    void turnCamera(Quat rotation, float transitionTime, bool cut) const;
    void moveCamera(Vec3 position) const;

    VELZAR_FIELDS(EditorController, (Component),
                  (camera, alwaysSoftTransitions, alwaysSoftTransitionsTime, previousMode), ())
};

}  // namespace velzar::GUtilsCamera

namespace velzar {

class CameraController final : public GUtilsCamera::EditorController {
    VELZAR_FIELDS(CameraController, (GUtilsCamera::EditorController), (), ())
};

class CameraField final : public GUtilsCamera::EditorField {
    VELZAR_FIELDS(CameraField, (GUtilsCamera::EditorField), (), ())
};

class CameraNode final : public GUtilsCamera::EditorNode {
    VELZAR_FIELDS(CameraNode, (GUtilsCamera::EditorNode), (), ())
};

}  // namespace velzar
