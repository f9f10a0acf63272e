// A generator for the level-of-detail tree: an icosahedron whose triangles split as the camera comes near.
#pragma once

#include <array>

#include <fmt/core.h>

#include "core/vector_text.hpp"
#include "engine/random.hpp"
#include "mesh/face_visitor.hpp"
#include "mesh/solids.hpp"
#include "mesh/triangles.hpp"
#include "world/sector_tree.hpp"

namespace velzar {

/// Each triangle of a node's mesh becomes a child, whose mesh is that triangle split flat, down to the fourth level. A
/// child stands at the centroid of its triangle, and keeps the corners in `v1`, `v2` and `v3`, relative to that.
template <class T>
class PlanetGenerator : public GUtilsSector::BaseGenerator<T>,
                        public GUtilsMesh::MeshIteratorInterface<GUtilsSector::Node<T>*> {
    using Base = GUtilsSector::BaseGenerator<T>;

public:
    using Node = GUtilsSector::Node<T>;

    bool debug = false;  ///< For its own log lines, apart from the base generator's.
    int tesselate = 3;   ///< How many times a child's triangle is split into four.
    std::shared_ptr<Material> defaultMaterial;

    /// The distances are fixed for each level: the inherited ones have no effect.
    int create(Node& node, Node* parent) override {
        if (Base::create(node, parent) < 0) return -1;
        const Reach& reach = reachByLevel[clampTo(node.level, 1, deepestParent) - 1];
        node.createSqrDistance = reach.createSqrDistance;
        node.viewSqrDistance = reach.viewSqrDistance;

        buildMesh(node);
        if (debug) {
            Base::logStep(node.level == 1 ? "create with PlanetGenerator[root]" : "create with PlanetGenerator[child]",
                          node, parent);
        }
        return 1;
    }

    int createChildren(Node& node, Node* parent) override {
        if (Base::createChildren(node, parent) < 0) return -1;
        if (node.level < 1 || node.level > deepestParent) return 1;

        // A node that was hidden with its children made comes back here with them.
        GUtilsSector::stepChildren(node, GUtilsSector::destroyNode<T>);
        node.parent = parent;
        node.temp = nullptr;
        node.children.reset();
        if (node.appender) GUtilsMesh::iterateMesh<Node*>(*node.appender, &node, this);
        node.temp = nullptr;

        node.forEachChild([&](Node& child) {
            GUtilsSector::createNode(child.generator.get(), child, &node);
            if (child.gameObject) child.gameObject->setPosition(child.position());
        });
        return 1;
    }

    /// Makes child `i` of `n`, without its content, for one triangle of the node's mesh.
    int iterateMesh(Node* node, int i, int n, Vec3 v1, Vec3 v2, Vec3 v3) override {
        const Handle<SceneObject> container =
            node->container || !node->parent ? node->container : node->parent->container;
        if (!node->children) node->children.emplace(n);
        auto& child = node->children->at(i);
        child = GUtilsSector::create<T>(node->level + 1, node->name + this->nodeseparator + std::to_string(i),
                                        container, this->shared_from_this(), node, node->temp, nullptr, false);

        const Vec3 centroid = (v1 + v2 + v3) / 3.0f;
        child->x = node->x + Decimal(centroid.x);
        child->y = node->y + Decimal(centroid.y);
        child->z = node->z + Decimal(centroid.z);
        child->v1 = v1 - centroid;
        child->v2 = v2 - centroid;
        child->v3 = v3 - centroid;
        if (debug) logTriangle("pre createChildren", *child);

        if (node->temp) node->temp->next = child.get();
        node->temp = child.get();
        return 0;
    }

    /// Fills the first `sidelen` entries of `sides[i]`, which is made when it is empty, with random values of 0..1.
    /// Throws `std::out_of_range` when it is there but shorter.
    static std::vector<float>& side(std::vector<std::vector<float>>& sides, int i, int sidelen) {
        std::vector<float>& values = sides.at(i);
        if (values.empty()) values.resize(sidelen);
        for (int entry = 0; entry < sidelen; ++entry) values.at(entry) = randomValue();
        return values;
    }

private:
    struct Reach {
        float createSqrDistance;
        float viewSqrDistance;
    };

    static constexpr int deepestParent = 3;
    static constexpr std::array<Reach, deepestParent> reachByLevel{{
        {4556.25f, 2025},         // 67.5 and 45
        {1.265625f, 0.5625f},     // 1.125 and 0.75
        {0.027224997f, 0.0121f},  // 0.165 and 0.11, for the level below too
    }};

    void buildMesh(Node& node) const {
        statics<GUtilsMesh::MeshBuildState>().debug = false;
        node.appender = GUtilsMesh::prepareWithRendererFrom(node.gameObject.get(), defaultMaterial, node.appender);
        if (node.level == 1) {
            if (node.appender) GUtilsMesh::allocIcosaedra(node.appender);
            return;
        }
        if (debug) logTriangle("pre create", node);
        if (node.appender) GUtilsMesh::allocTriangle(node.v1, node.v2, node.v3, tesselate, true, node.appender);
    }

    static void logTriangle(std::string_view step, const Node& node) {
        Log::info(fmt::format("{} {} triangle({}, {}, {})", step, node.name, GUtils::vectorText(node.v1),
                              GUtils::vectorText(node.v2), GUtils::vectorText(node.v3)));
    }
};

}  // namespace velzar
