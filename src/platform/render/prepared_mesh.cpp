/*
 * Reduces each submesh to the vertices it uses, sound indices and one plane per triangle, and
 * keeps the result with the mesh until its revision changes. `addPart` appends such a part to a
 * draw list in world space, while `raycast` brings the ray into object space instead. Both go
 * through `Placement`, and both need the planes in the order of the index triples.
 */
#include "platform/render/prepared_mesh.hpp"

#include <algorithm>
#include <span>

namespace velzar::render {
namespace {

/// How a topology's indices are grouped, and the order in which a group's corners are drawn.
struct Grouping {
    Primitive primitive;
    std::size_t size;
    std::span<const int> corners;
};

// Quads become two triangles, so 4 5 6 7 is drawn as 4 5 6 and 4 6 7. The others use the start of
// the same table, which is static because the returned span points into it.
Grouping groupingOf(Topology topology) {
    static constexpr int corners[] = {0, 1, 2, 0, 2, 3};
    switch (topology) {
        case Topology::quads: return {Primitive::triangles, 4, corners};
        case Topology::lines: return {Primitive::lines, 2, {corners, 2}};
        case Topology::points: return {Primitive::points, 1, {corners, 1}};
        default: return {Primitive::triangles, 3, {corners, 3}};
    }
}

template <class T>
T entryOr(const std::vector<T>& values, std::size_t index, T missing) {
    return index < values.size() ? values[index] : missing;
}

Vertex vertexOf(const Mesh& mesh, std::size_t index) {
    return {mesh.vertices[index], entryOr(mesh.normals, index, axisUp), entryOr(mesh.uvs, index, Vec2()),
            entryOr(mesh.colors, index, toColor32(Colors::white))};
}

void addPlanes(PreparedPart& part) {
    part.planes.reserve(part.indices.size() / 3);
    for (std::size_t i = 0; i < part.indices.size(); i += 3) {
        const Vec3 a = part.vertices[part.indices[i]].position;
        const Vec3 b = part.vertices[part.indices[i + 1]].position;
        const Vec3 c = part.vertices[part.indices[i + 2]].position;
        // Not normalised, since only signs and ratios matter. Corners (0, 0, 2), (1, 0, 2) and (0,
        // 1, 2) give the plane (0, 0, 1, -2), which yields 3 for a point at z = 5. A zero plane,
        // from a triangle without area, neither counts as facing nor is hit.
        const Vec3 normal = cross(b - a, c - a);
        part.planes.emplace_back(normal, -dot(normal, a));
    }
}

PreparedPart preparePart(const Mesh& mesh, const Submesh& submesh) {
    const Grouping grouping = groupingOf(submesh.topology);
    const auto isSound = [&](int index) {
        return index >= 0 && static_cast<std::size_t>(index) < mesh.vertices.size() && isFinite(mesh.vertices[index]);
    };
    PreparedPart part{grouping.primitive};
    std::vector<int> newIndexOf(mesh.vertices.size(), -1);
    // An incomplete group at the end is dropped: of 8 triangle indices the last 2 go unused.
    for (std::size_t first = 0; first + grouping.size <= submesh.indices.size(); first += grouping.size) {
        const auto group = std::span(submesh.indices).subspan(first, grouping.size);
        if (!std::ranges::all_of(group, isSound)) continue;
        for (const int corner : grouping.corners) {
            // Vertices are numbered on first use: triangles 5 6 7 and 7 6 9 become 0 1 2 and 2 1
            // 3, with four vertices.
            int& newIndex = newIndexOf[group[corner]];
            if (newIndex < 0) {
                newIndex = static_cast<int>(part.vertices.size());
                part.vertices.push_back(vertexOf(mesh, group[corner]));
            }
            part.indices.push_back(newIndex);
        }
    }
    if (part.primitive == Primitive::triangles) addPlanes(part);
    return part;
}

PreparedMesh prepare(const Mesh& mesh) {
    PreparedMesh result{mesh.revision};
    Bounds bounds{Vec3(largestFloat), Vec3(lowestFloat)};
    for (const Submesh& submesh : mesh.submeshes) {
        for (const Vertex& vertex : result.parts.emplace_back(preparePart(mesh, submesh)).vertices) {
            bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
        }
    }
    // Without a vertex the bounds are still inside out, and centre and half size keep their
    // initial values.
    if (bounds.min.x <= bounds.max.x) {
        result.centre = bounds.center();
        result.halfSize = bounds.size() * 0.5f;
    }
    return result;
}

/// Returns how many indices it wrote. Half of all triangles fail the test, so it is made without a branch.
std::size_t copyFacingTriangles(const PreparedPart& part, Vec4 viewpoint, std::uint32_t base, std::uint32_t* out) {
    const std::uint32_t* in = part.indices.data();
    std::size_t count = 0;
    for (const Vec4& plane : part.planes) {
        // A rejected triangle is written too, and the next one overwrites it, so `out` needs room
        // for all of the part's indices. With the second of three facing away, the third lands at
        // 3 and the result is 6.
        out[count] = base + in[0];
        out[count + 1] = base + in[1];
        out[count + 2] = base + in[2];
        count += std::size_t{3} * static_cast<std::size_t>(dot(plane, viewpoint) > 0);
        in += 3;
    }
    return count;
}

}  // namespace

// The reference holds until a call after a change of revision replaces the kept copy.
const PreparedMesh& prepared(const Mesh& mesh) {
    const auto* kept = static_cast<const PreparedMesh*>(mesh.device.data.get());
    if (kept && kept->revision == mesh.revision) return *kept;
    auto made = std::make_shared<PreparedMesh>(prepare(mesh));
    mesh.device.data = made;
    return *made;
}

// The cofactors do the work of the inverse, and exist for every matrix.
Placement::Placement(const Mat4& localToWorld)
    : x_(localToWorld[0]), y_(localToWorld[1]), z_(localToWorld[2]), origin_(localToWorld[3]) {
    // Negative for a mirrored matrix, whose cross products point the wrong way until `sign` turns
    // them. Scales of 2, 3 and 4 give a `normalX_` of (12, 0, 0) and a volume of 24, which
    // together halve x.
    const float determinant = dot(x_, cross(y_, z_));
    const float sign = determinant < 0 ? -1.0f : 1.0f;
    normalX_ = cross(y_, z_) * sign;
    normalY_ = cross(z_, x_) * sign;
    normalZ_ = cross(x_, y_) * sign;
    volume_ = std::abs(determinant);
}

// The factor is the volume, which a point carries in w. With a scale of 2 and the origin at (10,
// 0, 0), the point (14, 0, 0) gives x = 16 and w = 8, so a local x of 2.
Vec4 Placement::toLocal(Vec4 world) const {
    const Vec3 offset = Vec3(world) - origin_ * world.w;
    return {dot(normalX_, offset), dot(normalY_, offset), dot(normalZ_, offset), volume_ * world.w};
}

void addPart(DrawList& list, Brush brush, const PreparedPart& part, const Placement& placement,
             std::optional<Vec4> viewpoint) {
    const auto base = static_cast<std::uint32_t>(list.vertices.size());
    std::uint32_t* indices = list.indices.reserve(part.indices.size());
    std::size_t count = part.indices.size();
    if (viewpoint && part.primitive == Primitive::triangles) {
        count = copyFacingTriangles(part, placement.toLocal(*viewpoint), base, indices);
    } else {
        std::ranges::transform(part.indices, indices, [base](std::uint32_t index) { return base + index; });
    }
    if (count == 0) return;
    brush.primitive = part.primitive;
    list.commitIndices(brush, count);

    // A copy, which the compiler knows that the writes below cannot change.
    const Placement toWorld = placement;  // NOLINT(performance-unnecessary-copy-initialization)
    Vertex* out = list.vertices.reserve(part.vertices.size());
    for (const Vertex& in : part.vertices)
        *out++ = {toWorld.point(in.position), toWorld.normal(in.normal), in.uv, in.color};
    list.vertices.commit(part.vertices.size());
}

void raycast(const PreparedPart& part, const Placement& placement, const Ray& ray, SurfaceHit& nearest) {
    // Both carry the same factor, so distances along the ray stay those of the world.
    const Vec4 origin = placement.toLocal({ray.origin, 1});
    const Vec4 direction = placement.toLocal({ray.direction, 0});
    for (std::size_t i = 0; i < part.planes.size(); ++i) {
        const Vec4& plane = part.planes[i];
        const float approach = -dot(plane, direction);
        const float along = dot(plane, origin) / approach;
        // A ray along the plane makes `approach` 0 and `along` infinite or not a number; the
        // negated test rejects it either way.
        if (!(approach > 0 && along >= 0 && along < nearest.distance)) continue;

        const Vec3 hit = Vec3(origin + direction * along) / origin.w;
        // Divided by the plane's squared length, the product below is the hit's barycentric weight
        // for the corner opposite the edge: 0 on the edge, 1 at the corner. So a hit may lie
        // outside by a hundredth of the triangle's height.
        const auto isInsideEdge = [&](std::size_t edge) {
            const Vec3 from = part.vertices[part.indices[3 * i + edge]].position;
            const Vec3 to = part.vertices[part.indices[3 * i + (edge + 1) % 3]].position;
            // The slack closes the cracks between neighbouring triangles.
            return dot(cross(to - from, hit - from), Vec3(plane)) >= -0.01f * squaredLength(Vec3(plane));
        };
        if (isInsideEdge(0) && isInsideEdge(1) && isInsideEdge(2)) {
            nearest = {along, glm::normalize(placement.normal(Vec3(plane)))};
        }
    }
}

}  // namespace velzar::render
