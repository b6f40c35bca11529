/*
 * Looks up and converts RGBA pixels held in memory and writes them out through SDL_image. Both
 * writers hand a small lambda to one shared helper, which checks the buffer, makes the folder,
 * wraps the pixels in a surface and logs a failure.
 */
#include "engine/render/Image.h"

#include "engine/core/Log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <filesystem>

namespace engine {

uint32_t Image::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width || y >= height)
        return 0;
    // Widened before multiplying, so a large picture cannot overflow int.
    const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return uint32_t{rgba[at]} << 24 | uint32_t{rgba[at + 1]} << 16 | uint32_t{rgba[at + 2]} << 8 | rgba[at + 3];
}

Image Image::unpremultiplied() const
{
    Image straight = *this;
    for (size_t i = 0; i + 3 < straight.rgba.size(); i += 4) {
        // Alpha 0 would divide by zero, and at 255 the colours are already straight.
        const unsigned alpha = straight.rgba[i + 3];
        if (alpha == 0 || alpha == 255)
            continue;
        // Adding half of alpha rounds to nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128.
        // A colour above its alpha would pass 255, hence the limit.
        for (size_t c = 0; c < 3; ++c)
            straight.rgba[i + c] =
                static_cast<uint8_t>(std::min(255u, (straight.rgba[i + c] * 255u + alpha / 2) / alpha));
    }
    return straight;
}

namespace {

/// Hands an SDL surface over the image's pixels to `save`, making the file's folder first.
template <class Save>
bool saveWith(const Image& image, const std::string& path, Save save)
{
    // SDL gets a bare pointer and reads height rows of width * 4 bytes, so the buffer must match
    // the stated size exactly.
    if (image.empty() ||
        image.rgba.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4) {
        logError("cannot write {}: no pixels", path);
        return false;
    }
    // A folder that cannot be made shows up as a failed save below, which is logged.
    std::error_code ignored;
    if (const auto folder = std::filesystem::path(path).parent_path(); !folder.empty())
        std::filesystem::create_directories(folder, ignored);
    // SDL only reads through the pointer here, but its signature takes it as writable.
    auto* pixels = const_cast<uint8_t*>(image.rgba.data());
    // The surface borrows the pixels, so `image` must outlive it; freeing it leaves them alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, image.width, image.height, 32, image.width * 4,
                                                              SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface && save(surface) == 0;
    if (!saved)
        logError("cannot write {}: {}", path, SDL_GetError());
    SDL_FreeSurface(surface);
    return saved;
}

}

bool savePng(const Image& image, const std::string& path)
{
    return saveWith(image, path, [&path](SDL_Surface* surface) { return IMG_SavePNG(surface, path.c_str()); });
}

bool saveJpeg(const Image& image, const std::string& path, int quality)
{
    return saveWith(image, path, [&](SDL_Surface* surface) { return IMG_SaveJPG(surface, path.c_str(), quality); });
}

}
