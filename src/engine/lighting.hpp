// Lights, fog and ambient light.
#pragma once

#include "engine/color.hpp"
#include "engine/component.hpp"
#include "engine/statics.hpp"

namespace velzar {

enum class LightType { directional, spot };
BOOST_DESCRIBE_ENUM(LightType, directional, spot)

/// Shines along its object's +z.
class Light final : public Component {
public:
    LightType type = LightType::directional;
    Color color = Colors::white;
    float intensity = 1;
    float shadowStrength = 0;  ///< 0..1, for a directional light.
    float range = 40;          ///< Metres, for a spot light.
    float spotAngle = 50;      ///< The whole cone, in degrees.

    VELZAR_FIELDS(Light, (Component), (type, color, intensity, shadowStrength, range, spotAngle), ())
};

struct Environment {
    bool fog = false;  ///< Linear between the two distances.
    Color fogColor = Colors::grey;
    float fogStartDistance = 0;
    float fogEndDistance = 300;
    Color ambientLight{0.4f, 0.4f, 0.4f};
    float ambientIntensity = 1;

    VELZAR_FIELDS(Environment, (), (fog, fogColor, fogStartDistance, fogEndDistance, ambientLight, ambientIntensity),
                  ())
};

inline Environment& environment() {
    return statics<Environment>();
}

}  // namespace velzar
