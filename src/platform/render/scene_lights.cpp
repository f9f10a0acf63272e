#include "platform/render/scene_lights.hpp"

#include <algorithm>

#include "engine/scene.hpp"
#include "engine/screen.hpp"
#include "engine/time.hpp"

namespace velzar::render {
namespace {

/// A spot light is lit pixel by pixel, which one as dim as this would not repay.
constexpr float dimmestSpot = 0.15f;
constexpr Vec3 moonlight{0.72f, 0.86f, 1.3f};

Vec3 rgb(Color color) {
    return {color.r, color.g, color.b};
}

float mean(Vec3 v) {
    return (v.x + v.y + v.z) / 3;
}

/// The colour at a mean of 1; white for black.
Vec3 hueOf(Color color) {
    const Vec3 lifted = glm::max(rgb(color), 0.0f) + 0.02f;
    return lifted / mean(lifted);
}

Vec3 fillColor(const Environment& air) {
    const float level = std::max(air.ambientIntensity * (0.25f + 0.5f * mean(rgb(air.ambientLight))), 0.0f);
    const Vec3 dayHue = glm::mix(Vec3(1), hueOf(air.fog ? air.fogColor : air.ambientLight), 0.16f);
    const Vec3 hue = glm::mix(moonlight, dayHue, glm::smoothstep(0.04f, 0.3f, level));
    return hue * (0.17f + 0.6f * std::sqrt(level));
}

Vec3 sunColor(const Light& sun) {
    const float intensity = std::max(sun.intensity, 0.0f);
    return glm::mix(Vec3(1), rgb(sun.color), 0.85f) * (0.8f * intensity / (intensity + 0.5f));
}

/// Its product with a point runs from 0 where the fog begins to 1 where it is dense.
Vec4 fogPlane(const Environment& air, const View& view) {
    const float span = std::max(air.fogEndDistance - air.fogStartDistance, 0.01f);
    return Vec4(view.forward, span - air.fogEndDistance - dot(view.forward, view.position)) / span;
}

/// To a space in which the cone is x² + y² < z², and z is 1 at the end of the range.
Mat4 spotMatrix(const Light& spot) {
    const float range = std::max(spot.range, 0.01f);
    const float radius = range * std::tan(std::clamp(spot.spotAngle, 1.0f, 170.0f) / 2 * degreesToRadians);
    return inverted(composeMatrix(spot.object().position(), spot.object().rotation(), {radius, radius, range}));
}

}  // namespace

SceneLights SceneLights::find() {
    SceneLights found;
    scene().forEachActive<Light>([&](const Light& light) {
        const Light*& brightest = light.type == LightType::spot ? found.spot : found.sun;
        if (!brightest || light.intensity > brightest->intensity) brightest = &light;
    });
    if (found.spot && !(found.spot->intensity > dimmestSpot)) found.spot = nullptr;
    return found;
}

FrameUniforms SceneLights::uniformsFor(const View& view, Vec2 targetSize) const {
    const Environment& air = environment();
    FrameUniforms uniforms;
    uniforms.toClip = view.toClip;
    uniforms.eye = {view.position, quality().level().highlights ? 1 : 0};
    uniforms.target = {targetSize, Time::time(), 0};
    uniforms.fogPlane = fogPlane(air, view);
    uniforms.fogColor = {rgb(air.fogColor), 1};
    // The player rides into the sun, so without light from over a shoulder everything ahead would be in shade.
    uniforms.toFill = {normalized(view.up * 0.1f - view.forward - view.right * 0.55f), 0};
    uniforms.fillColor = {fillColor(air), 1};
    uniforms.toSun = {sun ? -sun->object().forward() : axisUp, 0};
    if (sun) uniforms.sunColor = {sunColor(*sun), 1};
    if (spot) {
        uniforms.toSpot = spotMatrix(*spot);
        uniforms.spotColor = {rgb(spot->color) * (0.62f * std::sqrt(spot->intensity - dimmestSpot)), 1};
    }
    return uniforms;
}

}  // namespace velzar::render
