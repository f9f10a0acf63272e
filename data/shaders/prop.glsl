// Whatever stands beside the road: vertex colour x _MainTex. Where the haze closes it dissolves, because a shape in
// the haze's colour would still show against the sky, and be seen to appear.
#include "lighting.glsl"
#include "air.glsl"

uniform float _Glow;  // 1 for what shines by itself.
uniform sampler2D _MainTex;

VARYING vec4 shaded;  // Its opacity is how much of it has not dissolved.
#ifdef TEXTURED
VARYING vec2 textureAt;
VARYING vec3 haze;
#endif

#ifdef VERTEX

void main() {
    vec3 facing = unitNormal();
    // A leaf seen from behind has the light shining through it.
    float backlit = step(dot(facing, eye.xyz - position), 0.0);
    vec3 light = diffuseLight(facing) * (1.12 - 0.2 * backlit);
    // The noon sun would bleach the colours.
    light = mix(min(light, 0.72 + 0.3 * light), vec3(1.0), _Glow);

    float hazeHere = hazeAt(position);
    float share = 0.85 * hazeShare(hazeHere);
    shaded = vec4(color.rgb * light * (1.0 - share), (1.0 - hazeHere) * 7.0);
#ifdef TEXTURED
    textureAt = uv;
    haze = hazeColor() * share;
#else
    shaded.rgb += hazeColor() * share;
#endif
    placeVertex(position);
}

#else

void main() {
    if (shaded.a < fract(dot(gl_FragCoord.xy, vec2(0.7549, 0.5698)))) discard;
#ifdef TEXTURED
    pixel = vec4(shaded.rgb * texture(_MainTex, textureAt).rgb + haze, 1.0);
#else
    pixel = vec4(shaded.rgb, 1.0);
#endif
}

#endif
