/*
 * Numbers new sectors, nodes and paths, renders them as text and frees nodes together with the
 * paths that touch them. The counters live in the map state and not in the store, so replacing the
 * store does not restart the numbering.
 */
#include "world/map/records.hpp"

#include <unordered_set>

#include <fmt/core.h>

#include "core/logging.hpp"
#include "engine/log.hpp"
#include "world/map/state.hpp"

namespace velzar::GUtilsMap {

Sector::Sector() : uuid(++state().sectorUUID) {}

std::string Sector::toString() const {
    return fmt::format("Sector[uuid:{}]", uuid);
}

Node::Node(int number, float mapX, float mapY) : uuid(++state().nodeUUID), x(mapX), y(mapY), i(number) {
    if (state().ENABLE_LOG) Log::info(fmt::format(" --- created Node[uuid:{}]{}", uuid, GUtils::stackTrace(1)));
}

std::string Node::toString() const {
    if (visual) return fmt::format("Node[uuid:{}, visual:{}]", uuid, visual->object().name);
    // 0 is a valid number, so only a negative one falls through to the bare identifier.
    if (i >= 0) return fmt::format("Node[uuid:{}, i:{}]", uuid, i);
    return fmt::format("Node[uuid:{}]", uuid);
}

Path::Path(VisualPath* shownBy, Node* from, Node* to)
    : WithVisual{shownBy}, uuid(++state().pathUUID), begin(from), end(to) {}

Path::Path(VisualPath* shownBy, float x1, float y1, float x2, float y2) : Path(shownBy) {
    // Both ends are null until here. The list never moves its nodes, so the pointers outlast later
    // additions.
    begin = &records().nodes.emplace_back(x1, y1);
    end = &records().nodes.emplace_back(x2, y2);
    if (state().ENABLE_LOG) Log::warning("Este modo para crear paths quiza no se debería de usar!");
}

std::string Path::toString() const {
    if (visual) return fmt::format("Path[visual:{}]", visual->object().name);
    if (begin && end) return fmt::format("Path[begin:{}-end:{}]", begin->toString(), end->toString());
    return fmt::format("Path[uuid:{}]", uuid);
}

void Store::discard(std::span<Node* const> unwanted) {
    const std::unordered_set<const Node*> doomed(unwanted.begin(), unwanted.end());
    // Paths go first, while the ends that they are compared by still exist.
    paths.remove_if([&](const Path& path) { return doomed.contains(path.begin) || doomed.contains(path.end); });
    nodes.remove_if([&](const Node& node) { return doomed.contains(&node); });
}

Store& records() {
    return statics<Store>();
}

}  // namespace velzar::GUtilsMap
