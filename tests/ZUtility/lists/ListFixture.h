// Rows, cards and handlers that record what the lists tell them.
#pragma once

#include "ZUtility/lists/ZDragItem.h"
#include "ZUtility/lists/ZScrollItem.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace toolkittest {

using Events = std::shared_ptr<std::vector<std::string>>;

inline Events newEvents()
{
    return std::make_shared<std::vector<std::string>>();
}

/// A row that writes "before NAME", "after NAME" and "click NAME" as the page tells it.
class TestRow : public ZScrollItem {
public:
    static TestRow* create(std::string name, Events events)
    {
        auto* row = engine::make<TestRow>();
        row->setName(std::move(name));
        row->events_ = std::move(events);
        return row;
    }
    void OnClickBefore(const engine::Touch&) override { events_->push_back("before " + name()); }
    void OnClickAfter() override { events_->push_back("after " + name()); }
    void OnClick() override { events_->push_back("click " + name()); }

private:
    Events events_;
};

/// A card that writes "click NAME" and gives a solid picture to drag.
class TestCard : public ZDragItem {
public:
    static TestCard* create(std::string name, Events events, engine::Size size = {100, 120})
    {
        auto* card = engine::make<TestCard>();
        card->setName(std::move(name));
        card->setContentSize(size);
        card->events_ = std::move(events);
        return card;
    }
    void onClick() override { events_->push_back("click " + name()); }
    engine::Node* getDragSprie() override
    {
        events_->push_back("drag " + name());
        auto* picture = engine::Sprite::createSolid({200, 60, 60}, 255, contentSize());
        picture->setName("picture of " + name());
        return picture;
    }

private:
    Events events_;
};

/// Takes every touch that reaches it, at a priority after the lists', and counts them.
class Catcher : public engine::Node {
public:
    bool onTouchBegan(engine::Touch&) override
    {
        ++began;
        return true;
    }
    int began = 0;
};

}
