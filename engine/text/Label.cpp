/*
 * Turns text into at most three sprites, shadow, outline and glyphs, which `draw` visits itself in
 * that order because they are not children. Changes to text, font, box, wrap or outline width lay
 * the text out at once, so the content size is current, while the picture waits behind `dirty_`
 * for `draw` or `textTexture`. `openFont` must come before `relayout`, which reads the density,
 * face and outline width it sets. Colours and opacities are applied on drawing and need no new
 * picture.
 */
#include "engine/text/Label.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/text/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Beyond this a texture may not load on small GPUs; longer texts are cut.
constexpr int kMaxPixels = 4096;

// Pixels per design point: text is rendered at the size it has on screen, so that it stays crisp when stretched.
float screenDensity()
{
    // The larger axis wins, so scales of 1.5 and 2 give 2, and 6 is held to 4. A value that is not
    // positive and finite becomes 1, since callers divide by the result.
    const auto& director = Director::instance();
    const float density = std::max(director.scaleX(), director.scaleY());
    return std::isfinite(density) && density > 0 ? std::clamp(density, 0.25f, 4.0f) : 1.0f;
}

int toPixels(float points, float density)
{
    return static_cast<int>(std::lround(points * density));
}

int alignedOffset(int room, int alignment)
{
    // The numbers follow the enumerator order of `TextAlign` and `VerticalAlign`. Room is negative
    // when text exceeds its box: -10 centred gives -5, which cuts both sides.
    return alignment == 0 ? 0 : alignment == 1 ? room / 2 : room;
}

}

struct Label::Raster {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> alpha;

    // Glyphs overlap only where lines touch; the stronger coverage wins.
    void blit(const SDL_Surface& surface, int left, int top)
    {
        // Clips against both pictures: a `left` of -3 starts at column 3 of the surface. Rows are
        // stepped by `pitch` because they may be padded.
        for (int y = std::max(0, -top); y < surface.h && top + y < height; ++y) {
            const auto* row = static_cast<const uint8_t*>(surface.pixels) + static_cast<ptrdiff_t>(y) * surface.pitch;
            for (int x = std::max(0, -left); x < surface.w && left + x < width; ++x) {
                auto& into =
                    alpha[static_cast<size_t>(top + y) * static_cast<size_t>(width) + static_cast<size_t>(left + x)];
                into = std::max(into, row[x * 4 + 3]);
            }
        }
    }

    Ref<Texture> texture() const
    {
        std::vector<uint8_t> pixels(alpha.size() * 4, 255);
        for (size_t i = 0; i < alpha.size(); ++i)
            pixels[i * 4 + 3] = alpha[i];
        return Texture::fromPixels(width, height, std::move(pixels));
    }
};

Label::Label() = default;

Label* Label::create(std::string_view text, std::string_view font, float size)
{
    return create(text, font, size, {}, TextAlign::Center, VerticalAlign::Top);
}

Label* Label::create(std::string_view text, std::string_view font, float size, Size dimensions, TextAlign align,
                     VerticalAlign verticalAlign)
{
    // The fields are set directly so that only `setFont` lays out. The face is still null, so
    // `setFont` cannot return early.
    auto* label = make<Label>();
    label->text_ = text;
    label->dimensions_ = dimensions;
    label->align_ = align;
    label->verticalAlign_ = verticalAlign;
    label->setFont(font, size);
    return label;
}

float Label::measure(std::string_view text, std::string_view font, float size)
{
    const float density = screenDensity();
    const auto face = FontCache::instance().get(font, toPixels(size, density));
    return face ? static_cast<float>(measureLine(*face, text)) / density : 0;
}

void Label::setString(std::string_view text)
{
    if (text == text_)
        return;
    text_ = text;
    relayout();
}

void Label::setFont(std::string_view font, float size)
{
    // While no face is open, the same name and size are looked up again.
    if (font == fontName_ && size == fontSize_ && font_)
        return;
    fontName_ = font;
    fontSize_ = size;
    openFont();
    relayout();
}

void Label::setDimensions(Size dimensions)
{
    if (dimensions == dimensions_)
        return;
    dimensions_ = dimensions;
    relayout();
}

void Label::setHorizontalAlignment(TextAlign align)
{
    // Alignment moves lines inside the picture but changes neither breaks nor content size, so no
    // layout is needed.
    align_ = align;
    dirty_ = true;
}

void Label::setVerticalAlignment(VerticalAlign align)
{
    verticalAlign_ = align;
    dirty_ = true;
}

void Label::setWrap(TextWrap wrap)
{
    if (wrap == wrap_)
        return;
    wrap_ = wrap;
    relayout();
}

void Label::enableShadow(Point offset, Color color, uint8_t opacity)
{
    shadow_ = true;
    shadowOffset_ = offset;
    shadowColor_ = color;
    shadowOpacity_ = opacity;
    // Reuses a picture already rendered; before there is one this does nothing, and `render`
    // attaches the shadow.
    attachShadow();
}

void Label::disableShadow()
{
    shadow_ = false;
    shade_ = nullptr;
}

void Label::enableOutline(float width, Color color)
{
    outlineColor_ = color;
    // A new colour alone needs no layout, as `draw` applies it.
    if (width == outlineWidth_)
        return;
    outlineWidth_ = std::max(width, 0.0f);
    openFont();
    relayout();
}

void Label::disableOutline()
{
    enableOutline(0, outlineColor_);
}

void Label::openFont()
{
    scale_ = screenDensity();
    const int pixels = toPixels(fontSize_, scale_);
    auto& cache = FontCache::instance();
    font_ = cache.get(fontName_, pixels);
    // A thin stroke still gets one pixel: 0.2 points at density 1 rounds to 0 and is raised to 1.
    outlinePixels_ = font_ && outlineWidth_ > 0 ? std::max(1, toPixels(outlineWidth_, scale_)) : 0;
    outlineFont_ = outlinePixels_ > 0 ? cache.get(fontName_, pixels, outlinePixels_) : nullptr;
    // Without an outline face the width must be 0, or `relayout` would reserve a margin and
    // `rasterize` would use a null face.
    if (!outlineFont_)
        outlinePixels_ = 0;
    // One line per label and font name, however often the label asks again.
    if (font_)
        reportedMissing_.clear();
    else if (fontName_ != reportedMissing_)
        logMissing("font", reportedMissing_ = fontName_);
}

void Label::relayout()
{
    dirty_ = true;
    lines_.clear();
    if (!font_) {
        pixelWidth_ = pixelHeight_ = 0;
        setContentSize(dimensions_);
        return;
    }
    // The stroke needs room on both sides: a 100-point box at density 2 with a 3-pixel stroke
    // wraps at 200 - 6 = 194. The wrap width stays at least 1 because 0 means no wrapping.
    const int margin = 2 * outlinePixels_;
    const int boxWidth = dimensions_.width > 0 ? toPixels(dimensions_.width, scale_) : 0;
    lines_ = layoutText(*font_, text_, boxWidth > 0 ? std::max(1, boxWidth - margin) : 0, wrap_);
    int textWidth = 0;
    for (const auto& line : lines_)
        textWidth = std::max(textWidth, line.width);
    // `layoutText` returns at least one line, so the subtraction cannot wrap around. Three lines
    // with skip 20 and height 24 take 2 * 20 + 24 = 64 pixels.
    const int textHeight = static_cast<int>(lines_.size() - 1) * font_->lineSkip() + font_->height();
    pixelWidth_ = std::min(boxWidth > 0 ? boxWidth : text_.empty() ? 0 : textWidth + margin, kMaxPixels);
    pixelHeight_ =
        std::min(dimensions_.height > 0 ? toPixels(dimensions_.height, scale_) : textHeight + margin, kMaxPixels);
    // A given box side is kept exactly instead of coming back rounded from pixels.
    setContentSize({dimensions_.width > 0 ? dimensions_.width : static_cast<float>(pixelWidth_) / scale_,
                    dimensions_.height > 0 ? dimensions_.height : static_cast<float>(pixelHeight_) / scale_});
}

// Draws the lines with one face into a picture of the laid-out size. It needs an open `font_`, and
// `outlineFont_` too when `outline` is above 0.
Label::Raster Label::rasterize(int outline) const
{
    Raster raster{pixelWidth_, pixelHeight_,
                  std::vector<uint8_t>(static_cast<size_t>(pixelWidth_) * static_cast<size_t>(pixelHeight_), 0)};
    TTF_Font* font = outline > 0 ? outlineFont_->get() : font_->get();
    // Both passes use the full margin, whatever `outline` is, so that glyphs and stroke line up.
    const int margin = outlinePixels_;
    const int textHeight = static_cast<int>(lines_.size() - 1) * font_->lineSkip() + font_->height();
    const int top = margin + alignedOffset(pixelHeight_ - 2 * margin - textHeight, static_cast<int>(verticalAlign_));
    for (size_t i = 0; i < lines_.size(); ++i) {
        const auto& line = lines_[i];
        // An empty line draws nothing but keeps its place, since the offset below comes from `i`.
        if (line.length == 0)
            continue;
        const std::string part = text_.substr(line.begin, line.length);
        SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, part.c_str(), SDL_Color{255, 255, 255, 255});
        if (!rendered)
            continue;
        // `blit` reads coverage from the fourth byte of a pixel, which is alpha in this format.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(rendered);
        if (!rgba)
            continue;
        const int left = margin + alignedOffset(pixelWidth_ - 2 * margin - line.width, static_cast<int>(align_));
        const int lineTop = top + static_cast<int>(i) * font_->lineSkip();
        SDL_LockSurface(rgba);
        // The outlined picture reaches `outline` pixels further on each side: with a margin of 3,
        // left-aligned glyphs start at 3 and their stroke at 0.
        raster.blit(*rgba, left - outline, lineTop - outline);
        SDL_UnlockSurface(rgba);
        SDL_FreeSurface(rgba);
    }
    return raster;
}

void Label::render()
{
    // Cleared even when there is nothing to show, so an empty label is not tried again on each
    // frame.
    dirty_ = false;
    if (!font_ || text_.empty() || pixelWidth_ <= 0 || pixelHeight_ <= 0) {
        fill_ = stroke_ = shade_ = nullptr;
        return;
    }
    const auto show = [](Ref<Sprite>& part, const Ref<Texture>& texture) {
        if (!part)
            part = makeRef<Sprite>();
        part->setDisplayFrame(SpriteFrame::whole(texture));
    };
    show(fill_, rasterize(0).texture());
    if (outlinePixels_ > 0)
        show(stroke_, rasterize(outlinePixels_).texture());
    else
        stroke_ = nullptr;
    // Comes last because the shadow takes its frame from the parts above and would otherwise keep
    // the old picture.
    attachShadow();
}

// The shadow shares the picture of the outline, or else of the glyphs.
void Label::attachShadow()
{
    if (!shadow_ || !fill_)
        return;
    if (!shade_)
        shade_ = makeRef<Sprite>();
    shade_->setDisplayFrame(stroke_ ? stroke_->displayFrame() : fill_->displayFrame());
}

std::string_view Label::line(size_t index) const
{
    if (index >= lines_.size())
        return {};
    // The returned view points into `text_`, so it does not outlast a change of text.
    const std::string_view text = text_;
    return text.substr(lines_[index].begin, lines_[index].length);
}

Texture* Label::textTexture()
{
    if (dirty_)
        render();
    return fill_ ? fill_->texture() : nullptr;
}

void Label::placeParts()
{
    const Point center = contentSize().center();
    // Pictures are in pixels, the label in points: 200 pixels at density 2 shrink by 0.5 to 100
    // points.
    const float shrink = 1 / scale_;
    for (Sprite* part : {shade_.get(), stroke_.get(), fill_.get()}) {
        if (!part)
            continue;
        part->setPosition(part == shade_.get() ? center + shadowOffset_ : center);
        part->setScale(shrink);
        part->setBlendFunc(blendFunc());
    }
}

void Label::draw(Renderer& renderer, const Transform& world)
{
    // Another density needs faces of another pixel size, and the layout measured with the old ones
    // no longer holds.
    if (screenDensity() != scale_) {
        openFont();
        relayout();
    }
    if (dirty_)
        render();
    if (!fill_)
        return;
    placeParts();
    const uint8_t opacity = displayedOpacity();
    if (shade_) {
        shade_->setColor(shadowColor_);
        // The product is formed in int, so it cannot overflow a byte: 128 * 128 / 255 gives 64.
        shade_->setOpacity(static_cast<uint8_t>(shadowOpacity_ * opacity / 255));
        shade_->visit(renderer, world);
    }
    if (stroke_) {
        stroke_->setColor(outlineColor_);
        stroke_->setOpacity(opacity);
        stroke_->visit(renderer, world);
    }
    fill_->setColor(displayedColor());
    fill_->setOpacity(opacity);
    fill_->visit(renderer, world);
}

}
