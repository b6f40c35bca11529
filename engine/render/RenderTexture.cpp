/*
 * Draws nodes into a texture by pointing the director's renderer at a framebuffer whose colour
 * attachment is that texture. Calls run `begin` or `beginWithClear`, then `draw`, then `end`;
 * `renderer_` is set just between them and so marks the target as open. The framebuffer belongs to
 * one GL generation, and `prepare` makes a new one when that has changed.
 */
#include "engine/render/RenderTexture.h"

#include "engine/core/Log.h"
#include "engine/render/GLContext.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

#include <GLES2/gl2.h>

namespace engine {

Ref<RenderTexture> RenderTexture::create(int width, int height)
{
    return create(Size(width, height), width, height);
}

Ref<RenderTexture> RenderTexture::create(Size points, int pixelWidth, int pixelHeight)
{
    if (pixelWidth <= 0 || pixelHeight <= 0 || points.width <= 0 || points.height <= 0) {
        logError("a render texture of {} x {} pixels cannot be made", pixelWidth, pixelHeight);
        return nullptr;
    }
    auto target = makeRef<RenderTexture>();
    target->points_ = points;
    target->texture_ = Texture::blank(pixelWidth, pixelHeight);
    // Prepared at once, so that a refusal shows here as null and not at the first `begin`.
    if (!target->prepare())
        return nullptr;
    return target;
}

RenderTexture::~RenderTexture()
{
    if (framebuffer_ != 0 && generation_ == gl::generation() && gl::hasContext())
        glDeleteFramebuffers(1, &framebuffer_);
}

bool RenderTexture::prepare()
{
    if (framebuffer_ != 0 && generation_ == gl::generation())
        return true;
    framebuffer_ = 0;
    const unsigned name = gl::hasContext() ? texture_->glName() : 0;
    if (name == 0) {
        logError("a render texture needs a GL context");
        return false;
    }
    // The framebuffer bound before is put back below; otherwise a rebuild in mid-frame would
    // redirect the renderer's later draws.
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        logError("the GPU refuses a render texture of {} x {} pixels", texture_->width(), texture_->height());
        glDeleteFramebuffers(1, &framebuffer);
        return false;
    }
    framebuffer_ = framebuffer;
    generation_ = gl::generation();
    return true;
}

bool RenderTexture::begin()
{
    if (renderer_) {
        logError("a render texture began twice");
        return false;
    }
    renderer_ = Director::instance().renderer();
    if (!renderer_) {
        logError("a render texture needs the director's renderer");
        return false;
    }
    // Without GL the target is still pushed, so that transforms and batches come out as usual and
    // `end` has a target to pop.
    const bool ready = !renderer_->issuesGL() || prepare();
    renderer_->pushTarget({ready ? framebuffer_ : 0, texture_->width(), texture_->height(), points_});
    return true;
}

bool RenderTexture::beginWithClear(Color color, uint8_t alpha)
{
    if (!begin())
        return false;
    if (renderer_->issuesGL() && framebuffer_ != 0) {
        const Rgba clear = premultiplied(color, alpha);
        // `glClear` obeys the scissor test, which must be off for the whole texture to be cleared.
        // The clear acts at once and cannot overtake older quads, because `pushTarget` has flushed
        // them.
        glDisable(GL_SCISSOR_TEST);
        glClearColor(clear.r / 255.0f, clear.g / 255.0f, clear.b / 255.0f, clear.a / 255.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    return true;
}

void RenderTexture::draw(Node* node)
{
    if (renderer_ && node)
        node->visit(*renderer_, Transform{});
}

void RenderTexture::end()
{
    if (!renderer_)
        return;
    Renderer* renderer = std::exchange(renderer_, nullptr);
    // Popping flushes the remaining quads into the texture before the old framebuffer returns, so
    // the read-back below sees the finished picture.
    renderer->popTarget();
    if (keepsPixels_ && renderer->issuesGL())
        texture_->keepPixels(readPixels().rgba);
}

Image RenderTexture::readPixels()
{
    // While the target is open, quads may still wait in the renderer and would be missing from the
    // pixels.
    if (renderer_)
        renderer_->flush();
    if (!prepare())
        return {};
    Image image{texture_->width(), texture_->height(), {}};
    image.rgba.resize(static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4);
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // No rows are turned over: drawing into a target flips y, so the first row GL returns is
    // already the picture's top row.
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
    return image;
}

bool RenderTexture::saveToFile(const std::string& path)
{
    const Image image = readPixels();
    if (image.empty()) {
        logError("cannot write {}: the render texture has no pixels", path);
        return false;
    }
    return savePng(image.unpremultiplied(), path);
}

}
