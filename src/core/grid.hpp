// Square, rhombic and triangular grids: a linear map between the plane (x, y) and cell coordinates (i, j), and a window
// of cells. `L` and `H` are the two kinds of payload of a cell.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/geometry.hpp"

namespace velzar::GUtilsGrid {

inline constexpr float TRIt = 0.86602545f;  ///< The height of an equilateral triangle of side 1, rounded up.
inline constexpr float TRIr = 0.57735026f;  ///< The radius of the circle round it.

/// The map in both directions. `a_b` is what one unit of a adds to b.
struct Mapping {
    float x_i = 1;
    float y_i = 0;
    float x_j = 0;
    float y_j = 1;

    float i_x = 1;
    float j_x = 0;
    float i_y = 0;
    float j_y = 1;
};

template <class L, class H>
struct Cell {
    int i = 0;
    int j = 0;
    int w = -1;
    int h = -1;
    std::vector<L> cellL;
    std::vector<H> cellH;
    std::weak_ptr<Cell> iL;  ///< The four neighbours.
    std::weak_ptr<Cell> iH;
    std::weak_ptr<Cell> jL;
    std::weak_ptr<Cell> jH;
};

template <class L, class H>
struct Layer {
    std::shared_ptr<Cell<L, H>> root;
};

template <class L, class H>
struct Transformer : Layer<L, H>, Mapping {};

template <class L, class H>
struct Window : Transformer<L, H> {
    int i = 0;  ///< The lowest cell.
    int j = 0;
    int w = -1;  ///< In cells.
    int h = -1;
    std::vector<std::shared_ptr<Cell<L, H>>> window;  ///< Row by row.
};

// Each of these four returns `t`.
Mapping& setAsOrthogonal(Mapping& t);
Mapping& setAsRomboidal(Mapping& t);
Mapping& setAsTrapezoidal(Mapping& t);
/// Works out the way back from cells to the plane.
Mapping& setIJInverse(Mapping& t);

// The conversions cannot fail, and return true.
bool xy2ij(const Mapping& t, float x, float y, float& i, float& j);
bool ij2xy(const Mapping& t, float i, float j, float& x, float& y);

/// Grow `minmax`, which is in cell coordinates, to include the point.
bool ij2bounds(const Mapping& t, float i, float j, Rect& minmax);
bool xy2bounds(const Mapping& t, float x, float y, Rect& minmax);

/// The empty rectangle at the point, in cell coordinates.
Rect ij2bound(const Mapping& t, float i, float j);
Rect xy2bound(const Mapping& t, float x, float y);

/// `sb` followed by the eight coefficients.
std::string display(const Mapping& t, std::string sb = {});

/// Grows the window to cover `minmax`, and empties it. Returns false.
template <class L, class H>
bool addwindow(Window<L, H>& t, const Rect& minmax) {
    const int i = std::min(t.i, toInt(minmax.x));
    const int j = std::min(t.j, toInt(minmax.y));
    const auto extent = [](int low, int high) { return std::max(toInt(static_cast<double>(high) - low), 0); };
    const int w = extent(i, std::max(toInt(minmax.xMax()), t.i + t.w));
    const int h = extent(j, std::max(toInt(minmax.yMax()), t.j + t.h));
    t.window.assign(static_cast<std::size_t>(w) * h, nullptr);
    t.i = i;
    t.j = j;
    t.w = w;
    t.h = h;
    return false;
}

/// A window never moves or shrinks: this changes nothing and returns false.
template <class L, class H>
bool rewindow(Window<L, H>& /*t*/, const Rect& /*minmax*/) {
    return false;
}

// A grid keeps no payloads. By cell (the forms with "_") or by position, nothing is stored and the default is returned.
// clang-format off
template <class L, class H> L _getL(const Transformer<L, H>&, float /*i*/, float /*j*/) { return {}; }
template <class L, class H> H _getH(const Transformer<L, H>&, float /*i*/, float /*j*/) { return {}; }
template <class L, class H> L _setL(Transformer<L, H>&, float /*i*/, float /*j*/, const L&) { return {}; }
template <class L, class H> H _setH(Transformer<L, H>&, float /*i*/, float /*j*/, const H&) { return {}; }
// clang-format on

template <class L, class H>
L getL(const Transformer<L, H>& t, float x, float y) {
    const Rect cell = xy2bound(t, x, y);
    return _getL(t, cell.x, cell.y);
}
template <class L, class H>
H getH(const Transformer<L, H>& t, float x, float y) {
    const Rect cell = xy2bound(t, x, y);
    return _getH(t, cell.x, cell.y);
}
template <class L, class H>
L setL(Transformer<L, H>& t, float x, float y, const L& gridL) {
    const Rect cell = xy2bound(t, x, y);
    return _setL(t, cell.x, cell.y, gridL);
}
template <class L, class H>
H setH(Transformer<L, H>& t, float x, float y, const H& gridH) {
    const Rect cell = xy2bound(t, x, y);
    return _setH(t, cell.x, cell.y, gridH);
}

}  // namespace velzar::GUtilsGrid
