// An offscreen picture that nodes are drawn into, read back, saved, or shown through a sprite.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"

#include <string>

namespace engine {

class Node;
class Renderer;

/// Draws through the director's renderer. Its texture keeps its top row first, like a picture file, so a sprite shows
/// it the right way up; it stays usable after the render texture is gone.
class RenderTexture : public Object {
public:
    /// A target of `width` x `height` pixels, one pixel a point. Null, and one log line, without a GL context or
    /// when the GPU refuses it.
    static Ref<RenderTexture> create(int width, int height);
    /// A target showing `points` on `pixelWidth` x `pixelHeight` pixels.
    static Ref<RenderTexture> create(Size points, int pixelWidth, int pixelHeight);
    ~RenderTexture() override;

    /// Starts drawing into the texture over what it shows. False, with a log line, when there is no renderer.
    bool begin();
    /// The same, cleared first; colour and alpha are straight, not premultiplied.
    bool beginWithClear(Color color, uint8_t alpha);
    /// Draws a node and its children, placed by its own position from the target's bottom-left corner.
    void draw(Node* node);
    /// Ends drawing. Unless told otherwise, the texture then keeps a copy of its pixels for a lost GL context.
    void end();
    /// Whether `end` copies the pixels back; a target redrawn every frame needs no copy.
    void setKeepsPixels(bool keep) { keepsPixels_ = keep; }

    Texture* texture() const { return texture_; }
    Size points() const { return points_; }
    /// What the texture shows: premultiplied RGBA, rows from the top.
    Image readPixels();
    /// Writes the texture as a PNG file with straight alpha. False, and a log line, when that fails.
    bool saveToFile(const std::string& path);

private:
    friend class Ref<RenderTexture>;
    RenderTexture() = default;
    bool prepare();

    Ref<Texture> texture_;
    Size points_;
    unsigned framebuffer_ = 0;
    unsigned generation_ = 0;
    Renderer* renderer_ = nullptr;
    bool keepsPixels_ = true;
};

}
