// Vertex colour x _Color x _MainTex under the sun, the ambient light and the head light. All but the head light is
// worked out for each vertex.
#include "common.glsl"

uniform vec4 _Color;
uniform vec4 _Tiling;
uniform float _Gloss;  // 0..1: how strongly it mirrors the sun and the sky.
uniform sampler2D _MainTex;

VARYING vec4 shaded;
#ifdef TEXTURED
VARYING vec2 textureAt;
#endif
#ifdef SPOT_LIGHT
VARYING vec3 inSpot;
VARYING vec3 spotLit;  // What the middle of the beam adds.
#endif

#ifdef VERTEX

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

void main() {
    vec3 facing = normal * inversesqrt(dot(normal, normal) + 1e-30);
    vec4 albedo = color * _Color;
    shaded = vec4(albedo.rgb * diffuseLight(facing) + highlight(facing) * (_Gloss * eye.w), albedo.a);
#ifdef TEXTURED
    textureAt = tiled(_Tiling);
#endif
#ifdef SPOT_LIGHT
    inSpot = (toSpot * vec4(position, 1.0)).xyz;
    spotLit = albedo.rgb * spotColor.rgb;
#endif
    placeVertex(position);
}

#else

void main() {
    vec4 value = shaded;
#ifdef SPOT_LIGHT
    // The angle of the surface plays no part: the beam grazes the road, which is what it is there to show.
    float along = max(inSpot.z, 1e-5);
    float cone = clamp(1.5 - 1.5 * dot(inSpot.xy, inSpot.xy) / (along * along), 0.0, 1.0);
    value.rgb += spotLit * (cone * cone * max(1.0 - along, 0.0));
#endif
#ifdef TEXTURED
    value *= texture(_MainTex, textureAt);
#endif
    writePixel(value);
}

#endif
