// Two small components that follow the race: the start lights, and the wheel of an enemy.
#pragma once

#include "engine/renderers.hpp"

namespace velzar {

/// Shows `pitlaneLights`.
class PropLightController final : public Component {
public:
    Handle<Renderer> light1;
    Handle<Renderer> light2;
    Handle<Renderer> light3;
    std::shared_ptr<Material> green;
    std::shared_ptr<Material> red;
    int lastLightValue = -1;

    void onFrame() override;

    static void changeLight(Renderer* light, bool on);
    static void changeColor(Renderer* light, std::shared_ptr<Material> color);

    VELZAR_FIELDS(PropLightController, (Component), (light1, light2, light3, green, red), (lastLightValue))
};

/// Turns its object about its own x while the enemies ride.
class PropEnemyWheel final : public Component {
public:
    float anglePerFrame = 107;                ///< Degrees.
    float anglePerFrame_shadow = notANumber;  ///< What `rotationPerFrame` was built from.
    Quat rotationPerFrame;

    void onFrame() override;

    VELZAR_FIELDS(PropEnemyWheel, (Component), (anglePerFrame), (anglePerFrame_shadow, rotationPerFrame))
};

}  // namespace velzar
