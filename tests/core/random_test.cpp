/*
 * Pins down the seeded number sequence, the order in which each kind of draw consumes it, and the
 * two shuffles. Anything that depends on a seed changes if one draw is added, dropped or
 * reordered. The seeded shuffle takes its numbers from a generator, the other from the engine's
 * source, which replaceRandom swaps for a fixed list.
 */
#include "core/random.hpp"

#include <climits>
#include <numeric>

#include <gtest/gtest.h>

namespace velzar {
namespace {

TEST(SeededRandom, SequencesNeverChange) {
    const struct {
        int seed;
        int first;
        int second;
        int twoHundredth;
    } cases[] = {
        {0, 1559595546, 1755192844, 2089259456},         {42, 1434747710, 302596119, 1906967348},
        {-42, 1434747710, 302596119, 1906967348},        {161803399, 613510103, 1016357251, 21366454},
        {2000000000, 224431583, 2141996799, 2015953593}, {INT_MIN, 1559595546, 1755192844, 2089259454},
    };
    for (const auto& row : cases) {
        SubtractiveGenerator generator(row.seed);
        std::vector<long> draws(200);
        // Scaling by INT_MAX gives back the whole number behind the sample; rounding absorbs the
        // error of the multiplication.
        for (long& draw : draws) draw = std::lround(generator.sample() * INT_MAX);
        EXPECT_EQ(draws[0], row.first) << row.seed;
        EXPECT_EQ(draws[1], row.second) << row.seed;
        EXPECT_EQ(draws[199], row.twoHundredth) << row.seed;
    }
}

TEST(SeededRandom, EveryFormDrawsItsSamplesInOrder) {
    SubtractiveGenerator generator(7);
    std::array<double, 16> unit{};
    // A second generator with the same seed lists the raw samples, so the indices below show which
    // ones each form uses up.
    for (double& sample : unit) sample = generator.sample();
    const auto centred = [&](int i) { return 2 * unit[i] - 1; };
    // A peaked value multiplies two neighbouring samples, hence the steps of two: 6 to 11 for the
    // vector, then 12 and 13, which leaves 14 for next.
    const auto peaked = [&](int i) { return centred(i) * centred(i + 1); };

    GUtils::Random random(7);
    EXPECT_EQ(random.getFloat3f(), Vec3(unit[0], unit[1], unit[2]));
    EXPECT_EQ(random.getFloat113f(), Vec3(centred(3), centred(4), centred(5)));
    EXPECT_EQ(random.getGaussFloat113f(), Vec3(peaked(6), peaked(8), peaked(10)));
    EXPECT_EQ(random.getGaussFloat(), static_cast<float>(0.5 + peaked(12) / 2));
    EXPECT_EQ(random.generator.next(1000), static_cast<int>(unit[14] * 1000));
    EXPECT_THROW(random.generator.next(-1), std::invalid_argument);
}

TEST(Shuffle, ASeededShuffleIsOneCycle) {
    SubtractiveGenerator generator(3);
    for (int size = 2; size < 12; ++size) {
        std::vector<int> next(size);
        std::iota(next.begin(), next.end(), 0);
        GUtils::shuffle(generator, next);
        int cycle = 1;
        // Follows the items from 0 until they lead back to it. One cycle through all of them means
        // that no item keeps its place; three items can end in only 2 of their 6 orders. The bound
        // on cycle ends the walk if the list is no permutation.
        for (int at = next[0]; at != 0 && cycle <= size; at = next[at]) ++cycle;
        EXPECT_EQ(cycle, size);
    }
}

TEST(Shuffle, TakesOneEngineValueForEachSwap) {
    // The result is that of swapping item i, from 3 down, with item int(draw * i): 2, then 2
    // itself for the draw of 1.0, then 0. The empty list must take no draw, as at() would throw on
    // a fourth.
    std::vector draws{0.99f, 1.0f, 0.4f};
    replaceRandom([&, used = 0]() mutable { return draws.at(used++); });
    std::vector<int> none;
    GUtils::shuffle(none);
    std::array items{0, 1, 2, 3};
    GUtils::shuffle(items);
    EXPECT_EQ(items, (std::array{1, 0, 3, 2}));
}

}  // namespace
}  // namespace velzar
