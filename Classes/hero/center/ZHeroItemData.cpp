/*
 * Assembles a small hero card in one pass, from back to front: inner frame, head, outer frame,
 * level badge, stars and leader mark. The hero row supplies just the head picture, so the card is
 * still built when the row is not found.
 */
#include "hero/center/ZHeroItemData.h"

#include "ZData/rows/ZHeroRows.h"
#include "ZData/state/ZRows.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "hero/center/ZHeroScrollItem.h"

namespace {

constexpr ElementId kBox{154008};
constexpr ElementId kHead{154009};
constexpr ElementId kLevel{154010};
constexpr int kStars = 154011;
constexpr ElementId kLeader{154012};
constexpr int kStarOverlap = 8;

}

ZHeroItemData* ZHeroItemData::create(bool leader, int heroCode, int grade, int star, int level)
{
    auto* card = engine::make<ZHeroItemData>();
    card->build(leader, heroCode, grade, star, level);
    return card;
}

void ZHeroItemData::build(bool leader, int heroCode, int grade, int star, int level)
{
    ZSpriteManager::instance()->addPlistFile("pic/heroCenter.plist", false);
    const ZHeroTable* row = zstate::findRow<ZHeroTable>(static_cast<unsigned>(heroCode));
    ui::addSprite(*this, kBox, ZUtility::heroInSideBoxPicture(grade), ui::Fit::Stretch);
    // The grade indexes the head pictures, so it is checked at both ends: with 3 pictures, grades
    // 0 to 2 show a head, while -1 and 3 leave it out.
    if (row && grade >= 0 && static_cast<size_t>(grade) < row->headIcons.size())
        ui::addSprite(*this, kHead, row->headIcons[static_cast<size_t>(grade)], ui::Fit::Stretch);
    // Drawn over the head at the same element, so the head sits between the two frames.
    ui::addSprite(*this, kBox, ZUtility::heroOutSideBoxPicture(grade), ui::Fit::Stretch);
    ui::addSprite(*this, kLevel, "hcLvBg.png", ui::Fit::Stretch);
    ui::addLabel(*this, kLevel, ui::format("%d", level), {.size = 22, .color = {255, 255, 0}});
    addHeroStarRow(*this, kStars, star + 1, kStarOverlap);
    if (leader)
        ui::addSprite(*this, kLeader, "piLeaderIcon.png", ui::Fit::Stretch);
}
