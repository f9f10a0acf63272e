// Regular tables of samples laid over a rectangle or a box, which starts at `zero` and extends by `delta`.
//
// The two directions are not inverses. A cell's position is its low corner, whereas positions are spread over the cells
// so that only the far edge itself reaches the last one. An axis without cells or extent has only cell 0.
#pragma once

#include <vector>

#include "engine/maths.hpp"

namespace velzar::GUtilsData {

Vec2 pos2(int index, int width, int height, Vec2 zero, Vec2 delta);
Vec3 pos3(int index, int width, int height, int depth, Vec3 zero, Vec3 delta);

/// Positions outside fall in the border cells.
int index2(Vec2 pos, Vec2 zero, Vec2 delta, int width, int height);
int index3(Vec3 pos, Vec3 zero, Vec3 delta, int width, int height, int depth);

/// `get` and `set` throw `std::out_of_range` when `data` is too short.
template <class T>
struct T2 {
    int width = 1;
    int height = 1;
    std::vector<T> data;  ///< Row by row. The owner sizes it.
    Vec2 zero;
    Vec2 delta{1, 1};

    Vec2 pos(int cell) const { return pos2(cell, width, height, zero, delta); }
    int index(Vec2 position) const { return index2(position, zero, delta, width, height); }
    T get(Vec2 position) const { return data.at(index(position)); }
    void set(Vec2 position, T value) { data.at(index(position)) = std::move(value); }
    void setMinMax(Vec2 min, Vec2 max) {
        zero = min;
        delta = max - min;
    }
};

template <class T>
struct T3 {
    int width = 1;
    int height = 1;
    int depth = 1;
    std::vector<T> data;  ///< Layer by layer, each row by row. The owner sizes it.
    Vec3 zero;
    Vec3 delta{1, 1, 1};

    Vec3 pos(int cell) const { return pos3(cell, width, height, depth, zero, delta); }
    int index(Vec3 position) const { return index3(position, zero, delta, width, height, depth); }
    T get(Vec3 position) const { return data.at(index(position)); }
    void set(Vec3 position, T value) { data.at(index(position)) = std::move(value); }
    void setMinMax(Vec3 min, Vec3 max) {
        zero = min;
        delta = max - min;
    }
};

}  // namespace velzar::GUtilsData
