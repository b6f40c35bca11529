#include "hero/team/ZHTUDragObject.h"

#include "ZData/objects/ZHero.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/bars/ZScrollBarManager.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/numbers/ZSpriteMerge.h"
#include "ZUtility/widgets/numbers/ZStarUI.h"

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
    const ZHero* shown = hero();
    auto* merge = ZSpriteMerge::spriteMerge();
    merge->setContentSize(places_.card);
    if (carriesCard)
        merge->setUserData(engine::Ref<engine::Object>(this));
    if (!shown)
        return merge;
    auto* sprites = ZSpriteManager::instance();
    sprites->addPlistFile("pic/heroCenter.plist", false);
    // The places are given from the card's centre; a picture's children stand from its lower-left corner.
    Places p = places_;
    const engine::Point centre{p.card.width / 2, p.card.height / 2};
    for (engine::Point* at : {&p.box, &p.head, &p.levelBg, &p.levelText, &p.stars, &p.mark})
        *at = *at + centre;
    merge->addSprite(ZUtility::getHeroInSideBox(shown->grade), p.box, p.boxSize);
    merge->addSprite(sprites->parseSpriteFormPlistFile(shown->headIcon), p.head, p.headSize);
    merge->addSprite(ZUtility::getHeroOutSideBox(shown->grade), p.box, p.boxSize);
    merge->addSprite(sprites->spriteFromPlistFile("hcLvBg.png"), p.levelBg, p.levelBgSize);
    merge->addText(ui::format("%d", shown->level), p.levelText, 22, engine::kWhite);
    if (showHp_)
        if (auto* bar = ZScrollBarManager::instance()->createScrollBar(
                ZScrollBarManager::ChallengeHeroHp, static_cast<float>(hp_) / 100, ui::size(kHpBar))) {
            bar->setPosition(ui::point(kHpBar) + centre);
            merge->addChild(bar);
        }
    auto* stars = ZStarUI::create(ZStarUI::ZStarUIType::Centred, shown->star + 1, p.starSize, p.starGap, 0);
    stars->setPosition(p.stars);
    merge->addChild(stars);
    return merge;
}
