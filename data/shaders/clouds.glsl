// Clouds in the daylight's _Color. A vertex's opacity is how far it stands out from the haze.
#include "backdrop.glsl"

#ifdef VERTEX

vec4 backdropColor() {
    vec3 daylight = _Color.rgb * vec3(1.0, 0.7, 0.5) + vec3(0.15, 0.3, 0.58) * _Color.a + night() * vec3(-0.05, -0.1, 0.1);
    return vec4(mix(hazeColor(), color.rgb * daylight, color.a * clearness()), 1.0);
}

#endif
