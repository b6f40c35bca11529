#include "engine/render/Texture.h"

#include "engine/core/Log.h"
#include "engine/file/Files.h"
#include "engine/render/GLContext.h"

#include <GLES2/gl2.h>
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <png.h>

#include <memory>

namespace engine {
namespace {

bool allOpaque(const std::vector<uint8_t>& pixels)
{
    for (size_t i = 3; i < pixels.size(); i += 4)
        if (pixels[i] != 255)
            return false;
    return true;
}

/// Premultiplies in place and tells whether every pixel is opaque, in one pass over a picture that may be large.
bool premultiply(std::vector<uint8_t>& pixels)
{
    bool opaque = true;
    for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
        const unsigned alpha = pixels[i + 3];
        if (alpha == 255)
            continue;
        opaque = false;
        for (size_t c = 0; c < 3; ++c)
            pixels[i + c] = static_cast<uint8_t>((pixels[i + c] * alpha + 127) / 255);
    }
    return opaque;
}

bool isJpeg(std::string_view bytes)
{
    return bytes.size() >= 3 && static_cast<uint8_t>(bytes[0]) == 0xFF && static_cast<uint8_t>(bytes[1]) == 0xD8 &&
           static_cast<uint8_t>(bytes[2]) == 0xFF;
}

bool isPng(std::string_view bytes)
{
    return bytes.starts_with("\x89PNG\r\n\x1a\n");
}

// The JPEG decoder fills a cut picture with grey and calls it a warning. Inside compressed data every 0xFF byte is
// followed by 0, so a whole picture has its end marker after the start of its last scan.
bool jpegIsWhole(std::string_view bytes)
{
    const size_t scan = bytes.rfind("\xFF\xDA");
    return scan != std::string_view::npos && bytes.find("\xFF\xD9", scan) != std::string_view::npos;
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Larger than any GPU takes; refused before the decoder reserves memory for it.
constexpr uint32_t kLargestSide = 16384;

uint32_t bigEndian32(std::string_view bytes, size_t at)
{
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i)
        value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

// Walks the chunks: each must fit in the file, and the last is IEND. The decoder would otherwise try to skip a
// chunk as long as its garbled length says, or stop without noticing that rows are missing.
std::string_view pngProblem(std::string_view bytes)
{
    if (bytes.size() < 33 || bytes.substr(12, 4) != "IHDR")
        return "cut short";
    const uint32_t width = bigEndian32(bytes, 16);
    const uint32_t height = bigEndian32(bytes, 20);
    if (width > kLargestSide || height > kLargestSide)
        return "too large";
    for (size_t at = 8; at + 12 <= bytes.size();) {
        const uint32_t length = bigEndian32(bytes, at);
        if (length > bytes.size() - at - 12)
            return "cut short";
        if (bytes.substr(at + 4, 4) == "IEND")
            return {};
        at += 12 + length;
    }
    return "cut short";
}

// Straight into the texture's pixels through the PNG library: SDL's loader decodes into a surface, converts that
// and is copied once more, which for a whole sheet costs as much again as the decoding.
Ref<Texture> decodePng(std::string_view bytes, std::string_view file)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        logMissing("picture", fmt::format("{} ({})", file, image.message));
        return nullptr;
    }
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        logMissing("picture", fmt::format("{} ({})", file, image.message));
        png_image_free(&image);
        return nullptr;
    }
    return Texture::fromPixels(static_cast<int>(image.width), static_cast<int>(image.height), std::move(pixels));
}

std::string_view whyUnreadable(std::string_view bytes)
{
    if (isPng(bytes))
        return pngProblem(bytes);
    if (!isJpeg(bytes))
        return "not a PNG or JPEG picture";
    return jpegIsWhole(bytes) ? std::string_view{} : "cut short";
}

}

Ref<Texture> Texture::fromPixels(int width, int height, std::vector<uint8_t> pixels, bool premultiplied)
{
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
        return nullptr;
    const bool opaque = premultiplied ? allOpaque(pixels) : premultiply(pixels);
    auto texture = makeRef<Texture>();
    texture->width_ = width;
    texture->height_ = height;
    texture->opaque_ = opaque;
    texture->pixels_ = std::move(pixels);
    return texture;
}

Ref<Texture> Texture::blank(int width, int height)
{
    return fromPixels(width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4, 0), true);
}

Texture* Texture::white()
{
    static const Ref<Texture> texture = fromPixels(1, 1, {255, 255, 255, 255}, true);
    return texture;
}

Texture::~Texture()
{
    if (name_ != 0 && generation_ == gl::generation() && gl::hasContext())
        glDeleteTextures(1, &name_);
}

bool Texture::upload()
{
    if (pixels_.empty() && !restorePixels()) {
        failed_ = true;
        return false;
    }
    if (width_ > gl::maxTextureSize() || height_ > gl::maxTextureSize()) {
        if (!failed_)
            logError("a picture of {} x {} is larger than this GPU takes", width_, height_);
        failed_ = true;
        return false;
    }
    // The renderer keeps track of the bound texture, so uploading must leave it bound.
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
    name_ = name;
    generation_ = gl::generation();
    // GL holds the picture now; the file can give it again, so only the alpha of the hit tests stays here.
    if (!source_.empty()) {
        if (!opaque_ && alpha_.empty()) {
            alpha_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_));
            for (size_t i = 0; i < alpha_.size(); ++i)
                alpha_[i] = pixels_[i * 4 + 3];
        }
        std::vector<uint8_t>().swap(pixels_);
    }
    return true;
}

bool Texture::restorePixels() const
{
    if (source_.empty())
        return false;
    const auto bytes = files::read(source_);
    const Ref<Texture> again = bytes ? decodePicture(*bytes, source_) : nullptr;
    if (!again || again->width_ != width_ || again->height_ != height_) {
        logError("the picture {} could not be read again", source_);
        return false;
    }
    pixels_ = std::move(again->pixels_);
    return true;
}

const std::vector<uint8_t>& Texture::pixels() const
{
    if (pixels_.empty())
        restorePixels();
    return pixels_;
}

unsigned Texture::glName()
{
    if (name_ != 0 && generation_ == gl::generation())
        return name_;
    name_ = 0;
    if (failed_ || !gl::hasContext() || !upload())
        return 0;
    return name_;
}

uint8_t Texture::alphaAt(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return 0;
    const size_t at = static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x);
    if (!pixels_.empty())
        return pixels_[at * 4 + 3];
    if (opaque_)
        return 255;
    return at < alpha_.size() ? alpha_[at] : 0;
}

void Texture::keepPixels(std::vector<uint8_t> pixels)
{
    if (pixels.size() != static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4)
        return;
    pixels_ = std::move(pixels);
    source_.clear();
    alpha_.clear();
    opaque_ = allOpaque(pixels_);
}

Ref<Texture> decodePicture(std::string_view bytes, std::string_view file)
{
    if (const auto why = whyUnreadable(bytes); !why.empty()) {
        logMissing("picture", fmt::format("{} ({})", file, why));
        return nullptr;
    }
    if (isPng(bytes))
        return decodePng(bytes, file);
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const SurfacePtr decoded(stream ? IMG_Load_RW(stream, 1) : nullptr);
    const SurfacePtr surface(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!surface) {
        logMissing("picture", fmt::format("{} ({})", file, SDL_GetError()));
        return nullptr;
    }
    const auto rowBytes = static_cast<size_t>(surface->w) * 4;
    std::vector<uint8_t> pixels(rowBytes * static_cast<size_t>(surface->h));
    const auto* source = static_cast<const uint8_t*>(surface->pixels);
    for (int row = 0; row < surface->h; ++row)
        std::copy_n(source + static_cast<size_t>(row) * static_cast<size_t>(surface->pitch), rowBytes,
                    pixels.data() + static_cast<size_t>(row) * rowBytes);
    return Texture::fromPixels(surface->w, surface->h, std::move(pixels));
}

// --- The cache

TextureCache& TextureCache::instance()
{
    static TextureCache cache;
    return cache;
}

Texture* TextureCache::load(std::string_view file)
{
    if (auto* loaded = peek(file))
        return loaded;
    const auto bytes = files::read(file);
    if (!bytes) {
        logMissing("picture", file);
        return nullptr;
    }
    auto texture = decodePicture(*bytes, file);
    if (!texture)
        return nullptr;
    texture->source_ = std::string(file);
    return textures_.emplace(std::string(file), std::move(texture)).first->second;
}

Texture* TextureCache::peek(std::string_view file) const
{
    const auto found = textures_.find(file);
    return found == textures_.end() ? nullptr : found->second.get();
}

void TextureCache::removeUnused()
{
    std::erase_if(textures_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

void TextureCache::removeAll()
{
    textures_.clear();
}

void TextureCache::reloadAll()
{
    // Textures outside the cache (frames held by sprites, render targets) come back the same way.
    gl::newGeneration();
}

size_t TextureCache::count() const
{
    return textures_.size();
}

std::string TextureCache::describe() const
{
    std::string lines;
    for (const auto& [file, texture] : textures_)
        lines += fmt::format("{}: {} x {}, {} users\n", file, texture->width(), texture->height(),
                             texture->referenceCount() - 1);
    return lines;
}

}
