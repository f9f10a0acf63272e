/*
 * Builds a mesh in two passes over one pair of offsets. The counting pass raises them, `_alloc`
 * turns the totals into array lengths and sets the offsets back to zero, and the writing pass then
 * uses them as cursors. `_upload` copies the filled arrays into the bound mesh and drops other
 * channels that no longer fit its vertex count. Binding to an object may first give it a copy of
 * its mesh, so that a shared one stays as it was.
 */
#include "mesh/appender.hpp"

#include "core/logging.hpp"
#include "engine/renderers.hpp"
#include "engine/scene_object.hpp"
#include "mesh/shape_vertices.hpp"

namespace velzar::GUtilsMesh {
namespace {

bool debugging() {
    return statics<MeshBuildState>().debug;
}

// Each column may be off by a distance of just under 1e-5, the root of 1e-10. The comparison is
// negated so that a NaN, which fails every comparison, counts as a difference.
bool isIdentity(const Mat4& matrix) {
    const Mat4 identity(1);
    for (int column = 0; column < 4; ++column) {
        const Vec4 difference = matrix[column] - identity[column];
        if (!(dot(difference, difference) < 1e-10f)) return false;
    }
    return true;
}

/// A mesh that others draw too must not be rebuilt under them, so the object gets a copy.
std::shared_ptr<Mesh> ownMeshOf(MeshFilter& filter, const Appender* builder) {
    // The filter holds the mesh once, and a builder already bound to it holds it a second time. If
    // the builder is bound elsewhere, a use count of 2 means that somebody else has the mesh.
    const long owners = builder && builder->mesh == filter.mesh ? 2 : 1;
    if (filter.mesh && filter.mesh.use_count() <= owners) return filter.mesh;

    // A filter without a mesh skips the copying and gets a blank one.
    auto own = std::make_shared<Mesh>();
    if (const Mesh* shared = filter.mesh.get()) {
        own->vertices = shared->vertices;
        own->normals = shared->normals;
        own->uvs = shared->uvs;
        own->colors = shared->colors;
        own->submeshes = shared->submeshes;
        own->bounds = shared->bounds;
    }
    return filter.mesh = own;
}

template <class T>
void sizeWorkArray(std::vector<T>& items, int count, bool reuse) {
    // Assigning a new vector gives up the old storage, which `clear` would keep. The `assign`
    // below overwrites every element in either case, so nothing of an earlier build shows through.
    if (!reuse) items = std::vector<T>();
    items.assign(count, T());
}

template <class T>
void dropUnlessSized(std::vector<T>& channel, std::size_t vertexCount) {
    if (channel.size() != vertexCount) channel.clear();
}

void logMeshLengths(const Appender& appender, bool withUVs) {
    const Mesh* mesh = appender.reuseArrays ? appender.mesh.get() : nullptr;
    // An empty array is logged as -1, just like a missing mesh or one that is passed over because
    // `reuseArrays` is clear.
    const auto text = [](std::size_t length) { return length > 0 ? std::to_string(length) : "-1"; };
    const bool hasFaces = mesh && !mesh->submeshes.empty();
    std::string line = "meshFaces.Length: " + text(hasFaces ? mesh->submeshes.front().indices.size() : 0) +
                       ", meshVertices.Length: " + text(mesh ? mesh->vertices.size() : 0);
    if (withUVs) line += ", meshuvs.Length: " + text(mesh ? mesh->uvs.size() : 0);
    GUtils::logInfo(line + ";");
}

void logWorkArrays(const Appender& appender, bool withUVs) {
    GUtils::logInfo(logVector3(appender.verticesTemp, "vertices: "));
    if (withUVs) GUtils::logInfo(logVector2(appender.uvsTemp, "uvs: "));
    GUtils::logInfo(logInt3(appender.facesTemp, "faces: "));
}

std::string itemText(int value) {
    return std::to_string(value);
}
std::string itemText(Vec2 v) {
    return "(" + GUtils::floatText(v.x) + ", " + GUtils::floatText(v.y) + ")";
}
std::string itemText(Vec3 v) {
    return "(" + GUtils::floatText(v.x) + ", " + GUtils::floatText(v.y) + ", " + GUtils::floatText(v.z) + ")";
}

template <class T>
std::string listed(std::span<const T> list, std::string text, std::string_view finish, bool inThrees = false) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The separator goes in front of an item, so the list neither starts nor ends with one. In
        // threes, the items at 3, 6 and so on get the slash.
        if (i > 0) text += inThrees && i % 3 == 0 ? " / " : ", ";
        text += itemText(list[i]);
    }
    return text += finish;
}

}  // namespace

Appender::Appender(std::shared_ptr<Mesh> target, int firstFace, int firstVertex) {
    reset(std::move(target), firstFace, firstVertex);
}

Appender& Appender::reset(std::shared_ptr<Mesh> target, int firstFace, int firstVertex) {
    mesh = std::move(target);
    facesOffset = firstFace;
    verticesOffset = firstVertex;
    verticesTemp.clear();
    normalsTemp.clear();
    uvsTemp.clear();
    // All four switches come back on, so a caller that cleared one must clear it again after every
    // rebinding, including one through `prepareFrom`.
    generateUVs = autoRecalculateBounds = autoRecalculateNormals = autoUpload = true;
    return *this;
}

AppenderPtr createFrom(std::shared_ptr<Mesh> mesh) {
    return std::make_shared<Appender>(std::move(mesh));
}

AppenderPtr prepareFrom(SceneObject* gameObject, AppenderPtr reuseAppender) {
    if (!gameObject) return reuseAppender;
    // This must run before the reset below, because it compares the mesh the builder still holds
    // with that of the filter.
    std::shared_ptr<Mesh> mesh = ownMeshOf(gameObject->getOrAddComponent<MeshFilter>(), reuseAppender.get());
    if (!reuseAppender) return createFrom(std::move(mesh));
    reuseAppender->reset(std::move(mesh));
    return reuseAppender;
}

AppenderPtr prepareWithRendererFrom(SceneObject* gameObject, std::shared_ptr<Material> defaultMaterial,
                                    AppenderPtr reuseAppender) {
    AppenderPtr appender = prepareFrom(gameObject, std::move(reuseAppender));
    if (gameObject) {
        auto& renderer = gameObject->getOrAddComponent<MeshRenderer>();
        if (defaultMaterial) renderer.setMaterial(std::move(defaultMaterial));
    }
    return appender;
}

Appender& transform(Appender& appender, const Mat4& t) {
    appender.transform = t;
    return appender;
}

Appender& transform(Appender& appender, const SceneObject& t) {
    // The matrix is read once, here. If the object moves later, the appender does not follow.
    return transform(appender, t.localToWorld());
}

Appender& _reset(Appender& appender) {
    // The transform and the mesh stay, so a transform set for one build also applies to the next.
    // First offsets given to the constructor are lost here.
    appender.facesOffset = appender.verticesOffset = 0;
    appender.appended = false;
    return appender;
}

AppenderPtr _reset(AppenderPtr appender) {
    if (!appender) appender = std::make_shared<Appender>();
    _reset(*appender);
    return appender;
}

Appender& _alloc(Appender& appender, bool withUVs) {
    // The offsets still hold the counted totals. A single quad of 4 vertices and 2 triangles gives
    // 6 indices and 4 positions.
    sizeWorkArray(appender.facesTemp, appender.facesOffset, appender.reuseArrays);
    sizeWorkArray(appender.verticesTemp, appender.verticesOffset, appender.reuseArrays);
    if (withUVs) sizeWorkArray(appender.uvsTemp, appender.verticesOffset, appender.reuseArrays);
    if (debugging()) logMeshLengths(appender, withUVs);
    // From here on the offsets are write cursors. Calling `_alloc` again before anything is
    // written would size the arrays to zero.
    appender.facesOffset = appender.verticesOffset = 0;
    return appender;
}

Appender& _upload(Appender& appender, bool withUVs) {
    if (!appender.mesh) return appender;
    Mesh& mesh = *appender.mesh;
    // The arrays are copied, not moved, so the appender keeps both their contents and their
    // storage for the next build.
    mesh.vertices = appender.verticesTemp;
    if (withUVs) mesh.uvs = appender.uvsTemp;
    // All faces go into one submesh, and any further submeshes the mesh had are removed.
    mesh.submeshes.resize(1);
    mesh.submeshes.front().indices = appender.facesTemp;
    mesh.submeshes.front().topology = Topology::triangles;
    // Channels that this build did not write survive only if the vertex count is unchanged. Going
    // from 4 vertices to 6 empties colors that were made for 4.
    dropUnlessSized(mesh.uvs, mesh.vertices.size());
    dropUnlessSized(mesh.normals, mesh.vertices.size());
    dropUnlessSized(mesh.colors, mesh.vertices.size());
    if (debugging()) logWorkArrays(appender, withUVs);

    if (appender.autoRecalculateBounds) mesh.recalculateBounds();
    if (appender.autoRecalculateNormals) mesh.recalculateNormals();
    if (appender.autoUpload) mesh.markChanged();
    return appender;
}

Vec3 transformed(const Appender& appender, Vec3 point) {
    // Skipping the multiplication keeps untransformed positions exactly as they were given.
    return isIdentity(appender.transform) ? point : multiplyPoint(appender.transform, point);
}

Appender& _vertex(Appender& appender, Vec3 position) {
    appender.verticesTemp.at(appender.verticesOffset++) = transformed(appender, position);
    return appender;
}

Appender& _vertex(Appender& appender, Vec3 position, Vec2 uv) {
    // The UV has to be stored first, since writing the position advances the offset they share. In
    // the other order each UV would land one vertex too late.
    if (!appender.uvsTemp.empty()) appender.uvsTemp.at(appender.verticesOffset) = uv;
    return _vertex(appender, position);
}

Appender& _face(Appender& appender, int v1, int v2, int v3, bool invert) {
    if (invert) std::swap(v1, v2);
    // Indices are stored as given, without adding `verticesOffset`, so callers pass positions in
    // the whole vertex array.
    for (const int index : {v1, v2, v3}) appender.facesTemp.at(appender.facesOffset++) = index;
    return appender;
}

std::string logVector3(std::span<const Vec3> list, std::string sb, std::string_view finish) {
    return listed(list, std::move(sb), finish);
}

std::string logVector2(std::span<const Vec2> list, std::string sb, std::string_view finish) {
    return listed(list, std::move(sb), finish);
}

std::string logInt(std::span<const int> list, std::string sb, std::string_view finish) {
    return listed(list, std::move(sb), finish);
}

std::string logInt3(std::span<const int> list, std::string sb, std::string_view finish) {
    return listed(list, std::move(sb), finish, true);
}

}  // namespace velzar::GUtilsMesh
