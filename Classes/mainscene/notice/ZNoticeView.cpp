#include "mainscene/notice/ZNoticeView.h"

#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/lists/ZWinScrollBar.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/button/ZButtonType.h"
#include "engine/input/Touch.h"
#include "engine/render/Renderer.h"
#include "mainscene/notice/ZNoticeItem.h"

namespace {

constexpr ElementId kBackground{160001};
constexpr ElementId kClose{160002};
constexpr ElementId kList{160004};
constexpr ElementId kScrollBar{160005};

}

ZNoticeContainer* ZNoticeContainer::create(const std::vector<SPNoteItemInfo>& notes, ZWinScrollBar* const* bar)
{
    return engine::make<ZNoticeContainer>(notes, bar);
}

ZNoticeContainer::ZNoticeContainer(const std::vector<SPNoteItemInfo>& notes, ZWinScrollBar* const* bar) : bar_(bar)
{
    setName("noticeList");
    ui::place(*this, kList);
    setContentSize(ui::size(kList));
    for (const auto& note : notes) {
        auto* row = ZNoticeItem::create(note);
        rows_.emplace_back(row);
        addChild(row);
    }
    if (!rows_.empty())
        rows_.front()->setPosition(0, contentSize().height / 2 - rows_.front()->rowHeight() / 2);
}

float ZNoticeContainer::extentOf(const ZNoticeItem& row) const
{
    return row.unfolded() ? row.bodyHeight() + ZNoticeItem::getHightPitch() : 0;
}

engine::Size ZNoticeContainer::getMaxSize() const
{
    float height = 0;
    for (const auto& row : rows_)
        height += row->rowHeight() + kRowGap + extentOf(*row);
    return {rows_.empty() ? 0 : rows_.front()->contentSize().width, height};
}

void ZNoticeContainer::refreshItemPos()
{
    if (rows_.empty())
        return;
    const float h = rows_.front()->rowHeight();
    const float listHeight = contentSize().height;
    float y = rows_.front()->position().y;
    for (const auto& row : rows_) {
        row->setPosition(0, y);
        y -= row->rowHeight() + extentOf(*row) + kRowGap;
    }
    const auto shiftAll = [this](float dy) {
        for (const auto& row : rows_)
            row->setPositionY(row->position().y + dy);
    };
    const ZNoticeItem& last = *rows_.back();
    const float lowest = -listHeight / 2 + h / 2 + kRowGap + extentOf(last);
    if (last.position().y > lowest)
        shiftAll(lowest - last.position().y);
    const float top = listHeight / 2 - h / 2;
    if (rows_.front()->position().y < top)
        shiftAll(top - rows_.front()->position().y);
    const float content = getMaxSize().height;
    if (bar_ && *bar_ && rows_.size() >= 2 && content >= listHeight) {
        const float offset = rows_.front()->position().y + h / 2 - listHeight / 2;
        (*bar_)->setPosPercent(offset > 0 ? offset / (content - listHeight) : 0);
    }
}

void ZNoticeContainer::scrollBy(float dy)
{
    if (std::abs(dy) < kLeastMove)
        return;
    moved_ = true;
    for (const auto& row : rows_)
        row->setPositionY(row->position().y + dy);
    refreshItemPos();
}

void ZNoticeContainer::tapAt(engine::Point local)
{
    ZNoticeItem* hit = nullptr;
    for (const auto& row : rows_) {
        if (engine::Rect::around(row->position(), row->contentSize()).contains(local)) {
            hit = row;
            break;
        }
    }
    if (!hit)
        return;
    const bool unfold = !hit->unfolded();
    for (const auto& row : rows_) {
        if (row->unfolded())
            row->onClick();
    }
    if (unfold)
        hit->onClick();
    refreshItemPos();
}

bool ZNoticeContainer::onTouchBegan(engine::Touch& touch)
{
    const engine::Point local = convertToNodeSpace(touch.location);
    if (!engine::Rect::around({0, 0}, contentSize()).contains(local))
        return false;
    moved_ = false;
    touchBeganMs_ = ZUtility::getCurTime();
    return true;
}

void ZNoticeContainer::onTouchMoved(engine::Touch& touch)
{
    scrollBy(touch.location.y - touch.previous.y);
}

void ZNoticeContainer::onTouchEnded(engine::Touch& touch)
{
    if (moved_ || ZUtility::getCurTime() - touchBeganMs_ >= kLongestTapMs)
        return;
    tapAt(convertToNodeSpace(touch.location));
}

void ZNoticeContainer::onTouchCancelled(engine::Touch& /*touch*/) {}

void ZNoticeContainer::visit(engine::Renderer& renderer, const engine::Transform& parent)
{
    if (!isVisible())
        return;
    const engine::Point origin = (parent * nodeToParentTransform()).apply(engine::Point(0, 0));
    renderer.pushScissor(engine::Rect::around(origin, contentSize()));
    Node::visit(renderer, parent);
    renderer.popScissor();
}

void ZNoticeContainer::onEnter()
{
    engine::Node::onEnter();
    refreshItemPos();
    registerTouch(ui::kScreenPriority, true);
}

void ZNoticeContainer::onExit()
{
    unregisterTouch();
    engine::Node::onExit();
}

ZNoticeView* ZNoticeView::create(const std::vector<SPNoteItemInfo>& notes)
{
    return engine::make<ZNoticeView>(notes);
}

ZNoticeView::ZNoticeView(const std::vector<SPNoteItemInfo>& notes)
{
    setName("noticeBoard");
    registerTouch(ui::kScreenPriority, true);
    ZSpriteManager::instance()->addPlistFile("pic/noticeView.plist", false);
    ui::addSprite(*this, kBackground, "nvBigBg.png", ui::Fit::Stretch);
    ui::addButton(*this, kClose, ButtonType::CloseBoard, {this, &ZNoticeView::closeCallback})->setName("noticeClose");
    list_ = ZNoticeContainer::create(notes, &bar_);
    addChild(list_, 1);
    barRef_ = ZWinScrollBar::create(BarType::Vertical, ui::point(kScrollBar), ui::size(kScrollBar),
                                    list_->contentSize(), list_->getMaxSize());
    bar_ = barRef_;
    addChild(barRef_, 2);
}

void ZNoticeView::closeCallback(engine::Node* /*sender*/)
{
    removeFromParent(true);
}

bool ZNoticeView::onTouchBegan(engine::Touch& /*touch*/)
{
    return true;
}

void ZNoticeView::onExit()
{
    unregisterTouch();
    engine::Node::onExit();
}
