// The light that falls on a surface, for shaders that include this in place of common.glsl.
#include "common.glsl"

#ifdef SPOT_LIGHT
VARYING vec3 inSpot;
VARYING vec3 spotLit;  // What the middle of the beam adds.
#endif

#ifdef VERTEX

vec3 unitNormal() {
    return normal * inversesqrt(dot(normal, normal) + 1e-30);
}

vec3 diffuseLight(vec3 facing) {
    // The sun wraps round the edge, so that the facets of the far side still differ from each other.
    float sun = max(dot(facing, toSun.xyz) * 0.75 + 0.25, 0.0);
    float fill = 0.92 + 0.1 * facing.y + 0.5 * max(dot(facing, toFill.xyz), 0.0);
    return sunColor.rgb * sun + fillColor.rgb * fill;
}

vec3 highlight(vec3 facing) {
    vec3 toEye = normalize(eye.xyz - position);
    float glint = max(dot(facing, normalize(toEye + toSun.xyz)), 0.0);
    glint *= glint;
    glint *= glint;
    glint *= glint;
    float rim = 1.0 - abs(dot(facing, toEye));
    return sunColor.rgb * (glint * glint) + fillColor.rgb * (0.5 * rim * rim * rim);
}

// Sets up `spotLight` for a surface of that colour.
void passSpotLight(vec3 albedo) {
#ifdef SPOT_LIGHT
    inSpot = (toSpot * vec4(position, 1.0)).xyz;
    spotLit = albedo * spotColor.rgb;
#endif
}

#else

// What the head light adds. The angle of the surface plays no part: the beam grazes the road that it is to show.
vec3 spotLight() {
#ifdef SPOT_LIGHT
    float along = max(inSpot.z, 1e-5);
    float cone = clamp(1.5 - 1.5 * dot(inSpot.xy, inSpot.xy) / (along * along), 0.0, 1.0);
    return spotLit * (cone * cone * max(1.0 - along, 0.0));
#else
    return vec3(0.0);
#endif
}

#endif
