// Still scanlines and a faint colour mask.
#define SCANLINES
#define MASK
#include "post.glsl"
