// Finds the face of a mesh near a point: by a search that can be spread over many frames, or by a walk across edges.
//
// A face is named by its `submesh` and by `index`, the place of its first entry in that submesh's list. Faces with an
// entry out of range are passed over. `indices` and `vertices` are the caller's copies of the mesh's arrays: they are
// fetched when first needed, and the caller empties them when the mesh has changed.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/mesh.hpp"

namespace velzar::GUtilsMesh {

using FetchedIndices = std::vector<std::optional<std::vector<int>>>;  ///< One list for each submesh.
using FetchedVertices = std::optional<std::vector<Vec3>>;

/// Measures the face at `index` by its centre, records it if it is nearer than `mindist`, and moves on by one face.
/// True when the list has no further face.
bool iterateNearerFaceImpl(int& index, float& mindist, int& mindist_submesh, int& mindist_index,
                           std::span<const int> list, std::span<const Vec3> vertices, const Mesh* mesh, Vec3 point,
                           int submesh);

/// Goes on for `count` faces. True when all have been measured; the next call then starts over, but it is the caller
/// who resets `mindist`. `log` has no effect.
bool iterateNearerFace(int& submesh, int& index, float& mindist, int& mindist_submesh, int& mindist_index,
                       FetchedIndices& indices, FetchedVertices& vertices, const Mesh* mesh, Vec3 point, int count,
                       bool log);

// The two neighbour searches move `submesh` and `index` to a face with the edge from `a` to `b`, and return whether
// there is one. `except` is the face to leave out; unless it is negative, the other fetched submeshes are searched too.

/// By vertex indices and then, whatever `ifFailsUseVertex` says, by the exact positions of those vertices.
bool findNearerFaceIndices(int& submesh, int& index, const FetchedIndices& indices, const FetchedVertices& vertices,
                           int except, int a, int b, bool ifFailsUseVertex);
/// By positions, which match when their squared distance is below `epsilon`.
bool findNearerFaceIndicesImpl(int& submesh, int& index, const FetchedIndices& indices, const FetchedVertices& vertices,
                               int except, Vec3 a, Vec3 b, float epsilon);

/// One step to a neighbouring face, toward the point. False when the point is over the face, the mesh ends there, or
/// there is no such face to start from. While the point is behind the face, the step goes across a random edge.
bool incrementalNearerFace(int& submesh, int& index, FetchedIndices& indices, FetchedVertices& vertices,
                           const Mesh* mesh, Vec3 point);

}  // namespace velzar::GUtilsMesh
