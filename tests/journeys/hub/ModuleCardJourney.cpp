// Where the home view's cards and tips lead: the equipment and skill cards' go button, and the way back to the VIP
// screen, which closes a task tip left open.
#include "tests/journeys/hub/SignedIn.h"

#include "ZData/objects/ZHero.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZUtility/ZUtility.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "hero/detail/ZHDITagList.h"
#include "hero/detail/ZHeroDetailInfo.h"
#include "mainscene/ZMainScene.h"
#include "mainscene/guide/ZNewGuideManager.h"
#include "mainscene/tips/ZNGOpenModulePrompt.h"
#include "mainscene/tips/ZNGTaskTip.h"
#include "tests/support/engine/Screen.h"

namespace hub {
namespace {

using localserver::Role;

ZNewGuideManager& guide()
{
    return *ZNewGuideManager::instance();
}

void fillTeam(Role& role)
{
    role.formations.at(0).heroes = {role.heroes[1].id, role.heroes[0].id, role.heroes[2].id};
}

class ModuleCards : public SignedIn {
protected:
    engine::Point middleOf(std::string_view name)
    {
        const engine::Node* control = support::findRunningBelow(*engine::Director::instance().runningScene(), name);
        EXPECT_NE(control, nullptr) << name;
        return control ? control->parent()->convertToWorldSpace(control->position()) : engine::Point{};
    }
};

// The equipment and skill cards go to the detail screen of the first team's leader, on the module's tab, and the
// guide goes on there.
TEST_F(ModuleCards, TheEquipmentAndSkillCardsOpenTheLeadersDetailOnTheirTab)
{
    signIn(
        [](Role& role) {
            role.heroes.push_back({.id = 0, .code = 105, .level = 1});
            role.heroes.push_back({.id = 0, .code = 109, .level = 1});
            role.profile.level = 8;
        },
        fillTeam);
    const auto team = ZPlayerManager::instance()->player->getFormationHero(0);
    ASSERT_TRUE(team.size() >= 2 && team[1]);
    const int64_t leader = team[1]->id;
    struct Case {
        ZUtility::EZModuleOpenType module;
        int tab, stepAfter;
        const char* shot;
    };
    for (const Case& c : {Case{ZUtility::EZModuleOpenType::Equipment, 1, 75, "module-equipment"},
                          Case{ZUtility::EZModuleOpenType::Skills, 2, 78, "module-skills"}}) {
        SCOPED_TRACE(static_cast<int>(c.module));
        ZNGOpenModulePrompt::show(c.module);
        player.wait(0.5);
        player.tapAt(middleOf("moduleGo")).wait(0.5);
        EXPECT_EQ(ZNGOpenModulePrompt::instance_, nullptr);
        auto* detail = dynamic_cast<ZHeroDetailInfo*>(ZMainScene::getMainScene()->curShowNode());
        ASSERT_NE(detail, nullptr) << "the go button opened no hero detail";
        ASSERT_NE(detail->shownHero(), nullptr);
        EXPECT_EQ(detail->shownHero()->id, leader);
        EXPECT_EQ(detail->tagList()->selectedTab(), c.tab);
        EXPECT_EQ(guide().openStep, c.stepAfter);
        player.shoot(c.shot);
    }
}

// The VIP screen's way back from the recharge closes a task tip that the home view left open.
TEST_F(ModuleCards, GoingBackToTheVipScreenClosesTheTaskTip)
{
    signIn([](Role& role) { role.rewards.tasks = {{3, 1, 1}}; });
    ASSERT_NE(ZNGTaskTip::shown(), nullptr) << "no tip at the finished early task";
    auto* utility = ZUtility::instance();
    utility->addUiBackInfo({.backType = ZUtility::EZU_BackType::HomeThenVip, .params = {}});
    utility->jumpToBeforeUI();
    player.app().step(2);
    EXPECT_EQ(ZNGTaskTip::shown(), nullptr);
    EXPECT_NE(support::findByName("vipWindow"), nullptr);
    EXPECT_TRUE(utility->uiBackInfos.empty());
}

}
}
