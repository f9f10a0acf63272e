// Lays a picture pixel for pixel over a target of its own size, which is cheaper than sampling it.
#include "common.glsl"

uniform sampler2D _MainTex;

VARYING float opacity;

#ifdef VERTEX

void main() {
    opacity = color.a;
    placeVertex(position);
}

#else

void main() {
    pixel = vec4(texelFetch(_MainTex, ivec2(gl_FragCoord.xy), 0).rgb, opacity);
}

#endif
