/*
 * Assembles a hero card by adding sprites, text and stars to one merge node from back to front.
 * The given places are measured from the card's centre, so a local copy is shifted by half the
 * card before anything is added. The caller's extra layer goes in just before the stars, so that
 * they stay on top of it.
 */
#include "hero/ZHeroCardPicture.h"

#include "ZData/objects/ZHero.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/numbers/ZSpriteMerge.h"
#include "ZUtility/widgets/numbers/ZStarUI.h"

ZSpriteMerge* herocard::picture(const ZHero* hero, const ZHeroCardPlaces& places, engine::Object* carried,
                                const std::function<void(ZSpriteMerge&, engine::Point)>& underStars)
{
    auto* merge = ZSpriteMerge::spriteMerge();
    merge->setContentSize(places.card);
    if (carried)
        merge->setUserData(engine::Ref<engine::Object>(carried));
    // The size and user data are already set here, so an empty slot still has its full area and
    // still carries its object.
    if (!hero)
        return merge;
    auto* sprites = ZSpriteManager::instance();
    sprites->addPlistFile("pic/heroCenter.plist", false);
    ZHeroCardPlaces p = places;
    const engine::Point centre{p.card.width / 2, p.card.height / 2};
    // On a 100 by 140 card, a head at (0, 10) moves to (50, 80). The mark is not shifted, so a
    // callback that uses it must add the centre itself.
    for (engine::Point* at : {&p.box, &p.head, &p.levelBg, &p.levelText, &p.stars})
        *at = *at + centre;
    merge->addSprite(ZUtility::getHeroInSideBox(hero->grade), p.box, p.boxSize);
    merge->addSprite(sprites->parseSpriteFormPlistFile(hero->headIcon), p.head, p.headSize);
    merge->addSprite(ZUtility::getHeroOutSideBox(hero->grade), p.box, p.boxSize);
    merge->addSprite(sprites->spriteFromPlistFile("hcLvBg.png"), p.levelBg, p.levelBgSize);
    merge->addText(ui::format("%d", hero->level), p.levelText, 22, engine::kWhite);
    if (underStars)
        underStars(*merge, centre);
    // Stars count from zero in the data: a star value of 0 asks for one star, 4 for five.
    auto* stars = ZStarUI::create(ZStarUI::ZStarUIType::Centred, hero->star + 1, p.starSize, p.starGap, 0);
    stars->setPosition(p.stars);
    merge->addChild(stars);
    return merge;
}
