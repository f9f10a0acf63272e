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

std::vector<Vec3> rowOf(int count) {
    std::vector<Vec3> row;
    for (int i = 0; i < count; ++i) row.emplace_back(i, 0, 0);
    return row;
}

TEST(Appender, UploadGivesTheMeshItsArraysBoundsAndNormals) {
    const AppenderPtr appender = allocPlane(1, 1, true, appenderWithMesh());
    const Mesh& mesh = *appender->mesh;
    EXPECT_EQ(mesh.vertices, appender->verticesTemp);
    EXPECT_EQ(mesh.uvs, appender->uvsTemp);
    EXPECT_EQ(mesh.submeshes.at(0).indices, appender->facesTemp);
    EXPECT_EQ(mesh.bounds.size(), Vec3(1, 0, 1));
    EXPECT_EQ(mesh.normals, std::vector(4, axisUp));
    EXPECT_EQ(mesh.revision, 1U);

    appender->autoRecalculateBounds = appender->autoRecalculateNormals = appender->autoUpload = false;
    allocQuad(1, 1, true, appender);
    EXPECT_EQ(mesh.bounds.size(), Vec3(1, 0, 1));
    EXPECT_EQ(mesh.normals.at(0), axisUp);
    EXPECT_EQ(mesh.revision, 1U);
}

TEST(Appender, SmallerRebuildLeavesNothingOfTheFormerOne) {
    const AppenderPtr appender = allocPlane(4, 4, true, appenderWithMesh());
    allocPoly(3, false, appender);
    EXPECT_EQ(logInt3(appender->mesh->submeshes.at(0).indices), "0, 2, 1 / 0, 0, 0 / 0, 0, 0");
    ASSERT_EQ(appender->mesh->vertices.size(), 4U);
    EXPECT_EQ(appender->mesh->vertices[3], Vec3());
    EXPECT_TRUE(appender->mesh->uvs.empty());
}

TEST(Appender, WritingMoreThanWasCountedThrows) {
    Appender appender;
    EXPECT_THROW(vertex(appender, Vec3()), std::out_of_range);
    EXPECT_THROW(face(appender, 0, 1, 2), std::out_of_range);
}

TEST(Appender, TransformActsOnceOnGivenVerticesAndTwiceOnGeneratedOnes) {
    const auto appender = std::make_shared<Appender>();
    SceneObject& shifted = scene().create("Shifted");
    shifted.setPosition(axisRight);
    transform(*appender, shifted);
    EXPECT_EQ(allocBand(rowOf(2), false, appender)->verticesTemp[0], Vec3(1, 0, 0));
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

TEST(Band, JoinsItsRowsAndFansOverTheLongerOne) {
    const struct {
        int count0, count1, first;
        bool invert;
        const char* faces;
    } cases[] = {
        {3, 3, 0, false, "1, 0, 3 / 1, 3, 4 / 2, 1, 4 / 2, 4, 5"},
        {2, 4, 10, false, "11, 10, 12 / 11, 12, 13 / 11, 13, 14 / 11, 14, 15"},
        {2, 3, 0, true, "0, 1, 2 / 1, 3, 2 / 1, 4, 3"},
        {4, 2, 0, true, "0, 1, 4 / 1, 5, 4 / 5, 1, 2 / 5, 2, 3"},
        {1, 1, 0, false, ""},
    };
    for (const auto& c : cases) {
        Appender appender = roomyAppender(c.first);
        band(appender, rowOf(c.count0), {}, rowOf(c.count1), {}, axisForward, Quat(), c.invert, false);
        EXPECT_EQ(writtenFaces(appender), c.faces);
    }
}

TEST(Band, SecondRowIsMovedAndThenTurned) {
    const AppenderPtr built = allocBand(rowOf(1), {}, rowOf(2), {}, axisForward, fromEuler(0, 90, 0), nullptr);
    EXPECT_TRUE(startsWith(built->verticesTemp, {{0, 0, 0}, {1, 0, 0}, {1, 0, -1}}));
}

TEST(Band, GivenUVsAreUsedOnlyWhenBothRowsFit) {
    const std::vector<Vec2> one{{7, 7}};
    const std::vector<Vec2> three{{1, 2}, {3, 4}, {5, 6}};
    EXPECT_EQ(logVector2(allocBand(rowOf(1), one, rowOf(3), three, nullptr)->uvsTemp),
              "(7, 7), (1, 2), (3, 4), (5, 6)");
    EXPECT_EQ(logVector2(allocBand(rowOf(1), one, rowOf(3), one, nullptr)->uvsTemp),
              "(0, 0), (0, 1), (0.5, 1), (1, 1)");
}

}  // namespace
}  // namespace velzar
