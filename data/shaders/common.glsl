// What every shader begins with. docs/rendering.md tells how to write one.

layout(std140) uniform Frame {
    mat4 toClip;     // From the world, or from pixels in the UI and in a full-screen pass.
    mat4 toSpot;     // To a space in which the spot light's cone is x*x + y*y < z*z, with z = 1 at its range.
    vec4 eye;        // The camera's position; w is 1 when the quality level allows highlights.
    vec4 fogPlane;   // Its product with a point is 0 where the fog begins and 1 where it is dense.
    vec4 fogColor;
    vec4 toSun;
    vec4 sunColor;
    vec4 toFill;
    vec4 fillColor;  // The ambient light.
    vec4 spotColor;
    vec4 target;     // Its width and height in pixels, and the time in seconds.
};

#ifdef FOG
VARYING float fogAmount;
#endif

#ifdef VERTEX

layout(location = 0) in vec3 position;  // In the world: meshes arrive already placed.
layout(location = 1) in vec3 normal;    // Of any length.
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;

// Ends a vertex shader.
void placeVertex(vec3 point) {
    gl_Position = toClip * vec4(point, 1.0);
#ifdef POINTS
    gl_PointSize = 1.0;
#endif
#ifdef BACKGROUND
    gl_Position.z = gl_Position.w * 0.999999;
#endif
#ifdef FOG
    fogAmount = dot(fogPlane, vec4(point, 1.0));
#endif
}

// `tiling` holds a scale and an offset. Zero, the value of a slot that is not set, leaves the coordinates alone.
vec2 tiled(vec4 tiling) {
    return tiling == vec4(0.0) ? uv : uv * tiling.xy + tiling.zw;
}

#else

out vec4 pixel;

// Ends a fragment shader.
void writePixel(vec4 value) {
#ifdef CUTOUT
    if (value.a < 0.5) discard;
#endif
#if defined(FOG) && defined(ADDITIVE)
    value.a *= 1.0 - clamp(fogAmount, 0.0, 1.0);
#elif defined(FOG)
    value.rgb = mix(value.rgb, fogColor.rgb, clamp(fogAmount, 0.0, 1.0));
#endif
    pixel = value;
}

#endif
