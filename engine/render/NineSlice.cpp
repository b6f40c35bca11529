/*
 * Cuts a picture into three rows and three columns and keeps the resulting quads in the node's own
 * points. A change of frame, insets or content size rebuilds them at once through updateCells.
 * Drawing then only moves the kept corners into the world and colours them.
 */
#include "engine/render/NineSlice.h"

#include <algorithm>

namespace engine {

CapInsets CapInsets::around(Rect centre, Size frame)
{
    // A centre starting at x 10 and 20 wide in a frame 50 wide gives left 10 and right 20.
    return {centre.minX(), centre.minY(), frame.width - centre.maxX(), frame.height - centre.maxY()};
}

NineSlice::NineSlice()
{
    setAnchorPoint({0.5f, 0.5f});
}

NineSlice* NineSlice::createWithFrame(SpriteFrame* frame, CapInsets insets)
{
    if (!frame)
        return nullptr;
    auto* slice = make<NineSlice>();
    // The insets go in first, because setFrame builds the cells from them.
    slice->insets_ = insets;
    slice->setFrame(frame);
    return slice;
}

NineSlice* NineSlice::create(std::string_view frame, CapInsets insets)
{
    return createWithFrame(FrameCache::instance().find(frame), insets);
}

NineSlice* NineSlice::create(std::string_view frame)
{
    auto* found = FrameCache::instance().find(frame);
    if (!found)
        return nullptr;
    const Size size = found->rect().size;
    return createWithFrame(found, {size.width / 3, size.height / 3, size.width / 3, size.height / 3});
}

void NineSlice::setFrame(SpriteFrame* frame)
{
    // Null keeps the present frame.
    if (!frame)
        return;
    const bool first = !frame_;
    frame_ = frame;
    // Only the first frame sets the size; later ones are stretched to the size the node has. The
    // base method is called directly because the override would build the cells an extra time.
    if (first)
        Node::setContentSize(frame->rect().size);
    updateCells();
}

void NineSlice::setCapInsets(CapInsets insets)
{
    insets_ = insets;
    updateCells();
}

void NineSlice::setContentSize(Size size)
{
    // The size must be stored before updateCells reads it back.
    Node::setContentSize(size);
    updateCells();
}

namespace {

// Where the two caps of one direction end, in points and in pixels, squeezed when the size has no room for them.
struct Edges {
    float points[4];
    float pixels[4];
};

Edges edges(float size, float pictureSize, float lowCap, float highCap)
{
    // The low cap is served first and the high cap gets what is left of the picture, so the pixel
    // edges never cross.
    lowCap = std::clamp(lowCap, 0.0f, pictureSize);
    highCap = std::clamp(highCap, 0.0f, pictureSize - lowCap);
    // Caps of 20 and 30 in a size of 25 squeeze by 0.5: the points become 0, 10, 10, 25, leaving
    // no middle, while the pixel edges stay put so each cap still shows its whole picture part.
    const float squeeze = lowCap + highCap > size && lowCap + highCap > 0 ? size / (lowCap + highCap) : 1;
    return {{0, lowCap * squeeze, size - highCap * squeeze, size}, {0, lowCap, pictureSize - highCap, pictureSize}};
}

}

void NineSlice::updateCells()
{
    // Reset before the early return, so a node without a frame draws nothing.
    cellCount_ = 0;
    if (!frame_)
        return;
    const Size content = contentSize();
    const Size picture = frame_->rect().size;
    const Edges across = edges(content.width, picture.width, insets_.left, insets_.right);
    // Upwards in points from the bottom, but the caps' pixels count down from the top of the picture.
    const Edges up = edges(content.height, picture.height, insets_.bottom, insets_.top);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const float x0 = across.points[column], x1 = across.points[column + 1];
            const float y0 = up.points[row], y1 = up.points[row + 1];
            // Cells without area are skipped, which packs the rest at the front of cells_ and
            // makes cellCount_ the number to draw.
            if (x1 <= x0 || y1 <= y0)
                continue;
            const float u0 = across.pixels[column], u1 = across.pixels[column + 1];
            // With a picture 30 high and a bottom cap of 10, the bottom row runs from v 30 up to v
            // 20.
            const float v0 = picture.height - up.pixels[row], v1 = picture.height - up.pixels[row + 1];
            const Point corners[4] = {{x0, y0}, {x1, y0}, {x0, y1}, {x1, y1}};
            const Point texels[4] = {{u0, v0}, {u1, v0}, {u0, v1}, {u1, v1}};
            Quad& cell = cells_[cellCount_++];
            for (int i = 0; i < 4; ++i) {
                const Point uv = frame_->texCoordAt(texels[i]);
                cell.corners[i] = {corners[i], uv.x, uv.y, {}};
            }
        }
    }
}

void NineSlice::draw(Renderer& renderer, const Transform& world)
{
    const uint8_t opacity = displayedOpacity();
    // A count above zero also implies that frame_ is set, which the code below relies on.
    if (cellCount_ == 0 || opacity == 0)
        return;
    const Rgba color = premultiplied(displayedColor(), opacity);
    const auto quads = renderer.addQuads(static_cast<size_t>(cellCount_), frame_->texture(), blendFunc());
    for (int cell = 0; cell < cellCount_; ++cell)
        for (int i = 0; i < 4; ++i) {
            const Vertex& local = cells_[cell].corners[i];
            quads[static_cast<size_t>(cell)].corners[i] = {world.apply(local.position), local.u, local.v, color};
        }
}

}
