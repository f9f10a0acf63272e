/*
 * Steers a camera by nodes that enter themselves in a shared field. Each frame the controller
 * takes its mode from the first live node: `LOOKAT` views from the nearest node, and any other
 * mode from a weighted blend of them. Both ways turn the camera first and then move it, either
 * smoothly or at once.
 */
#include "mesh/camera_rig.hpp"

#include "core/counted_array.hpp"
#include "core/filters.hpp"
#include "engine/statics.hpp"
#include "engine/time.hpp"

namespace velzar::GUtilsCamera {
namespace {

constexpr float sortingMargin = 3;  ///< Metres by which a node must be nearer to take over from another.
constexpr int ungrouped = 0;
constexpr float distancePower = 2;
constexpr int mostBlendedNodes = 10;
constexpr float blendedTurnTime = 1;  ///< Seconds.

// The cast gives null for an empty slot and for a node of another type, so both are passed over.
const EditorNode* firstLiveNode(const Field& field) {
    for (int i = 0; i < field.nodescount; ++i) {
        if (const auto* node = dynamic_cast<const EditorNode*>(field.nodes.at(i).get())) return node;
    }
    return nullptr;
}

}  // namespace

Field& EditorField::field() {
    std::optional<Field>& registry = statics<CameraRigState>().field;
    if (!registry) registry.emplace();
    // Checked at every access, so a field whose list was emptied gets its slots back too.
    if (registry->nodes.empty()) registry->nodes.resize(Field::DEFAULT_EDITOR_NODES);
    return *registry;
}

void EditorNode::onFrame() {
    Field& field = EditorField::field();
    // A node registers once per version, and changing the field's version makes it check again.
    // The `contains` test then keeps a node that is still listed from being entered twice.
    if (version == field.version) return;
    version = field.version;
    if (!GUtils::contains(field.nodescount, field.nodes, this)) {
        field.nodescount = GUtils::add(field.nodescount, field.nodes, this);
    }
}

void EditorController::onFrame() {
    Field& field = EditorField::field();
    const EditorNode* first = firstLiveNode(field);
    // Leaving early keeps `previousMode`, so a mode that changes meanwhile still counts as changed
    // once there is a node and a camera.
    if (!first || !camera) return;

    const bool cut = !alwaysSoftTransitions && first->mode != previousMode;
    if (first->mode == Mode::LOOKAT) {
        watchFromNearestNode(field, cut);
    } else {
        watchFromBlend(field, cut);
    }
    previousMode = first->mode;
}

void EditorController::watchFromNearestNode(Field& field, bool cut) {
    GUtils::mikxonlysort(*this, field.nodes, field.nodescount, sortingMargin);
    // Looked up again because the sort may have put another node first.
    const EditorNode& nearest = *firstLiveNode(field);
    const Vec3 viewpoint = (nearest.reference ? *nearest.reference : nearest.object()).position();
    turnCamera(lookRotation(object().position() - viewpoint), alwaysSoftTransitionsTime, cut);
    moveCamera(viewpoint);
}

void EditorController::watchFromBlend(Field& field, bool cut) {
    float weights = 0;
    GUtils::Mix mix;
    if (GUtils::mikxprepare(*this, field.nodes, field.nodescount, ungrouped, distancePower, mostBlendedNodes, weights,
                            mix)) {
        GUtils::mikxsum(weights, field.nodes, field.nodescount, ungrouped, distancePower, mostBlendedNodes, mix);
    }
    // Written this way round, the test also stops on a NaN total. The camera then stays where it
    // is.
    if (!(weights > 0)) return;
    // The turn must come first, since the camera is set back along its new forward axis. A blended
    // scale of (0, 3, 4) puts it 5 units behind the object.
    turnCamera(mix.rotation, blendedTurnTime, cut);
    moveCamera(object().position() - camera->object().forward() * length(mix.scale));
}

void EditorController::turnCamera(Quat rotation, float transitionTime, bool cut) const {
    SceneObject& eye = camera->object();
    // After a cut the filter below starts at its target, so nothing is left to smooth.
    if (cut) eye.setRotation(rotation);
    eye.setRotation(GUtils::filter4f(eye.rotation(), rotation, transitionTime, Time::deltaTime()));
}

void EditorController::moveCamera(Vec3 position) const {
    SceneObject& eye = camera->object();
    eye.setPosition(alwaysSoftTransitions
                        ? GUtils::filter3f(eye.position(), position, alwaysSoftTransitionsTime, Time::deltaTime())
                        : position);
}

}  // namespace velzar::GUtilsCamera
