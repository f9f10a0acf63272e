#include "mesh/band.hpp"

#include "engine/renderers.hpp"
#include "engine/scene.hpp"
#include "support/log_capture.hpp"
#include "support/near.hpp"

namespace velzar {
namespace {

using namespace GUtilsMesh;

std::vector<Vec3> row(int count) {
    std::vector<Vec3> points;
    for (int k = 0; k < count; ++k) points.emplace_back(k, 0, 0);
    return points;
}

TEST(Band, JoinsItsRowsWithExactlyTheCountedTriangles) {
    const struct {
        int count0;
        int count1;
        bool invert;
        std::vector<int> faces;
    } cases[] = {
        {3, 3, false, {1, 0, 3, 1, 3, 4, 2, 1, 4, 2, 4, 5}},
        {3, 3, true, {0, 1, 3, 1, 4, 3, 1, 2, 4, 2, 5, 4}},
        {2, 4, false, {1, 0, 2, 1, 2, 3, 1, 3, 4, 1, 4, 5}},
        {2, 3, true, {0, 1, 2, 1, 3, 2, 1, 4, 3}},
        {3, 2, false, {1, 0, 3, 1, 3, 4, 4, 2, 1}},
        {4, 2, true, {0, 1, 4, 1, 5, 4, 5, 1, 2, 5, 2, 3}},
        {1, 1, false, {}},
        {0, 3, false, {}},
    };
    for (const auto& c : cases) {
        Appender appender;
        prepBand(appender, row(c.count0), row(c.count1), false);
        _alloc(appender, false);
        band(appender, row(c.count0), {}, row(c.count1), {}, axisForward, Quat(), c.invert, false);
        EXPECT_EQ(appender.facesTemp, c.faces) << c.count0 << " and " << c.count1;
        EXPECT_EQ(appender.verticesOffset, std::ssize(appender.verticesTemp));
    }
}

TEST(Band, SecondRowIsMovedThenTurnedThenTransformed) {
    const auto appender = std::make_shared<Appender>();
    transform(*appender, composeMatrix({0, 5, 0}, Quat(), Vec3(1)));
    allocBand(row(2), {}, row(2), {}, {0, 0, 2}, fromEuler(0, 90, 0), appender);
    EXPECT_TRUE(isNear(appender->verticesTemp[1], {1, 5, 0}));
    EXPECT_TRUE(isNear(appender->verticesTemp[3], {2, 5, -1}));
}

TEST(Band, GeneratesUVsUnlessBothGivenRowsFit) {
    const std::vector<Vec2> given(3, {7, 7});
    EXPECT_EQ(allocBand(row(3), given, nullptr)->uvsTemp, std::vector<Vec2>(6, {7, 7}));
    EXPECT_EQ(allocBand(row(3), given, row(1), given, nullptr)->uvsTemp,
              (std::vector<Vec2>{{0, 0}, {0.5f, 0}, {1, 0}, {0, 1}}));
}

TEST(Appender, SmallerRebuildLeavesNothingOfTheEarlierOneAndKeepsItsStorage) {
    const auto mesh = std::make_shared<Mesh>();
    const AppenderPtr appender = allocBand(row(6), true, createFrom(mesh));
    const Vec3* storage = appender->verticesTemp.data();

    allocBand(row(2), false, appender);
    EXPECT_EQ(mesh->vertices.size(), 4u);
    EXPECT_EQ(mesh->submeshes.at(0).indices.size(), 6u);
    EXPECT_TRUE(mesh->uvs.empty());
    EXPECT_TRUE(isNear(mesh->normals.at(0), -axisUp));
    EXPECT_EQ(appender->verticesTemp.data(), storage);
}

TEST(Appender, WritingMoreThanWasCountedThrows) {
    Appender appender;
    _alloc(prepBand(appender, row(2), row(2), false), false);
    EXPECT_THROW(band(appender, row(3), row(3), false), std::out_of_range);
}

TEST(Appender, PreparingAnObjectNeverRebuildsAMeshThatOthersDraw) {
    const std::shared_ptr<Mesh> cube = makeCubeMesh();
    SceneObject& object = scene().create("object");
    object.addComponent<MeshFilter>().mesh = cube;

    const AppenderPtr appender = prepareWithRendererFrom(&object, nullptr, nullptr);
    const Mesh* own = object.getComponent<MeshFilter>()->mesh.get();
    EXPECT_NE(own, cube.get());
    EXPECT_EQ(prepareFrom(&object, appender)->mesh.get(), own);
    EXPECT_TRUE(object.getComponent<MeshRenderer>());
}

TEST(Appender, LogsItsArraysWhenDebugging) {
    const LogCapture log;
    statics<MeshBuildState>().debug = true;
    allocBand(row(2), true, createFrom(std::make_shared<Mesh>()));
    EXPECT_EQ(log.lines, (std::vector<std::string>{
                             "meshFaces.Length: -1, meshVertices.Length: -1, meshuvs.Length: -1;",
                             "vertices: (0, 0, 0), (1, 0, 0), (0, 0, 1), (1, 0, 1)",
                             "uvs: (0, 0), (1, 0), (0, 1), (1, 1)",
                             "faces: 0, 1, 2 / 1, 3, 2",
                         }));
}

}  // namespace
}  // namespace velzar
