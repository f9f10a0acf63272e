/*
 * Walks index lists three entries at a time and passes each sound triangle to the callback with
 * its number and the total.
 */
#include "mesh/face_visitor.hpp"

#include "mesh/face_corners.hpp"

namespace velzar::GUtilsMesh {
namespace {

int faceCount(std::span<const int> list) {
    // Rounds down, so 7 entries make 2 faces and the odd one is ignored.
    return static_cast<int>(list.size() / 3);
}

void visitList(std::span<const int> list, std::span<const Vec3> vertices, int firstNumber, int total,
               const FaceVisitor& visit) {
    for (int i = 0; i < faceCount(list); ++i) {
        if (const auto corners = cornersAt(list, 3 * i, vertices)) {
            const auto& [a, b, c] = *corners;
            visit(firstNumber + i, total, a, b, c);
        }
    }
}

std::span<const int> trianglesOf(const Submesh& submesh) {
    return submesh.topology == Topology::triangles ? submesh.indices : std::span<const int>();
}

}  // namespace

void forEachFace(const Appender& appender, const FaceVisitor& visit) {
    // Covers the whole work array, wherever `facesOffset` stands.
    visitList(appender.facesTemp, appender.verticesTemp, 0, faceCount(appender.facesTemp), visit);
}

void forEachFace(const Mesh& mesh, const FaceVisitor& visit) {
    // The callback needs the total from its first call on, hence a pass for counting. Submeshes of
    // 2 triangles, some lines and 3 triangles give the numbers 0 to 4 of 5.
    int total = 0;
    for (const Submesh& submesh : mesh.submeshes) total += faceCount(trianglesOf(submesh));
    int firstNumber = 0;
    for (const Submesh& submesh : mesh.submeshes) {
        visitList(trianglesOf(submesh), mesh.vertices, firstNumber, total, visit);
        firstNumber += faceCount(trianglesOf(submesh));
    }
}

}  // namespace velzar::GUtilsMesh
