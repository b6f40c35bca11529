// A picture on screen: a frame, a texture or a solid colour; without a picture it is a container.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

#include <string_view>

namespace engine {

/// Anchored at its centre. Its children are placed from its bottom-left corner. It shares its frame and texture with
/// the caches, so it keeps drawing after they are purged.
class Sprite : public Node {
public:
    Sprite();
    /// A sprite of a cached frame; null, and one log line, when the frame is missing.
    static Sprite* createWithFrameName(std::string_view frame);
    static Sprite* createWithFrame(SpriteFrame* frame);
    /// A picture file through the texture cache; null when missing.
    static Sprite* createWithFile(std::string_view file);
    /// A part of a texture (pixels, y down), or all of it when `pixels` is empty.
    static Sprite* createWithTexture(Texture* texture, Rect pixels = {});
    /// An empty sprite, a container.
    static Sprite* create();
    /// A rectangle of one colour, `size` points large; it stretches with its content size.
    static Sprite* createSolid(Color color, uint8_t alpha, Size size);

    void setDisplayFrame(SpriteFrame* frame);
    /// Shows a cached frame; false, one log line and no change when it is missing.
    bool setDisplayFrameName(std::string_view frame);
    SpriteFrame* displayFrame() const { return frame_; }
    /// Shows only a part of the texture: pixels, y down, unrotated.
    void setTextureRect(Rect pixels, bool rotated = false);
    Texture* texture() const;
    void setFlipX(bool flip);
    void setFlipY(bool flip);
    bool isFlipX() const { return flipX_; }
    bool isFlipY() const { return flipY_; }
    /// Null draws with the standard shader.
    void setShader(Shader* shader) { shader_ = shader; }
    Shader* shader() const { return shader_; }

    /// Whether a point, in this sprite's points, lies on a pixel of its picture with alpha above `threshold`.
    bool hitsOpaquePixel(Point local, uint8_t threshold = 0) const;

    void setContentSize(Size size) override;
    void draw(Renderer& renderer, const Transform& world) override;

private:
    void updateQuad();

    Ref<SpriteFrame> frame_;
    Ref<Shader> shader_;
    bool flipX_ = false;
    bool flipY_ = false;
    bool solid_ = false;
    /// The picture's corners in the sprite's points, with their texture coordinates.
    Quad local_;
};

}
