// A tool for modelling road pieces: it reads a cross-section off its object's mesh and writes it to the log.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/scene_object.hpp"

namespace velzar {

/// A `list` holds indices into `allvertices`, and `faces` three for each triangle. One that is out of range throws
/// `std::out_of_range`.
class PropMeshScan final : public Component {
public:
    enum class ScanMode {
        basic,                  ///< Logs the mesh's arrays.
        originalVelzarProfile,  ///< Matches `curveProfileUV` against the mesh.
        markPlane1and2,         ///< Logs the vertices on each plane, and walks along them.
    };
    BOOST_DESCRIBE_NESTED_ENUM(ScanMode, basic, originalVelzarProfile, markPlane1and2)

    using Indices = std::vector<int>;
    using Vertices = std::vector<Vec3>;

    static constexpr float profileUnitsPerMeshUnit = 149.77219f;

    // clang-format off
    /// A road's cross-section, and the texture coordinates of its points.
    static constexpr std::array<Vec2, 14> curveProfileUV{{
        {-123.9742f, -4.410129f},  {-52.49536f, -4.40633f},     {-41.9419f, -2.397572f},
        {-20.04525f, -0.4043926f}, {-12.99113f, 0.6002398f},    {-9.749766f, 0.7486165f},
        {-5.508208f, -0.1505147f}, {-4.994517f, 0.0005029738f}, {4.988215f, -0.003053904f},
        {5.502802f, -0.1508092f},  {9.751731f, 0.7993965f},     {17.00062f, 3.996199f},
        {24.00515f, 5.249688f},    {39.9994f, 5.249828f},
    }};
    static constexpr std::array<Vec2, 14> curveProfileUVs{{
        {0.9994062f, 0}, {0.9693701f, 0}, {0.914235f, 0},
        {0.7997966f, 0}, {0.7108695f, 0}, {0.6219423f, 0},
        {0.5705091f, 0}, {0.5634021f, 0}, {0.4370112f, 0},
        {0.4312167f, 0}, {0.3785641f, 0}, {0.289637f, 0},
        {0.2007098f, 0}, {0.001452429f, 0},
    }};
    // clang-format on

    bool markToScanMesh = false;  ///< Asks for one scan, in the next frame.
    ScanMode scanMode = ScanMode::basic;
    Handle<SceneObject> plane1;  ///< A plane faces along its object's +z.
    Handle<SceneObject> plane2;

    void onFrame() override;

    /// Sets the y of each point to the index of the vertex that is nearest to it in x, or to -1. Logs the matches, and
    /// their UVs as a table to paste into source; (0, 0) stands for one that is missing.
    static void match(std::span<const Vec3> vertices, std::span<const Vec2> uvs, std::span<Vec2> toMatch);

    /// The vertices of `gameObject` that are nearer to the plane than `threshold`, in the world.
    static Indices markonplane(const SceneObject& gameObject, std::span<const Vec3> vertices, const SceneObject& plane,
                               float threshold);

    /// `listindex` is its first place in the list, or -1.
    static bool isInLoop(int index, const Indices& list, int& listindex);
    /// The distance between the two vertices, or the largest float when the other one is not listed.
    static float distInLoop(int face, int index, int otherindex, const Indices& list, const Indices& faces,
                            const Vertices& allvertices, int& otherlistindex);
    /// The place of the nearest listed vertex that follows `list[index]` round some triangle, `used` or not; else -1.
    static int toLoopNext(int index, const Indices& list, const std::vector<bool>& used, const Indices& faces,
                          const Vertices& allvertices);
    /// Logs a walk from neighbour to neighbour, of at most 1000 steps. Returns a zero for each entry of the list.
    static Indices toLoops(const Indices& list, const Indices& faces, const Vertices& allvertices);

    /// Carried into the world by `transform`, when there is one.
    static Vertices toVertices(const Indices& indices, const Vertices& allvertices, const SceneObject* transform);

    VELZAR_FIELDS(PropMeshScan, (Component), (markToScanMesh, scanMode, plane1, plane2), ())
};

}  // namespace velzar
