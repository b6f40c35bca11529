// The team strip of the home view: the total combat power, the shown main formation's heroes standing on their
// places, and the team tags. Swiping the page or tapping a tag shows another team; tapping the page opens the team
// formation screen for the shown team.
#pragma once

#include "engine/scene/Node.h"

#include <cstdint>

class ZMainTeamNode;
class ZNMNumBase;
class ZTeamChangeTaglist;

class ZMainTeamInf : public engine::Node {
public:
    static ZMainTeamInf* create();

    /// Stores the team in the main layer and builds the page area for it.
    void loadingHeroInf(int team);
    /// Refreshes the combat power, then shows the team; returns 1.
    int changeTeam(int team);
    /// Nothing calls it: its button list is never filled. It would open the hero detail of the pressed hero.
    void clickEnterHeroInfo(engine::Node* sender);

    int curTeamIndex() const { return curTeamIndex_; }
    ZMainTeamNode* teamNode() const { return teamNode_; }
    ZTeamChangeTaglist* teamTaglist() const { return teamTaglist_; }
    ZNMNumBase* fightPowerNumber() const { return fightPowerNumber_; }

private:
    void init();
    void refreshFightPower();

    int32_t curTeamIndex_ = 0;
    engine::Ref<ZNMNumBase> fightPowerNumber_;
    engine::Ref<ZMainTeamNode> teamNode_;
    engine::Ref<ZTeamChangeTaglist> teamTaglist_;
};
