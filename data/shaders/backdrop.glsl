// For the parts of the sky, which are coloured at their vertices. A shader includes this and defines backdropColor().
#include "common.glsl"
#include "air.glsl"

uniform vec4 _Color;

VARYING vec4 tint;

#ifdef VERTEX

vec4 backdropColor();

void main() {
    tint = backdropColor();
    placeVertex(position);
}

#else

void main() {
    pixel = tint;
}

#endif
