#include "engine/render/Texture.h"

#include "engine/core/Log.h"
#include "engine/file/Files.h"
#include "engine/render/GLContext.h"

#include <GLES2/gl2.h>
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <libdeflate.h>
#include <malloc.h>
#include <png.h>

#include <condition_variable>
#include <cstring>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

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

/// What a decoding gives: the pixels, or the decoder's reason.
struct Decoded {
    std::vector<uint8_t> pixels;
    bool opaque = false;
    std::string error;
};

uint8_t paeth(int left, int up, int upLeft)
{
    const int estimate = left + up - upLeft;
    const int toLeft = std::abs(estimate - left);
    const int toUp = std::abs(estimate - up);
    const int toUpLeft = std::abs(estimate - upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft)
        return static_cast<uint8_t>(left);
    return static_cast<uint8_t>(toUp <= toUpLeft ? up : upLeft);
}

/// Undoes one row's filter in place; `previous` is the row above, already undone, or null for the first.
bool unfilterRow(uint8_t filter, uint8_t* row, const uint8_t* previous, size_t length)
{
    constexpr size_t kPixel = 4;
    switch (filter) {
    case 0: return true;
    case 1:
        for (size_t i = kPixel; i < length; ++i)
            row[i] = static_cast<uint8_t>(row[i] + row[i - kPixel]);
        return true;
    case 2:
        if (previous)
            for (size_t i = 0; i < length; ++i)
                row[i] = static_cast<uint8_t>(row[i] + previous[i]);
        return true;
    case 3:
        for (size_t i = 0; i < length; ++i) {
            const unsigned left = i >= kPixel ? row[i - kPixel] : 0;
            const unsigned up = previous ? previous[i] : 0;
            row[i] = static_cast<uint8_t>(row[i] + (left + up) / 2);
        }
        return true;
    case 4:
        for (size_t i = 0; i < length; ++i) {
            const int left = i >= kPixel ? row[i - kPixel] : 0;
            const int up = previous ? previous[i] : 0;
            const int upLeft = previous && i >= kPixel ? previous[i - kPixel] : 0;
            row[i] = static_cast<uint8_t>(row[i] + paeth(left, up, upLeft));
        }
        return true;
    default: return false;
    }
}

// The pictures the packer writes, 8-bit RGBA without interlacing or colour chunks, are decoded here: the whole data
// stream is inflated in one call, several times faster than the PNG library's inflating row by row. Anything else
// goes to the library. Empty when the picture is not of that kind.
std::optional<Decoded> decodePlainRgba(std::string_view bytes)
{
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    const uint32_t width = bigEndian32(bytes, 16);
    const uint32_t height = bigEndian32(bytes, 20);
    if (bigEndian32(bytes, 8) != 13 || data[24] != 8 || data[25] != 6 || data[26] != 0 || data[27] != 0 ||
        data[28] != 0)
        return std::nullopt;
    std::string stream;
    for (size_t at = 8; at + 12 <= bytes.size();) {
        const uint32_t length = bigEndian32(bytes, at);
        const std::string_view type = bytes.substr(at + 4, 4);
        // A chunk that changes the colours, or one the library would refuse, is the library's to handle.
        if (type == "gAMA" || type == "sRGB" || type == "iCCP" || type == "cHRM" || type == "sBIT" || type == "tRNS" ||
            type == "PLTE")
            return std::nullopt;
        if (libdeflate_crc32(0, data + at + 4, length + 4) != bigEndian32(bytes, at + 8 + length))
            return Decoded{.error = fmt::format("{} chunk damaged", type)};
        if (type == "IDAT")
            stream.append(bytes.substr(at + 8, length));
        if (type == "IEND")
            break;
        at += 12 + length;
    }
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    const size_t expected = (rowBytes + 1) * height;
    // Deflate packs at most about a thousand bytes into one: a header that promises more is refused before the
    // buffer is reserved.
    if (expected / 1032 > stream.size() + 64)
        return Decoded{.error = "cut short"};
    Decoded decoded;
    decoded.pixels.resize(expected);
    struct Free {
        void operator()(libdeflate_decompressor* inflater) const { libdeflate_free_decompressor(inflater); }
    };
    thread_local const std::unique_ptr<libdeflate_decompressor, Free> inflater(libdeflate_alloc_decompressor());
    size_t inflated = 0;
    if (!inflater ||
        libdeflate_zlib_decompress(inflater.get(), stream.data(), stream.size(), decoded.pixels.data(), expected,
                                   &inflated) != LIBDEFLATE_SUCCESS ||
        inflated != expected)
        return Decoded{.error = "damaged picture data"};
    // Rows are undone where they were inflated, each against the row above still in its place, and each moved down
    // over the filter bytes once the row below no longer needs it.
    uint8_t* pixels = decoded.pixels.data();
    for (size_t row = 0; row < height; ++row) {
        uint8_t* line = pixels + row * (rowBytes + 1);
        if (!unfilterRow(line[0], line + 1, row > 0 ? line - rowBytes : nullptr, rowBytes))
            return Decoded{.error = "unknown row filter"};
        if (row > 0)
            std::memmove(pixels + (row - 1) * rowBytes, line - rowBytes, rowBytes);
    }
    if (height > 0)
        std::memmove(pixels + (height - 1) * rowBytes, pixels + (height - 1) * (rowBytes + 1) + 1, rowBytes);
    decoded.pixels.resize(rowBytes * height);
    return decoded;
}

// Straight into the texture's pixels through the PNG library: SDL's loader decodes into a surface, converts that
// and is copied once more, which for a whole sheet costs as much again as the decoding. Touches nothing shared, so
// that it can run on a worker thread.
Decoded decodePngPixels(std::string_view bytes)
{
    if (auto plain = decodePlainRgba(bytes))
        return std::move(*plain);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        return {.error = image.message};
    image.format = PNG_FORMAT_RGBA;
    Decoded decoded;
    decoded.pixels.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, decoded.pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return {.error = image.message};
    }
    return decoded;
}

/// A few threads that decode pictures in the order they were asked for. At exit they finish what is queued.
class DecodeWorkers {
public:
    static DecodeWorkers& instance()
    {
        static DecodeWorkers workers;
        return workers;
    }

    std::future<Decoded> decode(std::string bytes)
    {
        std::packaged_task<Decoded()> task([bytes = std::move(bytes)] {
            Decoded decoded = decodePngPixels(bytes);
            decoded.opaque = premultiply(decoded.pixels);
            return decoded;
        });
        auto result = task.get_future();
        {
            const std::lock_guard lock(mutex_);
            if (threads_.empty()) {
                const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
                for (unsigned i = 0; i < std::min(4u, cores - 1); ++i)
                    threads_.emplace_back([this] { run(); });
            }
            queue_.push_back(std::move(task));
        }
        wake_.notify_one();
        return result;
    }

    DecodeWorkers(const DecodeWorkers&) = delete;
    DecodeWorkers& operator=(const DecodeWorkers&) = delete;
    ~DecodeWorkers()
    {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (auto& thread : threads_)
            thread.join();
    }

private:
    DecodeWorkers() = default;

    void run()
    {
        for (;;) {
            std::packaged_task<Decoded()> task;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
                if (queue_.empty())
                    return;
                task = std::move(queue_.front());
                queue_.pop_front();
            }
            task();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::packaged_task<Decoded()>> queue_;
    std::vector<std::thread> threads_;
    bool stopping_ = false;
};

std::string_view whyUnreadable(std::string_view bytes)
{
    if (isPng(bytes))
        return pngProblem(bytes);
    if (!isJpeg(bytes))
        return "not a PNG or JPEG picture";
    return jpegIsWhole(bytes) ? std::string_view{} : "cut short";
}

}

struct Texture::Decoding {
    std::future<Decoded> result;
};

Texture::Texture() = default;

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

void Texture::settle() const
{
    if (!decoding_)
        return;
    Decoded decoded = decoding_->result.get();
    decoding_.reset();
    if (!decoded.error.empty() || decoded.pixels.size() != static_cast<size_t>(width_) * height_ * 4) {
        logMissing("picture", fmt::format("{} ({})", source_, decoded.error.empty() ? "wrong size" : decoded.error));
        failed_ = true;
        return;
    }
    pixels_ = std::move(decoded.pixels);
    opaque_ = decoded.opaque;
}

bool Texture::isOpaque() const
{
    settle();
    return opaque_;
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
    // GL holds the picture now and the file can give it again: nothing stays here. The alpha of the hit tests is
    // read from the file the first time a touch asks, since most sheets are never hit-tested.
    if (!source_.empty())
        std::vector<uint8_t>().swap(pixels_);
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
    settle();
    if (pixels_.empty() && !failed_)
        restorePixels();
    return pixels_;
}

unsigned Texture::glName()
{
    if (name_ != 0 && generation_ == gl::generation())
        return name_;
    name_ = 0;
    settle();
    if (failed_ || !gl::hasContext() || !upload())
        return 0;
    return name_;
}

uint8_t Texture::alphaAt(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return 0;
    settle();
    const size_t at = static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x);
    if (!pixels_.empty())
        return pixels_[at * 4 + 3];
    if (opaque_)
        return 255;
    if (alpha_.empty() && !failed_ && restorePixels()) {
        alpha_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_));
        for (size_t i = 0; i < alpha_.size(); ++i)
            alpha_[i] = pixels_[i * 4 + 3];
        // Kept only while GL does not hold them yet; once it does, the file gives them again.
        if (name_ != 0)
            std::vector<uint8_t>().swap(pixels_);
    }
    return at < alpha_.size() ? alpha_[at] : 0;
}

void Texture::keepPixels(std::vector<uint8_t> pixels)
{
    if (pixels.size() != static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4)
        return;
    settle();
    failed_ = false;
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
    if (isPng(bytes)) {
        Decoded decoded = decodePngPixels(bytes);
        if (!decoded.error.empty()) {
            logMissing("picture", fmt::format("{} ({})", file, decoded.error));
            return nullptr;
        }
        return Texture::fromPixels(static_cast<int>(bigEndian32(bytes, 16)), static_cast<int>(bigEndian32(bytes, 20)),
                                   std::move(decoded.pixels));
    }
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

TextureCache::TextureCache()
{
    // Pixels are megabytes a picture and come and go with the screens. Past a fixed size, blocks are mapped on
    // their own and given back when freed; the allocator's sliding threshold would otherwise keep every large
    // block in the heap once the first was freed, and the process would hold on to the most it ever decoded.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
}

Texture* TextureCache::load(std::string_view file)
{
    return read(file, false);
}

Texture* TextureCache::loadInBackground(std::string_view file)
{
    return read(file, true);
}

Texture* TextureCache::read(std::string_view file, bool inBackground)
{
    if (auto* loaded = peek(file))
        return loaded;
    auto bytes = files::read(file);
    if (!bytes) {
        logMissing("picture", file);
        return nullptr;
    }
    Ref<Texture> texture;
    if (inBackground && isPng(*bytes) && whyUnreadable(*bytes).empty() && bigEndian32(*bytes, 16) > 0 &&
        bigEndian32(*bytes, 20) > 0) {
        texture = makeRef<Texture>();
        texture->width_ = static_cast<int>(bigEndian32(*bytes, 16));
        texture->height_ = static_cast<int>(bigEndian32(*bytes, 20));
        texture->decoding_ =
            std::make_unique<Texture::Decoding>(Texture::Decoding{DecodeWorkers::instance().decode(std::move(*bytes))});
    } else {
        texture = decodePicture(*bytes, file);
    }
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
