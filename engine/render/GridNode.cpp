#include "engine/render/GridNode.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

#include <cmath>

namespace engine {

GridNode* GridNode::create()
{
    return make<GridNode>();
}

void GridNode::startGrid(int columns, int rows)
{
    columns_ = std::clamp(columns, 1, 128);
    rows_ = std::clamp(rows, 1, 128);
    const Size screen = Director::instance().winSize();
    flat_.clear();
    for (int row = 0; row <= rows_; ++row)
        for (int column = 0; column <= columns_; ++column)
            flat_.emplace_back(screen.width * static_cast<float>(column) / static_cast<float>(columns_),
                               screen.height * static_cast<float>(row) / static_cast<float>(rows_));
    corners_ = flat_;
    // The texture has as many pixels as the viewport, so the bent picture is as sharp as the plain one.
    const Rect viewport = Director::instance().viewport();
    const auto pixels = [](float size) { return std::max(1, static_cast<int>(std::lround(size))); };
    if (!target_ || target_->points() != screen || target_->texture()->width() != pixels(viewport.size.width) ||
        target_->texture()->height() != pixels(viewport.size.height)) {
        target_ = RenderTexture::create(screen, pixels(viewport.size.width), pixels(viewport.size.height));
        if (target_)
            target_->setKeepsPixels(false);
    }
    active_ = true;
}

void GridNode::stopGrid()
{
    active_ = false;
    corners_ = flat_;
}

void GridNode::visit(Renderer& renderer, const Transform& parent)
{
    if (!active_ || !isVisible() || !target_ || !renderer.issuesGL()) {
        Node::visit(renderer, parent);
        return;
    }
    if (!target_->beginWithClear(kBlack, 0)) {
        Node::visit(renderer, parent);
        return;
    }
    Node::visit(renderer, parent);
    target_->end();
    const Size screen = target_->points();
    const auto vertex = [&](int column, int row) {
        const auto at = static_cast<size_t>(row) * static_cast<size_t>(columns_ + 1) + static_cast<size_t>(column);
        const Point flat = flat_[at];
        return Vertex{corners_[at], flat.x / screen.width, 1 - flat.y / screen.height, {}};
    };
    const auto quads =
        renderer.addQuads(static_cast<size_t>(columns_) * static_cast<size_t>(rows_), target_->texture());
    size_t cell = 0;
    for (int row = 0; row < rows_; ++row)
        for (int column = 0; column < columns_; ++column)
            quads[cell++] = {
                {vertex(column, row), vertex(column + 1, row), vertex(column, row + 1), vertex(column + 1, row + 1)}};
}

}
