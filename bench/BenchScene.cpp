/*
 * Replaces the global allocation operators with counting ones and computes the test pictures and
 * sprite positions. These depend only on their arguments and constants, so every renderer gets the
 * same pixels and the same motion.
 */
#include "bench/BenchScene.h"

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>

namespace {

std::atomic<uint64_t> allocations{0};

}

// Every allocation in the process passes here, so frames that allocate show in the counters.
void* operator new(size_t size)
{
    // Relaxed order is enough: the counter must not lose increments, but it orders no other
    // memory.
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would be taken for running out of memory, so one byte is
    // requested.
    if (void* block = std::malloc(size == 0 ? 1 : size))
        return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept
{
    // Memory from the operator new above comes from malloc, so it has to go back through free.
    std::free(block);
}

void operator delete(void* block, size_t) noexcept
{
    std::free(block);
}

namespace bench {

uint64_t allocationCount()
{
    return allocations.load(std::memory_order_relaxed);
}

engine::Image backdropPicture()
{
    engine::Image image{kWidth, kHeight, std::vector<uint8_t>(static_cast<size_t>(kWidth) * kHeight * 4)};
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            uint8_t* p = &image.rgba[(static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)) * 4];
            // Multiplying before dividing keeps the integer gradient smooth: red runs from 30 at y
            // 0 to 89 at y 959.
            p[0] = static_cast<uint8_t>(30 + y * 60 / kHeight);
            p[1] = static_cast<uint8_t>(40 + x * 80 / kWidth);
            p[2] = static_cast<uint8_t>(90 + y * 100 / kHeight);
            p[3] = 255;
        }
    return image;
}

engine::Image spriteSheetPicture()
{
    constexpr int kWide = kSpriteSide * 4;
    engine::Image image{kWide, kSpriteSide, std::vector<uint8_t>(static_cast<size_t>(kWide) * kSpriteSide * 4)};
    const uint8_t colours[4][3] = {{240, 90, 60}, {90, 200, 90}, {80, 140, 240}, {240, 210, 70}};
    for (int y = 0; y < kSpriteSide; ++y)
        for (int x = 0; x < kWide; ++x) {
            const int cell = x / kSpriteSide;
            const float dx = static_cast<float>(x % kSpriteSide) - 31.5f;
            const float dy = static_cast<float>(y) - 31.5f;
            // Alpha is full up to 29 pixels from the cell's centre and gone at 30; at 29.5 it is
            // 0.5, stored as 127.
            const float edge = std::clamp(30 - std::hypot(dx, dy), 0.0f, 1.0f);
            uint8_t* p = &image.rgba[(static_cast<size_t>(y) * kWide + static_cast<size_t>(x)) * 4];
            for (int c = 0; c < 3; ++c)
                p[c] = colours[cell][c];
            p[3] = static_cast<uint8_t>(edge * 255);
        }
    return image;
}

engine::Point spritePosition(int index, int frame)
{
    // Folds steady motion into a back-and-forth path. With a span of 576, 600 becomes 1152 - 600 =
    // 552.
    const auto bounce = [](float at, float span) {
        const float period = std::fmod(at, 2 * span);
        return period < span ? period : 2 * span - period;
    };
    const float speedX = 1.5f + static_cast<float>(index % 7);
    const float speedY = 1.0f + static_cast<float>(index % 5);
    const float x = bounce(static_cast<float>(index * 37) + speedX * static_cast<float>(frame), kWidth - kSpriteSide);
    const float y = bounce(static_cast<float>(index * 53) + speedY * static_cast<float>(frame), kHeight - kSpriteSide);
    // The bounce gives the lower corner; half a side makes it the centre, so x stays within 32 to
    // 608.
    return {x + kSpriteSide / 2.0f, y + kSpriteSide / 2.0f};
}

}
