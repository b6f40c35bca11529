// The benchmark scene drawn three ways in one run: through the engine, by bare GL calls and by SDL's own renderer.
#include "bench/BenchScene.h"
#include "engine/action/Action.h"
#include "engine/render/GLSurface.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <GLES2/gl2.h>
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

using namespace engine;
using bench::kHeight;
using bench::kSprites;
using bench::kSpriteSide;
using bench::kWidth;

// Vsync is off so that a frame's time isn't rounded up to the display's refresh. Null means no
// surface could be opened, and the callers then skip their benchmark.
std::unique_ptr<GLSurface> openSurface()
{
    auto surface = GLSurface::open(kWidth, kHeight, "bench", false);
    if (surface)
        surface->setVsync(false);
    return surface;
}

// Frame, design resolution and viewport are all the window's size, so one scene unit is one pixel,
// as in the other two ways of drawing.
Director& sizedDirector()
{
    Director& director = Director::instance();
    director.setFrameSize({kWidth, kHeight});
    director.setDesignResolution({kWidth, kHeight});
    director.setViewport({{0, 0}, {kWidth, kHeight}});
    return director;
}

// Call it after the timing loop, when the iteration count is final: 600 new allocations over 300
// iterations are reported as 2 per frame.
void reportFrame(benchmark::State& state, uint64_t allocationsBefore, unsigned drawCalls)
{
    state.counters["allocs/frame"] = benchmark::Counter(
        static_cast<double>(bench::allocationCount() - allocationsBefore) / static_cast<double>(state.iterations()));
    state.counters["draw calls"] = drawCalls;
}

void engineScene(benchmark::State& state)
{
    // Declared first, so it is destroyed last, after the textures and the renderer that depend on
    // its GL context.
    const auto surface = openSurface();
    if (!surface) {
        state.SkipWithError("no GL surface");
        return;
    }
    Director& director = sizedDirector();
    Renderer renderer;
    director.setRenderer(&renderer);
    const Image sheetPicture = bench::spriteSheetPicture();
    const Ref<Texture> backdrop = Texture::fromPixels(kWidth, kHeight, bench::backdropPicture().rgba);
    const Ref<Texture> sheet = Texture::fromPixels(sheetPicture.width, sheetPicture.height, sheetPicture.rgba);

    auto* scene = Scene::create();
    auto* back = Sprite::createWithTexture(backdrop);
    back->setPosition(kWidth / 2.0f, kHeight / 2.0f);
    scene->addChild(back, -1);
    std::vector<Sprite*> sprites;
    for (int i = 0; i < kSprites; ++i) {
        // Sprites take the four pictures in turn: sprite 6 uses the cell that starts at x 128.
        auto* sprite = Sprite::createWithTexture(sheet, {{(i % 4) * kSpriteSide, 0}, {kSpriteSide, kSpriteSide}});
        sprite->setPosition(bench::spritePosition(i, 0));
        scene->addChild(sprite);
        sprites.push_back(sprite);
    }
    director.runWithScene(scene);
    // One untimed frame runs first, so first-frame work counts neither in the time nor in the
    // allocations.
    director.mainLoop(0);
    glFinish();

    int frame = 0;
    // Read after the setup, so that only the loop's allocations are counted.
    const uint64_t before = bench::allocationCount();
    for (auto _ : state) {
        ++frame;
        for (int i = 0; i < kSprites; ++i)
            sprites[static_cast<size_t>(i)]->setPosition(bench::spritePosition(i, frame));
        director.mainLoop(1 / 60.0f);
        // GL calls may return before the drawing is done; waiting here puts that work inside the
        // timed frame.
        glFinish();
    }
    // Reported before the screenshot and the purge, so their allocations stay out of the count.
    reportFrame(state, before, renderer.drawCalls());
    if (const char* shot = std::getenv("BENCH_SHOT"))
        renderer.saveScreenshot(shot);
    director.purge();
    // The director outlives this function but the renderer is a local, so the pointer must be
    // cleared before returning.
    director.setRenderer(nullptr);
}

// --- Bare GL: the same quads with one shader, one vertex buffer and two draw calls a frame.

constexpr const char* kVertexSource = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
varying vec2 v_texCoord;
void main()
{
    gl_Position = vec4(a_position.x / 320.0 - 1.0, a_position.y / 480.0 - 1.0, 0.0, 1.0);
    v_texCoord = a_texCoord;
}
)";

// Outputs the texel unchanged. That suits premultiplied pixels, whose colour already includes
// alpha, and goes with the GL_ONE blend factor set in bareGL.
constexpr const char* kFragmentSource = R"(
precision mediump float;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main()
{
    gl_FragColor = texture2D(u_texture, v_texCoord);
}
)";

GLuint compile(GLenum kind, const char* source)
{
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

// The engine texture serves only to supply the pixels. The returned GL name belongs to the caller,
// which deletes it.
GLuint uploadTexture(const Image& straight)
{
    // The same premultiplied pixels the engine draws.
    const Ref<Texture> texture = Texture::fromPixels(straight.width, straight.height, straight.rgba);
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // GLES2 samples sizes that aren't powers of two, such as 640 x 960, only with edge clamping
    // and a filter without mipmaps, so these settings are required and not just a matter of looks.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, straight.width, straight.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture->pixels().data());
    return name;
}

// Four floats, 16 bytes: the position at offset 0 and the texture coordinates at offset 8, which
// the attribute pointers in bareGL rely on.
struct BareVertex {
    float x, y, u, v;
};

// Adds the corners bottom left, bottom right, top left, top right, the order the index pattern
// expects. The bottom gets v 1 because the picture's first row is its top while y runs up.
void addQuad(std::vector<BareVertex>& vertices, Point centre, float half, float u0, float u1)
{
    vertices.push_back({centre.x - half, centre.y - half, u0, 1});
    vertices.push_back({centre.x + half, centre.y - half, u1, 1});
    vertices.push_back({centre.x - half, centre.y + half, u0, 0});
    vertices.push_back({centre.x + half, centre.y + half, u1, 0});
}

void bareGL(benchmark::State& state)
{
    const auto surface = openSurface();
    if (!surface) {
        state.SkipWithError("no GL surface");
        return;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, compile(GL_VERTEX_SHADER, kVertexSource));
    glAttachShader(program, compile(GL_FRAGMENT_SHADER, kFragmentSource));
    // Locations take effect only when the program is linked, so both are bound before
    // glLinkProgram.
    glBindAttribLocation(program, 0, "a_position");
    glBindAttribLocation(program, 1, "a_texCoord");
    glLinkProgram(program);
    glUseProgram(program);
    const GLuint backdrop = uploadTexture(bench::backdropPicture());
    const GLuint sheet = uploadTexture(bench::spriteSheetPicture());

    std::vector<uint16_t> indices;
    // The loop includes kSprites itself, making 301 quads: the backdrop and then the sprites. Quad
    // 1 gives 4, 5, 6, 6, 5, 7. The highest index is 1203, well within 16 bits.
    for (uint16_t quad = 0; quad <= kSprites; ++quad)
        for (const uint16_t corner : {0, 1, 2, 2, 1, 3})
            indices.push_back(static_cast<uint16_t>(quad * 4 + corner));
    GLuint buffers[2];
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 2), indices.data(), GL_STATIC_DRAW);
    // The attribute pointers below remember the array buffer bound when they are set, so this
    // binding has to come first.
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(BareVertex), nullptr);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(BareVertex), reinterpret_cast<const void*>(8));
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // The vertex shader divides by 320 and 480, half the window's sides, written out as numbers. A
    // change to kWidth or kHeight has to be made there as well.
    glViewport(0, 0, kWidth, kHeight);
    glClearColor(0, 0, 0, 1);

    std::vector<BareVertex> vertices;
    // Room for all 1204 vertices; clear keeps the capacity, so the vector doesn't reallocate
    // during the loop.
    vertices.reserve((kSprites + 1) * 4);
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        vertices.clear();
        addQuad(vertices, {kWidth / 2.0f, kHeight / 2.0f}, kWidth / 2.0f, 0, 1); // stretched below to the window
        // addQuad makes squares, so this one covers y 160 to 800; setting the y values stretches
        // it to the full height.
        vertices[0].y = vertices[1].y = 0;
        vertices[2].y = vertices[3].y = kHeight;
        // Each picture is a quarter of the sheet, so sprite 2 takes u from 0.5 to 0.75.
        for (int i = 0; i < kSprites; ++i)
            addQuad(vertices, bench::spritePosition(i, frame), kSpriteSide / 2.0f, (i % 4) / 4.0f, (i % 4 + 1) / 4.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(BareVertex)), vertices.data(),
                     GL_STREAM_DRAW);
        glBindTexture(GL_TEXTURE_2D, backdrop);
        glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, nullptr);
        glBindTexture(GL_TEXTURE_2D, sheet);
        // The offset is in bytes: the backdrop's six 2-byte indices come first, so the sprites
        // start at 12.
        glDrawElements(GL_TRIANGLES, kSprites * 6, GL_UNSIGNED_SHORT, reinterpret_cast<const void*>(12));
        glFinish();
    }
    state.counters["draw calls"] = 2;
    glDeleteBuffers(2, buffers);
    glDeleteTextures(1, &backdrop);
    glDeleteTextures(1, &sheet);
    glDeleteProgram(program);
}

// --- SDL's renderer, with the same pictures.

SDL_Texture* sdlTexture(SDL_Renderer* renderer, const Image& straight)
{
    // RGBA32 names the byte order red, green, blue, alpha on any machine, which is how the
    // picture's bytes are laid out.
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, straight.width, straight.height);
    SDL_UpdateTexture(texture, nullptr, straight.rgba.data(), straight.width * 4);
    // These pixels keep straight alpha and SDL's blend mode multiplies by it, unlike the
    // premultiplied pixels of the other two.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

void sdlRenderer(benchmark::State& state, const char* driver)
{
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    // The hints are set before the renderer and textures exist, as they are read at creation. SDL
    // normally leaves batching off when a driver is named, so it is asked for explicitly.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver);
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // The engine and the bare calls filter linearly; SDL's default is the nearest pixel.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    SDL_RendererInfo info{};
    // The driver hint is only a preference and SDL may fall back to another, so the name is
    // compared. A mismatch skips the run instead of reporting times under the wrong name.
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || std::string(info.name) != driver) {
        state.SkipWithError(("no SDL renderer " + std::string(driver)).c_str());
        if (window)
            SDL_DestroyWindow(window);
        return;
    }
    // The software driver makes no GL context, so glFinish is kept for the other case.
    const bool onGL = std::string(driver) != "software";
    SDL_Texture* backdrop = sdlTexture(renderer, bench::backdropPicture());
    SDL_Texture* sheet = sdlTexture(renderer, bench::spriteSheetPicture());
    const SDL_Rect whole{0, 0, kWidth, kHeight};
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, backdrop, nullptr, &whole);
        for (int i = 0; i < kSprites; ++i) {
            // The position is the centre with y running up: a y of 32 gives a top edge of 960 - 32
            // - 32 = 896, the bottom of the window.
            const Point at = bench::spritePosition(i, frame);
            const SDL_Rect source{(i % 4) * kSpriteSide, 0, kSpriteSide, kSpriteSide};
            // SDL's y runs down; the engine's runs up.
            const SDL_FRect target{at.x - kSpriteSide / 2.0f, kHeight - at.y - kSpriteSide / 2.0f, kSpriteSide,
                                   kSpriteSide};
            SDL_RenderCopyF(renderer, sheet, &source, &target);
        }
        // The loop never presents, so without the flush batched commands could wait past the end
        // of the iteration.
        SDL_RenderFlush(renderer);
        if (onGL)
            glFinish();
    }
    SDL_DestroyTexture(backdrop);
    SDL_DestroyTexture(sheet);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
}

// Each benchmark runs for at least two seconds, which evens out single slow frames, and all report
// in milliseconds so that they compare directly.
BENCHMARK(engineScene)->Name("scene/engine")->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(bareGL)->Name("scene/bare GL")->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK_CAPTURE(sdlRenderer, opengles2, "opengles2")
    ->Name("scene/SDL renderer, opengles2")
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2);
BENCHMARK_CAPTURE(sdlRenderer, software, "software")
    ->Name("scene/SDL renderer, software")
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2);

}
