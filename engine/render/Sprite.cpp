/*
 * Shows a frame, or a stretched white texture for a solid colour, as one quad. updateQuad turns
 * the frame, the flips and a solid's size into corners and texture coordinates in the sprite's own
 * points; draw then only transforms the corners and adds the current colour. A change to one of
 * those inputs must be followed by updateQuad, or draw keeps using the old quad. hitsOpaquePixel
 * goes the other way, from a point back to a stored pixel.
 */
#include "engine/render/Sprite.h"

#include <cmath>

namespace engine {

Sprite::Sprite()
{
    setAnchorPoint({0.5f, 0.5f});
}

Sprite* Sprite::create()
{
    return make<Sprite>();
}

Sprite* Sprite::createWithFrame(SpriteFrame* frame)
{
    if (!frame)
        return nullptr;
    auto* sprite = make<Sprite>();
    sprite->setDisplayFrame(frame);
    return sprite;
}

Sprite* Sprite::createWithFrameName(std::string_view frame)
{
    return createWithFrame(FrameCache::instance().find(frame));
}

Sprite* Sprite::createWithFile(std::string_view file)
{
    return createWithTexture(TextureCache::instance().load(file));
}

Sprite* Sprite::createWithTexture(Texture* texture, Rect pixels)
{
    if (!texture)
        return nullptr;
    if (pixels.size.width <= 0 || pixels.size.height <= 0)
        return createWithFrame(SpriteFrame::whole(texture));
    return createWithFrame(SpriteFrame::create(texture, pixels, false, {}, pixels.size));
}

Sprite* Sprite::createSolid(Color color, uint8_t alpha, Size size)
{
    auto* sprite = make<Sprite>();
    sprite->solid_ = true;
    // Set directly, because setDisplayFrame would clear solid_ and take the content size from the
    // white texture. The quad is first built by setContentSize below, which does so only while
    // solid_ is true.
    sprite->frame_ = SpriteFrame::whole(Texture::white());
    sprite->setColor(color);
    sprite->setOpacity(alpha);
    sprite->setContentSize(size);
    return sprite;
}

void Sprite::setDisplayFrame(SpriteFrame* frame)
{
    if (!frame)
        return;
    frame_ = frame;
    solid_ = false;
    // The untrimmed size, so a frame whose empty margins were cut off still takes up the room of
    // the whole picture.
    Node::setContentSize(frame->originalSize());
    updateQuad();
}

bool Sprite::setDisplayFrameName(std::string_view frame)
{
    auto* found = FrameCache::instance().find(frame);
    setDisplayFrame(found);
    return found != nullptr;
}

void Sprite::setTextureRect(Rect pixels, bool rotated)
{
    if (auto* current = texture())
        setDisplayFrame(SpriteFrame::create(current, pixels, rotated, {}, pixels.size));
}

Texture* Sprite::texture() const
{
    return frame_ ? frame_->texture() : nullptr;
}

void Sprite::setFlipX(bool flip)
{
    flipX_ = flip;
    updateQuad();
}

void Sprite::setFlipY(bool flip)
{
    flipY_ = flip;
    updateQuad();
}

void Sprite::setContentSize(Size size)
{
    Node::setContentSize(size);
    if (solid_)
        updateQuad();
}

void Sprite::updateQuad()
{
    if (!frame_)
        return;
    const Size content = contentSize();
    const Rect box = solid_ ? Rect{{0, 0}, content} : frame_->trimmedBox();
    const Size pixels = frame_->rect().size;
    // Bottom-left, bottom-right, top-left, top-right; the picture's own pixels count y down from its top.
    const Point corners[4] = {
        {box.minX(), box.minY()}, {box.maxX(), box.minY()}, {box.minX(), box.maxY()}, {box.maxX(), box.maxY()}};
    const Point texels[4] = {{0, pixels.height}, {pixels.width, pixels.height}, {0, 0}, {pixels.width, 0}};
    for (int i = 0; i < 4; ++i) {
        Point at = corners[i];
        // Mirroring positions rather than texture coordinates carries a trimmed picture's uneven
        // margins across too: in a content width of 100, a box from 10 to 40 lands on 90 to 60.
        if (flipX_)
            at.x = content.width - at.x;
        if (flipY_)
            at.y = content.height - at.y;
        const Point uv = frame_->texCoordAt(texels[i]);
        local_.corners[i] = {at, uv.x, uv.y, {}};
    }
}

void Sprite::draw(Renderer& renderer, const Transform& world)
{
    if (!frame_)
        return;
    const uint8_t opacity = displayedOpacity();
    if (opacity == 0)
        return;
    const Rgba color = premultiplied(displayedColor(), opacity);
    Quad& quad = renderer.addQuads(1, frame_->texture(), blendFunc(), shader_)[0];
    for (int i = 0; i < 4; ++i)
        quad.corners[i] = {world.apply(local_.corners[i].position), local_.corners[i].u, local_.corners[i].v, color};
}

bool Sprite::hitsOpaquePixel(Point local, uint8_t threshold) const
{
    if (!frame_)
        return false;
    const Size content = contentSize();
    if (flipX_)
        local.x = content.width - local.x;
    if (flipY_)
        local.y = content.height - local.y;
    // A solid's texture is opaque, so the sprite's own opacity is tested; a framed picture is
    // judged by its stored alpha alone.
    if (solid_)
        return Rect{{0, 0}, content}.contains(local) && displayedOpacity() > threshold;
    const Rect box = frame_->trimmedBox();
    if (!box.contains(local))
        return false;
    // The centre of the picture's own pixel, counted y down from its top-left corner, and where the sheet stores it.
    const Size pixels = frame_->rect().size;
    // The half matters for rotated frames: in a picture 20 high, row 0 taken as 0.5 becomes stored
    // column 19.5, inside the block, while a bare 0 would give 20, one past it. The clamp keeps a
    // point on the far edge in the last pixel.
    const float px = std::clamp(std::floor(local.x - box.minX()), 0.0f, pixels.width - 1) + 0.5f;
    const float py = std::clamp(std::floor(box.maxY() - local.y), 0.0f, pixels.height - 1) + 0.5f;
    const Point uv = frame_->texCoordAt({px, py});
    Texture* texture = frame_->texture();
    return texture->alphaAt(static_cast<int>(std::floor(uv.x * static_cast<float>(texture->width()))),
                            static_cast<int>(std::floor(uv.y * static_cast<float>(texture->height())))) > threshold;
}

}
