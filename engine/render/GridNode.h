// A node whose drawing can be bent: while a grid effect runs, it is drawn into a texture and shown through a grid.
#pragma once

#include "engine/render/RenderTexture.h"
#include "engine/scene/Node.h"

#include <cstddef>
#include <span>
#include <vector>

namespace engine {

/// The grid covers the whole design screen, `columns` x `rows` cells. Grid effects such as `Waves` move its
/// corners; with no effect running it draws like a plain node, at no extra cost.
class GridNode : public Node {
public:
    static GridNode* create();
    ~GridNode() override;
    /// Makes textures for grids of the screen's size ahead, at most three, so that starting a grid later takes
    /// no frame's time. Without GL nothing is made.
    static void reserveSpareTargets(size_t count);
    /// Lets go of the textures kept for later grids, as before the GL context goes.
    static void dropSpareTargets();

    /// Starts showing the drawing through a flat grid. Without GL the node keeps drawing directly.
    void startGrid(int columns, int rows);
    void stopGrid();
    bool isGridActive() const { return active_; }
    int columns() const { return columns_; }
    int rows() const { return rows_; }
    /// Corner positions in design points, (columns + 1) x (rows + 1), row by row from the bottom-left.
    std::span<Point> corners() { return corners_; }
    std::span<const Point> flatCorners() const { return flat_; }

    void visit(Renderer& renderer, const Transform& parent) override;

private:
    void releaseTarget();

    bool active_ = false;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<Point> corners_;
    std::vector<Point> flat_;
    Ref<RenderTexture> target_;
};

}
