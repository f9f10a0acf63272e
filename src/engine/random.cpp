/*
 * Draws numbers from one shared `GlobalRandom`, held in `statics`: from the replacement function
 * while one is set, otherwise from the seeded sequence. Seeding leaves a replacement in place.
 */
#include "engine/random.hpp"

#include "engine/statics.hpp"

namespace velzar {
namespace {

struct GlobalRandom {
    RandomSequence sequence;
    std::function<float()> replacement;
};

}  // namespace

float randomValue() {
    GlobalRandom& random = statics<GlobalRandom>();
    return random.replacement ? random.replacement() : random.sequence.next();
}

void seedRandom(std::uint64_t seed) {
    statics<GlobalRandom>().sequence = RandomSequence(seed);
}

void replaceRandom(std::function<float()> source) {
    statics<GlobalRandom>().replacement = std::move(source);
}

float RandomSequence::next() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    constexpr float largest = (1 << 24) - 1;
    // Keeps the top 24 bits, which a float holds exactly; dividing by the largest such number
    // makes 1 reachable.
    return static_cast<float>((bits ^ (bits >> 31)) >> 40) / largest;
}

}  // namespace velzar
