// The state of one mesh build, and the steps that every shape is built by:
//
//     _reset, each shape's counting function, _alloc, each shape's writer in the same order, _upload.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/maths.hpp"

namespace velzar {
class SceneObject;
struct Material;
struct Mesh;
}  // namespace velzar

namespace velzar::GUtilsMesh {

inline constexpr int RENDER_ALL = -1;
inline constexpr int RENDER_VERTICES = 1;
inline constexpr int RENDER_FACES = 2;

struct MeshBuildState {
    bool debug = false;  ///< `_alloc` and `_upload` log the arrays.
};

/// One build at a time. Its owner keeps it, so that a rebuild of the same size allocates nothing.
struct Appender {
    Appender() = default;
    explicit Appender(std::shared_ptr<Mesh> target, int firstFace = 0, int firstVertex = 0);

    /// Moves to another mesh. The transform, `reuseArrays`, `next`, `rendermask`, `appended` and `facesTemp` stay.
    Appender& reset(std::shared_ptr<Mesh> target, int firstFace = 0, int firstVertex = 0);

    bool appended = false;        ///< A whole shape has been written since `_reset`. Bands do not count.
    int rendermask = RENDER_ALL;  ///< What the subdivided triangles write.
    Mat4 transform;               ///< Applied to every position that the vertex writer is given.
    std::shared_ptr<Mesh> mesh;

    int facesOffset = 0;  ///< Indices counted so far, and in the writing pass the next free one.
    std::vector<int> facesTemp;
    int verticesOffset = 0;
    std::vector<Vec3> verticesTemp;
    std::vector<Vec3> normalsTemp;  ///< No shape fills it: normals are recalculated.
    std::vector<Vec2> uvsTemp;      ///< While it is empty, written UVs are dropped.

    std::shared_ptr<Appender> next;  ///< Takes the planes and quads that do not fit.
    bool reuseArrays = true;         ///< `_alloc` keeps the work arrays' storage.
    bool generateUVs = true;         ///< For the one-call forms that are not told.
    bool autoRecalculateBounds = true;
    bool autoRecalculateNormals = true;
    bool autoUpload = true;  ///< When clear, the caller marks the mesh as changed.
};

using AppenderPtr = std::shared_ptr<Appender>;

struct Grid {};
struct Ring {};

AppenderPtr createFrom(std::shared_ptr<Mesh> mesh);

/// Binds `reuseAppender`, or a new one, to a mesh of the object's own. Without an object it returns `reuseAppender`.
AppenderPtr prepareFrom(SceneObject* gameObject, AppenderPtr reuseAppender);
/// Also gives the object a renderer, with that material when there is one.
AppenderPtr prepareWithRendererFrom(SceneObject* gameObject, std::shared_ptr<Material> defaultMaterial,
                                    AppenderPtr reuseAppender);

Appender& transform(Appender& appender, const Mat4& t);
Appender& transform(Appender& appender, const SceneObject& t);

/// Opens the counting pass.
Appender& _reset(Appender& appender);
/// The same for an appender that may be missing, which is then created.
AppenderPtr _reset(AppenderPtr appender);
/// Closes the counting pass: the work arrays get exactly the counted lengths, all zero.
Appender& _alloc(Appender& appender, bool withUVs);
/// Copies the work arrays to the mesh. Without a mesh they just stay in the appender.
Appender& _upload(Appender& appender, bool withUVs);

// The writers throw `std::out_of_range` when they are given more than was counted.

Appender& _vertex(Appender& appender, Vec3 position);
Appender& _vertex(Appender& appender, Vec3 position, Vec2 uv);
/// `invert` swaps the first two indices, which turns the face over.
Appender& _face(Appender& appender, int v1, int v2, int v3, bool invert = false);

inline Appender& vertex(Appender& appender, Vec3 position) {
    return _vertex(appender, position);
}
inline Appender& vertex(Appender& appender, Vec3 position, Vec2 uv) {
    return _vertex(appender, position, uv);
}
inline Appender& face(Appender& appender, int v1, int v2, int v3) {
    return _face(appender, v1, v2, v3);
}

/// The whole protocol for one shape, as every `alloc...` form runs it. `count` and `write` take the `Appender&`.
template <class Count, class Write>
AppenderPtr buildShape(AppenderPtr appender, bool withUVs, Count&& count, Write&& write) {
    appender = _reset(std::move(appender));
    count(*appender);
    write(_alloc(*appender, withUVs));
    _upload(*appender, withUVs);
    return appender;
}

// Debug texts: `sb`, then the items, then `finish`.

std::string logVector3(std::span<const Vec3> list, std::string sb = {}, std::string_view finish = {});
std::string logVector2(std::span<const Vec2> list, std::string sb = {}, std::string_view finish = {});
std::string logInt(std::span<const int> list, std::string sb = {}, std::string_view finish = {});
/// "0, 1, 2 / 2, 1, 3".
std::string logInt3(std::span<const int> list, std::string sb = {}, std::string_view finish = {});

}  // namespace velzar::GUtilsMesh
