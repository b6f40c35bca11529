// How long one frame of the busiest battle takes without rasterising: the scene's update, the fighters' animations,
// the flying numbers, the shakes and the walk that builds the vertices. It must stay under 1 ms. The time of every
// fighting frame is kept, so the slowest frames are reported beside the mean.
#include "bench/game/BusyBattle.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

namespace {

void busiestBattleFrame(benchmark::State& state)
{
    bench::BusyBattle busy;
    std::vector<double> micros;
    micros.reserve(static_cast<size_t>(state.max_iterations));
    for (auto _ : state) {
        state.PauseTiming();
        while (!busy.fighting())
            busy.step();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        busy.step();
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(micros);
    const auto at = [&](double share) {
        return micros.empty() ? 0.0 : micros[std::min(micros.size() - 1, static_cast<size_t>(share * micros.size()))];
    };
    state.counters["median us"] = at(0.5);
    state.counters["p99 us"] = at(0.99);
    state.counters["slowest us"] = micros.empty() ? 0.0 : micros.back();
}

BENCHMARK(busiestBattleFrame)
    ->Name("battle frame, busiest stage, no GL")
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(6000);

}
