// The shader of the materials that the utility library makes, unless it is told another.
#include "lit.glsl"
