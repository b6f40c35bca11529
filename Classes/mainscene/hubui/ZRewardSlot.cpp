#include "mainscene/hubui/ZRewardSlot.h"

#include "ZData/rows/ZHeroRows.h"
#include "ZData/rows/ZItemRows.h"
#include "ZData/state/ZRows.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "engine/scene/Node.h"

#include <array>

namespace hubui {

namespace {

constexpr const char* kOrange = "pic/publicBox.plist,pbOrangeBg.png";
constexpr const char* kWhite = "pic/publicBox.plist,pbWriteBg.png";
constexpr const char* kWhiteFrame = "pic/publicBox.plist,pbWriteBox1.png";
constexpr const char* kBadge = "pic/exploreUI.plist,explBadge.png";

struct KindIcon {
    int kind;
    const char* icon;
};

// The currencies on the orange background.
constexpr std::array<KindIcon, 8> kCurrencyIcons{{{4, "pic/emailIcon.plist,ei0002.png"},
                                                  {5, "pic/emailIcon.plist,ei0009.png"},
                                                  {6, "pic/emailIcon.plist,ei0001.png"},
                                                  {7, "pic/emailIcon.plist,ei0003.png"},
                                                  {9, "pic/emailIcon.plist,ei0014.png"},
                                                  {12, "pic/emailIcon.plist,ei0010.png"},
                                                  {13, "pic/emailIcon.plist,ei0011.png"},
                                                  {14, "pic/emailIcon.plist,ei0001.png"}}};

RewardPictures itemPictures(int id)
{
    const auto* item = zstate::findRow<ZItemTable>(static_cast<unsigned>(id));
    if (!item)
        return {};
    return {ZUtility::itemBoxPicture(item->quality), item->icon, {}};
}

RewardPictures heroPictures(int id)
{
    const auto* hero = zstate::findRow<ZHeroTable>(static_cast<unsigned>(id));
    if (!hero || hero->headIcons.empty())
        return {};
    return {kWhite, hero->headIcons.front(), kWhiteFrame};
}

}

RewardPictures rewardPictures(RewardLook look, int kind, int id)
{
    switch (kind) {
    case 2: return itemPictures(id);
    case 3: return look == RewardLook::Mail ? heroPictures(id) : RewardPictures{};
    case 8: return look == RewardLook::TaskPrompt ? RewardPictures{} : RewardPictures{kBadge, {}, {}};
    case 9:
        if (look == RewardLook::TaskPrompt)
            return {};
        break;
    default: break;
    }
    for (const auto& [k, icon] : kCurrencyIcons) {
        if (k == kind)
            return {kOrange, icon, {}};
    }
    return {};
}

void addRewardPictures(engine::Node& slot, RewardLook look, int kind, int id, ElementId background, ElementId icon)
{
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
