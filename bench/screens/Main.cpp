// The game's frames, screens, lists and memory, measured in the real game against the local server in this process,
// and printed as the lines of the speed table. `bench_screens [frames|open|lists|memory]...` runs those parts; none
// runs them all. `--empty-window-mb N` gives the resident memory of an empty GL window, for the memory lines;
// `--only SCREEN` opens only the screens whose names hold SCREEN.
#include "ZBattle/ZBattleLayer.h"
#include "bench/screens/BareFrame.h"
#include "bench/screens/Figures.h"
#include "bench/screens/Session.h"
#include "engine/render/Renderer.h"
#include "mainscene/ZMainScene.h"

#include <GLES2/gl2.h>
#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>

namespace speed {
namespace {

// Times are in milliseconds, kMemoryReach is in megabytes, and kBareReach and kListReach are
// ratios. The rows spell the same limits out as text, so a changed limit needs its text changed
// too.
constexpr double kFrameReach = 1.0;
constexpr double kDrawnReach = 1000.0 / 60;
constexpr double kBareReach = 1.25;
constexpr double kOpenReach = 50;
constexpr double kListReach = 12;
constexpr double kMemoryReach = 100;
// Session's constructor puts this same number into the role's dungeon records, so the two must
// change together.
constexpr int kBusiestStage = 10303;
constexpr int kQuickStage = 10101;

// The three sample sets are timed one after another over the same scene. The counts and coverages
// describe the single frame recorded for the bare run and are no average.
struct FrameFigures {
    Samples undrawn;
    Samples drawn;
    Samples bare;
    size_t drawCalls = 0;
    size_t quads = 0;
    double coverage = 0;
    double blendedCoverage = 0;
};

// GL may return from a draw call before the work is done. The glFinish makes a timing around this
// function include the rasterising instead of only the issuing of commands.
void drawnFrame(Session& session)
{
    session.stepFrame();
    glFinish();
}

/// The frames of what `session` shows: stepped without rasterising, then drawn, then the same quads by bare GL.
/// `input` runs before each frame; `going` says whether the scene still stands.
FrameFigures measureFrames(Session& session, int frames, const std::function<void(int)>& input,
                           const std::function<bool()>& going)
{
    FrameFigures figures;
    engine::Renderer& renderer = session.renderer();
    // The first drawn frames load the pictures into GL.
    for (int i = 0; i < 30 && going(); ++i)
        drawnFrame(session);
    // This must be switched back on before the drawn loop and the recording below, which both need
    // real GL calls.
    renderer.setIssuesGL(false);
    for (int i = 0; i < frames && going(); ++i) {
        input(i);
        figures.undrawn.add(timeMs([&] { session.stepFrame(); }));
    }
    renderer.setIssuesGL(true);
    // The input starts again at frame 0 here. A caller whose input presses and releases must
    // therefore pick a frame count that ends each loop with the touch let go: 600 and 300 frames
    // stop the fling at phases 59 and 29, well after its release at 9.
    for (int i = 0; i < frames / 2 && going(); ++i) {
        input(i);
        figures.drawn.add(timeMs([&] { drawnFrame(session); }));
    }
    // The recording comes after the timed loops, so its cost is in none of the samples. The game
    // is not stepped while the bare frames run, so the scene whose textures were recorded stays as
    // it was.
    BareFrame bare;
    bare.record(renderer);
    drawnFrame(session);
    bare.stop(renderer);
    figures.drawCalls = bare.drawCalls();
    figures.quads = bare.quads();
    figures.coverage = bare.coverage(false);
    figures.blendedCoverage = bare.coverage(true);
    for (int i = 0; i < frames / 2; ++i)
        figures.bare.add(timeMs([&] { bare.draw(); }));
    return figures;
}

void frameRows(const std::string& what, const FrameFigures& figures)
{
    // A drawn sample holds the game's step as well as its drawing, while a bare sample holds only
    // the GL work, so the ratio charges the engine for both. The row holds only if the tail and
    // the median both keep the reach: 10 ms against 8 ms is 1.25 and still holds.
    const double ratio = figures.drawn.p99() / figures.bare.p99();
    const double medianRatio = figures.drawn.median() / figures.bare.median();
    printRows({
        {what + ": a frame without rasterising, p99",
         fmt::format("{} (median {}, {} frames)", ms(figures.undrawn.p99()), ms(figures.undrawn.median()),
                     figures.undrawn.size()),
         "under 1 ms", figures.undrawn.p99() < kFrameReach},
        {what + ": drawn on software GL at 640 x 960, p99",
         fmt::format("{} (median {}; {} draw calls, {} quads covering the window {:.1f} times, {:.1f} of them "
                     "blended)",
                     ms(figures.drawn.p99()), ms(figures.drawn.median()), figures.drawCalls, figures.quads,
                     figures.coverage, figures.blendedCoverage),
         "under 16.7 ms", figures.drawn.p99() < kDrawnReach},
        {what + ": drawn, against the same quads by bare GL calls",
         fmt::format("{:.2f} times at p99, {:.2f} at the median (bare GL: p99 {}, median {})", ratio, medianRatio,
                     ms(figures.bare.p99()), ms(figures.bare.median())),
         "at most 1.25 times", ratio <= kBareReach && medianRatio <= kBareReach},
    });
}

// Each scene has its own block, so one Session is gone before the next signs in and no state
// carries over.
void frames()
{
    constexpr int kFrames = 600;
    const auto always = [] { return true; };
    {
        Session session;
        frameRows("home view", measureFrames(
                                   session, kFrames, [](int) {}, always));
    }
    {
        // The hero centre with a thousand heroes, flung up and down.
        Session session(1000);
        // Relies on Session::screens listing the hero centre first, as listBuild does too.
        session.screens().front().open();
        session.settle();
        auto& app = session.app();
        // One swing lasts 90 frames: a press at y 480, eight moves of 30 each, a release at phase
        // 9, then 80 frames in which the list is left to itself. Every second swing goes the other
        // way. Frame 95 is phase 5 of the second swing, so it moves to 480 - 150 = 330.
        const auto fling = [&app](int frame) {
            const int phase = frame % 90;
            const float direction = frame / 90 % 2 == 0 ? 1.0f : -1.0f;
            if (phase == 0)
                app.press({320, 480});
            else if (phase <= 8)
                app.moveTo({320, 480 + direction * 30.0f * static_cast<float>(phase)});
            else if (phase == 9)
                app.release();
        };
        frameRows("longest list (the hero centre, 1,000 heroes)", measureFrames(session, kFrames, fling, always));
    }
    {
        Session session;
        // A battle that does not start becomes a missed row, so the table shows the gap instead of
        // leaving the line out.
        if (!session.startBattle(kBusiestStage)) {
            printRows({{"busiest battle", "the battle did not start", "", false}});
            return;
        }
        // The loops end early once the battle's result shows, so the sample count printed in the
        // row can be below 600.
        frameRows("busiest battle (three heroes against three, automatic play)",
                  measureFrames(
                      session, kFrames, [](int) {}, [&session] { return session.battleRuns(); }));
    }
}

/// `only`, when not empty, opens just the screens whose names hold it, for a profiler.
void open(const std::string& only)
{
    // Only the names are kept from this temporary Session. The open functions point back into the
    // Session that made them and must not be called after it is gone.
    std::vector<std::string> names;
    for (const ScreenToOpen& screen : Session().screens())
        names.push_back(screen.name);
    const size_t count = names.size();
    double slowest = 0;
    std::string slowestName;
    std::vector<Row> rows;
    for (size_t i = 0; i < count; ++i) {
        // A fresh game for each, signed in at the home view: none of the screen's pictures are loaded yet.
        if (!only.empty() && names[i].find(only) == std::string::npos)
            continue;
        Session session;
        // The index found in the first list is used in a new Session's list, which works because
        // screens() builds the same order each time.
        ScreenToOpen screen = session.screens().at(i);
        bool opened = false;
        // The cold time is split in three: building the nodes, stepping the first frame, and
        // waiting for GL. With 20, 10 and 15 ms the row shows 45 ms in total, 25 of them for the
        // first frame, and holds.
        const double build = timeMs([&] { opened = screen.open(); });
        const double issue = timeMs([&] { session.stepFrame(); });
        const double finish = timeMs([] { glFinish(); });
        const double frame = issue + finish;
        const double total = build + frame;
        if (total > slowest) {
            slowest = total;
            slowestName = screen.name;
        }
        // A screen that failed to open is missed however fast the call returned.
        rows.push_back({"open " + screen.name + ", cold",
                        opened ? fmt::format("{} ({} to build, {} the first frame: {} to issue, {} for GL to finish)",
                                             ms(total), ms(build), ms(frame), ms(issue), ms(finish))
                               : "did not open",
                        "under 50 ms", opened && total < kOpenReach});
    }
    printRows(rows);
    printRows({{fmt::format("opening any of the {} full screens, cold: the slowest", count),
                fmt::format("{} ({})", ms(slowest), slowestName), "under 50 ms", slowest < kOpenReach}});
}

/// Opening the hero centre with `heroes` heroes: the median of several builds.
double listBuild(int heroes)
{
    // One Session serves all seven builds, so the first may load what later ones find ready. The
    // median is the fourth of the sorted times, which keeps one slow first build out of the
    // figure. Going home between builds makes each open start from the same place.
    Session session(heroes);
    Samples builds;
    for (int i = 0; i < 7; ++i) {
        builds.add(timeMs([&] { session.screens().front().open(); }));
        session.settle(5);
        session.goHome();
    }
    return builds.median();
}

void lists()
{
    const double hundred = listBuild(100);
    const double thousand = listBuild(1000);
    // Ten times the rows at a cost that grows evenly gives about 10, for example 30 ms against 3
    // ms. The reach of 12 leaves a little room above that, but a cost growing with the square of
    // the rows would be far over it.
    const double ratio = thousand / hundred;
    printRows({{"a list of 1,000 rows against one of 100 (the hero centre's list, built as it opens)",
                fmt::format("{:.2f} times ({} against {})", ratio, ms(thousand), ms(hundred)), "at most 12 times",
                ratio <= kListReach}});
}

void memory(double emptyWindowMb)
{
    Session session;
    const double home = residentMb();
    // The open functions are reused for all 500 changes, which is sound only because this Session
    // outlives them.
    std::vector<ScreenToOpen> screens = session.screens();
    std::vector<double> resident;
    std::vector<double> heap;
    for (int change = 1; change <= 500; ++change) {
        screens[static_cast<size_t>(change) % screens.size()].open();
        // The drawn frames bring the screen's pictures into GL, so their memory counts. The ten
        // frames after them only let the screen settle and need no drawing.
        drawnFrame(session);
        drawnFrame(session);
        session.renderer().setIssuesGL(false);
        session.settle(10);
        session.renderer().setIssuesGL(true);
        // Sampled at the same place each time: the home view.
        if (change % 100 == 0) {
            session.goHome();
            drawnFrame(session);
            resident.push_back(residentMb());
            heap.push_back(heapInUseMb());
        }
    }
    session.goHome();
    drawnFrame(session);
    const double afterScreens = residentMb();
    std::vector<double> battleResident;
    std::vector<double> battleHeap;
    int fought = 0;
    for (int battle = 1; battle <= 50; ++battle) {
        // Stopping early leaves `fought` below 50, which the battle row below reports as missed.
        if (!session.startBattle(kQuickStage))
            break;
        for (int i = 0; i < 60; ++i)
            drawnFrame(session);
        session.renderer().setIssuesGL(false);
        // The result is kept until GL is on again, so drawing is restored even when the battle did
        // not end.
        const bool ended = session.finishBattle();
        session.renderer().setIssuesGL(true);
        drawnFrame(session);
        if (!ended)
            break;
        ++fought;
        if (battle % 10 == 0) {
            battleResident.push_back(residentMb());
            battleHeap.push_back(heapInUseMb());
        }
    }
    // The kernel's high-water mark covers the whole life of the process, so parts that ran before
    // this one count towards it.
    const double peak = peakResidentMb();
    // Compares the last sample with the first, taken after the first hundred changes or ten
    // battles: 210, 214, 212 gives 2. Fewer than two samples give 0, which says nothing about
    // growth.
    const auto growth = [](const std::vector<double>& values) {
        return values.size() < 2 ? 0.0 : values.back() - values.front();
    };
    const auto list = [](const std::vector<double>& values) {
        std::string text;
        for (const double value : values)
            text += fmt::format("{}{:.0f}", text.empty() ? "" : ", ", value);
        return text;
    };
    std::vector<Row> rows;
    // Without the option the value is 0, and the row is left out because there is nothing to
    // compare with.
    if (emptyWindowMb > 0)
        rows.push_back({"memory above an empty GL window's (game and local server in one process, highest)",
                        fmt::format("{:.0f} MB ({:.0f} MB against {:.0f} MB; {:.0f} MB at the home view)",
                                    peak - emptyWindowMb, peak, emptyWindowMb, home),
                        "at most 100 MB", peak - emptyWindowMb <= kMemoryReach});
    // Flat: once the first hundred changes and ten battles have loaded what they load, the heap grows by at most
    // 4 MB. Resident memory also counts what the allocator keeps for reuse, so it is shown but not judged.
    rows.push_back({"memory over 500 screen changes: resident and heap MB at the home view every 100",
                    fmt::format("resident {}; heap {}", list(resident), list(heap)), "flat", growth(heap) <= 4});
    // The count is tested as well as the growth, since a run cut short could show a growth of 0.
    rows.push_back({fmt::format("memory over {} battles: resident and heap MB at the home view every 10", fought),
                    fmt::format("resident {}; heap {} (resident after the screens: {:.0f})", list(battleResident),
                                list(battleHeap), afterScreens),
                    "flat", fought == 50 && growth(battleHeap) <= 4});
    printRows(rows);
}

}
}

int main(int argc, char** argv)
{
    // The last argument 0 keeps a driver already set in the environment. SDL reads these variables
    // when it starts, so they are set before any Session exists.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // A set, so a part named twice runs once. The parts run in the fixed order below, whatever the
    // order of the arguments.
    std::set<std::string> parts;
    double emptyWindowMb = 0;
    std::string only;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option given last without its value falls through to the usage message.
        if (arg == "--empty-window-mb" && i + 1 < argc)
            emptyWindowMb = std::atof(argv[++i]);
        else if (arg == "--only" && i + 1 < argc)
            only = argv[++i];
        else if (arg == "frames" || arg == "open" || arg == "lists" || arg == "memory")
            parts.insert(arg);
        else {
            std::fprintf(stderr,
                         "usage: bench_screens [frames|open|lists|memory]... [--empty-window-mb N] [--only SCREEN]\n");
            return 2;
        }
    }
    const auto runs = [&parts](const char* part) { return parts.empty() || parts.contains(part); };
    if (runs("frames"))
        speed::frames();
    if (runs("open"))
        speed::open(only);
    if (runs("lists"))
        speed::lists();
    if (runs("memory"))
        speed::memory(emptyWindowMb);
    // Missed reaches show in the printed rows and not in the exit status.
    return 0;
}
