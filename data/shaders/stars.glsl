// Stars and moon. They come out as the daylight's _Color loses its opacity.
#include "backdrop.glsl"

#ifdef VERTEX

vec4 backdropColor() {
    return vec4(color.rgb, (1.0 - smoothstep(0.55, 0.88, _Color.a)) * clearness());
}

#endif
