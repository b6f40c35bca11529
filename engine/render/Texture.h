// Pictures in GPU memory, and the cache that loads them by file name.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// RGBA with premultiplied alpha. Keeps a copy of its pixels so that it can come back after a lost GL context; a
/// picture read from a file keeps only its alpha once in GL, and reads its file again when its pixels are wanted.
class Texture : public Object {
public:
    /// `pixels` holds width x height RGBA bytes, rows from the top; straight alpha is premultiplied here.
    static Ref<Texture> fromPixels(int width, int height, std::vector<uint8_t> pixels, bool premultiplied = false);
    /// A texture whose pixels a render target draws; transparent until then.
    static Ref<Texture> blank(int width, int height);
    /// One opaque white pixel, shared: solid colours and untextured drawing use it.
    static Texture* white();
    ~Texture() override;

    int width() const { return width_; }
    int height() const { return height_; }
    Size size() const { return {width_, height_}; }
    /// The GL name, uploading first when needed; 0 without a GL context.
    unsigned glName();
    /// The alpha of one pixel (x right, y down from the top row), 0 outside.
    uint8_t alphaAt(int x, int y) const;
    /// Every pixel's alpha is full, as of loading or the last kept copy.
    bool isOpaque() const { return opaque_; }
    /// The kept copy: premultiplied RGBA, rows from the top.
    const std::vector<uint8_t>& pixels() const;
    /// Replaces the kept copy with what GL already shows, after drawing into the texture.
    void keepPixels(std::vector<uint8_t> pixels);
    /// Forgets the GL name without deleting it, after the context that held it is gone.
    void dropGL() { name_ = 0; }

private:
    friend class Ref<Texture>;
    friend class TextureCache;
    Texture() = default;
    bool upload();
    /// Reads the source file again after its pixels were let go; false when it no longer gives this picture.
    bool restorePixels() const;

    int width_ = 0;
    int height_ = 0;
    // Mutable: a picture from a file lets its pixels go once GL has them, and takes them back from the file.
    mutable std::vector<uint8_t> pixels_;
    /// One byte a pixel, kept in place of the pixels of a picture that is not opaque, for hit tests.
    std::vector<uint8_t> alpha_;
    /// The file a picture came from; empty for pixels made at run time, which are always kept.
    std::string source_;
    unsigned name_ = 0;
    unsigned generation_ = 0;
    bool failed_ = false;
    bool opaque_ = false;
};

/// Loads PNG and JPEG pictures through the file search; a missing or corrupt picture gives null and one log line.
class TextureCache {
public:
    static TextureCache& instance();
    Texture* load(std::string_view file);
    /// The loaded texture of a file, without loading or logging.
    Texture* peek(std::string_view file) const;
    /// Drops textures that nothing but the cache holds.
    void removeUnused();
    void removeAll();
    /// After a new GL context: every texture uploads again when next drawn.
    void reloadAll();
    size_t count() const;
    /// One line per texture with its size and users, for the log.
    std::string describe() const;

private:
    TextureCache() = default;
    std::map<std::string, Ref<Texture>, std::less<>> textures_;
};

/// Decodes PNG or JPEG bytes to a premultiplied texture; null, and one log line naming `file`, when they are not a
/// whole picture.
Ref<Texture> decodePicture(std::string_view bytes, std::string_view file);

}
