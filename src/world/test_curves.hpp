// A component that makes its object ride a curve.
#pragma once

#include <optional>

#include "engine/component.hpp"
#include "engine/curve.hpp"

namespace velzar {

class TestCurves final : public Component {
public:
    std::optional<AnimationCurve> curve;  ///< Gives the object's local y for its local x.

    void onFrame() override;

    VELZAR_FIELDS(TestCurves, (Component), (curve), ())
};

}  // namespace velzar
