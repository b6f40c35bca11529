/*
 * Builds a hero card as a node with its parts as children and lets the caller adjust it
 * afterwards. The create call with a hero makes the node and hands it to build, which places each
 * part at its layout element and keeps a pointer to it; a null hero gives the same empty card as
 * the create call without arguments. A pointer stays null while its part is absent, so the later
 * adjustments test it first and pass over what is not there.
 */
#include "ZArena/ZAreanaHeroItem.h"

#include "ZData/objects/ZHero.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/numbers/ZStarUI.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace {

constexpr ElementId kFrame{199024};
constexpr ElementId kHead{199020};
constexpr ElementId kLevel{199017};
constexpr ElementId kStar{199018};
constexpr ElementId kStarStep{140006};
constexpr ElementId kCrown{199019};
constexpr float kStarOverlap = 8;

/// Scales a sprite so that its width fills the element's, keeping its shape.
void scaleToWidth(engine::Sprite& sprite, ElementId element)
{
    // A width of zero leaves the scale alone and avoids the division; a picture 50 wide in an
    // element 100 wide gets scale 2.
    const float width = sprite.contentSize().width;
    if (width > 0)
        sprite.setScale(ui::size(element).width / width);
}

// Null passes through, so a picture that could not be made leaves its member null and the build
// goes on.
engine::Sprite* addAt(engine::Node& parent, engine::Sprite* sprite, ElementId element)
{
    if (!sprite)
        return nullptr;
    sprite->setPosition(ui::point(element));
    scaleToWidth(*sprite, element);
    parent.addChild(sprite);
    return sprite;
}

}

ZAreanaHeroItem* ZAreanaHeroItem::create(const ZHero* hero, bool leaderMark, bool stars)
{
    auto* card = engine::make<ZAreanaHeroItem>();
    if (hero)
        card->build(*hero, leaderMark, stars);
    return card;
}

ZAreanaHeroItem* ZAreanaHeroItem::create()
{
    return engine::make<ZAreanaHeroItem>();
}

void ZAreanaHeroItem::build(const ZHero& hero, bool leaderMark, bool stars)
{
    auto* sprites = ZSpriteManager::instance();
    sprites->addPlistFile("pic/heroCenter.plist", false);
    // The inner box, the head and the outer box are added in this order, so the head lies between
    // the boxes.
    inSideBox_ = addAt(*this, ZUtility::getHeroInSideBox(hero.grade), kFrame);
    if (!hero.headIcon.empty())
        head_ = addAt(*this, sprites->parseSpriteFormPlistFile(hero.headIcon), kHead);
    outSideBox_ = addAt(*this, ZUtility::getHeroOutSideBox(hero.grade), kFrame);
    levelBg_ = ui::addSprite(*this, kLevel, "hcLvBg.png", ui::Fit::Stretch);
    levelLabel_ = ui::addLabel(*this, kLevel, ui::format("%d", hero.level), {.size = 20});
    if (stars)
        addStars(hero.star);
    if (leaderMark) {
        sprites->addPlistFile("pic/main.plist", false);
        crown_ = ui::addSprite(*this, kCrown, "leaderIcon.png");
    }
}

// The row is centred on the star element; the step between stars is one star less the overlap.
void ZAreanaHeroItem::addStars(int star)
{
    // One star more than the number given: 0 draws one star, 4 draws five.
    const int n = star + 1;
    const float w1 = ui::size(kStarStep).width;
    const float w2 = ui::size(kStar).width;
    const engine::Point at = ui::point(kStar);
    float x = ZStarUI::rowLeft(at.x, n, w1, kStarOverlap) + w2 / 2;
    for (int k = 0; k < n; ++k, x += w2 - kStarOverlap) {
        if (auto* sprite = ui::addSprite(*this, kStar, "piStar1.png", ui::Fit::Stretch))
            sprite->setPosition(x, at.y);
    }
}

void ZAreanaHeroItem::resetCrownPos(engine::Point point)
{
    if (crown_)
        crown_->setPosition(point);
}

void ZAreanaHeroItem::overturnHeroImg()
{
    if (head_)
        head_->setFlipX(true);
}

// The frame element gives only a scale here, worked out from the inner box and used for both
// boxes, which keep their positions. Stars and crown are not touched.
void ZAreanaHeroItem::resetALLPos(int frameId, int headId, int levelId)
{
    const ElementId frame{frameId};
    const ElementId head{headId};
    const ElementId level{levelId};
    if (inSideBox_) {
        const float scale = ui::size(frame).width / inSideBox_->contentSize().width;
        inSideBox_->setScale(scale);
        if (outSideBox_)
            outSideBox_->setScale(scale);
    }
    if (head_) {
        scaleToWidth(*head_, head);
        head_->setPosition(ui::point(head));
    }
    if (levelBg_) {
        ui::place(*levelBg_, level);
        const engine::Size box = ui::size(level);
        // The badge background is stretched on each axis by itself, unlike the head: a 40 by 20
        // picture in a 60 by 40 element gets 1.5 and 2.
        levelBg_->setScaleX(box.width / levelBg_->contentSize().width);
        levelBg_->setScaleY(box.height / levelBg_->contentSize().height);
    }
    if (levelLabel_)
        ui::place(*levelLabel_, level);
}
