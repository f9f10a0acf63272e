/*
 * Keeps a tree of objects whose world poses and activity follow from local state. Pose setters
 * write local values and mark the subtree stale, and the next read of a world value rebuilds it,
 * parents first. Activity is instead pushed down the tree as soon as a flag or the parent changes.
 * World setters convert into the parent's space and then use the local setters.
 */
#include "engine/scene_object.hpp"

#include <stdexcept>

#include "engine/scene.hpp"

namespace velzar {
namespace {

Vec3 dividedOrZero(Vec3 v, Vec3 divisor) {
    return {ratioOrZero(v.x, divisor.x), ratioOrZero(v.y, divisor.y), ratioOrZero(v.z, divisor.z)};
}

}  // namespace

void SceneObject::setActive(bool active) {
    activeSelf_ = active;
    refreshActivity();
}

void SceneObject::refreshActivity() {
    // The template flag counts only at a root; objects below inherit its effect through their
    // parent's state.
    const bool active = activeSelf_ && (parent_ ? parent_->activeInHierarchy_ : !isTemplate_);
    if (active == activeInHierarchy_) return;
    activeInHierarchy_ = active;
    for (SceneObject* child : children_) child->refreshActivity();
}

SceneObject& SceneObject::root() {
    SceneObject* top = this;
    while (top->parent_) top = top->parent_;
    return *top;
}

const SceneObject& SceneObject::root() const {
    const SceneObject* top = this;
    while (top->parent_) top = top->parent_;
    return *top;
}

void SceneObject::setParent(SceneObject* newParent, Keep keep) {
    if (newParent == parent_) return;
    if (newParent && newParent->isWithin(*this)) {
        throw std::invalid_argument("\"" + name + "\" cannot become its own descendant");
    }
    // Read before the parent changes, since these depend on the old ancestors. The reads also
    // leave this object fresh, so `invalidateWorld` below does not return early.
    const Vec3 oldPosition = position();
    const Quat oldRotation = rotation();
    const Vec3 oldScale = worldScale();

    scene().unlink(*this);
    parent_ = newParent;
    isTemplate_ = false;
    scene().siblingsOf(*this).push_back(this);
    refreshActivity();
    invalidateWorld();

    if (keep == Keep::worldPose) {
        setPose(oldPosition, oldRotation);
        // With a local scale of 1, `worldScale()` measures what the new ancestors contribute. An
        // old world scale of 6 under a parent scaled by 2 gives 6 / 2 = 3. The rotation must be
        // set by then, because it affects the measurement.
        setLocalScale(Vec3(1));
        setLocalScale(dividedOrZero(oldScale, worldScale()));
    }
}

bool SceneObject::isWithin(const SceneObject& ancestor) const {
    for (const SceneObject* object = this; object; object = object->parent_) {
        if (object == &ancestor) return true;
    }
    return false;
}

SceneObject* SceneObject::findChild(std::string_view childName) const {
    for (SceneObject* child : children_) {
        if (child->name == childName) return child;
    }
    return nullptr;
}

SceneObject* SceneObject::findDescendant(std::string_view descendantName) const {
    // Breadth first, so nearer levels come first. The loop uses an index because inserting may
    // reallocate the queue.
    std::vector<SceneObject*> queue = children_;
    for (std::size_t i = 0; i < queue.size(); ++i) {
        SceneObject* object = queue[i];
        if (object->name == descendantName) return object;
        queue.insert(queue.end(), object->children_.begin(), object->children_.end());
    }
    return nullptr;
}

void SceneObject::setLocalPosition(Vec3 value) {
    localPosition_ = value;
    invalidateWorld();
}

void SceneObject::setLocalRotation(Quat value) {
    localRotation_ = normalized(value);
    invalidateWorld();
}

void SceneObject::setLocalScale(Vec3 value) {
    localScale_ = value;
    invalidateWorld();
}

Quat SceneObject::rotation() const {
    if (worldStale_) updateWorld();
    return worldRotation_;
}

Vec3 SceneObject::worldScale() const {
    // Unscaled ancestors are the rule, and measuring the matrix would only add rounding noise to their 1.
    const SceneObject* scaled = parent_;
    while (scaled && scaled->localScale_ == Vec3(1)) scaled = scaled->parent_;
    if (!scaled) return localScale_;

    const Mat4& matrix = localToWorld();
    // Projecting each column on its own axis keeps the sign: a scale of -2 gives -2, where the
    // column's length would give 2.
    return {dot(Vec3(matrix[0]), right()), dot(Vec3(matrix[1]), up()), dot(Vec3(matrix[2]), forward())};
}

void SceneObject::setPosition(Vec3 value) {
    setLocalPosition(parent_ ? parent_->inverseTransformPoint(value) : value);
}

void SceneObject::setRotation(Quat value) {
    setLocalRotation(parent_ ? inverted(parent_->rotation()) * normalized(value) : value);
}

void SceneObject::setPose(Vec3 worldPosition, Quat worldRotation) {
    setPosition(worldPosition);
    setRotation(worldRotation);
}

Vec3 SceneObject::inverseTransformPoint(Vec3 point) const {
    // The outermost ancestor is undone first. Each level then reverses translation, rotation and
    // scale: with position 10, scale 2 and no rotation, 14 becomes (14 - 10) / 2 = 2.
    const Vec3 inParent = parent_ ? parent_->inverseTransformPoint(point) : point;
    return dividedOrZero(inverted(localRotation_) * (inParent - localPosition_), localScale_);
}

void SceneObject::invalidateWorld() {
    // Descendants of a stale object are already stale, so the walk can stop here.
    if (worldStale_) return;
    worldStale_ = true;
    for (SceneObject* child : children_) child->invalidateWorld();
}

void SceneObject::updateWorld() const {
    localToWorld_ = composeMatrix(localPosition_, localRotation_, localScale_);
    worldRotation_ = localRotation_;
    if (parent_) {
        // This call refreshes a stale parent, so it must come before the direct read of the
        // parent's `worldRotation_`.
        localToWorld_ = parent_->localToWorld() * localToWorld_;
        worldRotation_ = parent_->worldRotation_ * localRotation_;
    }
    worldStale_ = false;
}

Component& SceneObject::addComponent(const ComponentClass& componentClass) {
    Component& component = *components_.emplace_back(componentClass.make());
    component.object_ = this;
    component.class_ = &componentClass;
    scene().adopt(component);
    return component;
}

}  // namespace velzar
