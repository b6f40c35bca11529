// Stands in for the renderer's textures and sprites, which are built elsewhere, so that text and widget logic can be
// tested without drawing. Goes as soon as the real ones are in the engine.
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {
struct StandIn;
}

// The real classes construct through their own friends; this borrows the weak pointer's friendship to hand the
// constructor's reference over, as `makeRef` does.
template <>
class Weak<StandIn> {
public:
    template <class T>
    static Ref<T> adopt(T* object)
    {
        Ref<T> held(object);
        static_cast<Object*>(object)->release();
        return held;
    }
};

Ref<Texture> Texture::fromPixels(int width, int height, std::vector<uint8_t> pixels, bool)
{
    Ref<Texture> texture = Weak<StandIn>::adopt(new Texture());
    texture->width_ = width;
    texture->height_ = height;
    texture->pixels_ = std::move(pixels);
    return texture;
}

Texture::~Texture() = default;

unsigned Texture::glName()
{
    return 0;
}

uint8_t Texture::alphaAt(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return 0;
    return pixels_[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4 + 3];
}

Ref<SpriteFrame> SpriteFrame::create(Ref<Texture> texture, Rect pixels, bool rotated, Point offset, Size originalSize)
{
    Ref<SpriteFrame> frame = Weak<StandIn>::adopt(new SpriteFrame());
    frame->texture_ = std::move(texture);
    frame->rect_ = pixels;
    frame->rotated_ = rotated;
    frame->offset_ = offset;
    frame->originalSize_ = originalSize;
    return frame;
}

Ref<SpriteFrame> SpriteFrame::whole(Ref<Texture> texture)
{
    const Size size = texture->size();
    return create(std::move(texture), {{0, 0}, size}, false, {}, size);
}

Sprite::Sprite()
{
    setAnchorPoint({0.5f, 0.5f});
}

Sprite* Sprite::create()
{
    return make<Sprite>();
}

Sprite* Sprite::createWithTexture(Texture* texture, Rect)
{
    auto* sprite = make<Sprite>();
    if (texture)
        sprite->setDisplayFrame(SpriteFrame::whole(texture));
    return sprite;
}

void Sprite::setDisplayFrame(SpriteFrame* frame)
{
    frame_ = frame;
    if (frame)
        setContentSize(frame->originalSize());
}

Texture* Sprite::texture() const
{
    return frame_ ? frame_->texture() : nullptr;
}

void Sprite::draw(Renderer&, const Transform&) {}

}
