/*
 * Keeps cards in a row under one content node and scrolls by moving that node's x, clipping the
 * drawing to its own rectangle. Cards are spaced and hit-tested by the size of the first one, so a
 * set needs cards of equal size. Moves are not limited as they happen: an overshoot is corrected
 * later, by itemPosReviseStart with an animation or by itemPosReviseEnd at once.
 */
#include "ZUtility/lists/ZDragContainer.h"

#include "engine/action/Action.h"
#include "engine/render/Renderer.h"

#include <cmath>

ZDragContainer* ZDragContainer::createDragContainer(engine::Point place, engine::Size size)
{
    auto* container = engine::make<ZDragContainer>();
    container->setPosition(place);
    container->setContentSize(size);
    container->content_ = engine::make<engine::Node>();
    container->addChild(container->content_);
    return container;
}

void ZDragContainer::resetItemList(std::span<ZDragItem* const> cards)
{
    content_->setPosition(0, 0);
    content_->removeAllChildren();
    if (cards.empty())
        return;
    itemSize_ = cards.front()->contentSize();
    // Positions are centres: in a window 300 wide, cards 100 wide stand at -100, 0 and 100, the
    // first with its left edge on the window's edge at -150.
    engine::Point cursor((itemSize_.width - windowWidth()) / 2, 0);
    for (ZDragItem* card : cards) {
        card->setPosition(cursor);
        content_->addChild(card);
        cursor.x += itemSize_.width;
    }
}

std::vector<ZDragItem*> ZDragContainer::cards() const
{
    std::vector<ZDragItem*> cards;
    for (const auto& child : content_->children())
        if (auto* card = dynamic_cast<ZDragItem*>(child.get()))
            cards.push_back(card);
    return cards;
}

float ZDragContainer::contentWidth() const
{
    return std::trunc(static_cast<float>(content_->childCount()) * itemSize_.width);
}

engine::Size ZDragContainer::getMaxSize() const
{
    return {static_cast<float>(content_->childCount()) * itemSize_.width, itemSize_.height};
}

void ZDragContainer::itemMove(engine::Point delta)
{
    content_->setPositionX(content_->position().x + delta.x);
}

ZDragItem* ZDragContainer::cardAt(engine::Point inContent) const
{
    for (const auto& child : content_->children()) {
        auto* card = dynamic_cast<ZDragItem*>(child.get());
        if (card && engine::Rect::around(card->position(), itemSize_).containsStrictly(inContent))
            return card;
    }
    return nullptr;
}

ZDragItem* ZDragContainer::getItem(const engine::Touch& touch) const
{
    return cardAt(content_->convertToNodeSpace(touch.location));
}

void ZDragContainer::onClick(const engine::Touch& touch)
{
    // The reference keeps the card alive while its own handler runs, even if that handler replaces
    // the cards.
    if (const engine::Ref<ZDragItem> card = getItem(touch))
        card->onClick();
}

bool ZDragContainer::leftIsHaveSpace() const
{
    return content_->position().x != 0;
}

bool ZDragContainer::rightIsHaveSpace() const
{
    const float width = contentWidth();
    if (width <= windowWidth())
        return false;
    // With a window of 300 and 400 of cards the right end is at x = -100, so cards are hidden
    // there while x is above -100.
    return content_->position().x > windowWidth() - width;
}

float ZDragContainer::getPosPercent() const
{
    const float width = contentWidth();
    if (width <= windowWidth())
        return 0;
    return -content_->position().x / (width - windowWidth());
}

void ZDragContainer::itemPosReviseStart()
{
    const float x = content_->position().x;
    const float width = contentWidth();
    auto snapTo = [this](float target) { content_->runAction(engine::MoveTo::create(kSnapSeconds, {target, 0})); };
    if (x > 0)
        snapTo(0);
    else if (width > windowWidth() && x <= windowWidth() - width)
        snapTo(windowWidth() - width);
    else if (width <= windowWidth())
        snapTo(0);
}

// A spring caught while x is above 0 stays there; the next itemPosReviseStart brings it back.
void ZDragContainer::itemPosReviseEnd()
{
    content_->stopAllActions();
    const float width = contentWidth();
    if (width <= windowWidth())
        content_->setPosition(0, 0);
    else if (content_->position().x < windowWidth() - width)
        content_->setPositionX(windowWidth() - width);
}

void ZDragContainer::visit(engine::Renderer& renderer, const engine::Transform& parent)
{
    if (!isVisible())
        return;
    const engine::Point origin = (parent * nodeToParentTransform()).apply(engine::Point(0, 0));
    // Push and pop are paired, so nodes drawn later are not clipped; the hidden case returns
    // before the push.
    renderer.pushScissor(engine::Rect::around(origin, contentSize()));
    Node::visit(renderer, parent);
    renderer.popScissor();
}
