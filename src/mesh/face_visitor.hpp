// Hands every triangle of a mesh, or of a build's work arrays, to a callback.
#pragma once

#include <functional>
#include <type_traits>

#include "engine/mesh.hpp"
#include "mesh/appender.hpp"

namespace velzar::GUtilsMesh {

/// Gets the caller's `data`, the triangle's number `i` of `n`, and its corners. Its result is ignored.
template <class T>
using MeshIteratorDelegate = std::function<int(T data, int i, int n, Vec3 v1, Vec3 v2, Vec3 v3)>;

template <class T>
class MeshIteratorInterface {
public:
    virtual ~MeshIteratorInterface() = default;
    virtual int iterateMesh(T data, int i, int n, Vec3 v1, Vec3 v2, Vec3 v3) = 0;
};

using FaceVisitor = std::function<void(int i, int n, Vec3 v1, Vec3 v2, Vec3 v3)>;

/// A triangle with an index out of range keeps its number but is passed over. `visit` must not change the source.
void forEachFace(const Appender& appender, const FaceVisitor& visit);
/// Numbers run on through all submeshes of triangles.
void forEachFace(const Mesh& mesh, const FaceVisitor& visit);

/// `source` is an `Appender` or a `Mesh`. A missing callback is no error: the result is always true.
template <class T, class Source>
bool iterateMesh(const Source& source, T data, const std::type_identity_t<MeshIteratorDelegate<T>>& callback) {
    if (callback) forEachFace(source, [&](auto... triangle) { callback(data, triangle...); });
    return true;
}

template <class T, class Source>
bool iterateMesh(const Source& source, std::type_identity_t<T> data, MeshIteratorInterface<T>* callback) {
    if (callback) forEachFace(source, [&](auto... triangle) { callback->iterateMesh(data, triangle...); });
    return true;
}

}  // namespace velzar::GUtilsMesh
