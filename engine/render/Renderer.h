// Draws the frame. The director brackets each drawn frame with `beginFrame` and `endFrame`.
#pragma once

namespace engine {

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void beginFrame() = 0;
    virtual void endFrame() = 0;
};

}
