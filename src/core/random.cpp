#include "core/random.hpp"

#include <limits>
#include <stdexcept>

namespace velzar {
namespace {

constexpr std::int32_t modulus = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t goldenSeed = 161803398;
constexpr int tableSize = 55;

/// Large seeds overflow here, and their sequences depend on the wrap.
std::int32_t wrappingDifference(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

std::int32_t lifted(std::int32_t value) {
    return value < 0 ? value + modulus : value;
}

double signedSample(SubtractiveGenerator& generator) {
    return 2 * generator.sample() - 1;
}

double peakedSample(SubtractiveGenerator& generator) {
    const double first = signedSample(generator);
    const double second = signedSample(generator);
    return first * second;
}

Vec3 drawVector(GUtils::Random& random, float (GUtils::Random::*draw)()) {
    const float x = (random.*draw)();
    const float y = (random.*draw)();
    const float z = (random.*draw)();
    return {x, y, z};
}

}  // namespace

SubtractiveGenerator::SubtractiveGenerator(int seed) {
    const std::int32_t magnitude = seed == std::numeric_limits<int>::min() ? modulus : std::abs(seed);
    std::int32_t previous = goldenSeed - magnitude;
    std::int32_t current = 1;
    table_[tableSize] = previous;
    for (int i = 1; i < tableSize; ++i) {
        table_[21 * i % tableSize] = current;
        previous = std::exchange(current, lifted(wrappingDifference(previous, current)));
    }
    for (int pass = 0; pass < 4; ++pass) {
        for (int i = 1; i <= tableSize; ++i) {
            table_[i] = lifted(wrappingDifference(table_[i], table_[1 + (i + 30) % tableSize]));
        }
    }
}

double SubtractiveGenerator::sample() {
    i1_ = i1_ % tableSize + 1;
    i2_ = i2_ % tableSize + 1;
    const std::int32_t difference = wrappingDifference(table_[i1_], table_[i2_]);
    table_[i1_] = lifted(difference == modulus ? modulus - 1 : difference);
    return table_[i1_] * (1.0 / modulus);
}

int SubtractiveGenerator::next(int n) {
    if (n < 0) throw std::invalid_argument("the bound of a random number cannot be negative");
    return toInt(sample() * n);
}

namespace GUtils {

double Random::getDouble() {
    return generator.sample();
}

float Random::getFloat() {
    return static_cast<float>(getDouble());
}

float Random::getFloat11() {
    return static_cast<float>(signedSample(generator));
}

double Random::getGaussDouble() {
    return 0.5 + peakedSample(generator) * 0.5;
}

float Random::getGaussFloat() {
    return static_cast<float>(getGaussDouble());
}

float Random::getGaussFloat11() {
    return static_cast<float>(peakedSample(generator));
}

Vec3 Random::getFloat3f() {
    return drawVector(*this, &Random::getFloat);
}

Vec3 Random::getFloat113f() {
    return drawVector(*this, &Random::getFloat11);
}

Vec3 Random::getGaussFloat113f() {
    return drawVector(*this, &Random::getGaussFloat11);
}

}  // namespace GUtils
}  // namespace velzar
