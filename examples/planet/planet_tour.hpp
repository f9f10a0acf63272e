// Flies a camera round a planet whose detail follows it.
#pragma once

#include "world/sector_tree.hpp"

namespace velzar {

/// The axis "Vertical" dives and climbs, and "Horizontal" changes the speed of the orbit.
class PlanetTour final : public Component {
public:
    Handle<Camera> camera;
    Handle<SceneObject> container;  ///< Gets the nodes' objects.
    std::shared_ptr<Material> material;
    float altitude = 1;    ///< Above the sea, whose radius is 0.45.
    float longitude = 0;   ///< Degrees.
    float orbitSpeed = 4;  ///< Degrees a second.

    void onCreate() override;
    void onFrame() override;

private:
    void fly();

    GUtilsSector::NodePtr<int> root_;
    GUtilsSector::Camera viewer_;

    VELZAR_FIELDS(PlanetTour, (Component), (camera, container, material, altitude, longitude, orbitSpeed), ())
};

}  // namespace velzar
