/*
 * Draws its children into a texture covering the screen, then draws that texture as a grid of
 * quads whose corners can be moved to bend the picture. `startGrid` lays out the corners and finds
 * a texture, `visit` uses it each frame, and `stopGrid` or the destructor gives it up. `flat_`
 * supplies the texture coordinates and `corners_` the positions, so the picture looks plain while
 * the two are equal. Textures pass between grids through a small shared pool.
 */
#include "engine/render/GridNode.h"

#include "engine/render/GLContext.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Textures of grids that have stopped, for the next grid of the same size: making one clears and uploads a
/// screenful of pixels, which would take a frame's time. A few are kept, since several grids may run at once.
constexpr size_t kSpareTargets = 3;

std::vector<Ref<RenderTexture>>& spareTargets()
{
    static std::vector<Ref<RenderTexture>> spares;
    return spares;
}

}

GridNode* GridNode::create()
{
    return make<GridNode>();
}

GridNode::~GridNode()
{
    releaseTarget();
}

void GridNode::releaseTarget()
{
    // With the pool full, the reference is simply dropped below.
    if (target_ && spareTargets().size() < kSpareTargets)
        spareTargets().push_back(std::move(target_));
    target_ = nullptr;
}

void GridNode::reserveSpareTargets(size_t count)
{
    // Textures cannot be made without a current context.
    if (!gl::hasContext())
        return;
    const Size screen = Director::instance().winSize();
    const Rect viewport = Director::instance().viewport();
    const auto pixels = [](float size) { return std::max(1, static_cast<int>(std::lround(size))); };
    auto& spares = spareTargets();
    // Counts the spares already there: with one in the pool, a request for 5 is cut to 3 and makes
    // two more.
    for (size_t made = spares.size(); made < std::min(count, kSpareTargets); ++made) {
        auto target = RenderTexture::create(screen, pixels(viewport.size.width), pixels(viewport.size.height));
        if (!target)
            return;
        target->setKeepsPixels(false);
        spares.push_back(std::move(target));
    }
}

void GridNode::dropSpareTargets()
{
    spareTargets().clear();
}

void GridNode::startGrid(int columns, int rows)
{
    // At least 1 each, since both are divisors below.
    columns_ = std::clamp(columns, 1, 128);
    rows_ = std::clamp(rows, 1, 128);
    const Size screen = Director::instance().winSize();
    flat_.clear();
    // Corners are stored row by row from y = 0, with `columns_ + 1` to a row. A grid of 4 by 3
    // cells has 20 corners, and the one at column 2, row 1 has index 1 * 5 + 2 = 7; `visit` relies
    // on this layout.
    for (int row = 0; row <= rows_; ++row)
        for (int column = 0; column <= columns_; ++column)
            flat_.emplace_back(screen.width * static_cast<float>(column) / static_cast<float>(columns_),
                               screen.height * static_cast<float>(row) / static_cast<float>(rows_));
    corners_ = flat_;
    // The texture has as many pixels as the viewport, so the bent picture is as sharp as the plain one.
    const Rect viewport = Director::instance().viewport();
    const auto pixels = [](float size) { return std::max(1, static_cast<int>(std::lround(size))); };
    // Both sizes must match: the points, which `visit` divides by, and the pixels, which change
    // with the viewport even when the design size does not.
    const auto fits = [&](const RenderTexture& target) {
        return target.points() == screen && target.texture()->width() == pixels(viewport.size.width) &&
               target.texture()->height() == pixels(viewport.size.height);
    };
    if (!target_ || !fits(*target_)) {
        releaseTarget();
        auto& spares = spareTargets();
        const auto spare = std::find_if(spares.begin(), spares.end(), [&](const auto& t) { return fits(*t); });
        if (spare != spares.end()) {
            // Taken out of the pool altogether, so that two running grids never draw into the same
            // texture.
            target_ = std::move(*spare);
            spares.erase(spare);
        } else {
            target_ = RenderTexture::create(screen, pixels(viewport.size.width), pixels(viewport.size.height));
            if (target_)
                target_->setKeepsPixels(false);
        }
    }
    // Set even when no texture could be made; `visit` then finds `target_` null and draws the
    // children plainly.
    active_ = true;
}

void GridNode::stopGrid()
{
    active_ = false;
    corners_ = flat_;
    releaseTarget();
}

void GridNode::visit(Renderer& renderer, const Transform& parent)
{
    if (!active_ || !isVisible() || !target_ || !renderer.issuesGL()) {
        Node::visit(renderer, parent);
        return;
    }
    // Cleared to full transparency, so that whatever lies behind the grid shows where the children
    // draw nothing.
    if (!target_->beginWithClear(kBlack, 0)) {
        Node::visit(renderer, parent);
        return;
    }
    Node::visit(renderer, parent);
    // The target must be ended before the quads are added, since they sample its texture and
    // belong in the picture outside it.
    target_->end();
    const Size screen = target_->points();
    const auto vertex = [&](int column, int row) {
        const auto at = static_cast<size_t>(row) * static_cast<size_t>(columns_ + 1) + static_cast<size_t>(column);
        const Point flat = flat_[at];
        // The position comes from the bent corner and the texture coordinate from the flat one.
        // The vertical coordinate is flipped: y = 0 maps to 1 and the top of the screen to 0.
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
