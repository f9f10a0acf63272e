// Small things that the tests of the mesh builder share.
#pragma once

#include "engine/mesh.hpp"
#include "mesh/appender.hpp"
#include "support/near.hpp"

namespace velzar {

inline GUtilsMesh::AppenderPtr appenderWithMesh() {
    return GUtilsMesh::createFrom(std::make_shared<Mesh>());
}

/// In its writing pass, with room for any small shape.
inline GUtilsMesh::Appender roomyAppender(int firstVertex = 0) {
    GUtilsMesh::Appender appender(nullptr, 300, 100);
    GUtilsMesh::_alloc(appender, true).verticesOffset = firstVertex;
    return appender;
}

/// "0, 1, 2 / 2, 1, 3".
inline std::string writtenFaces(const GUtilsMesh::Appender& appender) {
    return GUtilsMesh::logInt3(std::span(appender.facesTemp).first(appender.facesOffset));
}

template <class Point>
testing::AssertionResult startsWith(const std::vector<Point>& actual, const std::vector<Point>& expected) {
    if (actual.size() < expected.size()) return testing::AssertionFailure() << "only " << actual.size() << " points";
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (auto result = isNear(actual[i], expected[i]); !result) return result << " at " << i;
    }
    return testing::AssertionSuccess();
}

}  // namespace velzar
