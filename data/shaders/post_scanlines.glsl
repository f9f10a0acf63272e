// Still scanlines and a faint colour mask.
#define SCANLINES
#include "post.glsl"
