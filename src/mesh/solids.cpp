/*
 * Builds closed solids by appending rings of points, and for the icosahedron two poles, and then
 * joining their indices into caps, fans and sides. Each shape has one step that counts vertices
 * and indices and one that writes them, and the alloc functions hand both to `buildShape`. The two
 * must agree, so a change to the one needs the same change in the other. Inverting alters only the
 * order and place of the ring points; the face calls stay the same.
 */
#include "mesh/solids.hpp"

#include "mesh/flat_shapes.hpp"
#include "mesh/rings.hpp"
#include "mesh/shape_vertices.hpp"

namespace velzar::GUtilsMesh {
namespace {

// Counting and writing both test this. Without the test a count of 0 would come to 12 * 0 - 12 =
// -12 indices.
constexpr int fewestSides = 3;
constexpr int icosahedronRing = 5;

/// The direction in which a ring runs decides which way all faces of the solid turn.
void writeRing(Appender& appender, bool invert, int count, float y, float adelta, float radius, bool uvs, float v,
               float udelta) {
    // The plain ring belongs to the inverted solid, and the inverted ring to the one that faces
    // outward.
    if (invert) {
        ringVertices(appender, count, y, adelta, radius, false, uvs, v, udelta);
    } else {
        invertedRingVertices(appender, count, y, adelta, radius, false, uvs, v, udelta);
    }
}

/// Scales what the appender is given, for as long as it lives.
class ScaledWriting {
public:
    ScaledWriting(Appender& appender, float scale) : appender_(appender), unscaled_(appender.transform) {
        appender.transform = unscaled_ * composeMatrix(Vec3(), Quat(), Vec3(scale));
    }
    ScaledWriting(const ScaledWriting&) = delete;
    ScaledWriting& operator=(const ScaledWriting&) = delete;
    // Puts the saved matrix back, after an exception too, so that shapes appended later are not
    // scaled.
    ~ScaledWriting() { appender_.transform = unscaled_; }

private:
    Appender& appender_;
    Mat4 unscaled_;
};

void writeIcosahedronVertices(Appender& appender, bool invert, bool uvs) {
    // Its square is 0.5. A ring's y of 0.5 meets it twice and ends at 0.25; a pole starts at
    // 0.7071, meets it once and ends at 0.5.
    constexpr float rootOfHalf = 0.70710677f;
    // Half of a fifth of a turn, 36 degrees. It sets the lower ring's points midway between those
    // of the upper one.
    constexpr float halfStep = 0.62831855f;
    // It acts twice on the rings and once on the poles, so that both come out halved.
    const ScaledWriting scaled(appender, rootOfHalf);
    writeRing(appender, invert, icosahedronRing, -0.5f, invert ? halfStep : -halfStep, 1, uvs, 0.333333f, 0);
    writeRing(appender, invert, icosahedronRing, 0.5f, 0, 1, uvs, 0.666666f, -0.1f);
    givenVertex(appender, {0, -rootOfHalf, 0}, uvs, {0.5f, 0});
    givenVertex(appender, {0, rootOfHalf, 0}, uvs, {0.5f, 1});
}

}  // namespace

Appender& prepCylinder(Appender& appender, int count, bool /*invert*/, bool /*wrap*/, bool /*uvs*/) {
    if (count < fewestSides) return appender;
    appender.verticesOffset += 2 * count;
    // Each cap takes count - 2 triangles and the side 2 * count, with three indices to a triangle.
    // Six sides need 3 * (4 + 4 + 12) = 60.
    appender.facesOffset += 12 * count - 12;
    return appender;
}

Appender& cylinder(Appender& appender, int count, bool invert, bool wrap, bool uvs) {
    if (count < fewestSides) return appender;
    // Read before the rings are written, since that moves the offset. Six sides from offset 0 give
    // a lower ring of 0 to 5 and an upper one of 6 to 11; the face calls take the first and the
    // last index of a ring.
    const int lower = appender.verticesOffset;
    const int upper = lower + count;
    const int end = upper + count;
    writeRing(appender, invert, count, -1, 0, 0.5f, uvs, 0, 0);
    writeRing(appender, invert, count, 1, 0, 0.5f, uvs, 1, 0);
    ringFacesSplit(appender, lower, upper - 1, false);
    ringFacesSplit(appender, upper, end - 1, true);
    ringFacesSide(appender, lower, upper - 1, upper, end - 1, true, wrap);
    appender.appended = true;
    return appender;
}

// Mind the order of the flags: `uvs` comes before `wrap` here, but after it in `cylinder`.
AppenderPtr allocCylinder(int count, bool invert, bool uvs, bool wrap, AppenderPtr appender) {
    return buildShape(
        std::move(appender), uvs, [&](Appender& into) { prepCylinder(into, count, invert, wrap, uvs); },
        [&](Appender& into) { cylinder(into, count, invert, wrap, uvs); });
}

AppenderPtr allocCylinder(int count, bool uvs, bool wrap, AppenderPtr appender) {
    return allocCylinder(count, false, uvs, wrap, std::move(appender));
}

AppenderPtr allocCylinder(int count, AppenderPtr appender) {
    return allocCylinder(count, true, true, std::move(appender));
}

Appender& prepIcosaedra(Appender& appender, bool /*invert*/, bool /*wrap*/, bool /*uvs*/) {
    appender.verticesOffset += 12;
    // Five triangles around each pole and ten between the rings.
    appender.facesOffset += 3 * 20;
    return appender;
}

Appender& icosaedra(Appender& appender, bool invert, bool wrap, bool uvs) {
    const int lower = appender.verticesOffset;
    const int upper = lower + icosahedronRing;
    // These indices rely on the order of writing. From offset 0 the rings are 0 to 4 and 5 to 9,
    // the lower pole is 10 and the upper one 11.
    const int poles = upper + icosahedronRing;
    writeIcosahedronVertices(appender, invert, uvs);
    ringFacesFan(appender, lower, upper - 1, poles, true, wrap);
    ringFacesFan(appender, upper, poles - 1, poles + 1, false, wrap);
    ringFacesSide(appender, lower, upper - 1, upper, poles - 1, true, wrap);
    appender.appended = true;
    return appender;
}

AppenderPtr allocIcosaedra(bool invert, bool uvs, bool wrap, AppenderPtr appender) {
    return buildShape(
        std::move(appender), uvs, [&](Appender& into) { prepIcosaedra(into, invert, wrap, uvs); },
        [&](Appender& into) { icosaedra(into, invert, wrap, uvs); });
}

AppenderPtr allocIcosaedra(AppenderPtr appender) {
    // Asked in a statement of its own: arguments are evaluated in no fixed order, so within the
    // call the appender could already be moved from.
    const bool uvs = wantsUVs(appender);
    return allocIcosaedra(false, uvs, true, std::move(appender));
}

AppenderPtr allocIcosaedraAndPlane(int xsub, int zsub, bool invert, bool uvs, AppenderPtr appender) {
    // The inner call runs first, so both steps take the icosahedron before the plane. Only the
    // icosahedron gets `invert`.
    return buildShape(
        std::move(appender), uvs,
        [&](Appender& into) { prepPlane(prepIcosaedra(into, invert, false, uvs), xsub, zsub, uvs); },
        [&](Appender& into) { plane(icosaedra(into, invert, false, uvs), xsub, zsub, 0, uvs); });
}

AppenderPtr allocIcosaedraAndPlane(int xsub, int zsub, AppenderPtr appender) {
    const bool uvs = wantsUVs(appender);
    return allocIcosaedraAndPlane(xsub, zsub, false, uvs, std::move(appender));
}

}  // namespace velzar::GUtilsMesh
