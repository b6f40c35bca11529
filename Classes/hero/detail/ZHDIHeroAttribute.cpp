/*
 * Shows a hero's portrait, stars, power, level and eight attributes in the header of the detail
 * screen. build() creates the fixed pictures and the empty labels once, and refreshAttributeShow()
 * then writes one hero's values into them and replaces the portrait. Rows, names and values are
 * found by counting up from a first element id, so the code depends on those ids being
 * consecutive. heroLevelLimit() supplies the level cap for the player's own heroes.
 */
#include "hero/detail/ZHDIHeroAttribute.h"

#include "ZData/objects/ZHero.h"
#include "ZData/rows/ZPlayerRows.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZData/state/ZRows.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

#include <algorithm>

namespace {

constexpr ElementId kPortrait{115001};
constexpr ElementId kMiddleBg{115002};
constexpr int kFirstRow = 115003;
// Ten rows take the ids 115003 to 115012, right up to kFightText at 115013, so a further row would
// run into that element.
constexpr int kRowCount = 10;
constexpr ElementId kFightText{115013};
constexpr ElementId kStar{115014};
constexpr ElementId kNextStar{115015};
constexpr ElementId kLevelName{115016};
constexpr int kFirstName = 115017;
constexpr ElementId kPower{115025};
constexpr ElementId kLevel{115026};
constexpr int kFirstValue = 115027;
constexpr ElementId kNameBg{115060};
constexpr engine::Color kYellow{255, 255, 0};
// The order has to match the values array in refreshAttributeShow(), since name k and value k are
// tied together only by their index.
constexpr std::array<const char*, 8> kNames = {
    "shengming:", "gongji:", "fangyu:", "sudu:", "mingzhong:", "shanbi:", "baoji:", "renxing:"};

}

int heroLevelLimit(const ZHero& hero)
{
    // The player must already be loaded when this is called.
    const auto& me = *ZPlayerManager::instance()->player;
    const ZPlayerTable* row = zstate::findRow<ZPlayerTable>(static_cast<unsigned>(me.level));
    // With a player cap of 40 and a hero cap of 50 the limit is 40; if the player's level has no
    // row, the hero's own cap of 50 stands.
    return row ? std::min(row->heroLevelCap, hero.levelCap) : hero.levelCap;
}

ZHDIHeroAttribute* ZHDIHeroAttribute::create()
{
    auto* header = engine::make<ZHDIHeroAttribute>();
    header->build();
    return header;
}

void ZHDIHeroAttribute::build()
{
    ui::addSprite(*this, kNameBg, "hdiHeroNameBg.png", ui::Fit::Stretch);
    ui::addSprite(*this, kMiddleBg, "hdiMiddleBg1.png", ui::Fit::Stretch);
    for (int k = 0; k < kRowCount; ++k)
        ui::addSprite(*this, ElementId{kFirstRow + k}, "hdiMiddleBg2.png", ui::Fit::Stretch);
    ui::addSprite(*this, kFightText, "hdiMiddleFightTExt.png", ui::Fit::Stretch);
    // Two star elements fix the spacing of all five: with the first at x 100 and the second at
    // 130, the fifth lands at 100 + 4 * 30 = 220.
    const float step = ui::point(kNextStar).x - ui::point(kStar).x;
    for (size_t k = 0; k < 5; ++k) {
        // Lit and unlit stars lie on the same spot, and a refresh shows one of the two. Until the
        // first refresh the lit ones are hidden, so the header starts with no stars.
        unlit_[k] = ui::addSprite(*this, kStar, "piStar2.png", ui::Fit::Stretch);
        lit_[k] = ui::addSprite(*this, kStar, "piStar1.png", ui::Fit::Stretch);
        for (engine::Sprite* star : {unlit_[k].get(), lit_[k].get()})
            if (star)
                star->setPosition(ui::point(kStar).x + step * static_cast<float>(k), ui::point(kStar).y);
        if (lit_[k])
            lit_[k]->setVisible(false);
    }
    ui::addLabel(*this, kLevelName, ui::text("lvdian"), {.size = 24, .color = kYellow});
    for (int k = 0; k < 8; ++k)
        ui::addLabel(*this, ElementId{kFirstName + k}, ui::text(kNames[static_cast<size_t>(k)]),
                     {.size = 24, .color = kYellow});
    power_ = ui::addLabel(*this, kPower, "", {.size = 26, .color = kYellow, .anchor = {0, 0.5f}});
    level_ = ui::addLabel(*this, kLevel, "", {.size = 24, .anchor = {0, 0.5f}});
    for (int k = 0; k < 8; ++k)
        values_[static_cast<size_t>(k)] =
            ui::addLabel(*this, ElementId{kFirstValue + k}, "", {.size = 24, .anchor = {0, 0.5f}});
    // Left-anchored labels start at the element's left edge.
    for (engine::Label* label : {power_.get(), level_.get()})
        label->setPositionX(label->position().x - ui::size(label == power_.get() ? kPower : kLevel).width / 2);
    // The same shift as above for the eight values: a label placed at x 100 in an element 60 wide
    // moves to 70.
    for (int k = 0; k < 8; ++k)
        values_[static_cast<size_t>(k)]->setPositionX(values_[static_cast<size_t>(k)]->position().x -
                                                      ui::size(ElementId{kFirstValue + k}).width / 2);
}

void ZHDIHeroAttribute::refreshAttributeShow(const ZHero& hero, bool ownHero)
{
    // The old portrait has to leave the scene first, or it would stay visible beside the new one.
    if (portrait_) {
        portrait_->removeFromParent();
        portrait_.reset();
    }
    // The header shows the hero's full figure, cut by its show rectangle: the same picture as the formation screens.
    portrait_ = ui::addSprite(*this, kPortrait, hero.gradeText1, ui::Fit::Stretch, -1);
    // hero.star counts from zero here: a value of 2 lights the stars 0, 1 and 2, three in all, and
    // leaves two unlit.
    for (int k = 0; k < 5; ++k) {
        if (lit_[static_cast<size_t>(k)])
            lit_[static_cast<size_t>(k)]->setVisible(k <= hero.star);
        if (unlit_[static_cast<size_t>(k)])
            unlit_[static_cast<size_t>(k)]->setVisible(k > hero.star);
    }
    // The cast makes the argument fit %lld whatever integer type the field has.
    power_->setString(ui::format("%lld", static_cast<long long>(hero.combatPower)));
    // The player's own level caps only the player's own heroes.
    level_->setString(ui::format("%d/%d", hero.level, ownHero ? heroLevelLimit(hero) : hero.levelCap));
    const std::array<int64_t, 8> values = {hero.getHp(),      hero.getAttack(), hero.getDefense(), hero.getRate(),
                                           hero.getHitRate(), hero.getDodge(),  hero.getCrit(),    hero.getToughness()};
    for (size_t k = 0; k < 8; ++k)
        values_[k]->setString(std::to_string(values[k]));
}

// Counts what is on screen rather than reading a hero, so the result belongs to the last refresh
// and is 0 before it. A star whose sprite could not be made is not counted.
int ZHDIHeroAttribute::litStars() const
{
    return static_cast<int>(std::ranges::count_if(lit_, [](const auto& s) { return s && s->isVisible(); }));
}
