// The interface through which a rider reaches the controller that owns it.
#pragma once

#include "engine/component.hpp"

namespace velzar {

class VEdevodovGameController;

/// In each operation `instance` is the object of the rider that asks.
class VEdevodovController : public Component {
public:
    /// The rider's heading, in degrees.
    virtual float getAngle(const SceneObject& instance) = 0;
    virtual void setAngle(const SceneObject& instance, float value, float deltaTime) = 0;
    /// Null unless this is the player's controller.
    virtual VEdevodovGameController* getGameController(const SceneObject& instance) = 0;

    VELZAR_FIELDS(VEdevodovController, (Component), (), ())
};

}  // namespace velzar
