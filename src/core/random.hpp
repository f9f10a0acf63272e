// Seeded random numbers, and shuffles. The layout of every track's props rests on these exact sequences.
#pragma once

#include <array>
#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/maths.hpp"
#include "engine/random.hpp"

namespace velzar {

/// Knuth's subtractive generator. A seed and its negative give the same sequence.
class SubtractiveGenerator {
public:
    explicit SubtractiveGenerator(int seed);

    /// In [0, 1).
    double sample();
    /// In [0, n). Throws `std::invalid_argument` for a negative `n`.
    int next(int n);

private:
    std::array<std::int32_t, 56> table_{};  ///< Entry 0 is not used.
    int i1_ = 0;
    int i2_ = 21;
};

namespace GUtils {

/// The plain forms lie in 0..1 and the "11" forms in -1..1. The "Gauss" forms are the product of two draws, which peaks
/// in the middle of the range. Vectors are drawn in the order x, y, z.
class Random {
public:
    explicit Random(int seed) : generator(seed) {}

    double getDouble();
    float getFloat();
    float getFloat11();
    double getGaussDouble();
    float getGaussFloat();
    float getGaussFloat11();
    Vec3 getFloat3f();
    Vec3 getFloat113f();
    Vec3 getGaussFloat113f();

    SubtractiveGenerator generator;
};

/// Every element leaves its place: the result is one cycle through them all.
template <class Array>
void shuffle(SubtractiveGenerator& rnd, Array&& array) {
    for (int i = static_cast<int>(std::size(array)) - 1; i > 0; --i) std::swap(array[i], array[rnd.next(i)]);
}

/// The same with the engine's random values.
template <class Array>
void shuffle(Array&& array) {
    for (int i = static_cast<int>(std::size(array)) - 1; i > 0; --i) {
        std::swap(array[i], array[toInt(static_cast<float>(i) * randomValue())]);
    }
}

}  // namespace GUtils
}  // namespace velzar
