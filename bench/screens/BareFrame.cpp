/*
 * Records the draws a renderer issues and plays them back with a small GL program of its own, so
 * the same picture can be drawn without the engine's work around it. record() installs an observer
 * that copies quads, textures, blending and scissor boxes; stop() ends the recording; draw() then
 * replays it in order, and coverage() works out its area without GL. Recording, replay and
 * destruction need the GL context to be current. The observer holds a pointer to this object, so
 * stop() has to come before the object goes away.
 */
#include "bench/screens/BareFrame.h"

#include <GLES2/gl2.h>

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace speed {
namespace {

// u_transform holds the scale in xy and the offset in zw. With a scale of 2/640 and an offset of
// -1, x = 320 lands on 0, the middle of clip space.
constexpr const char* kVertexSource = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform vec4 u_transform;
varying vec2 v_texCoord;
varying vec4 v_color;
void main()
{
    gl_Position = vec4(a_position * u_transform.xy + u_transform.zw, 0.0, 1.0);
    v_texCoord = a_texCoord;
    v_color = a_color;
}
)";

constexpr const char* kFragmentSource = R"(
precision mediump float;
varying vec2 v_texCoord;
varying vec4 v_color;
uniform sampler2D u_texture;
void main()
{
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
}
)";

// The compile status is not read here: a shader that failed to compile makes the link fail, and
// prepare() checks that.
GLuint compile(GLenum kind, const char* source)
{
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

}

// Starts afresh: an earlier recording is dropped, and draws are gathered until stop().
void BareFrame::record(engine::Renderer& renderer)
{
    quads_.clear();
    draws_.clear();
    recording_ = true;
    renderer.setDrawObserver([this](const engine::IssuedDraw& draw) {
        if (!recording_)
            return;
        // Viewport, framebuffer and transform come from the first draw and stand for the whole
        // recording, so the recorded draws need to share them.
        if (draws_.empty()) {
            glGetIntegerv(GL_VIEWPORT, viewport_.data());
            glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer_);
            for (size_t i = 0; i < 4; ++i)
                transform_[i] = draw.transform[i];
        }
        // The start is the number of quads held before this draw's are appended. After a first
        // draw of 10 quads, the second starts at 10.
        Draw recorded{quads_.size(), draw.quads.size(), draw.texture, draw.blend, draw.blends, false, {}};
        recorded.scissored = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
        if (recorded.scissored)
            glGetIntegerv(GL_SCISSOR_BOX, recorded.scissor.data());
        quads_.insert(quads_.end(), draw.quads.begin(), draw.quads.end());
        draws_.push_back(recorded);
    });
}

// The area of the recorded quads as a multiple of the viewport. Overlapping quads count each time,
// so the result can exceed 1, and parts outside the window or a scissor box count in full.
double BareFrame::coverage(bool blendedOnly) const
{
    // Design points to pixels, from the transform to clip space and the viewport.
    const double sx = transform_[0] * viewport_[2] / 2.0;
    // Clip space is 2 units high, hence the half: a scale of 2/960 on a viewport 1920 pixels high
    // gives 2 pixels to a point.
    const double sy = transform_[1] * viewport_[3] / 2.0;
    const double window = static_cast<double>(viewport_[2]) * viewport_[3];
    // An empty viewport would otherwise mean a division by zero.
    if (window <= 0)
        return 0;
    double area = 0;
    for (const Draw& draw : draws_) {
        if (blendedOnly && !draw.blends)
            continue;
        for (size_t i = draw.first; i < draw.first + draw.count; ++i) {
            // Bottom-left, bottom-right, top-right, top-left around the quad.
            const engine::Vertex* c = quads_[i].corners;
            // Corners 2 and 3 swap places to walk round the edge. In stored order the outline
            // would cross itself, and a rectangle's area would cancel to 0.
            const engine::Point ring[4] = {c[0].position, c[1].position, c[3].position, c[2].position};
            double twice = 0;
            for (size_t k = 0; k < 4; ++k) {
                const engine::Point& a = ring[k];
                const engine::Point& b = ring[(k + 1) % 4];
                // The shoelace sum gives twice the area: a 2 by 1 rectangle yields 4. Its sign
                // depends on the direction of the walk, so mirrored quads need the absolute value
                // below.
                twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
            }
            area += std::abs(twice) / 2 * std::abs(sx * sy);
        }
    }
    return area / window;
}

void BareFrame::stop(engine::Renderer& renderer)
{
    recording_ = false;
    renderer.setDrawObserver({});
}

// Builds the program and buffers on the first draw, when a context is sure to be needed, and keeps
// them for later ones.
bool BareFrame::prepare()
{
    if (program_ != 0)
        return true;
    program_ = glCreateProgram();
    glAttachShader(program_, compile(GL_VERTEX_SHADER, kVertexSource));
    glAttachShader(program_, compile(GL_FRAGMENT_SHADER, kFragmentSource));
    // Locations take effect only at linking, so they are bound before it. The numbers 0 to 2 are
    // the ones draw() uses.
    glBindAttribLocation(program_, 0, "a_position");
    glBindAttribLocation(program_, 1, "a_texCoord");
    glBindAttribLocation(program_, 2, "a_color");
    glLinkProgram(program_);
    GLint linked = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (!linked)
        return false;
    glGenBuffers(2, buffers_);
    // Each draw starts its vertices at 0, as the renderer's do.
    std::vector<uint16_t> indices;
    // Quad 1 gives 4, 5, 6, 6, 5, 7. The last index is 16383 * 4 + 3 = 65535, the most a uint16_t
    // holds, so one draw can have at most 16384 quads.
    for (uint16_t quad = 0; quad < 16384; ++quad)
        for (const uint16_t corner : {0, 1, 2, 2, 1, 3})
            indices.push_back(static_cast<uint16_t>(quad * 4 + corner));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 2), indices.data(), GL_STATIC_DRAW);
    return true;
}

void BareFrame::draw()
{
    if (!prepare())
        return;
    // The target and viewport are set from the recording, so the replay does not depend on what
    // was bound before.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer_));
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glViewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glUseProgram(program_);
    glUniform4f(glGetUniformLocation(program_, "u_transform"), transform_[0], transform_[1], transform_[2],
                transform_[3]);
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    // All quads go up in one upload, and each draw below picks its own by offset.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads_.size() * sizeof(engine::Quad)), quads_.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
    for (GLuint attribute = 0; attribute < 3; ++attribute)
        glEnableVertexAttribArray(attribute);
    for (const Draw& draw : draws_) {
        if (draw.blends)
            glEnable(GL_BLEND);
        else
            glDisable(GL_BLEND);
        glBlendFunc(draw.blend.source, draw.blend.destination);
        if (draw.scissored) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(draw.scissor[0], draw.scissor[1], draw.scissor[2], draw.scissor[3]);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        glBindTexture(GL_TEXTURE_2D, draw.texture);
        // The indices start at 0 for each draw, so the attribute pointers move instead: a draw
        // starting at quad 10 reads from byte 10 * sizeof(engine::Quad).
        const size_t base = draw.first * sizeof(engine::Quad);
        const auto at = [base](size_t offset) { return reinterpret_cast<const void*>(base + offset); };
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(engine::Vertex), at(offsetof(engine::Vertex, position)));
        // Two floats are read from u onwards, so v has to follow it directly in the vertex.
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(engine::Vertex), at(offsetof(engine::Vertex, u)));
        // GL_TRUE scales the colour bytes to the range 0 to 1, so 255 arrives as 1.0.
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(engine::Vertex),
                              at(offsetof(engine::Vertex, color)));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(draw.count * 6), GL_UNSIGNED_SHORT, nullptr);
    }
    // Waits until the GPU is done, so a time taken around draw() includes the drawing itself.
    glFinish();
}

// A program of 0 means prepare() never ran, so there is nothing to delete and no GL call is made.
BareFrame::~BareFrame()
{
    if (program_ == 0)
        return;
    glDeleteBuffers(2, buffers_);
    glDeleteProgram(program_);
}

}
