// Vertex colour x _Color x _MainTex. Sprites, particles, text and the UI are drawn with it too.
#include "common.glsl"

uniform vec4 _Color;
uniform vec4 _Tiling;
uniform sampler2D _MainTex;

VARYING vec4 tint;
#ifdef TEXTURED
VARYING vec2 textureAt;
#endif

#ifdef VERTEX

void main() {
    tint = color * _Color;
#ifdef TEXTURED
    textureAt = tiled(_Tiling);
#endif
    placeVertex(position);
}

#else

void main() {
#ifdef TEXTURED
    writePixel(tint * texture(_MainTex, textureAt));
#else
    writePixel(tint);
#endif
}

#endif
