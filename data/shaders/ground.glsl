// Land and water beside the road.
#include "surface.glsl"

uniform float _Drift;  // Tiles a second.
uniform sampler2D _MainTex;

VARYING vec2 textureAt;

#ifdef VERTEX

void main() {
    textureAt = position.xz * floorTilesPerMetre + fract(_Drift * target.z);
    placeSurface(color.rgb);
}

#else

void main() {
#ifdef TEXTURED
    writeSurface(texture(_MainTex, textureAt).rgb);
#else
    writeSurface(vec3(1.0));
#endif
}

#endif
