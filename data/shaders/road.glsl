// The road's own slides.
#include "surface.glsl"
#include "markings.glsl"

#ifdef VERTEX

void main() {
    roadAt = roadCoordinates();
    placeSurface(vec3(1.0));
}

#else

void main() {
    writeSurface(markedRoad(5.1));
}

#endif
