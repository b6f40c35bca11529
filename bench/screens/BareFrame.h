// One frame of the game as the renderer sent it to GL, drawn again by bare GL calls: the same quads, textures,
// blending and clipping with one shader and one buffer, and nothing else. What the engine's own drawing costs on
// top of the rasteriser shows against it.
#pragma once

#include "engine/render/Renderer.h"

#include <array>
#include <vector>

namespace speed {

class BareFrame {
public:
    /// Records the draw calls of the next frame that `renderer` draws, until `stop`.
    void record(engine::Renderer& renderer);
    void stop(engine::Renderer& renderer);

    /// Draws the recorded frame and waits until GL has finished it. The recorded textures must still live.
    void draw();
    size_t drawCalls() const { return draws_.size(); }
    size_t quads() const { return quads_.size(); }
    /// How many times over the quads cover the window, all of them and those that blend.
    double coverage(bool blendedOnly) const;
    ~BareFrame();

private:
    struct Draw {
        size_t first = 0;
        size_t count = 0;
        unsigned texture = 0;
        engine::BlendFunc blend;
        bool blends = true;
        bool scissored = false;
        std::array<int, 4> scissor{};
    };
    bool prepare();

    std::vector<engine::Quad> quads_;
    std::vector<Draw> draws_;
    std::array<float, 4> transform_{};
    std::array<int, 4> viewport_{};
    int framebuffer_ = 0;
    bool recording_ = false;
    unsigned program_ = 0;
    unsigned buffers_[2] = {};
};

}
