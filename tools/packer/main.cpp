// packer SOURCE_DIR OUT_DIR: packs the content sources, making only what changed.
#include "tools/packer/core/Files.h"
#include "tools/packer/core/Hash.h"
#include "tools/packer/core/Pack.h"

#include <fmt/format.h>

#include <cstdio>

namespace {

// The packer's own bytes: a new packer may paint or encode differently, so it makes everything again.
std::uint64_t ownStamp()
{
    try {
        return packer::Hash().add(packer::readFile("/proc/self/exe")).value();
    } catch (const std::exception&) {
        return 0;
    }
}

}

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: packer SOURCE_DIR OUT_DIR\n", stderr);
        return 2;
    }
    packer::PackReport report = packer::pack(argv[1], argv[2], {ownStamp()});
    for (const packer::Problem& problem : report.problems)
        fmt::print(stderr, "{}\n", problem.text());
    if (!report.ok()) {
        fmt::print(stderr, "packer: {} problem(s); the pack in {} is unchanged\n", report.problems.size(), argv[2]);
        return 1;
    }
    fmt::print("packer: made {}, {} up to date, {} removed\n",
               report.built.empty() ? std::string("nothing") : fmt::format("{}", fmt::join(report.built, " ")),
               report.skipped.size(), report.removed.size());
    return 0;
}
