// The ghost. The game fades it as a faint black shape, which dark tarmac would swallow, so only the opacity is taken.
#include "lighting.glsl"

uniform vec4 _Color;

VARYING vec4 tint;

#ifdef VERTEX

void main() {
    float rim = 1.0 - abs(dot(unitNormal(), normalize(eye.xyz - position)));
    tint = vec4(mix(vec3(0.3, 0.8, 1.0), vec3(1.0), rim), _Color.a * (2.2 + 2.0 * rim));
    placeVertex(position);
}

#else

void main() {
    writePixel(tint);
}

#endif
