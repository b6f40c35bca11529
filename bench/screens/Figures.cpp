/*
 * Turns raw samples and the process's own memory counters into the numbers and text lines of the
 * speed table. Percentiles come from a sorted copy, so the samples keep the order in which they
 * ran.
 */
#include "bench/screens/Figures.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <malloc.h>
#include <string>

namespace speed {
namespace {

/// A field of /proc/self/status in kilobytes.
double statusKb(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with(field + ":"))
            return std::stod(line.substr(field.size() + 1));
    return 0;
}

}

double Samples::percentile(double fraction) const
{
    if (ms_.empty())
        return 0;
    std::vector<double> sorted = ms_;
    std::ranges::sort(sorted);
    // Rounds to the nearest index: 600 runs at 0.99 give 593.01 + 0.5, so index 593, with six
    // slower runs above it.
    const auto at = static_cast<size_t>(fraction * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[std::min(at, sorted.size() - 1)];
}

double residentMb()
{
    return statusKb("VmRSS") / 1024;
}

double peakResidentMb()
{
    return statusKb("VmHWM") / 1024;
}

double heapInUseMb()
{
    const struct mallinfo2 info = mallinfo2();
    // glibc counts large blocks that it maps on their own in hblkhd, apart from uordblks, so both
    // are added.
    return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

void printRows(const std::vector<Row>& rows)
{
    for (const Row& row : rows)
        std::printf("| %s | %s | %s | %s |\n", row.what.c_str(), row.figure.c_str(), row.reach.c_str(),
                    row.holds ? "holds" : "**missed**");
    std::fflush(stdout);
}

std::string ms(double value)
{
    return value < 1 ? fmt::format("{:.3f} ms", value) : fmt::format("{:.2f} ms", value);
}

}
