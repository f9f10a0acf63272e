// Tarmac with its lines and kerbs. They are worked out and not sampled, so they stay sharp at a grazing angle.
NEEDED uniform vec4 _Tarmac;
NEEDED uniform vec4 _Line;
NEEDED uniform vec4 _Dash;
NEEDED uniform vec4 _Kerb;

VARYING vec2 roadAt;  // Metres from the centre line, and the way along in sixteens of slides.

#ifdef VERTEX

// Across the tarmac, u falls from 0.5634 to 0.4370.
vec2 roadCoordinates() {
    return vec2((0.5002 - uv.x) / 0.01266, uv.y + 0.01);
}

#else

// How much of a pixel that is `blur` metres wide lies on a line.
float lineCover(float offset, float halfWidth, float blur) {
    return clamp((halfWidth - abs(offset)) / blur + 0.5, 0.0, min(1.0, 2.0 * halfWidth / blur));
}

vec3 markedRoad(float kerbFrom) {
    float x = abs(roadAt.x);
    float blur = fwidth(roadAt.x) + 1e-4;
    // Far away the stripes would flicker, so they run together.
    float sharpness = clamp(1.8 - 5.0 * blur, 0.0, 1.0);
    float stripe = mix(0.5, step(fract(roadAt.y * 2.0), 0.5), sharpness);
    float band = mix(0.5, step(fract(roadAt.y), 0.5), sharpness);

    float wear = abs(fract(x * 0.3 + 0.5) - 0.5);
    vec3 value = _Tarmac.rgb * (0.89 + 0.06 * band + 0.2 * wear);
    value = mix(value, _Dash.rgb, lineCover(x - 1.67, 0.08, blur) * stripe);
    value = mix(value, _Line.rgb, lineCover(x - kerbFrom + 0.35, 0.07, blur));
    return mix(value, mix(_Kerb.rgb, _Line.rgb, stripe), clamp((x - kerbFrom) / blur + 0.5, 0.0, 1.0));
}

#endif
