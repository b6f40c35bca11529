/*
 * Builds the home view's team strip and keeps its parts on the same team. The shown team is read
 * from the main layer once at the start and written back whenever a page area is built, so a later
 * strip opens on the same team. A team change replaces the whole page node, while the tag list and
 * the power number stay for the strip's lifetime.
 */
#include "mainscene/team/ZMainTeamInf.h"

#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/widgets/numbers/ZNumberManager.h"
#include "mainscene/ZMainScene.h"
#include "mainscene/team/ZMainTeamNode.h"
#include "mainscene/team/ZTeamChangeTaglist.h"

namespace {

constexpr ElementId kStageTop{102002};
constexpr ElementId kPageArea{102007};
constexpr ElementId kFightPower{102010};
constexpr ElementId kTagList{102011};
constexpr ElementId kFightPowerPlate{102012};
// The pages lie under the frame sprites and the power number, and the tags lie over both.
constexpr int kPageZ = 10;
constexpr int kFrameZ = 11;
constexpr int kTagZ = 20;
constexpr int32_t kFightPowerHeight = 26;

}

ZMainTeamInf* ZMainTeamInf::create()
{
    auto* strip = engine::make<ZMainTeamInf>();
    strip->init();
    return strip;
}

void ZMainTeamInf::init()
{
    auto* sprites = ZSpriteManager::instance();
    for (const char* sheet : {"pic/heroListShow.plist", "pic/main.plist", "pic/heroTeam.plist"})
        sprites->addPlistFile(sheet, false);
    // Without a main layer the index keeps its default, team 0.
    if (auto* main = ZMainScene::getMainScene())
        curTeamIndex_ = main->teamIndex;
    ui::addSprite(*this, kStageTop, "mupBg.png", ui::Fit::Stretch, kFrameZ);
    ui::addSprite(*this, kFightPowerPlate, "htTeamFightBg.png", ui::Fit::Stretch, kFrameZ);
    fightPowerNumber_ = ZNumberManager::createNumber(ZNMNumBase::ENMNBType::CombatPower, int64_t{0}, kFightPowerHeight,
                                                     ZNMNumBase::ENMNBDirection::Centred);
    if (fightPowerNumber_) {
        ui::place(*fightPowerNumber_, kFightPower);
        addChild(fightPowerNumber_, kFrameZ);
    }
    refreshFightPower();
    loadingHeroInf(curTeamIndex_);
    teamTaglist_ = ZTeamChangeTaglist::create();
    ui::place(*teamTaglist_, kTagList);
    addChild(teamTaglist_, kTagZ);
    teamTaglist_->showTagType(curTeamIndex_);
}

void ZMainTeamInf::refreshFightPower()
{
    if (fightPowerNumber_)
        fightPowerNumber_->setNumber(ZPlayerManager::instance()->player->getAllCombatPower());
}

void ZMainTeamInf::loadingHeroInf(int team)
{
    curTeamIndex_ = team;
    if (auto* main = ZMainScene::getMainScene())
        main->teamIndex = team;
    if (teamNode_)
        teamNode_->removeFromParent(true);
    // The member still holds the old page node while the new one is built, so the old node's
    // figures are given back only after the new ones are loaded.
    teamNode_ = ZMainTeamNode::create(team);
    ui::place(*teamNode_, kPageArea);
    addChild(teamNode_, kPageZ);
}

int ZMainTeamInf::changeTeam(int team)
{
    // The power takes no team argument, so the number does not depend on the team shown next.
    refreshFightPower();
    loadingHeroInf(team);
    return 1;
}

void ZMainTeamInf::clickEnterHeroInfo(engine::Node* /*sender*/)
{
    // The strip keeps no hero buttons, so there is never a pressed hero to open.
}
