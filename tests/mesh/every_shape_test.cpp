// What holds for every shape, whatever its size.

#include <algorithm>
#include <functional>
#include <map>

#include "mesh/allocation_count.hpp"
#include "mesh/band.hpp"
#include "mesh/builds.hpp"
#include "mesh/extrusion.hpp"
#include "mesh/face_visitor.hpp"
#include "mesh/flat_shapes.hpp"
#include "mesh/solids.hpp"
#include "mesh/triangles.hpp"

namespace velzar {
namespace {

using namespace GUtilsMesh;
using Facing = std::function<Vec3(Vec3 point)>;

// One entry of the table that the tests go through. A null appender makes the build create its
// own, and a given one is reused. The number of faces covers the triangles that are written,
// without the spare ones.
struct Shape {
    std::string name;
    std::function<AppenderPtr(bool uvs, AppenderPtr)> build;
    Facing facing;  ///< Roughly where the face at that point should look.
    int faces;
    // Set where neighbouring faces share their vertices all round, so that edges can be matched by
    // index.
    bool closed = false;
    // Slots that are counted and allocated but not written; the polygons have them.
    int spareVertices = 0;
    int spareFaces = 0;
};

const std::vector<Vec3> shortRow{{0, 0, 0}, {1, 0, 0}};
const std::vector<Vec3> longRow{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
const std::vector<Vec2> diamond{{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
// The paths are centred on the origin, so the outside of a tube along them faces away from the
// origin.
const std::vector<Vec3> straight{{0, 0, -2}, {0, 0, 0}, {0, 0, 2}};
const std::vector<Vec3> sideways{{-2, 0, 0}, {0, 0, 0}, {2, 0, 0}};
const std::vector<Vec3> upward{{0, -2, 0}, {0, 0, 0}, {0, 2, 0}};

Facing toward(Vec3 direction) {
    return [=](Vec3) { return direction; };
}

// Uses the face centre itself as the direction, which points outward only for shapes that surround
// the origin or bulge away from it.
Facing fromOrigin(bool invert = false) {
    return [=](Vec3 point) { return invert ? -point : point; };
}

void addFlatShapes(std::vector<Shape>& shapes) {
    const Facing up = toward(axisUp);
    const Facing down = toward(-axisUp);
    shapes.push_back({"band", [](bool uvs, auto a) { return allocBand(shortRow, longRow, uvs, a); }, down, 4});
    shapes.push_back(
        {"narrowing band", [](bool uvs, auto a) { return allocBand(longRow, shortRow, uvs, a); }, down, 4});
    // Each cell has two triangles, so this makes 6 * 3 * 2 = 36 and the quad below 2 * 12 * 2 =
    // 48.
    shapes.push_back({"plane", [](bool uvs, auto a) { return allocPlane(6, 3, uvs, a); }, up, 36});
    shapes.push_back({"quad", [](bool uvs, auto a) { return allocQuad(2, 12, uvs, a); }, toward(-axisForward), 48});
    for (int count = 3; count <= 25; ++count) {
        shapes.push_back({"polygon " + std::to_string(count),
                          [=](bool uvs, auto a) { return allocPoly(count, uvs, a); }, up, count - 2, false, 1, 2});
    }
}

void addTriangles(std::vector<Shape>& shapes) {
    constexpr Vec3 x = axisRight;
    constexpr Vec3 y = axisUp;
    constexpr Vec3 z = axisForward;
    shapes.push_back({"triangle", [=](bool uvs, auto a) { return allocTriangle(x, y, z, uvs, a); }, fromOrigin(), 1});
    // Each level splits a triangle into four, so level 3 gives 4 * 4 * 4 = 64. A negative level
    // leaves the triangle whole.
    for (const auto& [level, faces] : {std::pair{-1, 1}, {1, 4}, {3, 64}}) {
        const int sub = level;
        const std::string name = " triangle " + std::to_string(sub);
        shapes.push_back({"flat" + name, [=](bool uvs, auto a) { return allocTriangle(x, y, z, sub, uvs, a); },
                          fromOrigin(), faces});
        // The corners come in the order y, x, z because this overload winds its faces the other
        // way round. In the order x, y, z they would look toward the origin.
        shapes.push_back({"curved" + name,
                          [=](bool uvs, auto a) { return allocTriangle(y, x, z, y, x, z, sub, uvs, a); }, fromOrigin(),
                          faces});
        shapes.push_back({"sphere" + name,
                          [=](bool uvs, auto a) { return allocTriangle(x, y, z, sub, Vec3(), Vec3(), {}, uvs, a); },
                          fromOrigin(), faces});
    }
}

void addSolids(std::vector<Shape>& shapes, bool invert) {
    const std::string side = invert ? "inverted " : "";
    const Facing facing = fromOrigin(invert);
    for (int count = 3; count <= 25; ++count) {
        // The side takes 2 * count triangles and each cap count - 2, which makes 4 * count - 4, or
        // 8 for three sides. The parity of count sets the flag before the appender, so both of its
        // values are covered.
        shapes.push_back({side + "cylinder " + std::to_string(count),
                          [=](bool uvs, auto a) { return allocCylinder(count, invert, uvs, count % 2 == 0, a); },
                          facing, 4 * count - 4, true});
    }
    shapes.push_back({side + "icosahedron", [=](bool uvs, auto a) { return allocIcosaedra(invert, uvs, true, a); },
                      facing, 20, true});
    // The icosahedron has 20 faces and the 2 by 2 plane 8. The plane lies at y = 0 and looks up
    // even when the solid is inverted, so the height of a face centre tells the two parts apart.
    shapes.push_back({side + "icosahedron and plane",
                      [=](bool uvs, auto a) { return allocIcosaedraAndPlane(2, 2, invert, uvs, a); },
                      [=](Vec3 point) { return point.y == 0 ? axisUp : facing(point); }, 28});
    // Two path segments with four sides of two triangles each make 16, which leaves the ends open.
    // The lambdas keep the pointer, and it stays valid because the paths live at namespace scope.
    for (const auto* path : {&straight, &sideways, &upward}) {
        shapes.push_back({side + "extrusion to " + logVector3({&path->back(), 1}),
                          [=](bool uvs, auto a) { return allocExtrude(diamond, *path, false, invert, uvs, a); }, facing,
                          16});
    }
}

std::vector<Shape> allShapes() {
    std::vector<Shape> shapes;
    addFlatShapes(shapes);
    addTriangles(shapes);
    addSolids(shapes, false);
    addSolids(shapes, true);
    return shapes;
}

TEST(EveryShape, WritesWhatItCountedWithEveryIndexInRange) {
    for (const Shape& shape : allShapes()) {
        SCOPED_TRACE(shape.name);
        const AppenderPtr built = shape.build(true, nullptr);
        // The offsets stop after the last element written, and faces are counted in indices, three
        // to a triangle. The array sizes also include the spare slots.
        EXPECT_EQ(built->facesOffset, 3 * shape.faces);
        EXPECT_EQ(std::ssize(built->facesTemp), built->facesOffset + 3 * shape.spareFaces);
        EXPECT_EQ(std::ssize(built->verticesTemp), built->verticesOffset + shape.spareVertices);
        EXPECT_EQ(built->uvsTemp.size(), built->verticesTemp.size());
        EXPECT_EQ(std::ranges::min(built->facesTemp), 0);
        EXPECT_EQ(std::ranges::max(built->facesTemp), built->verticesOffset - 1);
    }
}

TEST(EveryShape, FacesOutward) {
    for (const Shape& shape : allShapes()) {
        int outward = 0;
        forEachFace(*shape.build(false, nullptr), [&](int, int, Vec3 a, Vec3 b, Vec3 c) {
            // A triangle without area has a zero normal and is not counted, so collapsed faces
            // fail the test as well as inverted ones.
            if (dot(cross(b - a, c - a), shape.facing((a + b + c) / 3.0f)) > 0) ++outward;
        });
        EXPECT_EQ(outward, shape.faces) << shape.name;
    }
}

TEST(EveryShape, SolidsHaveNoHoles) {
    for (const Shape& shape : allShapes()) {
        if (!shape.closed) continue;
        const std::vector<int> faces = shape.build(false, nullptr)->facesTemp;
        std::map<std::pair<int, int>, int> edges;
        // Records the directed edges of each triangle. The third corner leads back to the first,
        // so i = 5 is paired with 3.
        for (std::size_t i = 0; i < faces.size(); ++i) ++edges[{faces[i], faces[i % 3 == 2 ? i - 2 : i + 1]}];
        for (const auto& [edge, uses] : edges) {
            // On a closed surface with consistent winding, each edge is used once in each
            // direction. A hole leaves an edge without its reverse, and a flipped face uses an
            // edge twice.
            EXPECT_TRUE(uses == 1 && edges.contains({edge.second, edge.first})) << shape.name;
        }
    }
}

TEST(EveryShape, RebuildOfTheSameSizeAllocatesNothing) {
    for (const Shape& shape : allShapes()) {
        const std::size_t atStart = allocationCount();
        const AppenderPtr appender = shape.build(true, appenderWithMesh());
        const std::size_t afterFirst = allocationCount();
        shape.build(true, appender);
        EXPECT_EQ(allocationCount(), afterFirst) << shape.name;
        // Shows that the counter does count; without this the equality above could hold for
        // nothing.
        EXPECT_GT(afterFirst, atStart);
    }
}

TEST(EveryShape, BuildWithoutUVsLeavesTheUVArrayAlone) {
    for (const Shape& shape : allShapes()) {
        const AppenderPtr appender = appenderWithMesh();
        appender->uvsTemp = {{7, 7}};
        EXPECT_EQ(logVector2(shape.build(false, appender)->uvsTemp), "(7, 7)") << shape.name;
    }
}

TEST(EveryShape, ImpossibleSizesCountAndWriteNothing) {
    // Two negative sides multiply to a positive 4 cells, so each size has to be judged by itself.
    // A cylinder with two sides or a path with one point encloses nothing either.
    const AppenderPtr builds[] = {
        allocBand(Row(), longRow, true, nullptr),
        allocBand(longRow, Row(), true, nullptr),
        allocPlane(0, 3, true, nullptr),
        allocPlane(-2, -2, true, nullptr),
        allocQuad(3, 0, true, nullptr),
        allocPoly(0, true, nullptr),
        allocPoly(-1, true, nullptr),
        allocCylinder(2, nullptr),
        allocCylinder(0, nullptr),
        allocExtrude(diamond, Path(), nullptr),
        allocExtrude(diamond, Path(straight).first(1), true, false, true, nullptr),
        allocExtrude(Outline(), straight, nullptr),
    };
    for (const AppenderPtr& built : builds) {
        EXPECT_TRUE(built->verticesTemp.empty() && built->facesTemp.empty() && !built->appended) << &built - builds;
    }
}

}  // namespace
}  // namespace velzar
