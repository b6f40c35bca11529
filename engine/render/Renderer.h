// Draws the frame through OpenGL ES 2, gathering consecutive quads of one texture and state into one draw call.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/render/Image.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// A colour whose red, green and blue are already multiplied by its alpha.
struct Rgba {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;
    constexpr bool operator==(const Rgba&) const = default;
};

constexpr Rgba premultiplied(Color color, uint8_t alpha)
{
    const auto times = [alpha](uint8_t channel) { return static_cast<uint8_t>((channel * alpha + 127) / 255); };
    return {times(color.r), times(color.g), times(color.b), alpha};
}

struct Vertex {
    Point position; ///< Design points.
    float u = 0;    ///< Texture coordinates: 0..1, v down from the top row.
    float v = 0;
    Rgba color;
};

/// Corners in the order bottom-left, bottom-right, top-left, top-right.
struct Quad {
    Vertex corners[4];
};

/// Where drawing goes: the window, or a texture of a render target.
struct RenderTarget {
    unsigned framebuffer = 0;
    int pixelWidth = 0;
    int pixelHeight = 0;
    /// The design points that the target shows, from its bottom-left corner.
    Size points;
};

/// One draw call into the window as it goes to GL, for a program that draws the same frame by other means.
struct IssuedDraw {
    std::span<const Quad> quads;
    unsigned texture = 0;
    BlendFunc blend;
    /// False where the quads are opaque and blending was switched off for them.
    bool blends = true;
    /// Design points to clip space: x * [0] + [2], y * [1] + [3].
    const float* transform = nullptr;
};

/// Each node submits its quads during its `draw`; they reach GL at the latest in `endFrame`. Untextured drawing
/// shares the batches through a white texture. Without GL (`setIssuesGL(false)`) vertices are built and batched as
/// usual and then dropped, for stepping without rasterising. A steady frame allocates nothing.
class Renderer {
public:
    Renderer();
    virtual ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // --- The frame. `beginFrame` clears the window; `endFrame` issues what is left, and does not swap.
    virtual void beginFrame();
    virtual void endFrame();
    void setClearColor(Color color, uint8_t alpha = 255);
    void setIssuesGL(bool issue) { issuesGL_ = issue; }
    bool issuesGL() const { return issuesGL_; }

    // --- Submitting, in design points with the node's transform already applied.
    void drawQuad(const Quad& quad, Texture* texture, BlendFunc blend = {}, Shader* shader = nullptr);
    /// Room for `count` quads of one state, filled in place by the caller; valid until the next call.
    std::span<Quad> addQuads(size_t count, Texture* texture, BlendFunc blend = {}, Shader* shader = nullptr);
    void drawTriangle(Point a, Point b, Point c, Rgba color, BlendFunc blend = {});
    void drawLine(Point from, Point to, float width, Rgba color, BlendFunc blend = {});
    /// Issues everything submitted so far.
    void flush();

    // --- Clipping. The rectangle is in design points; an inner scissor replaces the outer one until it is popped.
    void pushScissor(const Rect& design);
    void popScissor();

    // --- Drawing into a texture instead of the window; the last pushed target receives the quads.
    void pushTarget(const RenderTarget& target);
    void popTarget();

    // --- Counting.
    /// Draw calls since the current frame began (or would-be calls without GL).
    unsigned drawCalls() const { return drawCalls_; }
    /// Quads since the current frame began.
    size_t quadCount() const { return quadsInFrame_; }

    /// After a new GL context: shaders, buffers and every texture, whose pixels are kept, come back when next used.
    void reloadAll();

    /// Told of every draw call into the window while set, with the GL state of that call still bound.
    void setDrawObserver(std::function<void(const IssuedDraw&)> observer) { drawObserver_ = std::move(observer); }

    /// The window's last drawn pixels: RGBA, rows from the top, opaque. Read before the surface swaps.
    Image readFramebuffer();
    /// Writes `readFramebuffer` as a PNG file, making its folder. False, and a log line, when that fails.
    bool saveScreenshot(const std::string& path);

private:
    struct Batch {
        Ref<Texture> texture;
        Ref<Shader> shader;
        BlendFunc blend;
        uint32_t first = 0;
        uint32_t count = 0;
    };
    struct Scissor {
        Rect design;
        size_t targetDepth = 0;
    };
    struct SavedTarget {
        RenderTarget target;
        int viewport[4] = {};
        int framebuffer = 0;
        float transform[4] = {};
    };

    bool prepareGL();
    void issue();
    bool bindBatchState(Batch& batch);
    void applyTransform(Shader& shader);
    void applyScissor();

    bool issuesGL_ = true;
    Rgba clearColor_{0, 0, 0, 255};

    std::vector<Quad> quads_;
    std::vector<Batch> batches_;
    std::vector<Scissor> scissors_;
    std::vector<SavedTarget> targets_;
    unsigned drawCalls_ = 0;
    size_t quadsInFrame_ = 0;

    // GL state, valid for `generation_`.
    unsigned generation_ = 0;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    size_t vertexBufferBytes_ = 0;
    int screenFramebuffer_ = 0;
    unsigned boundProgram_ = 0;
    unsigned boundTexture_ = 0;
    BlendFunc boundBlend_{0, 0};
    bool blending_ = true;
    unsigned transformStamp_ = 1;
    float transform_[4] = {1, 1, 0, 0};
    std::function<void(const IssuedDraw&)> drawObserver_;
};

}
