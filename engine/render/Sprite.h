// A picture on screen: a frame, a texture or a solid colour; without a picture it is a container.
#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

#include <string_view>

namespace engine {

/// Anchored at its centre. Its children are placed from its bottom-left corner.
class Sprite : public Node {
public:
    Sprite();
    /// A sprite of a cached frame; null, and one log line, when the frame is missing.
    static Sprite* createWithFrameName(std::string_view frame);
    static Sprite* createWithFrame(SpriteFrame* frame);
    /// A picture file through the texture cache; null when missing.
    static Sprite* createWithFile(std::string_view file);
    static Sprite* createWithTexture(Texture* texture, Rect pixels = {});
    /// An empty sprite, a container.
    static Sprite* create();

    void setDisplayFrame(SpriteFrame* frame);
    SpriteFrame* displayFrame() const { return frame_; }
    /// Shows only a part of the texture: pixels, y down, unrotated.
    void setTextureRect(Rect pixels, bool rotated = false);
    Texture* texture() const;
    void setFlipX(bool flip);
    void setFlipY(bool flip);
    bool isFlipX() const { return flipX_; }
    bool isFlipY() const { return flipY_; }

    void draw(Renderer& renderer, const Transform& world) override;

private:
    Ref<SpriteFrame> frame_;
    bool flipX_ = false;
    bool flipY_ = false;
};

}
