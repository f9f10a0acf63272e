// The graph: nodes in a plane, the paths between them and the sectors that group them. Records refer to each other by
// plain pointers, and no constructor links one to another.
#pragma once

#include <list>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/ordered_map.hpp"
#include "input/vector3_getter.hpp"
#include "world/map/route_table.hpp"
#include "world/map/visual_components.hpp"

namespace velzar::GUtilsMap {

struct Node;
struct Path;

template <class T>
struct WithVisual {
    Handle<T> visual;
};

struct Sector {
    Sector();

    const int uuid;
    std::vector<Node*> nodes;
    std::vector<Sector*> connectedSectors;  ///< The caller's to fill: their nodes allow a route pass more rounds.
    OrderedMap<Node*, Sector*> connectedNodes;

    std::string toString() const;
};

struct Node : WithVisual<VisualNode> {
    Node() : Node(0, 0) {}
    Node(float mapX, float mapY) : Node(-1, mapX, mapY) {}
    explicit Node(Vec2 xy) : Node(xy.x, xy.y) {}
    Node(int number, Vec2 xy) : Node(number, xy.x, xy.y) {}
    Node(int number, float mapX, float mapY);

    const int uuid;
    Sector* sector = nullptr;
    float x;
    float y;
    int i;  ///< The builder's running number; -1 for none.
    std::vector<Path*> paths;
    RouteTable<Node, Path*> bestPathByNode;  ///< The first path of the best known route to each destination.
    RouteTable<Sector, Path*> bestPathBySector;

    Vec2 point() const { return {x, y}; }
    std::string toString() const;
};

struct Cost {
    float distance;  ///< The sum of the squared lengths of a route's paths.

    std::string toString() const { return "Cost[]"; }
};

enum class UnitType { basic };

struct UnitGroup {
    std::optional<std::string> name;
    UnitType type = UnitType::basic;
    int ammount = 0;
    std::vector<std::shared_ptr<UnitGroup>> subgroups;

    std::string toString() const { return "UnitGroup[]"; }
};

struct Transit : WithVisual<VisualTransit> {
    Path* path = nullptr;
    float begin = 0;
    float end = 0;
    std::shared_ptr<UnitGroup> group;

    std::string toString() const { return "Transit[]"; }
};

/// It can be walked both ways.
struct Path : WithVisual<VisualPath> {
    explicit Path(VisualPath* shownBy = nullptr) : Path(shownBy, nullptr, nullptr) {}
    Path(Node* from, Node* to) : Path(nullptr, from, to) {}
    Path(VisualPath* shownBy, Node* from, Node* to);
    /// Between two new nodes, which belong to no sector and do not list the path.
    Path(float x1, float y1, float x2, float y2) : Path(nullptr, x1, y1, x2, y2) {}
    Path(VisualPath* shownBy, float x1, float y1, float x2, float y2);

    const int uuid;
    Node* begin;
    Node* end;
    std::vector<std::shared_ptr<Transit>> transits;
    RouteTable<Node, Cost> costByNode;  ///< Of the best known route that starts with this path, from either end.
    RouteTable<Sector, Cost> costBySector;

    Node* farEnd(const Node& from) const { return begin == &from ? end : begin; }
    std::string toString() const;
};

/// Gives (x, y, 0), unlike the visuals, which stand on the ground.
class NodeVector3Getter : public GUtilsUI::Vector3Getter<Node> {
public:
    Vec3 get(const Node* node) const override { return node ? Vec3(node->point(), 0) : Vec3(); }
};

/// Owns records at stable addresses, since in a graph with cycles none of them can own another.
struct Store {
    std::list<Sector> sectors;
    std::list<Node> nodes;
    std::list<Path> paths;

    /// Frees the nodes and their paths. Nothing that stays may refer to them.
    void discard(std::span<Node* const> unwanted);
};

/// Holds every record that the toolkit makes. Assign an empty store to be rid of all maps.
Store& records();

}  // namespace velzar::GUtilsMap
