// Road, verges and guard rails as the generator makes them: in one mesh, told apart only by u.
#include "surface.glsl"
#include "markings.glsl"

NEEDED uniform vec4 _Rail;
uniform sampler2D _MainTex;

VARYING vec2 textureAt;
flat VARYING float isRail;

#ifdef VERTEX

void main() {
    // The rails' u lies within the tarmac's, but no corner of the tarmac does.
    isRail = float(abs(uv.x - 0.48) < 0.015);
    roadAt = roadCoordinates();
    textureAt = position.xz * floorTilesPerMetre;
    placeSurface(vec3(1.0));
}

#else

void main() {
    vec3 road = markedRoad(4.65);
    vec3 verge = texture(_MainTex, textureAt).rgb;
    writeSurface(isRail > 0.5 ? _Rail.rgb : abs(roadAt.x) < 5.5 ? road : verge);
}

#endif
