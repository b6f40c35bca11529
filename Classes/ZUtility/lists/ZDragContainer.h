// The clipped window of a drag list: a content node that carries the cards side by side and scrolls sideways.
#pragma once

#include "ZUtility/lists/ZDragItem.h"
#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

#include <span>
#include <vector>

/// Its position is the centre of its window, which is its content size. The content node's x is the scroll offset:
/// 0 puts the first card at the window's left edge, negative values scroll left.
class ZDragContainer : public engine::Node {
public:
    static constexpr float kSnapSeconds = 0.3f;

    static ZDragContainer* createDragContainer(engine::Point place, engine::Size size);

    /// Replaces the cards, standing them side by side from the window's left edge on its centre line.
    void resetItemList(std::span<ZDragItem* const> cards);
    /// Moves the content sideways by `delta.x`.
    void itemMove(engine::Point delta);
    /// The card under the touch, or null.
    ZDragItem* getItem(const engine::Touch& touch) const;
    /// Taps the card under the touch.
    void onClick(const engine::Touch& touch);
    /// Whether cards lie beyond the left edge (the content is scrolled at all).
    bool leftIsHaveSpace() const;
    /// Whether cards lie beyond the right edge.
    bool rightIsHaveSpace() const;
    /// All cards side by side.
    engine::Size getMaxSize() const;
    /// How far the content is scrolled, 0..1 of its range (not held to it); 0 when the cards fit.
    float getPosPercent() const;
    /// Springs back into range when released past an end.
    void itemPosReviseStart();
    /// Stops a spring or fling on a new touch, and pulls back content left past the right end.
    void itemPosReviseEnd();

    engine::Node* content() const { return content_; }
    std::vector<ZDragItem*> cards() const;

    void visit(engine::Renderer& renderer, const engine::Transform& parent) override;

private:
    /// The integer width of all cards.
    float contentWidth() const;
    float windowWidth() const { return contentSize().width; }
    ZDragItem* cardAt(engine::Point inContent) const;

    engine::Ref<engine::Node> content_;
    engine::Size itemSize_;
};
