/*
 * Gathers quads into batches of equal texture, shader and blend, then uploads them together and
 * issues one draw call for each batch. Scissor changes, target changes and read-back flush first,
 * so that waiting quads are drawn under the state they were submitted in. The `bound...` fields
 * and `blending_` mirror GL state to spare repeated calls, so they must change together with it.
 * Buffers are made on demand for the current GL generation, and a stamp tells which shaders still
 * hold an outdated transform.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Log.h"
#include "engine/render/GLContext.h"
#include "engine/scene/Director.h"

#include <GLES2/gl2.h>

#include <cmath>

namespace engine {
namespace {

// Indices are 16 bits wide, so one draw call reaches at most this many quads.
constexpr size_t kMaxQuadsPerCall = 65536 / 4;

static_assert(sizeof(Vertex) == 20 && sizeof(Quad) == 80, "the vertex layout below assumes packed vertices");

// Each change of transform takes the next number. A freshly built shader holds 0 and so counts as
// out of date.
unsigned nextTransformStamp = 1;

Director& director()
{
    return Director::instance();
}

// What the vertex colours of a batch permit: white allows the cheaper plain shader, opaque allows
// drawing without blending.
struct Colours {
    bool white = true;  ///< Every corner opaque white.
    bool opaque = true; ///< Every corner's alpha full.
};

// Stops after the first quad with a translucent corner. Nothing is lost by that, since such a
// corner differs from opaque white too and has already cleared both flags.
Colours coloursOf(const Quad* quads, size_t count)
{
    Colours colours;
    for (const Quad* quad = quads; quad != quads + count && colours.opaque; ++quad)
        for (const Vertex& corner : quad->corners) {
            colours.opaque = colours.opaque && corner.color.a == 255;
            colours.white = colours.white && corner.color == Rgba{};
        }
    return colours;
}

GLint pixelEdge(float value)
{
    return static_cast<GLint>(std::lround(value));
}

}

Renderer::Renderer()
{
    // These are starting capacities, not limits. Clearing a vector keeps its capacity, so later
    // frames reuse the storage.
    quads_.reserve(4096);
    batches_.reserve(256);
    scissors_.reserve(16);
    targets_.reserve(8);
}

Renderer::~Renderer()
{
    // Names from an earlier context may by now belong to other objects, so the buffers are deleted
    // only in the generation that made them.
    if (generation_ == gl::generation() && gl::hasContext() && vertexBuffer_ != 0) {
        glDeleteBuffers(1, &vertexBuffer_);
        glDeleteBuffers(1, &indexBuffer_);
    }
}

// Returns false without a context and true at once when the buffers belong to the current
// generation; otherwise it makes them anew. Whatever touches GL in this class asks here first.
bool Renderer::prepareGL()
{
    if (!gl::hasContext())
        return false;
    if (generation_ == gl::generation())
        return true;
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    std::vector<uint16_t> indices(kMaxQuadsPerCall * 6);
    for (size_t quad = 0; quad < kMaxQuadsPerCall; ++quad) {
        // Quad 1 gets the indices 4, 5, 6, 6, 5, 7: two triangles that share the edge from
        // bottom-right to top-left. The last quad, 16383, ends at index 65535, the highest that 16
        // bits hold.
        const auto first = static_cast<uint16_t>(quad * 4);
        const uint16_t pattern[6] = {first,
                                     static_cast<uint16_t>(first + 1),
                                     static_cast<uint16_t>(first + 2),
                                     static_cast<uint16_t>(first + 2),
                                     static_cast<uint16_t>(first + 1),
                                     static_cast<uint16_t>(first + 3)};
        std::copy(std::begin(pattern), std::end(pattern), indices.begin() + static_cast<ptrdiff_t>(quad * 6));
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint16_t)), indices.data(),
                 GL_STATIC_DRAW);
    // The new buffer has no storage yet; zero makes the next `issue` allocate some.
    vertexBufferBytes_ = 0;
    // The window's framebuffer is not 0 on every platform, so it is taken from what is bound now.
    // The first use in a new context must therefore come while the window is bound.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &screenFramebuffer_);
    generation_ = gl::generation();
    return true;
}

// --- The frame

void Renderer::setClearColor(Color color, uint8_t alpha)
{
    clearColor_ = premultiplied(color, alpha);
}

void Renderer::beginFrame()
{
    drawCalls_ = 0;
    quadsInFrame_ = 0;
    quads_.clear();
    batches_.clear();
    scissors_.clear();
    targets_.clear();
    const Size design = director().winSize();
    // Maps design points to clip space, -1 to 1. With a design width of 960, x = 0 gives -1, 480
    // gives 0 and 960 gives 1.
    transform_[0] = 2 / design.width;
    transform_[1] = 2 / design.height;
    transform_[2] = -1;
    transform_[3] = -1;
    transformStamp_ = nextTransformStamp++;
    if (!issuesGL_ || !prepareGL())
        return;
    // Other code may have touched GL between frames, so nothing bound is taken for granted.
    boundProgram_ = 0;
    // Zero matches no usable program or texture, so the first batch of the frame binds both.
    boundTexture_ = 0;
    boundBlend_ = {0, 0};
    blending_ = true;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(screenFramebuffer_));
    // The clear obeys the scissor test; one left on would keep the rest of the window from being
    // cleared.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    const Size frame = director().frameSize();
    glViewport(0, 0, pixelEdge(frame.width), pixelEdge(frame.height));
    glClearColor(clearColor_.r / 255.0f, clearColor_.g / 255.0f, clearColor_.b / 255.0f, clearColor_.a / 255.0f);
    // Nothing here draws with the stencil, so only the colour needs clearing.
    glClear(GL_COLOR_BUFFER_BIT);
    const Rect viewport = director().viewport();
    // GL measures the viewport from the bottom of the window, hence the subtraction. In a frame
    // 1080 high, a viewport whose `maxY` is 1000 starts at row 80.
    glViewport(pixelEdge(viewport.origin.x), pixelEdge(frame.height - viewport.maxY()), pixelEdge(viewport.size.width),
               pixelEdge(viewport.size.height));
}

void Renderer::endFrame()
{
    // Comes before the scissor check, so that quads submitted under a leftover scissor are still
    // clipped by it.
    flush();
    if (!scissors_.empty()) {
        logError("a scissor was pushed and not popped in this frame");
        scissors_.clear();
        applyScissor();
    }
}

// --- Submitting

std::span<Quad> Renderer::addQuads(size_t count, Texture* texture, BlendFunc blend, Shader* shader)
{
    // A larger request is cut short: asking for 20000 quads returns 16384. Callers must go by the
    // size of the returned span.
    count = std::min(count, kMaxQuadsPerCall);
    if (!texture)
        texture = Texture::white();
    if (!shader)
        shader = Shader::standard();
    // Only the last batch may grow, because joining an earlier one would change what is drawn on
    // top. Textures A, B, A thus make three batches. A batch also ends when it would outgrow the
    // indices: 16000 quads and 500 more need two.
    if (batches_.empty() || batches_.back().texture != texture || batches_.back().shader != shader ||
        batches_.back().blend != blend || batches_.back().count + count > kMaxQuadsPerCall)
        batches_.push_back({texture, shader, blend, static_cast<uint32_t>(quads_.size()), 0});
    batches_.back().count += static_cast<uint32_t>(count);
    const size_t first = quads_.size();
    quads_.resize(first + count);
    quadsInFrame_ += count;
    return {quads_.data() + first, count};
}

void Renderer::drawQuad(const Quad& quad, Texture* texture, BlendFunc blend, Shader* shader)
{
    addQuads(1, texture, blend, shader)[0] = quad;
}

// The null texture becomes the white one, sampled at its middle, so the vertex colour comes
// through unchanged.
void Renderer::drawTriangle(Point a, Point b, Point c, Rgba color, BlendFunc blend)
{
    // A quad whose last two corners meet draws one triangle and still batches with everything else.
    drawQuad({{{a, 0.5f, 0.5f, color}, {b, 0.5f, 0.5f, color}, {c, 0.5f, 0.5f, color}, {c, 0.5f, 0.5f, color}}},
             nullptr, blend);
}

void Renderer::drawLine(Point from, Point to, float width, Rgba color, BlendFunc blend)
{
    const Point along = to - from;
    const float length = along.length();
    // A line without length has no direction, and the division below would be by zero.
    if (length <= 0)
        return;
    // Perpendicular to the line and half its width long. From (0, 0) to (10, 0) with width 4 the
    // factor is 0.2 and `side` is (0, 2), so the quad spans y from -2 to 2.
    const Point side = Point(-along.y, along.x) * (width / 2 / length);
    drawQuad({{{from - side, 0.5f, 0.5f, color},
               {to - side, 0.5f, 0.5f, color},
               {from + side, 0.5f, 0.5f, color},
               {to + side, 0.5f, 0.5f, color}}},
             nullptr, blend);
}

void Renderer::flush()
{
    if (batches_.empty())
        return;
    if (issuesGL_ && prepareGL())
        issue();
    else
        drawCalls_ += static_cast<unsigned>(batches_.size());
    quads_.clear();
    // Batches hold references, so a texture or shader that its owner lets go after submitting
    // lives at least until here.
    batches_.clear();
}

void Renderer::issue()
{
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    const auto bytes = static_cast<GLsizeiptr>(quads_.size() * sizeof(Quad));
    if (static_cast<size_t>(bytes) > vertexBufferBytes_) {
        // Growing at least twofold keeps reallocations rare: a buffer of 80000 bytes that needs
        // 80080 becomes 160000.
        vertexBufferBytes_ = std::max<size_t>(static_cast<size_t>(bytes), vertexBufferBytes_ * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexBufferBytes_), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, quads_.data());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glEnableVertexAttribArray(shader::kPosition);
    glEnableVertexAttribArray(shader::kTexCoord);
    glEnableVertexAttribArray(shader::kColor);
    for (auto& batch : batches_) {
        // A batch without a usable program or texture is left out and not counted; the others
        // still draw.
        if (!bindBatchState(batch))
            continue;
        // Each batch starts its vertices at 0, so that 16-bit indices reach any batch in the buffer.
        const size_t base = batch.first * sizeof(Quad);
        // With a buffer bound, GL takes the pointer as a byte offset. A batch whose `first` is 100
        // starts at byte 8000, and its index 0 reads vertex 400.
        const auto at = [base](size_t offset) { return reinterpret_cast<const void*>(base + offset); };
        glVertexAttribPointer(shader::kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, position)));
        glVertexAttribPointer(shader::kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, u)));
        glVertexAttribPointer(shader::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                              at(offsetof(Vertex, color)));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.count * 6), GL_UNSIGNED_SHORT, nullptr);
        ++drawCalls_;
        if (drawObserver_ && targets_.empty())
            drawObserver_({{quads_.data() + batch.first, batch.count},
                           batch.texture->glName(),
                           batch.blend,
                           blending_,
                           transform_});
    }
}

bool Renderer::bindBatchState(Batch& batch)
{
    Shader* shader = batch.shader;
    const Colours colours = coloursOf(quads_.data() + batch.first, batch.count);
    // Multiplying by opaque white changes nothing, so the shader without the multiply gives the
    // same picture. A shader set by the caller is not replaced here.
    if (shader == Shader::standard() && colours.white)
        shader = Shader::plain();
    unsigned program = shader->program();
    // A shader that does not build falls back to the standard one, so its quads still appear,
    // without their effect.
    if (program == 0) {
        shader = Shader::standard();
        program = shader->program();
    }
    const unsigned texture = batch.texture->glName();
    if (program == 0 || texture == 0)
        return false;
    if (program != boundProgram_) {
        glUseProgram(program);
        boundProgram_ = program;
    }
    // Each program keeps its own uniform values, so the stamp is stored with the shader. This must
    // follow `glUseProgram`, because `glUniform4f` writes to the program in use.
    if (shader->transformStamp != transformStamp_)
        applyTransform(*shader);
    if (texture != boundTexture_) {
        glBindTexture(GL_TEXTURE_2D, texture);
        boundTexture_ = texture;
    }
    // An opaque picture in an opaque colour covers what lies below, so it need not be read back and mixed.
    const bool blends = !(colours.opaque && batch.texture->isOpaque() && batch.blend == BlendFunc{});
    if (blends != blending_) {
        if (blends)
            glEnable(GL_BLEND);
        else
            glDisable(GL_BLEND);
        blending_ = blends;
    }
    if (batch.blend != boundBlend_) {
        glBlendFunc(batch.blend.source, batch.blend.destination);
        boundBlend_ = batch.blend;
    }
    return true;
}

void Renderer::applyTransform(Shader& shader)
{
    glUniform4f(shader.transformLocation(), transform_[0], transform_[1], transform_[2], transform_[3]);
    shader.transformStamp = transformStamp_;
}

// --- Clipping

void Renderer::pushScissor(const Rect& design)
{
    flush();
    // The depth ties the scissor to the target now on top, which `applyScissor` compares.
    scissors_.push_back({design, targets_.size()});
    applyScissor();
}

void Renderer::popScissor()
{
    if (scissors_.empty())
        return;
    flush();
    scissors_.pop_back();
    applyScissor();
}

void Renderer::applyScissor()
{
    if (!issuesGL_ || !prepareGL())
        return;
    // A scissor belongs to the target it was pushed in; a target pushed since draws unclipped.
    if (scissors_.empty() || scissors_.back().targetDepth != targets_.size()) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const Rect& design = scissors_.back().design;
    Rect pixels;
    if (targets_.empty()) {
        pixels = director().designToFramebuffer(design, director().frameSize().height);
    } else {
        // Render targets keep their top row first, so their y runs down from the top of the points they show.
        const RenderTarget& target = targets_.back().target;
        const float sx = static_cast<float>(target.pixelWidth) / target.points.width;
        const float sy = static_cast<float>(target.pixelHeight) / target.points.height;
        // Example: a target showing 100 points on 200 pixels, and a rectangle from y = 10 to 30.
        // It starts at pixel row (100 - 30) * 2 = 140 and is 40 high.
        pixels = {{design.minX() * sx, (target.points.height - design.maxY()) * sy},
                  {design.size.width * sx, design.size.height * sy}};
    }
    const GLint x = pixelEdge(pixels.minX());
    const GLint y = pixelEdge(pixels.minY());
    glEnable(GL_SCISSOR_TEST);
    // Rounds both edges and not the size, so that neighbouring rectangles meet without a gap: 0.4
    // to 10.6 becomes 0 to 11. GL rejects a negative size, hence the lower bound of 0.
    glScissor(x, y, std::max(0, pixelEdge(pixels.maxX()) - x), std::max(0, pixelEdge(pixels.maxY()) - y));
}

// --- Targets

void Renderer::pushTarget(const RenderTarget& target)
{
    flush();
    SavedTarget saved{target, {}, 0, {}};
    std::copy(std::begin(transform_), std::end(transform_), std::begin(saved.transform));
    // The target's top row comes first in its texture, like a picture file, so its y axis is turned over.
    transform_[0] = 2 / target.points.width;
    // With 200 points of height, y = 200 maps to -1, the first row of the texture, and y = 0 maps
    // to 1.
    transform_[1] = -2 / target.points.height;
    transform_[2] = -1;
    transform_[3] = 1;
    transformStamp_ = nextTransformStamp++;
    if (issuesGL_ && prepareGL()) {
        // Saved from GL itself, so that nested targets return to the enclosing one and not
        // straight to the window.
        glGetIntegerv(GL_VIEWPORT, saved.viewport);
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &saved.framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
        glViewport(0, 0, target.pixelWidth, target.pixelHeight);
        glEnable(GL_BLEND);
        blending_ = true;
    }
    targets_.push_back(saved);
    // Must follow the push: the grown stack is what makes an outer scissor stop applying.
    applyScissor();
}

void Renderer::popTarget()
{
    if (targets_.empty())
        return;
    // Runs while the target is still bound and on the stack, so its last quads land in it and are
    // not reported as window draws.
    flush();
    const SavedTarget saved = targets_.back();
    targets_.pop_back();
    std::copy(std::begin(saved.transform), std::end(saved.transform), std::begin(transform_));
    // The old values return under a new stamp, since shaders used in the target now hold its
    // transform.
    transformStamp_ = nextTransformStamp++;
    if (issuesGL_ && prepareGL()) {
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(saved.framebuffer));
        glViewport(saved.viewport[0], saved.viewport[1], saved.viewport[2], saved.viewport[3]);
    }
    // A scissor pushed before the target matches the stack depth again and comes back into force.
    applyScissor();
}

// --- Context loss and read-back

void Renderer::reloadAll()
{
    // Nothing of the old context is deleted: its names may already belong to objects of the new one.
    gl::newGeneration();
}

Image Renderer::readFramebuffer()
{
    flush();
    if (!issuesGL_ || !prepareGL())
        return {};
    const Size frame = director().frameSize();
    Image image{pixelEdge(frame.width), pixelEdge(frame.height), {}};
    if (image.width <= 0 || image.height <= 0)
        return {};
    const auto rowBytes = static_cast<size_t>(image.width) * 4;
    std::vector<uint8_t> bottomUp(rowBytes * static_cast<size_t>(image.height));
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    // Reads the window even while a target is pushed; the previous binding is restored afterwards.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(screenFramebuffer_));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
    image.rgba.resize(bottomUp.size());
    // GL returns the bottom row first. In an image 3 rows high, row 0 is copied from row 2.
    for (int row = 0; row < image.height; ++row)
        std::copy_n(bottomUp.data() + static_cast<size_t>(image.height - 1 - row) * rowBytes, rowBytes,
                    image.rgba.data() + static_cast<size_t>(row) * rowBytes);
    // Blending leaves arbitrary alpha in the window, which would show as see-through patches in a
    // saved picture.
    for (size_t i = 3; i < image.rgba.size(); i += 4)
        image.rgba[i] = 255;
    return image;
}

bool Renderer::saveScreenshot(const std::string& path)
{
    const Image image = readFramebuffer();
    if (image.empty()) {
        logError("cannot take a screenshot for {}: nothing is drawn through GL", path);
        return false;
    }
    return savePng(image, path);
}

}
