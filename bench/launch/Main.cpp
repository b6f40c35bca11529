// Launch to first frame and memory of the game's client against an empty GL window, each run as a fresh process.
//   bench_launch --window            opens an empty 640 x 960 GL window, draws one frame and quits
//   bench_launch --empty-window-mb   prints the highest resident memory of an empty window, in megabytes
//   bench_launch CLIENT CONTENT      prints the lines of the speed table for launch and memory
#include "bench/screens/Figures.h"
#include "engine/render/GLSurface.h"

#include <GLES2/gl2.h>
#include <SDL2/SDL.h>
#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kRuns = 9;
constexpr double kLaunchReach = 3;
constexpr double kMemoryReach = 100;

int emptyWindow()
{
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    auto surface = engine::GLSurface::open(640, 960, "empty", false);
    if (!surface)
        return 1;
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glFinish();
    surface->swap();
    surface.reset();
    SDL_Quit();
    return 0;
}

struct Run {
    double ms = 0;
    double peakMb = 0;
    bool ok = false;
};

/// Runs a program to its end: how long it took and its highest resident memory.
Run run(const std::vector<std::string>& args)
{
    std::vector<char*> argv;
    for (const auto& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    Run result;
    int status = 0;
    rusage usage{};
    result.ms = speed::timeMs([&] {
        const pid_t child = fork();
        if (child == 0) {
            std::freopen("/dev/null", "w", stdout);
            std::freopen("/dev/null", "w", stderr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        wait4(child, &status, 0, &usage);
    });
    result.peakMb = static_cast<double>(usage.ru_maxrss) / 1024;
    result.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return result;
}

struct Figures {
    speed::Samples ms;
    double peakMb = 0;
    bool ok = true;
};

Figures runs(const std::vector<std::string>& args, int count)
{
    Figures figures;
    for (int i = 0; i < count; ++i) {
        const Run one = run(args);
        figures.ms.add(one.ms);
        figures.peakMb = std::max(figures.peakMb, one.peakMb);
        figures.ok = figures.ok && one.ok;
    }
    return figures;
}

std::string self()
{
    return std::filesystem::read_symlink("/proc/self/exe").string();
}

}

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && args[0] == "--window")
        return emptyWindow();
    if (args.size() == 1 && args[0] == "--empty-window-mb") {
        std::printf("%.1f\n", runs({self(), "--window"}, 3).peakMb);
        return 0;
    }
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: bench_launch --window | --empty-window-mb | CLIENT CONTENT\n");
        return 2;
    }
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / fmt::format("bench-launch-{}", getpid());
    const std::vector<std::string> client = {args[0],     "--headless", "--window",   "640x960",
                                             "--content", args[1],      "--data-dir", data.string()};
    const auto withFrames = [&client](int frames) {
        auto run = client;
        run.insert(run.end(), {"--frames", std::to_string(frames)});
        return run;
    };
    // One run first, so that both read their libraries and files from a warm disk cache.
    runs({self(), "--window"}, 1);
    runs(withFrames(1), 1);
    const Figures empty = runs({self(), "--window"}, kRuns);
    const Figures game = runs(withFrames(1), kRuns);
    const Figures longer = runs(withFrames(600), 1);
    std::filesystem::remove_all(data);

    const double ratio = game.ms.median() / empty.ms.median();
    const double above = longer.peakMb - empty.peakMb;
    speed::printRows({
        {"launch to first frame, against an empty GL window's (process start to exit after one frame, median of 9)",
         game.ok ? fmt::format("{:.2f} times ({} against {})", ratio, speed::ms(game.ms.median()),
                               speed::ms(empty.ms.median()))
                 : "the client did not run",
         "at most 3 times", game.ok && ratio <= kLaunchReach},
        {"memory of the client process above an empty GL window's (600 frames of the start-up screens)",
         longer.ok ? fmt::format("{:.0f} MB ({:.0f} MB against {:.0f} MB)", above, longer.peakMb, empty.peakMb)
                   : "the client did not run",
         "at most 100 MB", longer.ok && above <= kMemoryReach},
    });
    return 0;
}
