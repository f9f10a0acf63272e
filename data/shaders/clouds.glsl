// Clouds in the daylight's _Color. A vertex's opacity is how far it stands out from the haze.
#include "backdrop.glsl"

#ifdef VERTEX

vec4 backdropColor() {
    vec3 daylight = _Color.a * mix(vec3(1.0), vec3(1.15, 0.6, 0.5), twilight()) + night() * vec3(0.0, -0.08, 0.14);
    return vec4(mix(hazeColor(), color.rgb * daylight, color.a * clearness()), 1.0);
}

#endif
