/*
 * Makes a hero card that stores the hero's id and looks the hero up again for each picture. The
 * shared card drawing does the layout, and this class adds the HP bar through a callback.
 */
#include "hero/team/ZHTUDragObject.h"

#include "ZData/objects/ZHero.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZUtility/bars/ZScrollBarManager.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/widgets/numbers/ZSpriteMerge.h"

namespace {

constexpr ElementId kHpBar{132045};

}

ZHTUDragObject* ZHTUDragObject::createDragObject(int64_t heroId, const Places& places, bool showHp, int hp)
{
    auto* card = engine::make<ZHTUDragObject>();
    card->heroId_ = heroId;
    card->places_ = places;
    card->showHp_ = showHp;
    card->hp_ = hp;
    // The size and places are set before getShowSprite runs, because the picture is drawn from
    // them.
    card->setContentSize(places.card);
    if (auto* picture = card->getShowSprite())
        card->addChild(picture);
    return card;
}

ZHero* ZHTUDragObject::hero() const
{
    return ZPlayerManager::instance()->player->getHeroByHeroId(heroId_);
}

engine::Node* ZHTUDragObject::getShowSprite(bool carriesCard)
{
    const auto hpBar = [this](ZSpriteMerge& merge, engine::Point centre) {
        if (!showHp_)
            return;
        // hp_ counts hundredths, so 75 fills the bar to 0.75. The bar is shifted by the centre
        // that the card drawing passes in.
        if (auto* bar = ZScrollBarManager::instance()->createScrollBar(
                ZScrollBarManager::ChallengeHeroHp, static_cast<float>(hp_) / 100, ui::size(kHpBar))) {
            bar->setPosition(ui::point(kHpBar) + centre);
            merge.addChild(bar);
        }
    };
    return herocard::picture(hero(), places_, carriesCard ? this : nullptr, hpBar);
}
