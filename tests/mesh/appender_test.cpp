/*
 * Checks how a build gets from an appender's temporary arrays into its mesh. A shape function
 * counts its vertices and faces, sizes the arrays, writes them and uploads the result, so the
 * tests compare the appender and the mesh after a build. Other cases cover leftover data,
 * transforms, preparing scene objects and logging.
 */
#include "engine/renderers.hpp"
#include "engine/scene.hpp"
#include "mesh/band.hpp"
#include "mesh/builds.hpp"
#include "mesh/flat_shapes.hpp"
#include "mesh/triangles.hpp"
#include "support/log_capture.hpp"

namespace velzar {
namespace {

using namespace GUtilsMesh;

TEST(Appender, UploadGivesTheMeshItsArraysBoundsAndNormals) {
    const AppenderPtr appender = allocPlane(1, 1, true, appenderWithMesh());
    const Mesh& mesh = *appender->mesh;
    EXPECT_EQ(mesh.vertices, appender->verticesTemp);
    EXPECT_EQ(mesh.uvs, appender->uvsTemp);
    EXPECT_EQ(mesh.submeshes.at(0).indices, appender->facesTemp);
    EXPECT_EQ(mesh.bounds.size(), Vec3(1, 0, 1));
    EXPECT_EQ(mesh.normals, std::vector(4, axisUp));
    EXPECT_EQ(mesh.revision, 1U);

    // With the flags off, the quad fills the temporary arrays only. It stands upright and looks
    // along -z, so an upload or a recalculation would change the bounds, the normals or the
    // revision.
    appender->autoRecalculateBounds = appender->autoRecalculateNormals = appender->autoUpload = false;
    allocQuad(1, 1, true, appender);
    EXPECT_EQ(mesh.bounds.size(), Vec3(1, 0, 1));
    EXPECT_EQ(mesh.normals.at(0), axisUp);
    EXPECT_EQ(mesh.revision, 1U);
}

TEST(Appender, SmallerRebuildLeavesNothingOfTheFormerOne) {
    const AppenderPtr appender = allocPlane(4, 4, true, appenderWithMesh());
    // The polygon counts 4 vertices and 3 triples but writes 3 and 1, so anything left over from
    // the plane would show in the spare slots.
    allocPoly(3, false, appender);
    EXPECT_EQ(logInt3(appender->mesh->submeshes.at(0).indices), "0, 2, 1 / 0, 0, 0 / 0, 0, 0");
    ASSERT_EQ(appender->mesh->vertices.size(), 4U);
    EXPECT_EQ(appender->mesh->vertices[3], Vec3());
    EXPECT_TRUE(appender->mesh->uvs.empty());
}

TEST(Appender, WritingMoreThanWasCountedThrows) {
    Appender appender;
    // Nothing was counted, so the arrays are empty and even the first write is out of range.
    EXPECT_THROW(vertex(appender, Vec3()), std::out_of_range);
    EXPECT_THROW(face(appender, 0, 1, 2), std::out_of_range);
}

TEST(Appender, TransformActsOnceOnGivenVerticesAndTwiceOnGeneratedOnes) {
    const auto appender = std::make_shared<Appender>();
    SceneObject& shifted = scene().create("Shifted");
    shifted.setPosition(axisRight);
    transform(*appender, shifted);
    EXPECT_EQ(allocBand(std::vector<Vec3>(2), false, appender)->verticesTemp[0], Vec3(1, 0, 0));
    // Vertex 4 is the centre of the 3 by 3 grid, at the origin before the two shifts of 1 along x.
    EXPECT_EQ(allocPlane(2, 2, false, appender)->verticesTemp[4], Vec3(2, 0, 0));
}

TEST(Appender, PreparingAnObjectNeverRebuildsAMeshThatOthersDraw) {
    SceneObject& object = scene().create("Object");
    const auto material = std::make_shared<Material>();
    const AppenderPtr appender = prepareWithRendererFrom(&object, material, nullptr);
    EXPECT_EQ(object.getComponent<MeshRenderer>()->material(), material.get());
    const Mesh* own = object.getComponent<MeshFilter>()->mesh.get();
    EXPECT_EQ(prepareFrom(&object, appender)->mesh.get(), own);

    SceneObject& twin = scene().clone(object);
    // Building into the clone must give it a mesh of its own, or the four vertices would land in
    // the original's mesh.
    allocQuad(1, 1, false, prepareFrom(&twin, appender));
    EXPECT_EQ(twin.getComponent<MeshFilter>()->mesh->vertices.size(), 4U);
    EXPECT_TRUE(own->vertices.empty());
    EXPECT_EQ(prepareFrom(nullptr, nullptr), nullptr);
}

TEST(Appender, DebugModeLogsTheArrays) {
    const LogCapture log;
    statics<MeshBuildState>().debug = true;
    allocTriangle({}, {0, 1.5f, 0}, axisRight, true, appenderWithMesh());
    EXPECT_EQ(log.lines, (std::vector<std::string>{"meshFaces.Length: -1, meshVertices.Length: -1, meshuvs.Length: -1;",
                                                   "vertices: (0, 0, 0), (0, 1.5, 0), (1, 0, 0)",
                                                   "uvs: (0, 0), (0, 0), (0, 0)", "faces: 0, 1, 2"}));
}

}  // namespace
}  // namespace velzar
