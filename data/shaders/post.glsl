// The looks of an old screen. A shader defines those that it wants, SCANLINES, FRINGES or WOBBLE, and includes this.
// It runs for every pixel of the window, so whatever is the same for all of them is worked out at the vertices.
#include "common.glsl"

uniform sampler2D _MainTex;
uniform float _CRTScale;   // 0.063..0.125: a smaller value gives fewer and darker lines.
uniform vec4 _LightScale;  // Makes up for the quarter of the light that the screen swallows.
uniform vec4 _ColorScale;  // xy: the shift of red; z: that of green; w: a pulse of saturation, -0.5..1.
uniform vec4 _DsplScale;   // x: the phase of the wave; y: that of the band; z: its shift; w: its strength, 0..1.

VARYING vec2 textureAt;
flat VARYING vec4 look;  // The gain, the lines in a pixel, their depth and the saturation.

#ifdef VERTEX

void main() {
    // Lines lie a whole number of pixels apart. Anything else would beat against the pixels of the window.
    float scale = clamp(_CRTScale, 0.03, 0.25);
    float spacing = max(round(target.y / (2880.0 * scale)), 2.0);
    float depth = 0.00003 / (scale * scale * scale) + 0.035;
    look = vec4(0.755 * _LightScale.x, 1.0 / spacing, min(depth, 0.3), 1.06 + 0.06 * _ColorScale.w);
    textureAt = uv;
    placeVertex(position);
}

#else

// From -1 up to 1 and back again as x grows by 1.
float triangleWave(float x) {
    return 1.0 - 4.0 * abs(fract(x) - 0.5);
}

void main() {
    vec2 at = textureAt;
#ifdef WOBBLE
    float band = max(1.0 - 60.0 * abs(fract(_DsplScale.y * 0.25) - at.y), 0.0);
    at.x += band * triangleWave(at.y * 40.0 + _DsplScale.x) * (0.05 * _DsplScale.z * _DsplScale.w);
#endif

    vec3 value = texture(_MainTex, at).rgb;
#ifdef FRINGES
    // One more sample serves both shifts: red is taken from it, and green moves a little way towards it.
    vec2 shifted = texture(_MainTex, at + 0.6 * vec2(_ColorScale.x - _ColorScale.z, _ColorScale.y)).rg;
    value.rg = mix(value.rg, shifted, vec2(1.0, 0.3));
    value = mix(vec3(dot(value, vec3(0.3, 0.59, 0.11))), value, look.w);
#endif

    vec2 fromCentre = textureAt - 0.5;
    float gain = look.x * (1.03 - 0.3 * dot(fromCentre, fromCentre));
#ifdef SCANLINES
    gain *= 1.0 + look.z * triangleWave((gl_FragCoord.y - 0.5) * look.y);
    float stripe = 0.3 * look.z * triangleWave((gl_FragCoord.x - 0.5) * look.y);
    value *= vec3(1.0 + stripe, 1.0 - stripe, 1.0 + stripe);
#endif
    pixel = vec4(value * gain, 1.0);
}

#endif
