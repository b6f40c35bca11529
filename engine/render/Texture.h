// Pictures in GPU memory, and the cache that loads them by file name.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// RGBA with premultiplied alpha. Keeps a copy of its pixels so that it can come back after a lost GL context; a
/// picture read from a file keeps nothing once in GL, and reads its file again when its pixels or its alpha are
/// wanted.
/// A picture decoded in the background knows its size at once; whatever needs its pixels waits for the decoding.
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
    bool isOpaque() const;
    /// The kept copy: premultiplied RGBA, rows from the top.
    const std::vector<uint8_t>& pixels() const;
    /// Replaces the kept copy with what GL already shows, after drawing into the texture.
    void keepPixels(std::vector<uint8_t> pixels);
    /// Forgets the GL name without deleting it, after the context that held it is gone.
    void dropGL() { name_ = 0; }

private:
    friend class Ref<Texture>;
    friend class TextureCache;
    struct Decoding;
    Texture();
    bool upload();
    /// Takes the pixels of a background decoding once it is done, waiting for it if need be. A picture that turned
    /// out not to decode logs its line here and draws nothing.
    void settle() const;
    /// Reads the source file again after its pixels were let go; false when it no longer gives this picture.
    bool restorePixels() const;

    int width_ = 0;
    int height_ = 0;
    // Mutable: a picture from a file lets its pixels go once GL has them, and takes them back from the file.
    mutable std::vector<uint8_t> pixels_;
    /// One byte a pixel of a picture that is not opaque, read on the first hit test once its pixels are let go.
    mutable std::vector<uint8_t> alpha_;
    /// The file a picture came from; empty for pixels made at run time, which are always kept.
    std::string source_;
    mutable std::unique_ptr<Decoding> decoding_;
    unsigned name_ = 0;
    unsigned generation_ = 0;
    mutable bool failed_ = false;
    mutable bool opaque_ = false;
};

/// Loads PNG and JPEG pictures through the file search; a missing or corrupt picture gives null and one log line.
class TextureCache {
public:
    static TextureCache& instance();
    Texture* load(std::string_view file);
    /// As `load`, but a PNG picture is decoded on a worker thread while the caller goes on: a screen that asks for
    /// several sheets has them decoded side by side. A missing or cut file still gives null and its line at once;
    /// bytes that only the decoding finds wrong give a picture that draws nothing, and their line when first used.
    Texture* loadInBackground(std::string_view file);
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
    TextureCache();
    Texture* read(std::string_view file, bool inBackground);
    std::map<std::string, Ref<Texture>, std::less<>> textures_;
};

/// Decodes PNG or JPEG bytes to a premultiplied texture; null, and one log line naming `file`, when they are not a
/// whole picture.
Ref<Texture> decodePicture(std::string_view bytes, std::string_view file);

}
