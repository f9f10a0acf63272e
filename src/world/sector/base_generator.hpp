// The generator that others derive from. It gives every node an empty scene object, and makes no children.
#pragma once

#include <cmath>

#include <fmt/core.h>

#include "core/type_names.hpp"
#include "engine/log.hpp"
#include "engine/scene.hpp"
#include "engine/statics.hpp"
#include "world/sector/node.hpp"

namespace velzar::GUtilsSector {

struct SectorState {
    bool debug = false;  ///< Every step of the base generator writes a log line.
};

inline SectorState& state() {
    return statics<SectorState>();
}

/// Where one of its steps needs another for the same node it takes its own, not a derived generator's.
template <class T>
class BaseGenerator : public Generator<T> {
public:
    std::string nodename = "node_";      ///< With "0", the name of a root.
    std::string nodeseparator = "_";     ///< Between a parent's name and its child's number.
    float createSqrDistance = infinity;  ///< These two are a root's.
    float viewSqrDistance = infinity;
    float expReductor = 0.1f;  ///< Each level down multiplies both by e to the minus this.

    /// A root is displayed at once.
    int create(Node<T>& node, Node<T>* parent) override {
        node.level = parent ? parent->level + 1 : 1;
        if (!parent) node.name = nodename + "0";
        const float reduction = std::exp(expReductor * static_cast<float>(1 - node.level));
        node.createSqrDistance = createSqrDistance * reduction;
        node.viewSqrDistance = viewSqrDistance * reduction;

        SceneObject& object = scene().create(node.name);
        object.setActive(false);
        if (node.container) object.setParent(node.container.get());
        node.gameObject = object;
        trace("create", node, parent);

        if (!parent && node.status <= STATUS_CREATED && BaseGenerator::display(node, nullptr) >= 0) {
            node.raiseTo(STATUS_VISIBLE);
        }
        return 1;
    }

    int display(Node<T>& node, Node<T>* parent) override {
        setActive(node.gameObject, true);
        trace("display", node, parent);
        return 1;
    }

    int createChildren(Node<T>& node, Node<T>* parent) override {
        trace("createChildren", node, parent);
        return 0;
    }

    int displayChildren(Node<T>& node, Node<T>* parent) override {
        trace("displayChildren", node, parent);
        return 0;
    }

    /// Both give the number of child slots.
    int hideChildren(Node<T>& node, Node<T>* parent) override {
        return retireChildren("hideChildren", node, parent, hideNode<T>);
    }
    int destroyChildren(Node<T>& node, Node<T>* parent) override {
        return retireChildren("destroyChildren", node, parent, destroyNode<T>);
    }

    int hide(Node<T>& node, Node<T>* parent) override {
        if (node.status > STATUS_CHILDREN_CREATED) BaseGenerator::hideChildren(node, parent);
        setActive(node.gameObject, false);
        trace("hide", node, parent);
        return 1;
    }

    int destroy(Node<T>& node, Node<T>* parent) override {
        if (node.hasChildren()) BaseGenerator::destroyChildren(node, parent);
        scene().destroy(node.gameObject.get());
        node.gameObject = nullptr;
        // The node stays in its parent's array, and must not keep the object's mesh alive.
        if (node.appender) node.appender->mesh.reset();
        trace("destroy", node, parent);
        return 1;
    }

protected:
    /// "hide node_0_3/2/Node child of Node with children 64".
    static void logStep(std::string_view step, const Node<T>& node, const Node<T>* parent) {
        logStep(step, node, parent, fmt::format("children {}", node.childSlots()));
    }

private:
    static void logStep(std::string_view step, const Node<T>& node, const Node<T>* parent, std::string_view children) {
        Log::info(fmt::format("{} {}/{}/{} child of {} with {}", step, node.name, node.status, GUtils::typeName(node),
                              parent ? GUtils::typeName(*parent) : "", children));
    }

    static void trace(std::string_view step, const Node<T>& node, const Node<T>* parent) {
        if (state().debug) logStep(step, node, parent);
    }

    static int retireChildren(std::string_view word, Node<T>& node, const Node<T>* parent, NodeStep<T> step) {
        stepChildren(node, step);
        const int count = node.hasChildren() ? node.childSlots() : 0;
        if (state().debug)
            logStep(word, node, parent, count > 0 ? fmt::format("children count {}", count) : "no children");
        return count;
    }
};

}  // namespace velzar::GUtilsSector
