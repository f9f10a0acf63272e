// Samples the touch input layer in every frame, for scenes in which nothing else does.
#pragma once

#include "engine/component.hpp"

namespace velzar {

class GTouchEventSystem final : public Component {
public:
    void onFrame() override;

    VELZAR_FIELDS(GTouchEventSystem, (Component), (), ())
};

}  // namespace velzar
