// A line or block of UTF-8 text drawn with a TrueType font, optionally with a drop shadow and an outline.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/text/TextLayout.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class FontFace;

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

/// Anchored at its centre like a sprite. The glyphs are white and the node's tint colours them, so `color()` reads
/// back exactly what was set. The content size is right as soon as the text, font or box changes; the picture is
/// rendered when it is first drawn, at the screen's pixel density, and only again after something changed. Setting
/// the same text again costs nothing. A missing or unreadable font gives an empty label and one log line.
class Label : public Sprite {
public:
    Label();

    /// Sized to its text.
    static Label* create(std::string_view text, std::string_view font, float size);
    /// In a box of `dimensions` points: a width above zero wraps the text at it, a height of zero grows with the lines.
    static Label* create(std::string_view text, std::string_view font, float size, Size dimensions,
                         TextAlign align = TextAlign::Center, VerticalAlign verticalAlign = VerticalAlign::Top);

    /// The width in points of one line of text, as a label would be; 0 when the font is missing.
    static float measure(std::string_view text, std::string_view font, float size);

    void setString(std::string_view text);
    const std::string& string() const { return text_; }

    /// The file name is found through the file search; `size` is the line height in points at design size.
    void setFont(std::string_view font, float size);
    const std::string& fontName() const { return fontName_; }
    float fontSize() const { return fontSize_; }
    bool hasFont() const { return font_ != nullptr; }

    void setDimensions(Size dimensions);
    Size dimensions() const { return dimensions_; }
    void setHorizontalAlignment(TextAlign align);
    TextAlign horizontalAlignment() const { return align_; }
    void setVerticalAlignment(VerticalAlign align);
    VerticalAlign verticalAlignment() const { return verticalAlign_; }
    void setWrap(TextWrap wrap);
    TextWrap wrap() const { return wrap_; }

    /// A copy of the text in `color` at `offset` points behind it, of its own opacity; it fades with the label.
    void enableShadow(Point offset, Color color = kBlack, uint8_t opacity = 255);
    void disableShadow();
    bool hasShadow() const { return shadow_; }

    /// A stroke of `width` points around the glyphs in `color`, which the label's tint leaves alone. The content size
    /// takes in the stroke.
    void enableOutline(float width, Color color = kBlack);
    void disableOutline();
    float outlineWidth() const { return outlineWidth_; }
    Color outlineColor() const { return outlineColor_; }

    size_t lineCount() const { return lines_.size(); }
    /// The text of one laid-out line, without the spaces where it was broken.
    std::string_view line(size_t index) const;
    /// The rendered glyphs, rendering them first when needed; null for an empty text or a missing font. The same
    /// texture stays until the text or its look changes.
    Texture* textTexture();

    void draw(Renderer& renderer, const Transform& world) override;

private:
    struct Raster;
    void openFont();
    void relayout();
    void render();
    void placeParts();
    void attachShadow();
    Raster rasterize(int outline) const;

    std::string text_;
    std::string fontName_;
    float fontSize_ = 0;
    Size dimensions_;
    TextAlign align_ = TextAlign::Center;
    VerticalAlign verticalAlign_ = VerticalAlign::Top;
    TextWrap wrap_ = TextWrap::Word;

    bool shadow_ = false;
    Point shadowOffset_;
    Color shadowColor_ = kBlack;
    uint8_t shadowOpacity_ = 255;
    float outlineWidth_ = 0;
    Color outlineColor_ = kBlack;

    // Layout, in pixels at `scale_` pixels per point.
    float scale_ = 1;
    std::shared_ptr<FontFace> font_;
    std::shared_ptr<FontFace> outlineFont_;
    std::string reportedMissing_;
    std::vector<TextLine> lines_;
    int pixelWidth_ = 0;
    int pixelHeight_ = 0;
    int outlinePixels_ = 0;

    bool dirty_ = true;
    Ref<Sprite> fill_;
    Ref<Sprite> stroke_;
    Ref<Sprite> shade_;
};

}
