// The light that falls on a surface, for shaders that include this in place of common.glsl.
#include "common.glsl"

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

#endif
