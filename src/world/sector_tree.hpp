// `GUtilsSector`: a tree whose level of detail follows one camera.
//
// As the camera comes nearer, a node has its children made, and then shows them in its own place; as it leaves, the
// node shows itself again, and then has them destroyed. A generator decides what nodes look like. Once a frame:
//
//     root = GUtilsSector::update(root, container, "terrain", generator, &camera);
#pragma once

#include <utility>

#include "world/sector/base_generator.hpp"
#include "world/sector/camera.hpp"
#include "world/sector/node.hpp"

namespace velzar::GUtilsSector {

/// A node of level `type`. It is the caller who puts it among its parent's children. `triggerGenerator` has its content
/// made at once.
template <class T>
NodePtr<T> create(int type, const std::string& name, Handle<SceneObject> container, const GeneratorPtr<T>& generator,
                  Node<T>* parent, Node<T>* prev, Node<T>* next, T data, bool triggerGenerator) {
    auto node = std::make_shared<Node<T>>();
    node->level = type;
    node->name = name;
    node->container = container;
    node->generator = generator;
    node->parent = parent;
    node->prev = prev;
    node->next = next;
    node->queue = parent && parent->queue ? parent->queue : std::make_shared<NodeQueue<T>>();
    node->data = std::move(data);
    if (triggerGenerator) createNode(generator.get(), *node, parent);
    return node;
}

template <class T>
NodePtr<T> create(int type, const std::string& name, Handle<SceneObject> container, const GeneratorPtr<T>& generator,
                  Node<T>* parent, Node<T>* prev, Node<T>* next, bool triggerGenerator) {
    return create<T>(type, name, container, generator, parent, prev, next, T{}, triggerGenerator);
}

/// Queues nothing.
template <class T>
std::shared_ptr<NodeQueue<T>> insert(std::shared_ptr<NodeQueue<T>> queue, const Node<T>& /*node*/) {
    return queue;
}

/// Has the node's content destroyed. Call it on a root before dropping it, or its objects stay in the scene.
template <class T>
int destroy(Node<T>& instance) {
    destroyNode(instance.generator.get(), instance, instance.parent);
    return 1;
}

namespace detail {

template <class T>
void showChildrenInstead(Node<T>& node, Node<T>* parent) {
    if (!node.hasChildren() || node.generator->displayChildren(node, parent) < 0) return;
    stepChildren(node, displayNode<T>);
    if (node.generator->hide(node, parent) >= 0) node.raiseTo(STATUS_CHILDREN_VISIBLE);
}

template <class T>
void makeChildren(Node<T>& node, Node<T>* parent, bool withinView) {
    if (node.generator->createChildren(node, parent) < 0) return;
    if (!withinView && !node.hasChildren()) return;
    stepChildren(node, createNode<T>);
    node.raiseTo(STATUS_CHILDREN_CREATED);
    if (withinView) showChildrenInstead(node, parent);
}

/// False when the generator refuses.
template <class T>
bool showItselfAgain(Node<T>& node, Node<T>* parent) {
    if (node.generator->hideChildren(node, parent) < 0) return false;
    stepChildren(node, hideNode<T>);
    if (node.generator->display(node, parent) < 0) return false;
    node.lowerTo(STATUS_CHILDREN_CREATED);
    return true;
}

template <class T>
void dropChildren(Node<T>& node, Node<T>* parent) {
    if (node.generator->destroyChildren(node, parent) < 0) return;
    stepChildren(node, destroyNode<T>);
    node.lowerTo(STATUS_VISIBLE);
}

}  // namespace detail

template <class T>
Node<T>& iterateSubnodes(Node<T>& node, std::type_identity_t<Node<T>>* parent, const Camera& camera);

/// Advances the node by at most one step. Only a node that shows its children, and stays so, passes it on to them.
template <class T>
Node<T>& iterate(Node<T>& node, std::type_identity_t<Node<T>>* parent, const Camera& camera) {
    if (!node.generator) return node;
    const float sqrDistance = camera.sqrDistanceTo(node.x, node.y, node.z);
    const bool withinView = sqrDistance <= node.viewSqrDistance;
    const bool withinCreate = sqrDistance <= node.createSqrDistance;

    if (node.status == STATUS_VISIBLE) {
        if (withinView || withinCreate) detail::makeChildren(node, parent, withinView);
    } else if (node.status == STATUS_CHILDREN_CREATED) {
        if (withinView) {
            detail::showChildrenInstead(node, parent);
        } else if (!withinCreate) {
            Log::info("STATUS_CHILDREN_CREATED sqrDistance > node.createSqrDistance " + GUtils::typeName(node));
            detail::dropChildren(node, parent);
        }
    } else if (node.status == STATUS_CHILDREN_VISIBLE) {
        if (withinView && withinCreate) {
            iterateSubnodes(node, parent, camera);
        } else if (detail::showItselfAgain(node, parent) && !withinCreate) {
            detail::dropChildren(node, parent);
        }
    }
    return node;
}

template <class T>
Node<T>& iterateSubnodes(Node<T>& node, std::type_identity_t<Node<T>>* /*parent*/, const Camera& camera) {
    node.forEachChild([&](Node<T>& child) { iterate(child, &node, camera); });
    return node;
}

/// Makes the root when there is none, with a `BaseGenerator` unless one is given, and advances the tree towards the
/// camera, when there is one. Returns the root.
template <class T>
NodePtr<T> update(NodePtr<T> root, Handle<SceneObject> container, std::string_view /*description*/,
                  GeneratorPtr<T> generator, Camera* camera) {
    if (!root) {
        if (!generator) generator = std::make_shared<BaseGenerator<T>>();
        root = create<T>(0, "root", container, generator, nullptr, nullptr, nullptr, true);
    }
    if (camera) {
        camera->takePosition();
        iterate(*root, nullptr, *camera);
    }
    return root;
}

template <class T>
NodePtr<T> update(NodePtr<T> root, Handle<SceneObject> container, std::string_view description, Camera* camera) {
    return update(std::move(root), container, description, nullptr, camera);
}

}  // namespace velzar::GUtilsSector
