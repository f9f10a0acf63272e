/*
 * Builds the quad and cube and derives bounds and normals from a mesh's arrays, while the
 * constructor and destructor keep the count of live meshes. Bounds and normals do not follow later
 * edits of the vertices or indices, so the caller must recalculate them.
 */
#include "engine/mesh.hpp"

#include <algorithm>

namespace velzar {
namespace {

int liveMeshes = 0;

/// A unit square about `centre`, seen from the side to which `normal` points.
void addSquare(Mesh& mesh, Vec3 centre, Vec3 normal, Vec3 up) {
    const Vec3 right = cross(normal, up);
    const auto first = static_cast<int>(mesh.vertices.size());
    // Clockwise from the bottom left as the viewer sees it, which makes this side the front. Each
    // corner is also its own texture coordinate.
    for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        mesh.vertices.push_back(centre + right * (corner.x - 0.5f) + up * (corner.y - 0.5f));
        mesh.normals.push_back(normal);
        mesh.uvs.push_back(corner);
    }
    // Keeps the submesh of earlier calls, so all sides of a cube share one submesh and one
    // material.
    mesh.submeshes.resize(1);
    // `first` skips the vertices of earlier squares: a cube's second side uses 4, 5, 6, 4, 6, 7.
    for (const int corner : {0, 1, 2, 0, 2, 3}) mesh.submeshes[0].indices.push_back(first + corner);
    mesh.recalculateBounds();
}

}  // namespace

Mesh::Mesh() {
    ++liveMeshes;
}
Mesh::~Mesh() {
    --liveMeshes;
}
int Mesh::liveCount() {
    return liveMeshes;
}

void Mesh::recalculateBounds() {
    // Starts from a real vertex, so that the box encloses nothing but the vertices.
    bounds = vertices.empty() ? Bounds() : Bounds{vertices.front(), vertices.front()};
    for (const Vec3& vertex : vertices) bounds = {glm::min(bounds.min, vertex), glm::max(bounds.max, vertex)};
}

void Mesh::recalculateNormals() {
    normals.assign(vertices.size(), Vec3());
    for (const Submesh& submesh : submeshes) {
        if (submesh.topology != Topology::triangles) continue;
        for (std::size_t i = 0; i + 2 < submesh.indices.size(); i += 3) {
            const auto a = static_cast<std::size_t>(submesh.indices[i]);
            const auto b = static_cast<std::size_t>(submesh.indices[i + 1]);
            const auto c = static_cast<std::size_t>(submesh.indices[i + 2]);
            // A negative index has become a huge unsigned number, so this one test catches it too.
            if (std::max({a, b, c}) >= vertices.size()) continue;
            // Left unnormalized: its length is twice the triangle's area, so larger triangles
            // weigh more in the average.
            const Vec3 areaNormal = cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
            for (const std::size_t corner : {a, b, c}) normals[corner] += areaNormal;
        }
    }
    // Not `normalized`, whose threshold would take the sum of a few tiny faces for zero.
    for (Vec3& normal : normals) normal *= ratioOrZero(1, length(normal));
}

std::shared_ptr<Mesh> makeQuadMesh() {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "quad";
    addSquare(*mesh, Vec3(), -axisForward, axisUp);
    return mesh;
}

std::shared_ptr<Mesh> makeCubeMesh() {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "cube";
    for (const Vec3& side : {axisRight, -axisRight, axisForward, -axisForward})
        addSquare(*mesh, side / 2.0f, side, axisUp);
    // `axisUp` is parallel to these normals and would give a zero `right`, so forward takes its
    // place.
    for (const Vec3& side : {axisUp, -axisUp}) addSquare(*mesh, side / 2.0f, side, axisForward);
    return mesh;
}

}  // namespace velzar
