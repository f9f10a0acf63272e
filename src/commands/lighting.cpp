/*
 * Sets the sun, fog, ambient light, sky colours and headlight from one angle that stands for the
 * time of day. updateLighting turns the angle into Daylight weights and hands them on in a Step,
 * and each part blends its own ByHour table with them. Light strengths and fog distances are eased
 * from their present values. lightAir must run before tintSky and fitToFog, which read the fog
 * colour and distances it has just written.
 */
#include "commands/lighting.hpp"

#include "core/filters.hpp"
#include "core/interpolation.hpp"
#include "engine/lighting.hpp"
#include "race/game_controller.hpp"
#include "road/area.hpp"

namespace velzar {
namespace {

// clang-format off
//                                    twilight                 night                           day
constexpr ByHour<Color> sunColor     {{1, 0.35f, 0, 1},        {0.85f, 1, 1, 1},               {1, 1, 0.85f, 1}};
constexpr ByHour<Color> skyColor     {{0.9f, 0.315f, 0, 0.9f}, {0.1615f, 0.19f, 0.19f, 0.19f}, {1, 1, 0.85f, 1}};
constexpr ByHour<Color> discColor    {{0.9f, 0.4f, 0.2f},      {0.95f, 0.85f, 0.45f},          {0.95f, 0.85f, 0.45f}};
// The alpha is 0 here, so surfaces that must be opaque, such as the horizon and the camera
// background, set it to 1 themselves.
constexpr ByHour<Color> hazeColor    {{0.6f, 0.28f, 0, 0},     {0.11f, 0.12f, 0.13f, 0},       {0.6f, 0.8f, 0.9f, 0}};
constexpr ByHour<Color> gradientColor{{0.2f, 0, 0.8f, 1},      {0, 0.12f, 0.64f, 1},           {0, 0.24f, 1, 1}};
constexpr ByHour<float> shadows      {0.6f,                    0.05f,                          0.25f};
constexpr ByHour<float> fogStart     {100,                     36,                             133};
constexpr ByHour<float> fogEnd       {125,                     100,                            166};
// clang-format on

constexpr float headLightOff = 0.1f;
constexpr int shortestRoad = 75;  ///< Slides laid out ahead.
constexpr int longestRoad = 200;

/// One update of the lighting.
struct Step {
    Daylight daylight;
    float brightness;
    bool openingShot;
    float deltaTime;

    // Eases in place: the value is both the result and the memory for the next update, so anything
    // else that writes it restarts the easing from there.
    void ease(float& value, float target) const {
        value = GUtils::filterf(value, target, GUtils::perceivedAsImmediate, deltaTime);
    }
};

void setFogColor(Color fog) {
    environment().fogColor = fog;
    // The ambient light is the complement of the fog: the day's haze of 0.6, 0.8, 0.9 gives 0.4,
    // 0.2, 0.1.
    environment().ambientLight = {1 - fog.r, 1 - fog.g, 1 - fog.b, fog.a};
}

void tint(Material* material, Color color) {
    if (material) material->setColor(color);
}

Material* materialOf(Handle<SceneObject> object) {
    const auto* renderer = componentOf<Renderer>(object);
    return renderer ? renderer->material() : nullptr;
}

void lightSunDisc(SunState& sun, bool skyVisible, const Step& step) {
    SpriteRenderer* disc = sun.skyLightsSunObjectMaterial.get();
    if (!disc) return;
    // An empty handle marks the first update. The original scale must be taken before the disc is
    // resized below, or each update would shrink an already scaled disc.
    if (!sun.sunSpriteObject) {
        sun.sunSpriteObject = disc->object();
        sun.skyLightsSunObjectMaterialScale = disc->object().localScale();
        sun.skyLightsSunObjectMaterialScaleMultiplier = 1;
    }

    const bool down = step.daylight.sunIsDown();
    // Eased even while the sky is hidden, so the disc has the right size when it comes back into
    // view.
    step.ease(sun.skyLightsSunObjectMaterialScaleMultiplier, down ? 0.01f : 1);
    if (!skyVisible) return;
    const Color color = step.daylight.blend(discColor).withAlpha(down ? 0 : 0.5f);
    disc->color = GUtils::filter4c(disc->color, color, GUtils::perceivedAsImmediate, step.deltaTime);
    disc->object().setLocalScale(sun.skyLightsSunObjectMaterialScale * sun.skyLightsSunObjectMaterialScaleMultiplier);
}

void lightSun(const SunState& sun, const Step& step) {
    auto* light = componentOf<Light>(sun.skyLightsObject);
    if (!light) return;
    const Daylight& daylight = step.daylight;
    light->color = daylight.blend(sunColor);
    // The opening shot changes only the twilight entry, from 1.2 to 1.75; night and day stay as
    // they are.
    step.ease(light->intensity, step.brightness * daylight.blend<float>({step.openingShot ? 1.75f : 1.2f, 0.15f, 1}));
    // Once the sun is down the night value is the target itself, without a share of the stronger
    // twilight shadows.
    step.ease(light->shadowStrength, daylight.sunIsDown() ? shadows.night : daylight.blend(shadows));
}

void lightAir(FogState& fog, const Step& step) {
    const Daylight& daylight = step.daylight;
    // A copy, so that an override replaces the day's haze while twilight and night keep theirs.
    ByHour<Color> color = hazeColor;
    if (fog.fogColorOverride) color.day = fog.fogColorValue;
    fog.fogcolor = GUtils::filter4c(fog.fogcolor, daylight.blend(color), 1, step.deltaTime);
    setFogColor(fog.fogcolor);

    Environment& air = environment();
    step.ease(air.fogStartDistance, daylight.blend(fogStart) * fog.fogNearFactorMultiplier);
    step.ease(air.fogEndDistance, daylight.blend(fogEnd) * fog.fogFarFactorMultiplier);
    step.ease(air.ambientIntensity,
              step.brightness * daylight.blend<float>({step.openingShot ? 0.3f : 0.95f, 0.1f, 1.75f}));
}

void tintSky(const SkyState& sky, Color fog, const Daylight& daylight) {
    tint(materialOf(sky.horizonObject), fog.withAlpha(1));
    tint(sky.sideFogMaterial.get(), fog.withAlpha(1));
    tint(sky.skyGradientMaterial.get(), daylight.blend(gradientColor));

    // A layer's own material is preferred; without one, that of the layer's renderer is tinted.
    // Layers that have neither are skipped by tint.
    const auto tintLayer = [color = daylight.blend(skyColor)](const auto& material, Handle<SceneObject> layer) {
        tint(material ? material.get() : materialOf(layer), color);
    };
    tintLayer(sky.skyObjectMaterial, sky.skyObject);
    tintLayer(sky.skyObjectCombMaterial, sky.skyObjectComb);
    tintLayer(sky.skyObject1Material, sky.skyObject1);
    tintLayer(sky.skyObject2Material, sky.skyObject2);
}

void switchHeadLight(const BikeLightState& lights, bool riding, const Daylight& daylight) {
    if (!lights.frontLight) return;
    const bool on = daylight.sunIsDown() && lights.lightMode && riding;
    if (auto* light = componentOf<Light>(lights.frontLight)) {
        // At full night the lamp reaches 0.1 + 3 = 3.1, and it drops to 0.1 when off. Its object
        // stays active either way, so only the indicator is really switched.
        light->intensity = headLightOff + (on ? 3 * daylight.night : 0);
    }
    setActive(lights.frontIndicator, on);
    setActive(lights.frontLight, true);
}

/// Neither shadows nor road are needed where the fog hides them.
void fitToFog(const DayNightState& dayNight, VEdevodov3DArea* road) {
    const Environment& air = environment();
    // An absolute factor is the distance itself. Otherwise it scales the middle of the fog: 133
    // and 166 give 149.5 times the factor.
    const float unit = dayNight.shadowDistanceFactorAbsolute ? 1 : (air.fogStartDistance + air.fogEndDistance) / 2;
    quality().shadowDistance = dayNight.shadowDistanceFactorMultiplier * unit;

    if (!road) return;
    // With 10 slides behind, a fog end of 100 gives 160 slides, while 166 gives 259, which is cut
    // to 200.
    const float depth = static_cast<float>(road->visibleBehind) + 1.5f * air.fogEndDistance;
    road->visibleDepth = clampTo(roundToInt(depth), shortestRoad, longestRoad);
}

}  // namespace

// The root makes day change fastest around cos = 0, where it is 0.5 and twilight is at its peak of
// 1. An angle of 0 gives day 1 and twilight 0. Members are initialised in the order of their
// declaration, so day must be declared before night, and clear before twilight.
Daylight::Daylight(float angle)
    : day((GUtils::powWithNegative(std::cos(angle), 0.333f) + 1) / 2),
      night(1 - day),
      clear(std::abs(std::cos(angle))),
      twilight(1 - clear) {}

// Writes the day's values straight into the environment, so that the easing of the first updates
// starts from sensible distances and not from whatever was set before.
void setFirstLight(const VEdevodovGameController& game) {
    Environment& air = environment();
    air.fog = true;
    air.fogStartDistance = fogStart.day;
    air.fogEndDistance = fogEnd.day;
    air.ambientIntensity = 1;
    setFogColor(hazeColor.day);
    if (game.view.cameraRenderer) game.view.cameraRenderer->backgroundColor = hazeColor.day;
    tint(materialOf(game.sky.horizonObject), hazeColor.day.withAlpha(1));
}

void updateLighting(VEdevodovGameController& game, bool openingShot, float deltaTime) {
    // The angle is in radians, as std::cos takes it.
    const Daylight daylight(game.dayNight.dayNightOffsetCurrentValue);
    const Step step{daylight, game.graphicsMode.renderModeLightMultiplier, openingShot, deltaTime};

    lightSunDisc(game.sun, game.skyVisibility.skyObjectVisible, step);
    lightSun(game.sun, step);
    lightAir(game.fog, step);
    if (game.view.cameraRenderer) game.view.cameraRenderer->backgroundColor = daylight.blend(hazeColor).withAlpha(1);
    tintSky(game.sky, game.fog.fogcolor, daylight);
    // The headlight needs a ride in progress: a crash, a run out of time or the end of the game
    // turns it off even at night.
    switchHeadLight(game.lights, !game.crash.crashed && !game.race.timeUp && !game.race.gameOver, daylight);
    fitToFog(game.dayNight, game.roadObject.get());
}

}  // namespace velzar
