// Runs the benchmarks, then prints how the engine's frame compares with the others measured in the same run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>

namespace {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Plain text, also into a terminal: the figures are copied into the speed page.
    RatioReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // With repetitions the median stands for the benchmark; otherwise its one run does.
        for (const auto& run : runs) {
            if (run.error_occurred)
                continue;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (median || (run.run_type == Run::RT_Iteration && !medians.contains(run.run_name.function_name)))
                seconds[run.run_name.function_name] = run.GetAdjustedRealTime();
            if (median)
                medians.insert(run.run_name.function_name);
        }
    }

    void printRatios() const
    {
        const auto engine = seconds.find("scene/engine");
        if (engine == seconds.end())
            return;
        for (const auto& [name, time] : seconds)
            if (name.starts_with("scene/") && name != engine->first)
                std::printf("engine / %s: %.3f\n", name.substr(6).c_str(), engine->second / time);
    }

    std::map<std::string, double> seconds;
    std::set<std::string> medians;
};

}

int main(int argc, char** argv)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
