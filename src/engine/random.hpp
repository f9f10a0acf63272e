// The one global random source.
#pragma once

#include <cstdint>
#include <functional>

namespace velzar {

/// Uniform in [0, 1], both ends included.
float randomValue();

void seedRandom(std::uint64_t seed);

/// Lets a test dictate the draws. An empty function brings the seeded sequence back.
void replaceRandom(std::function<float()> source);

/// A small generator (SplitMix64) for things whose draws must not disturb the global sequence.
class RandomSequence {
public:
    explicit RandomSequence(std::uint64_t seed = 1) : state_(seed) {}

    /// Uniform in [0, 1].
    float next();

private:
    std::uint64_t state_;
};

}  // namespace velzar
