// Timing and memory figures of the game benchmarks, and the table they go into.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace speed {

/// Times of many runs of one thing, in milliseconds.
class Samples {
public:
    void add(double ms) { ms_.push_back(ms); }
    /// The time that `fraction` of the runs stayed at or under; 0 without runs.
    double percentile(double fraction) const;
    double median() const { return percentile(0.5); }
    double p99() const { return percentile(0.99); }
    size_t size() const { return ms_.size(); }

private:
    std::vector<double> ms_;
};

/// Milliseconds that `work` takes.
template <class Work>
double timeMs(Work&& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The process's resident memory now, and at its highest so far, in megabytes.
double residentMb();
double peakResidentMb();
/// What the allocator has handed out and not taken back, in megabytes.
double heapInUseMb();

/// One line of the speed table: what was measured, the figure, the reach, and whether the figure holds it.
struct Row {
    std::string what;
    std::string figure;
    std::string reach;
    bool holds = true;
};

/// Prints rows as a Markdown table's lines, one a line.
void printRows(const std::vector<Row>& rows);
std::string ms(double value);

}
