#include "road/guard_rail_generator.hpp"

#include <algorithm>

#include "core/interpolation.hpp"
#include "core/wraps.hpp"
#include "engine/scene.hpp"
#include "engine/statics.hpp"
#include "mesh/band.hpp"
#include "road/area.hpp"

namespace velzar {
namespace {

using Rail = GeneratedRows::Rail;
using RailRow = GeneratedRows::RailRow;
using RoadRow = GeneratedRows::RoadRow;

constexpr float zOffset = -0.25f;  ///< Of the cross-sections within their slide.
constexpr Vec3 halfSlide{0, 0, 0.5f};
constexpr float backFaceGap = 0.01f;
constexpr float postBottom = -0.1f;
constexpr float postTop = 0.78f;
constexpr float vPerSlide = 0.0625f;
constexpr float vAcrossSlide = 0.041625f;

struct RoadPoint {
    float x;
    float y;
    float u;
};

// clang-format off
/// From the far left verge to the far right one. The tarmac lies between the two points near x = -5 and x = 5.
constexpr std::array<RoadPoint, 14> curveProfile{{
    {-123.9742f,   -4.410129f,     0.9994062f},
    { -52.49536f,  -4.40633f,      0.9693701f},
    { -41.9419f,   -2.397572f,     0.914235f},
    { -20.04525f,  -0.4043926f,    0.7997966f},
    { -12.99113f,   0.6002398f,    0.7108695f},
    {  -9.749766f,  0.7486165f,    0.6219423f},
    {  -5.508208f, -0.1505147f,    0.5705091f},
    {  -4.994517f,  0.0005029738f, 0.5634021f},
    {   4.988215f, -0.003053904f,  0.4370112f},
    {   5.502802f, -0.1508092f,    0.4312167f},
    {   9.751731f,  0.7993965f,    0.3785641f},
    {  17.00062f,   3.996199f,     0.289637f},
    {  24.00515f,   5.249688f,     0.2007098f},
    {  39.9994f,    5.249828f,     0.001452429f},
}};

/// The right rail's cross-section, as x and y.
constexpr std::array<Vec2, 8> guardarailProfile{{
    {5.15f, 0.46f}, {5.07f, 0.51f}, {5.07f, 0.54f}, {5.15f, 0.59f},
    {5.15f, 0.63f}, {5.07f, 0.68f}, {5.07f, 0.71f}, {5.15f, 0.76f},
}};

/// The right post's footprint, as x and z.
constexpr std::array<Vec2, 8> guardarailBaseProfile{{
    {5.15f,  0.07f}, {5.18f,  0.07f}, {5.18f,  0.01f}, {5.32f,  0.01f},
    {5.32f, -0.01f}, {5.18f, -0.01f}, {5.18f, -0.07f}, {5.15f, -0.07f},
}};
// clang-format on

struct Side {
    int index;       ///< In `GeneratedRows::rails`.
    float sign;      ///< Mirrors the right side's profiles.
    char16_t alone;  ///< The `include` that asks for this rail only.

    bool mirrored() const { return sign < 0; }
    bool wantedBy(const DesignDefinition& attr) const { return attr.include == u'i' || attr.include == alone; }
};
constexpr std::array<Side, 2> sides{{{0, -1, u'j'}, {1, 1, u'l'}}};

template <class Point, std::size_t count, class Mapping>
auto mapped(const std::array<Point, count>& points, Mapping mapping) {
    std::array<std::invoke_result_t<Mapping, Point>, count> result;
    std::ranges::transform(points, result.begin(), mapping);
    return result;
}

RoadRow roadRow(float z) {
    return mapped(curveProfile, [&](RoadPoint point) { return Vec3(point.x, point.y, z); });
}

Rail railRows(Side side) {
    const auto row = [&](float outward) {
        return mapped(guardarailProfile, [&](Vec2 p) { return Vec3(side.sign * (p.x + outward), p.y, zOffset); });
    };
    return {row(0), row(backFaceGap)};
}

RailRow postRow(Side side, float y) {
    return mapped(guardarailBaseProfile, [&](Vec2 point) { return Vec3(side.sign * point.x, y, point.y); });
}

std::array<Vec2, 14> roadUVs(float v) {
    return mapped(curveProfile, [&](RoadPoint point) { return Vec2(point.u, v); });
}

std::array<Vec2, 8> railUVs(float v) {
    std::array<Vec2, 8> uvs;
    for (std::size_t j = 0; j < uvs.size(); ++j) {
        uvs[j] = {GUtils::lerpUnclamped(0.49f, 0.47f, static_cast<float>(j) / 8), v};
    }
    return uvs;
}

GeneratedRows transformed(GeneratedRows rows, const Mat4& matrix) {
    const auto apply = [&](Vec3 point) { return multiplyPoint(matrix, point); };
    rows.road = mapped(rows.road, apply);
    for (std::optional<Rail>& rail : rows.rails) {
        if (rail) *rail = {mapped(rail->front, apply), mapped(rail->back, apply)};
    }
    return rows;
}

/// `previous` is where the slide before ended, in this slide's space. What it lacks starts from the plain profile.
GeneratedRows startRows(const DesignDefinition& attr, const std::optional<GeneratedRows>& previous) {
    GeneratedRows rows{.road = previous ? previous->road : roadRow(3 * zOffset)};
    for (const Side side : sides) {
        if (!side.wantedBy(attr)) continue;
        const bool continues = previous && previous->rails[side.index];
        rows.rails[side.index] = continues ? *previous->rails[side.index] : railRows(side);
    }
    return rows;
}

/// On the inside of a sharp bend, the points that would fall behind their start stay on it.
template <class Row>
Row bentEnd(Row profile, const Row& start, Quat bend) {
    for (std::size_t i = 0; i < profile.size(); ++i) {
        const Vec3 end = bend * (profile[i] + halfSlide);
        profile[i] = end.z < start[i].z ? start[i] : end;
    }
    return profile;
}

GeneratedRows endRows(const GeneratedRows& start, Quat bend, int z) {
    GeneratedRows rows{.z = z, .road = bentEnd(roadRow(zOffset), start.road, bend)};
    for (const Side side : sides) {
        const std::optional<Rail>& rail = start.rails[side.index];
        if (!rail) continue;
        const Rail profile = railRows(side);
        rows.rails[side.index] = {bentEnd(profile.front, rail->front, bend), bentEnd(profile.back, rail->back, bend)};
    }
    return rows;
}

/// Calls `visit(row0, uvs0, row1, uvs1, invert)` for the road, the rails, their back faces and their posts.
template <class Visit>
void forEachBand(const GeneratedRows& start, const GeneratedRows& end, Visit&& visit) {
    const float v = static_cast<float>(end.z) * vPerSlide;
    visit(start.road, roadUVs(v), end.road, roadUVs(v + vAcrossSlide), false);

    const auto firstUVs = railUVs(0);
    const auto secondUVs = railUVs(1);
    const auto visitRails = [&](RailRow Rail::*face, bool outward) {
        for (const Side side : sides) {
            if (!end.rails[side.index]) continue;
            visit(*start.rails[side.index].*face, firstUVs, *end.rails[side.index].*face, secondUVs,
                  side.mirrored() != outward);
        }
    };
    visitRails(&Rail::front, false);
    visitRails(&Rail::back, true);
    for (const Side side : sides) {
        if (!end.rails[side.index]) continue;
        visit(postRow(side, postBottom), firstUVs, postRow(side, postTop), secondUVs, side.mirrored());
    }
}

void buildMesh(GUtilsMesh::Appender& appender, const GeneratedRows& start, const GeneratedRows& end) {
    using namespace GUtilsMesh;
    _reset(appender);
    forEachBand(start, end, [&](Row row0, UVRow, Row row1, UVRow, bool) { prepBand(appender, row0, row1, true); });
    _alloc(appender, true);
    forEachBand(start, end, [&](Row row0, UVRow uvs0, Row row1, UVRow uvs1, bool invert) {
        band(appender, row0, uvs0, row1, uvs1, Vec3(), Quat(), invert, true);
    });
    _upload(appender, true);
}

/// Every slot keeps the rows of its last slide, so a long track gathers them by the thousand. They come in blocks, so
/// that they do not scatter the small allocations of each step across the heap.
class RowStore {
public:
    std::shared_ptr<GeneratedRows> keep(GeneratedRows rows) {
        if (!block_ || used_ == blockSize) {
            block_ = std::make_shared<std::array<GeneratedRows, blockSize>>();
            used_ = 0;
        }
        GeneratedRows& kept = (*block_)[used_++];
        kept = std::move(rows);
        return {block_, &kept};  // A block lives while any of its rows is kept.
    }

private:
    static constexpr std::size_t blockSize = 256;

    std::shared_ptr<std::array<GeneratedRows, blockSize>> block_;
    std::size_t used_ = 0;
};

}  // namespace

SceneObject* TestGenerator::alloc(const DesignDefinition& /*attr*/, int /*z*/, int /*len*/,
                                  VEdevodov3DArea& /*invoker*/) {
    return &scene().create("");
}

SceneObject* TestGenerator::allocated(const DesignDefinition& attr, SceneObject& slide, int z, int len,
                                      VEdevodov3DArea& invoker) {
    auto& stored = invoker.liveSlideDesignXYZ;
    stored.ensure(std::max(len, 1));
    std::optional<GeneratedRows> previous;
    if (const auto& rows = stored[GUtils::wrapi(z - 1, len)]; rows && rows->z == z - 1) {
        previous = transformed(*rows, inverted(slide.localToWorld()));
    }
    const GeneratedRows start = startRows(attr, previous);
    const GeneratedRows end = endRows(start, invoker.turnOf(attr), z);
    stored[GUtils::wrapi(z, len)] = statics<RowStore>().keep(transformed(end, slide.localToWorld()));

    invoker.meshAppender =
        GUtilsMesh::prepareWithRendererFrom(&slide, invoker.defaultGeneratorMaterial, invoker.meshAppender);
    buildMesh(*invoker.meshAppender, start, end);
    return &slide;
}

SceneObjects TestGenerator::multiAlloc(const DesignDefinition& attr, int z, int len, int /*m*/,
                                       const SlideLayer* /*moreDesigns*/, VEdevodov3DArea& invoker) {
    return {alloc(attr, z, len, invoker)};
}

}  // namespace velzar
