// The road's own slides.
#include "surface.glsl"
#include "markings.glsl"

uniform sampler2D _MainTex;  // The tarmac's grain.

VARYING vec2 textureAt;

#ifdef VERTEX

void main() {
    roadAt = roadCoordinates();
    textureAt = position.xz * 0.2;
    placeSurface(vec3(1.0));
}

#else

void main() {
    writeSurface(markedRoad(5.1) * texture(_MainTex, textureAt).rgb);
}

#endif
