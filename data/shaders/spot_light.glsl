// The head light, for shaders that include this after lighting.glsl. Each of them is compiled with it and without it.
#ifdef SPOT_LIGHT
VARYING vec3 inSpot;
VARYING vec3 spotLit;  // What the middle of the beam adds.
#endif

#ifdef VERTEX

// Sets up `spotLight` for a surface of that colour.
void passSpotLight(vec3 albedo) {
#ifdef SPOT_LIGHT
    inSpot = (toSpot * vec4(position, 1.0)).xyz;
    spotLit = albedo * spotColor.rgb;
#endif
}

#else

// What the head light adds. The angle of the surface plays no part: the beam grazes the road that it is to show.
vec3 spotLight() {
#ifdef SPOT_LIGHT
    float along = max(inSpot.z, 1e-5);
    float cone = clamp(1.5 - 1.5 * dot(inSpot.xy, inSpot.xy) / (along * along), 0.0, 1.0);
    return spotLit * (cone * cone * max(1.0 - along, 0.0));
#else
    return vec3(0.0);
#endif
}

#endif
