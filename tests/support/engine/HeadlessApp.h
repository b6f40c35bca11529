// The engine as the desktop host runs it, without a display: a hidden window with a real GL context, the director
// drawing through the real renderer, input through the real dispatchers, and a clock that moves only when stepped.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Image.h"
#include "tests/support/engine/MissingContentLog.h"
#include "tests/support/engine/TempDir.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Director;
class GLSurface;
class Node;
class Renderer;
}

namespace support {

/// One frame of the stepped clock.
inline constexpr float kFrameTime = 1.0f / 60;
/// The wall clock when an application starts: 2026-01-01 00:00:00 UTC.
inline constexpr int64_t kStartOfTime = 1767225600000;

/// One at a time. Every test that uses one fails on content that went missing unless it expected the miss.
class HeadlessApp {
public:
    struct Options {
        /// The window in pixels, and the design size until the game sets its own.
        engine::Size frame{640, 960};
        /// The packed content; the build's pack by default.
        std::string content = CONTENT_DIR;
        /// False steps the frames without rasterising them.
        bool draw = true;
        int64_t wallClock = kStartOfTime;
        int64_t randomSeed = 1;
        /// The player's data folder, which outlives the application when given, as a phone keeps it between
        /// launches; a fresh one that goes with the application otherwise.
        std::filesystem::path dataDir;
    };

    HeadlessApp();
    explicit HeadlessApp(Options options);
    ~HeadlessApp();
    HeadlessApp(const HeadlessApp&) = delete;
    HeadlessApp& operator=(const HeadlessApp&) = delete;

    // --- Time. Every frame lasts 1/60 s, and the wall clock moves with the frames; while the director's animation is
    // stopped, as in the background, the clock moves and no frame runs.
    void step(int frames = 1);
    /// The whole frames that fit in `seconds`, at least one.
    void stepSeconds(double seconds);
    /// What `engine::wallClockMs` reads, from any thread.
    int64_t wallClockMs() const { return wallClockMs_.load(); }
    /// Moves the wall clock without running a frame, as while the device slept.
    void advanceWallClock(int64_t milliseconds);
    /// Told the new time whenever the wall clock moves, before the frame of that time runs: a server in the same
    /// process keeps the same time, so that what it reads while handling a request is never behind the client.
    void followClock(std::function<void(int64_t nowMs)> follower);

    // --- Touches, in design points, through the touch dispatcher, as the desktop host sends the mouse: one finger,
    // at most one move a frame.
    void press(engine::Point point);
    void moveTo(engine::Point point);
    void release();
    /// The touch in progress is taken away, as when the app goes to the background.
    void cancel();
    /// Press, one frame, release, one frame.
    void tap(engine::Point point);
    /// Press, `moves` moves along the line with a frame after each, release, one frame.
    void drag(engine::Point from, engine::Point to, int moves = 10);
    bool fingerDown() const { return fingerDown_; }

    // --- The keyboard, through the text input, and the back key.
    void type(std::string_view text);
    void backspace(int times = 1);
    void pressReturn();
    void pressBack();

    // --- What is on screen.
    /// The last drawn frame.
    engine::Image screen() const;
    /// Saves the last drawn frame as build/shots/AREA/NAME.png and returns the path.
    std::filesystem::path shoot(std::string_view area, std::string_view name) const;

    engine::Director& director() const;
    engine::Renderer& renderer() const { return *renderer_; }
    MissingContentLog& contentLog() { return contentLog_; }
    /// Writable for the test: the data folder, with its update folder.
    const std::filesystem::path& dataDir() const { return dataDir_; }

private:
    void afterInput();
    void publishClock();

    Options options_;
    MissingContentLog contentLog_;
    TempDir data_;
    std::filesystem::path dataDir_;
    std::unique_ptr<engine::GLSurface> surface_;
    std::unique_ptr<engine::Renderer> renderer_;
    double elapsedMs_ = 0;
    int64_t wallClockBase_;
    // The receive thread of the server link reads the clock too.
    std::atomic<int64_t> wallClockMs_;
    std::function<void(int64_t)> clockFollower_;
    engine::Point finger_;
    bool fingerDown_ = false;
};

}
