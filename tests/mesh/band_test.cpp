/*
 * Checks how two rows of points are joined into a strip of triangles. The vertices of the first
 * row come before those of the second, and the faces index into both. The tests fix the winding,
 * the order in which the second row is placed and the source of the UVs.
 */
#include "mesh/band.hpp"

#include "mesh/builds.hpp"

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
        // Two rows that are not empty make count0 + count1 - 2 triangles. With 2 and 4 points, the
        // surplus of the longer row fans out from vertex 1, the last of the shorter row.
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
        // Writing needs the counted and allocated room. A slot that was counted but not written
        // would show as extra zeros in the faces.
        prepBand(appender, row(c.count0), row(c.count1), false);
        _alloc(appender, false);
        band(appender, row(c.count0), {}, row(c.count1), {}, axisForward, Quat(), c.invert, false);
        EXPECT_EQ(appender.facesTemp, c.faces) << c.count0 << " and " << c.count1;
        EXPECT_EQ(appender.verticesOffset, std::ssize(appender.verticesTemp));
    }
}

TEST(Band, RefersToItsOwnVerticesAfterAnotherShape) {
    Appender appender = roomyAppender(10);
    EXPECT_EQ(writtenFaces(band(appender, row(2), row(3), false)), "10, 11, 12 / 11, 13, 12 / 11, 14, 13");
}

TEST(Band, SecondRowIsMovedThenTurnedThenTransformed) {
    const auto appender = std::make_shared<Appender>();
    transform(*appender, composeMatrix({0, 5, 0}, Quat(), Vec3(1)));
    allocBand(row(2), {}, row(2), {}, {0, 0, 2}, fromEuler(0, 90, 0), appender);
    EXPECT_TRUE(isNear(appender->verticesTemp[1], {1, 5, 0}));
    // (1, 0, 0) is moved to (1, 0, 2), turned to (2, 0, -1) and lifted by 5. Turning first would
    // end at (0, 5, 1).
    EXPECT_TRUE(isNear(appender->verticesTemp[3], {2, 5, -1}));
}

TEST(Band, GeneratesUVsUnlessBothGivenRowsFit) {
    const std::vector<Vec2> given(3, {7, 7});
    EXPECT_EQ(allocBand(row(3), given, nullptr)->uvsTemp, std::vector<Vec2>(6, {7, 7}));
    // The second row has one point for three UVs, so both rows are generated although the first
    // would fit.
    EXPECT_EQ(allocBand(row(3), given, row(1), given, nullptr)->uvsTemp,
              (std::vector<Vec2>{{0, 0}, {0.5f, 0}, {1, 0}, {0, 1}}));
}

}  // namespace
}  // namespace velzar
