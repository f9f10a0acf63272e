// The sun's disc, brighter than the game's colour for it, which is half transparent at most.
#include "common.glsl"
#include "air.glsl"

uniform sampler2D _MainTex;

VARYING vec4 tint;
VARYING vec2 textureAt;

#ifdef VERTEX

void main() {
    tint = vec4(color.rgb + vec3(0.2, 0.45, 0.35), 2.0 * color.a * mix(0.3, 1.0, clearness()));
    textureAt = uv;
    placeVertex(position);
}

#else

void main() {
    pixel = vec4(tint.rgb, tint.a * texture(_MainTex, textureAt).a);
}

#endif
