// How the shapes hand their vertices to the appender. Private to this folder.
#pragma once

#include "mesh/appender.hpp"

namespace velzar::GUtilsMesh {

/// The point under the appender's transform, and exactly the point when that is all but the identity.
Vec3 transformed(const Appender& appender, Vec3 point);

/// The UV is written only when `uvs` is set.
inline void givenVertex(Appender& appender, Vec3 position, bool uvs, Vec2 uv) {
    if (uvs) {
        _vertex(appender, position, uv);
    } else {
        _vertex(appender, position);
    }
}

/// For a position that a shape works out itself. The transform acts on it twice, which callers size their shapes by.
inline void generatedVertex(Appender& appender, Vec3 position, bool uvs, Vec2 uv = {}) {
    givenVertex(appender, transformed(appender, position), uvs, uv);
}

/// The choice of the one-call forms that are not told.
inline bool wantsUVs(const AppenderPtr& appender) {
    return !appender || appender->generateUVs;
}

}  // namespace velzar::GUtilsMesh
