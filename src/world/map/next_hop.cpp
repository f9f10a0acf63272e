/*
 * Chooses the next step of a route from the tables that a node keeps of its best paths. A direct
 * entry for the target comes first, then one for an intermediate target, and last the known node
 * that lies closest to the target.
 */
#include "world/map/next_hop.hpp"

#include "core/dump.hpp"
#include "engine/log.hpp"
#include "world/map/routes.hpp"
#include "world/map/state.hpp"

namespace velzar::GUtilsMap {

bool findNextNodeAndPath(const Node& current, const Node& target, Node*& next, Path*& path) {
    // An entry for the node itself goes before the one for its whole sector.
    Path* const* best = current.bestPathByNode.find(&target);
    if (!best) best = current.bestPathBySector.find(target.sector);
    path = best ? *best : nullptr;
    next = path ? path->farEnd(current) : nullptr;
    return best != nullptr;
}

Node* findCloserNodeAndPath(const Node& current, const Node& target, NodeSet& alreadyScannedNodes) {
    Node* closest = nullptr;
    float closestDistance = largestFloat;
    for (const auto& [known, path] : current.bestPathByNode) {
        // Nodes that lose the comparison are remembered too, so a later call with the same set
        // passes over them and may return null.
        if (!alreadyScannedNodes.insert(known).second) continue;
        const float knownDistance = calculateSectorDistance(*known, target);
        if (knownDistance < closestDistance) {
            closest = known;
            closestDistance = knownDistance;
        }
    }
    return closest;
}

bool findNextOrCloserNodeAndPath(const Node& current, const Node* target, Node* middletarget, Node*& closeToTarget,
                                 Node*& next, Path*& path, NodeSet& alreadyScannedNodes) {
    closeToTarget = nullptr;
    next = nullptr;
    path = nullptr;
    if (!target) {
        Log::error("findNextOrCloserNodeAndPath: target cannot be null!");
        return false;
    }
    if (state().ENABLE_LOG) {
        Log::info("findNextOrCloserNodeAndPath: current.bestPathByNode = " + GUtils::dump(current.bestPathByNode));
        Log::info("findNextOrCloserNodeAndPath: current.bestPathBySector = " + GUtils::dump(current.bestPathBySector));
    }

    if (findNextNodeAndPath(current, *target, next, path)) return true;
    if (middletarget && findNextNodeAndPath(current, *middletarget, next, path)) {
        closeToTarget = middletarget;
        return true;
    }
    closeToTarget = findCloserNodeAndPath(current, *target, alreadyScannedNodes);
    // The node was a key of `bestPathByNode`, so this lookup finds its entry there.
    return closeToTarget && findNextNodeAndPath(current, *closeToTarget, next, path);
}

}  // namespace velzar::GUtilsMap
