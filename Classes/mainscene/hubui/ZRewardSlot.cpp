/*
 * Turns a reward kind and id into picture specs and adds those to a slot as sprites. The choice
 * depends first on the kind and then, for some kinds, on the popup that asks; items and heroes go
 * through their own lookups, and kinds without a case go to the shared currency icons. An empty
 * spec means nothing to draw, from the lookups through to the sprites.
 */
#include "mainscene/hubui/ZRewardSlot.h"

#include "ZData/rows/ZHeroRows.h"
#include "ZData/state/ZRows.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZRewardIcons.h"
#include "ZUtility/ui/ZText.h"
#include "engine/scene/Node.h"

namespace hubui {

namespace {

constexpr const char* kWhite = "pic/publicBox.plist,pbWriteBg.png";
constexpr const char* kWhiteFrame = "pic/publicBox.plist,pbWriteBox1.png";
constexpr const char* kBadge = "pic/exploreUI.plist,explBadge.png";

/// Kind 9 on the orange background, where a popup shows it.
constexpr const char* kKind9Icon = "pic/emailIcon.plist,ei0014.png";
constexpr const char* kKind14Icon = "pic/emailIcon.plist,ei0001.png";

RewardPictures itemPictures(int id)
{
    const ui::ItemPictures item = ui::itemPictures(id);
    if (!item.known)
        return {};
    return {ZUtility::itemBoxPicture(item.quality), item.icon, {}};
}

RewardPictures heroPictures(int id)
{
    const auto* hero = zstate::findRow<ZHeroTable>(static_cast<unsigned>(id));
    // A hero without head icons is treated like one without a row, which also keeps front() off an
    // empty list.
    if (!hero || hero->headIcons.empty())
        return {};
    return {kWhite, hero->headIcons.front(), kWhiteFrame};
}

}

RewardPictures rewardPictures(RewardLook look, int kind, int id)
{
    switch (kind) {
    case 2: return itemPictures(id);
    // Outside the mail, kind 3 ends here with empty specs and does not go on to the currency
    // lookup.
    case 3: return look == RewardLook::Mail ? heroPictures(id) : RewardPictures{};
    case 8: return look == RewardLook::TaskPrompt ? RewardPictures{} : RewardPictures{kBadge, {}, {}};
    case 9: return look == RewardLook::TaskPrompt ? RewardPictures{} : RewardPictures{ui::kCurrencyBox, kKind9Icon, {}};
    case 14: return {ui::kCurrencyBox, kKind14Icon, {}};
    default: break;
    }
    std::string icon = ui::currencyIcon(kind);
    if (icon.empty())
        return {};
    return {ui::kCurrencyBox, std::move(icon), {}};
}

void addRewardPictures(engine::Node& slot, RewardLook look, int kind, int id, ElementId background, ElementId icon)
{
    // Pictures are added from back to front. Kind 8 in the mail has only a background, so it adds
    // one sprite; a hero adds three.
    const RewardPictures pictures = rewardPictures(look, kind, id);
    if (!pictures.background.empty())
        ui::addSprite(slot, background, pictures.background, ui::Fit::Stretch);
    if (!pictures.icon.empty())
        ui::addSprite(slot, icon, pictures.icon, ui::Fit::Stretch);
    if (!pictures.frame.empty())
        ui::addSprite(slot, background, pictures.frame, ui::Fit::Stretch);
}

std::string amountText(int amount)
{
    return ui::format("x%d", amount);
}

}
