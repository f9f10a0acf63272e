// The cost of generating maps and of settling their route tables.

#include <benchmark/benchmark.h>

#include "engine/statics.hpp"
#include "world/map.hpp"

namespace velzar {
namespace {

/// Aim: at most 3 s for 30 x 30.
void settleNet(benchmark::State& state) {
    const auto side = static_cast<int>(state.range(0));
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        resetStatics();
        GUtilsMap::Sector& net = GUtilsMap::generateNetMap(0, 0, side, side, 1, 0.3f, nullptr);
        state.ResumeTiming();
        state.counters["costs"] = GUtilsMap::calculateSectorDistances(net, false);
    }
}
BENCHMARK(settleNet)->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond);

void scatterMap(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        resetStatics();
        GUtilsMap::generateChaosMap(0, 0, static_cast<int>(state.range(0)), 60, 60, 2.5f, 0, nullptr);
    }
}
BENCHMARK(scatterMap)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velzar
