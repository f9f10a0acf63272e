// A mesh in the form from which draw lists are filled quickly. It is kept with the mesh and dies with it.
#pragma once

#include <optional>

#include "engine/mesh.hpp"
#include "platform/render/draw_list.hpp"

namespace velzar::render {

/// One submesh, with only the vertices that it uses and only indices that are in range.
struct PreparedPart {
    Primitive primitive = Primitive::triangles;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Vec4> planes;  ///< Of each triangle: positive for a point in front of it.
};

struct PreparedMesh {
    std::uint32_t revision = 0;
    std::vector<PreparedPart> parts;
    Vec3 centre;
    Vec3 halfSize;
};

const PreparedMesh& prepared(const Mesh& mesh);

/// An object's matrix, with what takes normals to the world and viewpoints back. Mirrored or flat scales are fine.
class Placement {
public:
    explicit Placement(const Mat4& localToWorld);

    Vec3 point(Vec3 local) const { return x_ * local.x + y_ * local.y + z_ * local.z + origin_; }
    Vec3 normal(Vec3 local) const { return normalX_ * local.x + normalY_ * local.y + normalZ_ * local.z; }

    /// A point (w = 1) or a direction (w = 0) in the object's space, times some positive factor.
    Vec4 toLocal(Vec4 world) const;

private:
    Vec3 x_, y_, z_, origin_;
    Vec3 normalX_, normalY_, normalZ_;
    float volume_;
};

/// Adds the part in world space. With a `viewpoint`, the triangles that face away from it are left out.
void addPart(DrawList& list, Brush brush, const PreparedPart& part, const Placement& placement,
             std::optional<Vec4> viewpoint);

struct SurfaceHit {
    float distance = infinity;
    Vec3 normal;
};

/// Replaces `nearest` when the ray meets the front of one of the part's triangles before it.
void raycast(const PreparedPart& part, const Placement& placement, const Ray& ray, SurfaceHit& nearest);

}  // namespace velzar::render
