/*
 * Runs a scan on request and reports it through the log alone, leaving the mesh as it was.
 * `onFrame` picks one of three reports: the raw arrays, the mesh vertices that best fit the stored
 * road profile, or the vertices lying on up to two planes. For a plane, `markonplane` yields
 * vertex indices, `toVertices` turns them into world positions, and `toLoops` walks them along
 * triangle edges. That walk deals in places within the marked list, not in vertex indices, and
 * `toLoopNext` translates between the two.
 */
#include "mesh/prop_mesh_scan.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "core/interpolation.hpp"
#include "core/strings.hpp"
#include "core/type_names.hpp"
#include "engine/log.hpp"
#include "engine/renderers.hpp"
#include "mesh/appender.hpp"

namespace velzar {
namespace {

constexpr float onPlaneWithin = 0.001f;  ///< Metres.
constexpr int longestWalk = 1000;
constexpr int deadEndsInARow = 10;

// Compares in profile units: a vertex at x = 0.1 counts as 14.977, which is about 2.02 from a
// profile point at 17.00062. The first of equally near vertices wins, and an empty span gives -1.
int nearestInX(std::span<const Vec3> vertices, float profileX) {
    int nearest = -1;
    float least = largestFloat;
    for (int k = 0; k < std::ssize(vertices); ++k) {
        const float away = std::abs(vertices[k].x * PropMeshScan::profileUnitsPerMeshUnit - profileX);
        if (away < least) {
            least = away;
            nearest = k;
        }
    }
    return nearest;
}

std::string extentText(std::span<const Vec3> vertices) {
    // The bounds start inside out so that the first vertex sets both. With no vertices they stay
    // that way, and each range prints its low end above its high end.
    Vec3 low(largestFloat);
    Vec3 high(lowestFloat);
    for (const Vec3& vertex : vertices) {
        low = glm::min(low, vertex);
        high = glm::max(high, vertex);
    }
    const auto range = [&](int axis, float scale) {
        return fmt::format("({}..{})", GUtils::floatText(low[axis] * scale), GUtils::floatText(high[axis] * scale));
    };
    return fmt::format("x={} eq {}, y={}, z={}", range(0, 1), range(0, PropMeshScan::profileUnitsPerMeshUnit),
                       range(1, 1), range(2, 1));
}

std::string uvTableText(std::span<const Vec2> uvs, std::span<const Vec2> matches) {
    GUtils::Texts entries;
    for (const Vec2& point : matches) {
        // `match` has stored the vertex index in y as a float, so it is rounded back here. An
        // index of -1, or one beyond the UVs, yields (0, 0), which keeps the table in step with
        // the points.
        const int vertex = roundToInt(point.y);
        const Vec2 uv = vertex >= 0 && vertex < std::ssize(uvs) ? uvs[vertex] : Vec2();
        entries.push_back(fmt::format("Vec2({}, {})", GUtils::floatToSer(uv.x), GUtils::floatToSer(uv.y)));
    }
    return "u = { " + GUtils::join(entries, ", ") + " }";
}

template <class T>
int placeOf(const std::vector<T>& items, T wanted) {
    const auto found = std::find(items.begin(), items.end(), wanted);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

std::vector<int> allFaces(const Mesh& mesh) {
    std::vector<int> faces;
    for (const Submesh& submesh : mesh.submeshes) {
        // The callers read the result three indices at a time, so other topologies would break the
        // grouping.
        if (submesh.topology != Topology::triangles) continue;
        faces.insert(faces.end(), submesh.indices.begin(), submesh.indices.end());
    }
    return faces;
}

void logArrays(const Mesh& mesh) {
    Log::info(GUtilsMesh::logVector3(mesh.vertices, "vertices: "));
    Log::info(GUtilsMesh::logVector2(mesh.uvs, "uvs: "));
    Log::info(GUtilsMesh::logInt3(allFaces(mesh), "faces: "));
}

// A missing plane is passed over, so either one can be used alone. `toLoops` is called for what it
// logs, and its result is dropped.
void logSection(const SceneObject& object, const Mesh& mesh, const SceneObject* plane) {
    if (!plane) return;
    const std::vector<int> marked = PropMeshScan::markonplane(object, mesh.vertices, *plane, onPlaneWithin);
    Log::info(GUtilsMesh::logVector3(PropMeshScan::toVertices(marked, mesh.vertices, &object), plane->name + ": "));
    PropMeshScan::toLoops(marked, allFaces(mesh), mesh.vertices);
}

}  // namespace

void PropMeshScan::onFrame() {
    if (!markToScanMesh) return;
    // Cleared before the checks, so an object without a mesh warns once per request and not in
    // every frame.
    markToScanMesh = false;
    const auto* filter = object().getComponent<MeshFilter>();
    if (!filter || !filter->mesh) {
        Log::warning(GUtils::typeNamePref(*this) + object().name + " has no mesh");
        return;
    }

    const Mesh& mesh = *filter->mesh;
    if (scanMode == ScanMode::originalVelzarProfile) {
        // `match` overwrites each y, so it works on a copy of the constant profile.
        auto points = curveProfileUV;
        match(mesh.vertices, mesh.uvs, points);
    } else if (scanMode == ScanMode::markPlane1and2) {
        logSection(object(), mesh, plane1.get());
        logSection(object(), mesh, plane2.get());
    } else {
        logArrays(mesh);
    }
}

void PropMeshScan::match(std::span<const Vec3> vertices, std::span<const Vec2> uvs, std::span<Vec2> toMatch) {
    for (Vec2& point : toMatch) point.y = static_cast<float>(nearestInX(vertices, point.x));
    const std::span<const Vec3> scanned = toMatch.empty() ? std::span<const Vec3>() : vertices;
    Log::info(GUtilsMesh::logVector2(toMatch, extentText(scanned) + "; matches: [ ", " ]"));
    Log::info(uvTableText(uvs, toMatch));
}

PropMeshScan::Indices PropMeshScan::markonplane(const SceneObject& gameObject, std::span<const Vec3> vertices,
                                                const SceneObject& plane, float threshold) {
    Indices marked;
    for (int k = 0; k < std::ssize(vertices); ++k) {
        // Measured along the plane's forward axis, with a sign that the next line drops, so both
        // sides count alike. The plane has no edges: a vertex far off to the side is marked too.
        const float ahead = GUtils::project(gameObject.transformPoint(vertices[k]) - plane.position(), plane.forward());
        if (std::abs(ahead) < threshold) marked.push_back(k);
    }
    return marked;
}

bool PropMeshScan::isInLoop(int index, const Indices& list, int& listindex) {
    listindex = placeOf(list, index);
    return listindex >= 0;
}

float PropMeshScan::distInLoop(int /*face*/, int index, int otherindex, const Indices& list, const Indices& /*faces*/,
                               const Vertices& allvertices, int& otherlistindex) {
    // The largest float can never pass the `away < least` test in `toLoopNext`, so an unlisted
    // vertex is never chosen.
    if (!isInLoop(otherindex, list, otherlistindex)) return largestFloat;
    return distance(allvertices.at(index), allvertices.at(otherindex));
}

// Looks only at the corner after the vertex in each triangle, so the walk follows the winding.
// With the list {4, 7, 9}, index 1 means vertex 7; in the triangle (4, 7, 9) the next corner is 9,
// and the result is its place, 2.
int PropMeshScan::toLoopNext(int index, const Indices& list, const std::vector<bool>& /*used*/, const Indices& faces,
                             const Vertices& allvertices) {
    const int vertex = list.at(index);
    float least = largestFloat;
    int nearest = -1;
    // The bound leaves out an incomplete triangle at the end.
    for (int face = 0; face + 2 < std::ssize(faces); face += 3) {
        for (int corner = 0; corner < 3; ++corner) {
            if (faces[face + corner] != vertex) continue;
            int place = -1;
            const float away =
                distInLoop(face, vertex, faces[face + (corner + 1) % 3], list, faces, allvertices, place);
            if (away < least) {
                least = away;
                nearest = place;
            }
        }
    }
    return nearest;
}

PropMeshScan::Indices PropMeshScan::toLoops(const Indices& list, const Indices& faces, const Vertices& allvertices) {
    std::vector<bool> used(list.size());
    int index = -1;
    int patience = deadEndsInARow;
    // The step limit is what ends a walk round a closed loop, since entries already used can be
    // chosen again. `patience` falls by one each step and is refilled whenever a neighbour is
    // found.
    for (int step = 0; step < longestWalk; ++step, --patience) {
        // After a dead end the walk restarts at the first unused entry. If none is left, or
        // patience has run out, the index stays negative and the walk ends. An empty list ends it
        // at once.
        if (index < 0 && patience > 0) index = placeOf(used, false);
        if (index < 0) break;
        const int next = toLoopNext(index, list, used, faces, allvertices);
        used[index] = true;
        if (next >= 0) {
            used[next] = true;
            patience = deadEndsInARow;
        }
        Log::info(fmt::format("toLoop begin:{}-next:{} (count:{})", index, next, patience));
        index = next;
    }
    return Indices(list.size());
}

PropMeshScan::Vertices PropMeshScan::toVertices(const Indices& indices, const Vertices& allvertices,
                                                const SceneObject* transform) {
    Vertices picked;
    picked.reserve(indices.size());
    for (const int index : indices) {
        const Vec3& vertex = allvertices.at(index);
        picked.push_back(transform ? transform->transformPoint(vertex) : vertex);
    }
    return picked;
}

}  // namespace velzar
