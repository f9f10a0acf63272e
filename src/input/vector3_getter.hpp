// Tells where an element is, for searches among elements of any kind.
#pragma once

#include "engine/maths.hpp"

namespace velzar::GUtilsUI {

template <class T>
class Vector3Getter {
public:
    virtual ~Vector3Getter() = default;

    /// The element may be missing.
    virtual Vec3 get(const T* element) const = 0;
};

}  // namespace velzar::GUtilsUI
