// The air between the camera and the scenery, for vertex shaders. It is read off the game's fog and sunlight.
#ifdef VERTEX

// 1 while the sun is low and red.
float twilight() {
    return smoothstep(0.2, 0.8, 1.0 - sunColor.b / max(sunColor.r, 1e-3));
}

float night() {
    return 1.0 - smoothstep(0.13, 0.5, fogColor.r);
}

// The fog's colour, livened up: on its own it is brown at dusk, and grey in the afternoon and at night.
vec3 hazeColor() {
    vec3 byDay = fogColor.rgb + twilight() * vec3(0.4, 0.24, 0.24);
    byDay /= max(max(byDay.r, byDay.g), max(byDay.b, 0.01));
    return mix(byDay, fogColor.rgb + vec3(0.1, -0.02, 0.24), night());
}

// 0 in a fog bank or a dust storm, which hide the sky and the skyline.
float clearness() {
    float fogStart = -dot(fogPlane, vec4(eye.xyz, 1.0)) / length(fogPlane.xyz);
    return smoothstep(8.0, 36.0, fogStart);
}

// By distance and not by depth, so that the road's far end is hidden in a bend too.
float hazeAt(vec3 point) {
    return dot(fogPlane, vec4(eye.xyz, 1.0)) + distance(point, eye.xyz) * length(fogPlane.xyz);
}

// Haze gathers slowly at first, which keeps the colours of the middle distance.
float hazeShare(float haze) {
    haze = clamp(haze, 0.0, 1.0);
    return mix(haze, haze * haze, clearness());
}

#endif
