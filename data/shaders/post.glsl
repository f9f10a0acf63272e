// The looks of an old screen. A shader defines those that it wants (SCANLINES, MASK, FRINGES, WOBBLE) and includes
// this. It runs for every pixel of the window, so whatever can be is worked out at the vertices.
#include "common.glsl"

uniform sampler2D _MainTex;
uniform float _CRTScale;   // 0.063..0.125: a smaller value gives fewer and darker lines.
NEEDED uniform vec4 _LightScale;  // Makes up for the quarter of the light that the screen swallows.
uniform vec4 _ColorScale;  // xy: the shift of red; z: that of green; w: a pulse of saturation, -0.5..1.
uniform vec4 _DsplScale;   // x: the phase of the wave; y: that of the band; z: its shift; w: its strength, 0..1.

VARYING vec4 textureAt;  // For the picture, and for its fringe.
VARYING vec2 grid;       // Counts the stripes of the mask and the lines.
VARYING vec3 wobble;     // -1..1 across the band, the phase of the wave, and its height.
flat VARYING vec3 look;  // The gain on a line, how much less it is between two, and the added saturation.

#ifdef VERTEX

void main() {
    // Lines lie a whole number of pixels apart. Anything else would beat against the pixels of the window.
    float scale = clamp(_CRTScale, 0.03, 0.25);
    float spacing = max(round(target.y / (2880.0 * scale)), 2.0);
    grid = (position.xy - 0.5) / spacing;
#ifdef SCANLINES
    float depth = min(0.00003 / (scale * scale * scale) + 0.015, 0.3);
#else
    float depth = 0.0;
#endif
    float gain = 0.755 * _LightScale.x;
    look = vec3(gain * (1.0 + depth), gain * 4.0 * depth, 0.05 + 0.06 * _ColorScale.w);

    // One more sample serves both shifts: red moves by their difference.
    textureAt = vec4(uv, uv + 0.5 * vec2(_ColorScale.x - _ColorScale.z, _ColorScale.y));
    wobble = vec3(60.0 * (fract(_DsplScale.y * 0.25) - uv.y), uv.y * 40.0 + _DsplScale.x,
                  0.2 * _DsplScale.z * _DsplScale.w);
    placeVertex(position);
}

#else

// From 0.5 down to 0 and up again as x grows by 1.
float zigzag(float x) {
    return abs(fract(x) - 0.5);
}

void main() {
    vec4 at = textureAt;
#ifdef WOBBLE
    at.xz += max(1.0 - abs(wobble.x), 0.0) * (zigzag(wobble.y) - 0.25) * wobble.z;
#endif
    vec3 value = texture(_MainTex, at.xy).rgb;
#ifdef FRINGES
    value.r = texture(_MainTex, at.zw).r;
    value.rb += (value.rb - value.g) * look.z;
#endif
#ifdef MASK
    value *= 1.0 + vec3(0.4, -0.4, 0.4) * (look.y * (zigzag(grid.x) - 0.25));
#endif
    pixel = vec4(value * (look.x - look.y * zigzag(grid.y)), 1.0);
}

#endif
