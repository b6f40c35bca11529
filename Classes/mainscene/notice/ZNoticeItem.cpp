#include "mainscene/notice/ZNoticeItem.h"

#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/widgets/text/ZRichText.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

#include <cmath>

namespace {

constexpr ElementId kRow{160006};
constexpr ElementId kKindBg{160007};
constexpr ElementId kTag{160008};
constexpr ElementId kTitle{160010};
constexpr ElementId kArrow{160011};
constexpr ElementId kBody{160012};
constexpr ElementId kBodyBox{160013};
constexpr ElementId kUnfoldedTop{160014};
constexpr ElementId kPitch{164002};
constexpr const char* kMiddle = "nvVariableRectMid.png";

}

ZNoticeVbH* ZNoticeVbH::createBkVbH(float height)
{
    return engine::make<ZNoticeVbH>(height);
}

// Slices from the top of the picture down, each overlapping the one above by a point, until the height is full.
// A picture without height would never fill it: then there are no slices.
ZNoticeVbH::ZNoticeVbH(float height)
{
    const float width = ui::size(kRow).width;
    setContentSize({width, height});
    auto* sprites = ZSpriteManager::instance();
    engine::Ref<engine::Sprite> source = sprites->spriteFromPlistFile(kMiddle);
    if (!source)
        return;
    const float frameHeight = std::floor(source->contentSize().height);
    if (frameHeight < 1)
        return;
    float remaining = std::floor(height);
    float y = std::floor(height / 2);
    while (remaining >= 1) {
        const float slice = std::min(remaining, frameHeight);
        auto* piece = sprites->getSpriteFromShowRect(source, {{0, 0}, {width + 1, slice}});
        if (!piece)
            break;
        piece->setAnchorPoint({0.5f, 1});
        piece->setPosition(0, y);
        addChild(piece);
        remaining -= slice;
        y -= slice - 1;
    }
}

void ZNoticeVbH::onEnter()
{
    engine::Node::onEnter();
}

void ZNoticeVbH::onExit()
{
    engine::Node::onExit();
}

ZNoticeItem* ZNoticeItem::create(const SPNoteItemInfo& note)
{
    return engine::make<ZNoticeItem>(note);
}

ZNoticeItem::ZNoticeItem(const SPNoteItemInfo& note)
{
    setName("noticeRow");
    size_ = ui::size(kRow);
    setContentSize(size_);
    ui::addSprite(*this, kKindBg, note.kind != 0 ? "nvActiveTextBg.png" : "nvSystemTextBg.png", ui::Fit::Stretch);
    ui::addLabel(*this, kTag, note.tag, {.size = 22, .color = {66, 255, 0}, .anchor = {0, 0.5f}});
    arrow_ = ui::addSprite(*this, kArrow, "nvArrow.png", ui::Fit::Stretch);
    if (arrow_)
        arrow_->setRotation(180);
    ui::addLabel(*this, kTitle, note.title, {.size = 24});
    body_ = ZRichText::create(22, {ui::size(kBodyBox).width, 500}, true, engine::kBlack);
    body_->setLineGap(12);
    body_->addStringWithColor(note.body);
    body_->setPosition(ui::point(kBody));
    body_->setVisible(false);
    addChild(body_);
    createBg(0);
}

float ZNoticeItem::getHightPitch()
{
    return ui::size(kPitch).height;
}

float ZNoticeItem::bodyHeight() const
{
    return static_cast<float>(body_->fontSize()) - body_->pen().y;
}

void ZNoticeItem::createBg(int unfolded)
{
    auto* sprites = ZSpriteManager::instance();
    const auto drop = [](auto& piece) {
        if (piece)
            piece->removeFromParent(true);
        piece = nullptr;
    };
    if (unfolded == 0) {
        if (!foldedBg_ && (foldedBg_ = sprites->spriteFromPlistFile("nvItemBg.png")))
            addChild(foldedBg_, -1);
        drop(top_);
        drop(middle_);
        drop(bottom_);
        return;
    }
    const float y = ui::point(kUnfoldedTop).y;
    const engine::Size s = ui::size(kUnfoldedTop);
    drop(top_);
    if ((top_ = sprites->spriteFromPlistFile("nvVariableRectUp.png"))) {
        top_->setPosition(0, y);
        addChild(top_, -1);
    }
    if (body_) {
        drop(middle_);
        drop(bottom_);
        const float m = std::trunc(bodyHeight() + (size_.height - s.height) + 4);
        middle_ = ZNoticeVbH::createBkVbH(m);
        middle_->setPosition(2, y - s.height / 2 - m / 2 + 2);
        addChild(middle_, -1);
        // The bottom piece overlaps the middle one by two points, whatever its height; for a bottom piece as tall
        // as the top one this is y - s.height - m + 4.
        if ((bottom_ = sprites->spriteFromPlistFile("nvVariableRectDown.png"))) {
            bottom_->setPosition(0, y - s.height / 2 - m + 4 - bottom_->contentSize().height / 2);
            addChild(bottom_, -1);
        }
    }
    drop(foldedBg_);
}

void ZNoticeItem::onClick()
{
    unfolded_ = !unfolded_;
    createBg(unfolded_ ? 1 : 0);
    body_->setVisible(unfolded_);
    if (arrow_)
        arrow_->setRotation(unfolded_ ? 0 : 180);
}
