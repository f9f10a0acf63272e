// The nodes of the level-of-detail tree, and the generators that give them their content.
#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene_object.hpp"
#include "mesh/appender.hpp"
#include "world/decimal.hpp"

namespace velzar::GUtilsSector {

// The states of a node, which are compared by their order.

inline constexpr int STATUS_NONE = 0;
inline constexpr int STATUS_CREATED = 1;           ///< Its own content is made, and hidden.
inline constexpr int STATUS_VISIBLE = 2;           ///< Its own content is shown.
inline constexpr int STATUS_CHILDREN_CREATED = 4;  ///< And its children are made, and hidden.
inline constexpr int STATUS_CHILDREN_VISIBLE = 5;  ///< Its children are shown in its place.

template <class T>
struct Node;
template <class T>
using NodePtr = std::shared_ptr<Node<T>>;

/// Every step gets a node and its parent, which is null for a root. A negative result refuses the step: the node keeps
/// its state, and the tree asks again in its next update.
template <class T>
class Generator : public std::enable_shared_from_this<Generator<T>> {
public:
    virtual ~Generator() = default;

    /// Makes the node's own content, hidden.
    virtual int create(Node<T>& node, Node<T>* parent) = 0;
    virtual int display(Node<T>& node, Node<T>* parent) = 0;
    /// Fills `children`. The tree then creates those that are not created yet.
    virtual int createChildren(Node<T>& node, Node<T>* parent) = 0;
    /// Prepares: the tree then displays each child.
    virtual int displayChildren(Node<T>& node, Node<T>* parent) = 0;
    virtual int hideChildren(Node<T>& node, Node<T>* parent) = 0;
    virtual int destroyChildren(Node<T>& node, Node<T>* parent) = 0;
    virtual int hide(Node<T>& node, Node<T>* parent) = 0;
    virtual int destroy(Node<T>& node, Node<T>* parent) = 0;
};

/// Only `T` itself decides the payload, so a parameter of this type also takes null or a derived generator.
template <class T>
using GeneratorPtr = std::type_identity_t<std::shared_ptr<Generator<T>>>;

/// All nodes of a tree share one. The tree puts nothing into it.
template <class T>
struct NodeQueue {
    std::vector<Node<T>*> fragment;
    std::shared_ptr<NodeQueue> next;
};

/// A piece of the world, with a payload `T`. It owns its children; its scene object is the generator's to destroy.
template <class T>
struct Node {
    int level = 0;  ///< 1 at a root.
    std::string name;
    Decimal x, y, z;  ///< In the world.
    Quat rotation;
    Handle<SceneObject> gameObject;
    std::vector<Handle<SceneObject>> gameObjects;
    Handle<SceneObject> container;  ///< What `gameObject` is put under.

    Node* parent = nullptr;
    Node* prev = nullptr;  ///< Among the parent's children, in the order in which they were made.
    Node* next = nullptr;
    Node* temp = nullptr;                             ///< The generator's, while it makes the children.
    std::optional<std::vector<NodePtr<T>>> children;  ///< Slots may be empty.

    int status = STATUS_NONE;
    float createSqrDistance = infinity;  ///< Within this squared distance of the camera the children are made,
    float viewSqrDistance = infinity;    ///< and within this one they are shown.
    std::shared_ptr<NodeQueue<T>> queue;

    // For generators to use as they like.
    GUtilsMesh::AppenderPtr appender;
    Vec3 v1, v2, v3, v4;
    std::vector<float> s1, s2, s3, s4;
    bool b1 = false, b2 = false, b3 = false, b4 = false;

    std::shared_ptr<Generator<T>> generator;
    T data{};

    bool hasChildren() const { return children && !children->empty(); }
    /// -1 without a child array.
    int childSlots() const { return children ? static_cast<int>(children->size()) : -1; }
    Vec3 position() const { return {x.toFloat(), y.toFloat(), z.toFloat()}; }

    /// In the order of their slots.
    template <class Visit>
    void forEachChild(Visit&& visit) {
        for (int slot = 0; slot < childSlots(); ++slot) {
            if (Node* child = (*children)[slot].get()) visit(*child);
        }
    }

    /// A generator that has already moved the status further keeps its value.
    void raiseTo(int goal) { status = std::max(status, goal); }
    void lowerTo(int goal) { status = std::min(status, goal); }
};

// Single steps. Each runs only when it is due and there is a generator, and changes the status unless it is refused.

template <class T>
void createNode(Generator<T>* generator, Node<T>& node, Node<T>* parent) {
    if (!generator || node.status > STATUS_NONE) return;
    if (generator->create(node, parent) >= 0) node.raiseTo(STATUS_CREATED);
}

template <class T>
void displayNode(Generator<T>* generator, Node<T>& node, Node<T>* parent) {
    if (!generator || node.status > STATUS_CREATED) return;
    if (generator->display(node, parent) >= 0) node.raiseTo(STATUS_VISIBLE);
}

template <class T>
void hideNode(Generator<T>* generator, Node<T>& node, Node<T>* parent) {
    if (!generator || node.status <= STATUS_CREATED) return;
    if (generator->hide(node, parent) >= 0) node.lowerTo(STATUS_CREATED);
}

template <class T>
void destroyNode(Generator<T>* generator, Node<T>& node, Node<T>* parent) {
    if (!generator || node.status <= STATUS_NONE) return;
    if (generator->destroy(node, parent) >= 0) node.lowerTo(STATUS_NONE);
}

template <class T>
using NodeStep = void (*)(Generator<T>*, Node<T>&, Node<T>*);

/// Takes one of those steps on every child, with the node's own generator.
template <class T>
void stepChildren(Node<T>& node, NodeStep<T> step) {
    node.forEachChild([&](Node<T>& child) { step(node.generator.get(), child, &node); });
}

}  // namespace velzar::GUtilsSector
