// Tells a walker which path to take next, from the route tables of the node at which it stands.
#pragma once

#include <unordered_set>

#include "world/map/records.hpp"

namespace velzar::GUtilsMap {

using NodeSet = std::unordered_set<const Node*>;

/// By the route to the target, or else the route into its sector. Without either: false, and both outputs null.
bool findNextNodeAndPath(const Node& current, const Node& target, Node*& next, Path*& path);

/// Of the nodes that `current` has a route to and that were not scanned before, the nearest to the target in a straight
/// line. Every one that it looks at counts as scanned from then on.
Node* findCloserNodeAndPath(const Node& current, const Node& target, NodeSet& alreadyScannedNodes);

/// Heads for the target, or else for `middletarget`, or else for a closer node. `closeToTarget` is the stand-in that
/// was taken, and null on the way to the target itself. A missing target is logged and gives false.
bool findNextOrCloserNodeAndPath(const Node& current, const Node* target, Node* middletarget, Node*& closeToTarget,
                                 Node*& next, Path*& path, NodeSet& alreadyScannedNodes);

}  // namespace velzar::GUtilsMap
