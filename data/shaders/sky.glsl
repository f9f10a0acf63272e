// The sky: haze at the horizon, _Color overhead, and a glow between them when the sun is low.
#include "backdrop.glsl"

uniform float _Plain;  // 1 where _Color is the daylight's colour and not the zenith's.

#ifdef VERTEX

vec3 zenithColor() {
    vec3 fromDaylight = mix(mix(vec3(0.0, 0.1, 0.6), vec3(0.0, 0.24, 1.0), _Color.g), vec3(0.2, 0.0, 0.8), twilight());
    vec3 lift = vec3(0.04, 0.18, 0.0) * (1.0 - 0.5 * twilight());
    vec3 dimming = mix(vec3(1.0 - 0.2 * twilight()), vec3(0.4, 0.12, 0.3), night());
    return (mix(_Color.rgb, fromDaylight, _Plain) + lift) * dimming;
}

// Rises from 0 at the horizon to 1 at `peak`, and falls to 0 again at `top`.
float band(float height, float peak, float top) {
    return smoothstep(0.0, peak, height) * (1.0 - smoothstep(peak, top, height));
}

vec4 backdropColor() {
    vec3 direction = normalize(position - eye.xyz);
    float height = max(direction.y, 0.0);
    vec3 value = mix(hazeColor(), zenithColor(), 1.0 - exp(-4.5 * height));

    float dusk = twilight() * (1.0 - night());
    float towardsSun = pow(max(dot(direction, toSun.xyz), 0.0), 5.0);
    value = mix(value, vec3(1.0, 0.3, 0.5), dusk * 0.6 * band(height, 0.15, 0.55));
    value = mix(value, vec3(1.0, 0.8, 0.3), dusk * towardsSun * band(height, 0.06, 0.42));
    return vec4(mix(hazeColor(), value, clearness()), 1.0);
}

#endif
