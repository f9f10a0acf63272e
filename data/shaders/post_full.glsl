// Scanlines, colour fringes and the wobble of a worn tape.
#define SCANLINES
#define FRINGES
#define WOBBLE
#include "post.glsl"
