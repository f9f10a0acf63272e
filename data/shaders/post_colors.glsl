// Drifting colour fringes.
#define FRINGES
#include "post.glsl"
