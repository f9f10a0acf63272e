// A veil of haze over the far end of the road.
#include "backdrop.glsl"

#ifdef VERTEX

vec4 backdropColor() {
    return vec4(hazeColor() - fogColor.rgb + _Color.rgb, color.a);
}

#endif
