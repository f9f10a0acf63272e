// Mountains and towers on the horizon. A vertex's opacity is how much of its colour shows through the haze.
#include "common.glsl"
#include "air.glsl"

uniform float _Glow;  // 1 for what shines by itself.
uniform sampler2D _MainTex;

VARYING vec3 tint;
VARYING vec3 haze;
#ifdef TEXTURED
VARYING vec2 textureAt;
#endif

#ifdef VERTEX

void main() {
    vec3 daylight = min(fillColor.rgb + sunColor.rgb, 1.0) * mix(vec3(1.0), vec3(0.75, 0.45, 0.95), twilight());
    float shown = color.a * clearness();
    tint = color.rgb * mix(daylight, vec3(1.0), _Glow) * shown;
    haze = hazeColor() * (1.0 - shown);
#ifdef TEXTURED
    textureAt = uv;
#endif
    placeVertex(position);
}

#else

void main() {
#ifdef TEXTURED
    pixel = vec4(tint * texture(_MainTex, textureAt).rgb + haze, 1.0);
#else
    pixel = vec4(tint + haze, 1.0);
#endif
}

#endif
