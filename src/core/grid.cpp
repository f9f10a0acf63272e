/*
 * Converts points between the plane and cell coordinates with a pair of 2 by 2 matrices, and grows
 * rectangles to take in points. The backward coefficients are derived from the forward four, so
 * whoever changes those must call setIJInverse before ij2xy matches xy2ij again. Bounds are kept
 * in cell coordinates, and plane points are converted before they are included.
 */
#include "core/grid.hpp"

#include <fmt/core.h>

#include "core/number_text.hpp"

namespace velzar::GUtilsGrid {
namespace {

std::string coefficients(float a, float b, float c, float d) {
    using GUtils::floatText;
    return fmt::format("[{}, {}, {}, {}]", floatText(a), floatText(b), floatText(c), floatText(d));
}

void include(float value, float& low, float& size) {
    if (value < low) {
        // The far edge stays where it is, so the size must be worked out before `low` is
        // overwritten: low 2 and size 3 with a value of 0 give size 5.
        size = low + size - value;
        low = value;
    }
    if (value > low + size) size = value - low;
}

}  // namespace

Mapping& setAsOrthogonal(Mapping& t) {
    return t = {};
}

Mapping& setAsRomboidal(Mapping& t) {
    t = {.x_i = 1, .y_i = -TRIr, .x_j = 1, .y_j = TRIr};
    return setIJInverse(t);
}

Mapping& setAsTrapezoidal(Mapping& t) {
    t = {.x_i = 1, .y_i = 0, .x_j = 0.5f, .y_j = TRIt};
    return setIJInverse(t);
}

Mapping& setIJInverse(Mapping& t) {
    // The divisor is the determinant of the forward map, so its two rows must not be parallel. For
    // the rhombic grid it is about 1.155, which makes i_x 0.5 and i_y about -0.866.
    const float scale = 1 / (t.x_i * t.y_j - t.y_i * t.x_j);
    t.i_x = t.y_j * scale;
    t.i_y = -(t.x_j * scale);
    t.j_x = -(t.y_i * scale);
    t.j_y = t.x_i * scale;
    return t;
}

bool xy2ij(const Mapping& t, float x, float y, float& i, float& j) {
    // `x` and `y` are copies, so a caller may pass the same variables as input and output.
    i = t.x_i * x + t.y_i * y;
    j = t.x_j * x + t.y_j * y;
    return true;
}

bool ij2xy(const Mapping& t, float i, float j, float& x, float& y) {
    x = t.i_x * i + t.j_x * j;
    y = t.i_y * i + t.j_y * j;
    return true;
}

bool ij2bounds(const Mapping& /*t*/, float i, float j, Rect& minmax) {
    include(i, minmax.x, minmax.width);
    include(j, minmax.y, minmax.height);
    return true;
}

bool xy2bounds(const Mapping& t, float x, float y, Rect& minmax) {
    const Rect cell = xy2bound(t, x, y);
    return ij2bounds(t, cell.x, cell.y, minmax);
}

Rect ij2bound(const Mapping& /*t*/, float i, float j) {
    return {i, j, 0, 0};
}

Rect xy2bound(const Mapping& t, float x, float y) {
    float i = 0;
    float j = 0;
    xy2ij(t, x, y, i, j);
    return ij2bound(t, i, j);
}

std::string display(const Mapping& t, std::string sb) {
    return std::move(sb) + coefficients(t.x_i, t.y_i, t.x_j, t.y_j) + "-" + coefficients(t.i_x, t.i_y, t.j_x, t.j_y) +
           "   ";
}

}  // namespace velzar::GUtilsGrid
