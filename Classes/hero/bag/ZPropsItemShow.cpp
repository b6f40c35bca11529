/*
 * Builds one bag cell and turns a tap on it into an item prompt. The creator stores the owner and
 * the close callback, then lays the cell out once from the item. The press handlers show and hide
 * a dark cover, while the click handler passes the saved code, owner and callback on to the
 * prompt.
 */
#include "hero/bag/ZPropsItemShow.h"

#include "ZData/objects/ZItem.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "engine/audio/Audio.h"
#include "engine/render/Sprite.h"
#include "hero/ZHeroScreens.h"
#include "hero/bag/ZPropsPrompt.h"

namespace {

constexpr ElementId kFrame{189003};
constexpr ElementId kIcon{189004};
constexpr ElementId kCount{189005};

engine::Sprite* cover(engine::Node& parent, ElementId element)
{
    // A 10 by 10 sprite is stretched to the element, so a width of 80 gives a horizontal scale of
    // 8.
    auto* sprite = ZUtility::createSprite(0, 0, 0, 125, 10, 10);
    ui::place(*sprite, element);
    sprite->setScaleX(ui::size(element).width / 10);
    sprite->setScaleY(ui::size(element).height / 10);
    parent.addChild(sprite);
    return sprite;
}

}

ZPropsItemShow* ZPropsItemShow::create(const ZItem& item, engine::Node* owner, engine::Callback<engine::Node*> onClose)
{
    auto* cell = engine::make<ZPropsItemShow>();
    cell->owner_ = owner;
    cell->onClose_ = std::move(onClose);
    cell->build(item);
    return cell;
}

void ZPropsItemShow::build(const ZItem& item)
{
    // These values are copied because the cell keeps no reference to the item after building.
    quality_ = item.quality;
    itemCode_ = item.itemCode;
    itemId_ = item.id;
    ui::addSprite(*this, kFrame, ZUtility::itemBoxPicture(item.quality), ui::Fit::Stretch);
    ui::addSprite(*this, kIcon, item.icon, ui::Fit::Stretch);
    cover(*this, kCount);
    ui::addLabel(*this, kCount, ui::format("%d", item.count), {.size = 22});
    // Added last so that it covers the frame, icon and count while pressed.
    pressCover_ = cover(*this, kFrame);
    pressCover_->setVisible(false);
}

void ZPropsItemShow::OnClickBefore(const engine::Touch& /*touch*/)
{
    pressCover_->setVisible(true);
}

void ZPropsItemShow::OnClickAfter()
{
    pressCover_->setVisible(false);
}

void ZPropsItemShow::OnClick()
{
    if (!isCanClick())
        return;
    if (ZUtility::instance()->soundOn)
        engine::audio::playEffect("music/click_button.mp3");
    auto* prompt = ZPropsPrompt::create(itemCode_, ZPropsPrompt::Bag, owner_, onClose_);
    heroscreens::showPopup(prompt);
}
