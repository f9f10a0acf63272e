// Meshes. A triangle's front is the side from which its corners run clockwise; its normal is cross(b - a, c - a).
#pragma once

#include <vector>

#include "engine/asset.hpp"
#include "engine/color.hpp"
#include "engine/geometry.hpp"

namespace velzar {

enum class Topology { triangles, quads, lines, points };

struct Submesh {
    std::vector<int> indices;
    Topology topology = Topology::triangles;
};

struct Mesh : Asset {
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;       ///< These three are empty or have one entry for each vertex.
    std::vector<Vec2> uvs;           ///< The origin is at the texture's bottom left.
    std::vector<Color32> colors;     ///< Empty means white.
    std::vector<Submesh> submeshes;  ///< One for each material of the renderer.
    Bounds bounds;

    Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;
    ~Mesh();

    void recalculateBounds();
    /// Averages the normals of the triangles at each vertex, passing over indices that are out of range.
    void recalculateNormals();

    /// How many meshes exist, for finding leaks.
    static int liveCount();
};

/// 1 x 1 in the xy plane about the origin, seen from -z.
std::shared_ptr<Mesh> makeQuadMesh();
/// 1 x 1 x 1 about the origin.
std::shared_ptr<Mesh> makeCubeMesh();

}  // namespace velzar
