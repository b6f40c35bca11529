// How long one frame of the busiest battle takes without rasterising: the scene's update, the fighters' animations,
// the flying numbers, the shakes and the walk that builds the vertices. It must stay under 1 ms. Every fighting frame
// is timed by the processor time of the main thread, so that other programs on the machine do not count, and the
// slowest frames are reported beside the mean. The frame in which the battle ends is left out: with no server the
// result cannot go out, and the waiting overlay and the network prompt open instead.
#include "bench/game/BusyBattle.h"

#include "ZBattle/ZBattleLayer.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <ctime>
#include <vector>

namespace {

double threadMicros()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

void busiestBattleFrame(benchmark::State& state)
{
    bench::BusyBattle busy;
    std::vector<double> micros;
    micros.reserve(static_cast<size_t>(state.max_iterations));
    int battles = 0;
    const auto ended = [&busy] { return !busy.battle() || busy.battle()->ended(); };
    for (auto _ : state) {
        state.PauseTiming();
        while (!busy.fighting())
            busy.step();
        state.ResumeTiming();
        const double start = threadMicros();
        busy.step();
        const double spent = threadMicros() - start;
        if (ended())
            ++battles;
        else
            micros.push_back(spent);
    }
    std::ranges::sort(micros);
    const auto at = [&](double share) {
        return micros.empty() ? 0.0 : micros[std::min(micros.size() - 1, static_cast<size_t>(share * micros.size()))];
    };
    state.counters["median us"] = at(0.5);
    state.counters["p99 us"] = at(0.99);
    state.counters["slowest us"] = micros.empty() ? 0.0 : micros.back();
    state.counters["battles"] = battles;
}

BENCHMARK(busiestBattleFrame)
    ->Name("battle frame, busiest stage, no GL")
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(6000);

}
