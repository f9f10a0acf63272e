// Vertex colour x _Color x _MainTex under the sun, the ambient light and the head light. All but the head light is
// worked out for each vertex.
#include "lighting.glsl"
#include "spot_light.glsl"

uniform vec4 _Color;
uniform vec4 _Tiling;
uniform float _Gloss;  // 0..1: how strongly it mirrors the sun and the sky.
uniform sampler2D _MainTex;

VARYING vec4 shaded;
#ifdef TEXTURED
VARYING vec2 textureAt;
#endif

#ifdef VERTEX

void main() {
    vec3 facing = unitNormal();
    vec4 albedo = color * _Color;
    shaded = vec4(albedo.rgb * diffuseLight(facing) + highlight(facing) * (_Gloss * eye.w), albedo.a);
    passSpotLight(albedo.rgb);
#ifdef TEXTURED
    textureAt = tiled(_Tiling);
#endif
    placeVertex(position);
}

#else

void main() {
    vec4 value = vec4(shaded.rgb + spotLight(), shaded.a);
#ifdef TEXTURED
    value *= texture(_MainTex, textureAt);
#endif
    writePixel(value);
}

#endif
