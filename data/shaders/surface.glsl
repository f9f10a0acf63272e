// Light and haze for the road and the ground, whose colours are worked out pixel by pixel.
#include "lighting.glsl"
#include "spot_light.glsl"
#include "air.glsl"

uniform float _Glow;  // The least light that it ever has: street lighting.

VARYING vec3 light;
VARYING vec3 haze;

#ifdef VERTEX

void placeSurface(vec3 tint) {
    float share = hazeShare(hazeAt(position));
    light = tint * clamp(diffuseLight(unitNormal()), _Glow, 1.1) * (1.0 - share);
    haze = hazeColor() * share;
    passSpotLight(tint);
    placeVertex(position);
}

#else

void writeSurface(vec3 albedo) {
    pixel = vec4(albedo * (light + spotLight()) + haze, 1.0);
}

#endif

// The ground's texture lies flat in the world, so that pieces of ground that overlap look the same.
const float floorTilesPerMetre = 1.0 / 26.0;
