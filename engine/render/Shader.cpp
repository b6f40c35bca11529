/*
 * Builds GL programs from one shared vertex shader and a fragment source for each `Shader`.
 * Nothing is compiled until `program` is first called, and it builds again when the GL generation
 * has changed. All programs use the same attribute slots, so the renderer can describe its
 * vertices without asking which program is bound.
 */
#include "engine/render/Shader.h"

#include "engine/core/Log.h"
#include "engine/render/GLContext.h"

#include <GLES2/gl2.h>

namespace engine {
namespace {

// `u_transform` holds a scale in xy and an offset in zw. With (2/800, 2/600, -1, -1), the point
// (400, 300) lands at (0, 0), the middle of the view.
constexpr const char* kVertexSource = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform vec4 u_transform;
varying vec2 v_texCoord;
varying lowp vec4 v_color;
void main()
{
    gl_Position = vec4(a_position * u_transform.xy + u_transform.zw, 0.0, 1.0);
    v_texCoord = a_texCoord;
    v_color = a_color;
}
)";

// Vertex colours are premultiplied, so one product over four channels applies both tint and
// opacity.
constexpr const char* kStandardSource = R"(
precision mediump float;
varying vec2 v_texCoord;
varying lowp vec4 v_color;
uniform sampler2D u_texture;
void main()
{
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
}
)";

// The same for quads whose colour is white and opaque, which is most of them; it saves a multiply per pixel.
constexpr const char* kPlainSource = R"(
precision mediump float;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main()
{
    gl_FragColor = texture2D(u_texture, v_texCoord);
}
)";

// Turns grey after tinting and keeps the alpha. The weights add up to 1, so white stays white,
// while pure red becomes a grey of 0.299.
constexpr const char* kGreyscaleSource = R"(
precision mediump float;
varying vec2 v_texCoord;
varying lowp vec4 v_color;
uniform sampler2D u_texture;
void main()
{
    vec4 texel = texture2D(u_texture, v_texCoord) * v_color;
    float grey = dot(texel.rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = vec4(grey, grey, grey, texel.a);
}
)";

std::string infoLog(GLuint object, bool program)
{
    GLint length = 0;
    if (program)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // GL reports length 0 when there is no log; one byte still leaves room for the terminator.
    std::string text(static_cast<size_t>(std::max(length, 1)), '\0');
    if (program)
        glGetProgramInfoLog(object, length, nullptr, text.data());
    else
        glGetShaderInfoLog(object, length, nullptr, text.data());
    // Going through `c_str` drops the terminator that GL counts in the length.
    return text.c_str();
}

GLuint compile(GLenum kind, const char* source, std::string& error)
{
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        error = infoLog(shader, false);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}

Ref<Shader> Shader::create(std::string name, std::string fragmentSource)
{
    auto shader = makeRef<Shader>();
    shader->name_ = std::move(name);
    shader->fragment_ = std::move(fragmentSource);
    return shader;
}

Shader* Shader::standard()
{
    // Made at the first call and shared from then on; the renderer recognises the standard shader
    // by this pointer.
    static const Ref<Shader> shader = create("standard", kStandardSource);
    return shader;
}

Shader* Shader::plain()
{
    static const Ref<Shader> shader = create("plain", kPlainSource);
    return shader;
}

Shader* Shader::greyscale()
{
    static const Ref<Shader> shader = create("greyscale", kGreyscaleSource);
    return shader;
}

Shader::~Shader()
{
    if (program_ != 0 && generation_ == gl::generation() && gl::hasContext())
        glDeleteProgram(program_);
}

unsigned Shader::program()
{
    if (program_ != 0 && generation_ == gl::generation())
        return program_;
    // A name from a lost context is forgotten, not deleted, as the new context may use it for
    // something else.
    program_ = 0;
    // `failed_` prevents a broken source from being compiled and logged again for every batch. A
    // missing context does not set it, so a later call can still succeed.
    if (failed_ || !gl::hasContext() || !build())
        return 0;
    return program_;
}

bool Shader::build()
{
    std::string error;
    const GLuint vertex = compile(GL_VERTEX_SHADER, kVertexSource, error);
    // Skipped when the vertex shader fails, so `error` keeps the log of the first failure.
    const GLuint fragment = vertex ? compile(GL_FRAGMENT_SHADER, fragment_.c_str(), error) : 0;
    GLuint program = 0;
    if (fragment) {
        program = glCreateProgram();
        glAttachShader(program, vertex);
        glAttachShader(program, fragment);
        // Attribute slots take effect at linking, so they must be bound before it.
        glBindAttribLocation(program, shader::kPosition, "a_position");
        glBindAttribLocation(program, shader::kTexCoord, "a_texCoord");
        glBindAttribLocation(program, shader::kColor, "a_color");
        glLinkProgram(program);
        GLint ok = 0;
        glGetProgramiv(program, GL_LINK_STATUS, &ok);
        if (!ok) {
            error = infoLog(program, true);
            glDeleteProgram(program);
            program = 0;
        }
    }
    // GL ignores the name 0, and it keeps a deleted shader for as long as it is attached to a
    // program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    if (!program) {
        logError("shader {} does not build: {}", name_, error);
        failed_ = true;
        return false;
    }
    // The renderer keeps track of the bound program, so building one must leave it bound.
    GLint bound = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &bound);
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "u_texture"), 0);
    glUseProgram(static_cast<GLuint>(bound));
    transformLocation_ = glGetUniformLocation(program, "u_transform");
    program_ = program;
    generation_ = gl::generation();
    // The new program has not received a transform yet; 0 makes the renderer send it before
    // drawing.
    transformStamp = 0;
    return true;
}

}
