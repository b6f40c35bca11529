// TrueType fonts by file name, pixel size and outline width, opened once and shared by every label that uses them.
#pragma once

#include <SDL_ttf.h>

#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// One open face. Labels hold it shared, so that clearing the cache never pulls a font from under a live label.
class FontFace {
public:
    explicit FontFace(TTF_Font* font) : font_(font) {}
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    TTF_Font* get() const { return font_; }
    /// Pixels from the top of one line to the top of the next, and the height of one line's picture.
    int lineSkip() const;
    int height() const;

private:
    TTF_Font* font_;
};

class FontCache {
public:
    static FontCache& instance();

    /// The font file `name`, found through the file search (an absolute path is taken as it is), at `pixels` pixels
    /// high with an outline of `outline` pixels. Null, without logging, when the file is missing or unreadable.
    /// Failures are not remembered: a font that arrives later with an update is found.
    std::shared_ptr<FontFace> get(std::string_view name, int pixels, int outline = 0);

    /// Lets go of every font; labels keep theirs until they change font.
    void clear();
    size_t count() const;

private:
    FontCache() = default;
};

}
