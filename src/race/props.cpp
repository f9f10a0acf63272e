/*
 * Each frame, the start lights are repainted only if the shared `pitlaneLights` value has changed,
 * and an enemy's wheel turns only while the enemies aren't paused.
 */
#include "race/props.hpp"

#include "engine/scene_object.hpp"
#include "race/enemy_controller.hpp"
#include "race/state/statics.hpp"

namespace velzar {

void PropLightController::onFrame() {
    const int value = controllerStatics().pitlaneLights;
    if (value == lastLightValue) return;
    lastLightValue = value;

    // At 0 all three lamps light up in green; 1 to 3 light that many in red, and above 3 none.
    const int lit = value == 0 ? 3 : value > 3 ? 0 : value;
    int number = 0;
    for (const auto lamp : {light1, light2, light3}) {
        changeLight(lamp.get(), ++number <= lit);
        changeColor(lamp.get(), value <= 0 ? green : red);
    }
}

void PropLightController::changeLight(Renderer* light, bool on) {
    if (!light) return;
    light->enabled = on;
    light->object().setActive(on);
}

void PropLightController::changeColor(Renderer* light, std::shared_ptr<Material> color) {
    if (light) light->setMaterial(std::move(color));
}

void PropEnemyWheel::onFrame() {
    if (VEdevodovEnemyController::getPaused()) return;
    // NaN differs from everything, so the first unpaused frame builds the rotation.
    if (anglePerFrame != anglePerFrame_shadow) {
        anglePerFrame_shadow = anglePerFrame;
        rotationPerFrame = angleAxis(anglePerFrame, axisRight);
    }
    object().setLocalRotation(object().localRotation() * rotationPerFrame);
}

}  // namespace velzar
