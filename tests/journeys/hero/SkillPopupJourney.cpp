// A player opens a skill of one of their heroes from the skill page, reads what it does and what the next step and
// level add, strengthens it until the skill points run out, buys ten more, reaches the cap and evolves it. Going
// back from the recharge offer opens the same skill again.
#include "tests/journeys/hub/SignedIn.h"

#include "ZData/objects/ZHero.h"
#include "ZData/skills/ZSkill.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/dialogs/overlays/ZWaitUI.h"
#include "ZUtility/ui/ZNet.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "engine/text/Label.h"
#include "hero/ZHeroScreens.h"
#include "hero/bag/ZPropsPrompt.h"
#include "hero/center/ZHeroCenterContainer.h"
#include "hero/center/ZHeroListShowUI.h"
#include "hero/center/ZHeroScrollItem.h"
#include "hero/detail/ZHDIEquipSkill.h"
#include "hero/detail/ZHDITagList.h"
#include "hero/detail/ZHeroDetailInfo.h"
#include "hero/detail/ZSkillEvolution.h"
#include "hero/detail/ZSkillInf.h"
#include "localserver/pushes/Push.h"
#include "mainscene/ZMainScene.h"
#include "tests/support/engine/Screen.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace hero {
namespace {

using localserver::Role;

// The places of a hero's skills. The same numbers pick the icon to tap, the wording in describe()
// and the place sent to the server, where 3 is already refused.
constexpr int kLeader = 0;
constexpr int kAnger = 1;
constexpr int kPassive = 2;
// The material of the evolution; going from level 0 to level 1 takes three.
constexpr int32_t kSkillPage = 1201;

/// The lion at a grade whose limit lets a skill take every step of its first level, its passive skill three steps
/// in, with one skill point left.
void passiveNearItsCap(Role& role)
{
    for (auto& hero : role.heroes)
        if (hero.code == 101) {
            hero.values[0] = 2;  // skill strengthen limit 5
            hero.values[14] = 3; // the passive skill's strengthen count
        }
    role.profile.level = 8; // skills open at level 8
    role.profile.energy = 10'000;
    // One point pays for the step from 3 to 4; the step to 5 then has to wait for a purchase.
    role.profile.skillPoints = 1;
    role.profile.skillPointsCap = 20;
    // Exactly the price of ten skill points, so the purchase leaves 0.
    role.profile.diamonds = 10;
    role.items.push_back({.id = 0, .code = kSkillPage, .count = 3});
}

// A test signs in, calls openSkillPage() and then tapSkill(), which hands back the popup. The
// detail screen and the popup are looked up anew at each call, so null tells that one is closed or
// replaced, and the tests wait on just that.
class SkillPopup : public hub::SignedIn {
protected:
    SkillPopup() : SignedIn("hero") {}

    ZHeroDetailInfo* detail() { return dynamic_cast<ZHeroDetailInfo*>(main().curShowNode()); }

    // Goes from the home screen through the hero centre to the lion's detail and its skill tab.
    // The home menu must be in view when it starts.
    void openSkillPage()
    {
        tapButton("menuHeroes");
        player.wait(1.2);
        auto* centre = dynamic_cast<ZHeroCenterContainer*>(main().curShowNode());
        ASSERT_NE(centre, nullptr);
        // A card's position is relative to its parent, so the parent turns it into the world point
        // for the tap.
        for (const auto& card : centre->listPage()->ownedCards())
            if (card->heroCode == 101)
                player.tapAt(card->parent()->convertToWorldSpace(card->position()));
        ASSERT_TRUE(stepUntil([&] { return detail() != nullptr; }));
        player.app().step(2);
        // The tabs are 126 apart, so tab n is tapped at x = 70 + 126 n, always at y = 960 - 603 =
        // 357.
        const engine::Point firstTab{70, 960 - 603};
        player.tapAt(firstTab + engine::Point(126.0f * static_cast<float>(ZHDITagList::Skill), 0));
        player.app().step(2);
        ASSERT_EQ(detail()->visiblePage(), ZHDITagList::Skill);
    }

    // Looks only among the direct children of the hero's detail. Null covers both a closed popup
    // and a detail screen that is no longer shown.
    ZSkillEvolution* popup()
    {
        if (!detail())
            return nullptr;
        for (const auto& child : detail()->children())
            if (auto* each = dynamic_cast<ZSkillEvolution*>(child.get()))
                return each;
        return nullptr;
    }

    // Needs the skill page in view. It gives null if the tap opened nothing, which the callers
    // check before they go on.
    ZSkillEvolution* tapSkill(int place)
    {
        ZHDISkill& page = *detail()->skillPage();
        player.tapAt(page.convertToWorldSpace(page.iconCentre(static_cast<size_t>(place))));
        player.app().step(2);
        return popup();
    }

    // Waits until the waiting overlay is gone. It is also true when no overlay was up to begin
    // with, so the tests first wait for the change in the data and call this afterwards.
    bool replied()
    {
        return stepUntil([] { return ZWaitUI::existing() == nullptr; });
    }

    ZPlayer& me() { return *ZPlayerManager::instance()->player; }
};

// Follows one skill through its whole round: the steps go 3, 4, 5 and back to 0 at level 1, the
// skill points 1, 0, 10 and 9. The starting role is cut to fit, with diamonds for one purchase and
// pages for one evolution.
TEST_F(SkillPopup, APassiveSkillIsStrengthenedWithBoughtPointsToItsCapAndEvolved)
{
    signIn(passiveNearItsCap);
    openSkillPage();
    ZSkillEvolution* shown = tapSkill(kPassive);
    ASSERT_NE(shown, nullptr) << "a tap on the passive skill opens its popup";
    EXPECT_TRUE(player.sees("Fire heart"));
    // 50 tenths at level 0 and 5 a step: three steps make 6.5; the next level adds 10 tenths.
    EXPECT_EQ(
        shown->descriptionText(),
        "ATTACK +6.5%  [0XFF1EFF00,NEXT LEVEL +1%]\\nTHE FIRE HERO'S OWN STRENGTH.[0XFFFFF000,\\nEACH STEP +0.5%]");
    // The cost grows by 5 percent a step: 100 x 1.05^3 is 115.76, which the cast cuts to 115.
    EXPECT_EQ(shown->strengthenCost(), static_cast<int32_t>(100 * static_cast<float>(std::pow(1.05, 3))));
    EXPECT_FALSE(shown->evolveButton()->isCanClick()) << "evolution waits for the cap";
    player.app().step(30);
    EXPECT_EQ(shown->pointLabel()->string(), "(1/20)");
    player.shoot("hero-skill-popup");

    tapButton("skillStrengthen");
    // The skill is asked for at each poll and checked for null, so no pointer from before the
    // reply is relied on.
    ASSERT_TRUE(stepUntil([&] { return shown->skill() && shown->skill()->strengthenCount == 4; }));
    ASSERT_TRUE(replied());
    // Four steps make 50 + 4 x 5 = 70 tenths, written as 7 and not 7.0.
    EXPECT_NE(shown->descriptionText().find("ATTACK +7%"), std::string::npos) << shown->descriptionText();
    player.app().step(30);
    EXPECT_EQ(shown->pointLabel()->string(), "(0/20)") << "the label follows the points within 0.3 s";

    // No point left: the purchase opens over the popup and buys ten.
    tapButton("skillStrengthen");
    player.app().step(2);
    EXPECT_TRUE(player.sees("Buy skill points"));
    player.shoot("hero-skill-point-buy");
    tapButton("pointBuyOk");
    // The points stood at 0, so the ten bought are all there are.
    ASSERT_TRUE(stepUntil([&] { return me().skillPoints == 10; }));
    ASSERT_TRUE(replied());
    EXPECT_EQ(server.role(accountId)->profile.diamonds, 0);

    tapButton("skillStrengthen");
    // The fifth step reaches the limit set by the hero's grade in passiveNearItsCap(). From here
    // the two buttons change roles: no more strengthening, but evolution is open.
    ASSERT_TRUE(stepUntil([&] { return shown->skill() && shown->skill()->strengthenCount == 5; }));
    ASSERT_TRUE(replied());
    EXPECT_FALSE(shown->strengthenButton()->isCanClick()) << "the cap of the level is reached";
    EXPECT_TRUE(shown->evolveButton()->isCanClick());
    EXPECT_NE(shown->descriptionText().find("LEVEL FULLY STRENGTHENED"), std::string::npos) << shown->descriptionText();
    player.shoot("hero-skill-popup-capped");

    tapButton("skillEvolve");
    ASSERT_TRUE(stepUntil([&] { return shown->skill() && shown->skill()->level == 1; }));
    ASSERT_TRUE(replied());
    EXPECT_EQ(shown->skill()->strengthenCount, 0) << "a new level starts its steps again";
    // Level 1: 60 tenths plus the first level's five steps of 5.
    EXPECT_NE(shown->descriptionText().find("ATTACK +8.5%"), std::string::npos) << shown->descriptionText();
    EXPECT_EQ(me().getItemNum(kSkillPage), 0) << "the three pages are spent";
    const auto role = server.role(accountId);
    // The server keeps the skill's steps in value 14 and its level in value 15; both must agree
    // with what the popup shows.
    for (const auto& hero : role->heroes)
        if (hero.code == 101) {
            EXPECT_EQ(hero.values[14], 0);
            EXPECT_EQ(hero.values[15], 1);
        }
    // 1 - 1 + 10 - 1 = 9: each of the two steps took a point and the evolution took none.
    EXPECT_EQ(role->profile.skillPoints, 9);
    player.shoot("hero-skill-popup-evolved");
    tapButton("skillPopupClose");
    player.app().step(2);
    EXPECT_EQ(popup(), nullptr);
    EXPECT_TRUE(detail()->skillPage()->slotShown(kPassive));
}

// The anger skill has its own wording, with the hits as the headline and the value in the
// sentence, so it is checked apart from the passive one.
TEST_F(SkillPopup, TheAngerSkillShowsItsHitsAndItsValueOnce)
{
    signIn(passiveNearItsCap);
    openSkillPage();
    ZSkillEvolution* shown = tapSkill(kAnger);
    ASSERT_NE(shown, nullptr);
    // One hit at levels 0 and 1; the value is 1400 tenths with nothing strengthened yet, a step adds 10.
    EXPECT_EQ(shown->descriptionText(),
              "1 HIT(S)  [0XFF1EFF00,NEXT LEVEL +0 HITS]\\nEACH 140% ATTACK ON ONE FOE;\\nDRAWS ATTACKS FOR 2 ROUNDS."
              "[0XFFFFF000,\\nEACH STEP +1%]");
    player.shoot("hero-skill-popup-anger");
    tapButton("skillPopupClose");
    player.app().step(2);

    // The same skill further on, as the popup would read it: the value already holds its steps.
    const ZSkill strengthened(201, 1, 3);
    // The skill has code 201, level 1 and three steps: 1400 + 50 + 36 = 1486 tenths. Adding the
    // steps a second time would give 157.2% instead. describe() needs no open popup, so a skill
    // made by hand will do.
    EXPECT_NE(ZSkillEvolution::describe(strengthened, kAnger).find("EACH 148.6% ATTACK"), std::string::npos)
        << "1400 + 5 x 10 + 3 x 12 tenths, shown once";
}

// The first half calls the text functions directly on skills made by hand; the second half puts
// the lion's skill at its last level on the server and looks at the real popup.
TEST_F(SkillPopup, DescriptionsAtTheLastLevelAndAtTheCap)
{
    signIn(passiveNearItsCap);
    // The last level of five: its steps, but no evolution.
    const ZSkill last(21, 4, 5);
    // The 215 tenths fit the passive skill's numbers: 50 at level 0, 4 x 10 for the levels and 25
    // steps of 5.
    EXPECT_EQ(ZSkillEvolution::describe(last, kPassive),
              "ATTACK +21.5%  [0XFF1EFF00,LAST LEVEL REACHED]\\nTHE FIRE HERO'S OWN STRENGTH."
              "[0XFFFFF000,\\nLEVEL FULLY STRENGTHENED]");
    // A leader skill with no gain from steps still gets its step line, with +0%.
    const ZSkill leader(11, 0, 0);
    EXPECT_EQ(
        ZSkillEvolution::describe(leader, kLeader),
        "ATTACK +10%  [0XFF1EFF00,NEXT LEVEL +2%]\\nFOR THE FIRE HEROES OF THE TEAM.[0XFFFFF000,\\nEACH STEP +0%]");
    // With the last level and all five steps done, both bracketed hints change to their closing
    // words.
    const ZSkill lastAnger(201, 4, 5);
    const std::string anger = ZSkillEvolution::describe(lastAnger, kAnger);
    EXPECT_NE(anger.find("[0XFF1EFF00,LAST LEVEL REACHED]"), std::string::npos) << anger;
    EXPECT_NE(anger.find("[0XFFFFF000,\\nLEVEL FULLY STRENGTHENED]"), std::string::npos) << anger;
    // A pattern that does not occur leaves the text as it was.
    EXPECT_EQ(ZSkillEvolution::replaceString("NO LETTERS HERE", "x", "1"), "NO LETTERS HERE");
    // Values are kept in tenths; the decimal is written only when it is not zero, so 125 gives
    // 12.5 and 120 gives 12.
    EXPECT_EQ(ZSkillEvolution::tenths(125), "12.5");
    EXPECT_EQ(ZSkillEvolution::tenths(120), "12");

    // At the last level the popup shows the maximum mark, no cost and no material, and cannot evolve.
    openSkillPage();
    // Value 14 is the step count and value 15 the level. The change is made on the server and
    // pushed as a hero update while the skill page is already open.
    changeAndPush(
        [](Role& role) {
            for (auto& hero : role.heroes)
                if (hero.code == 101) {
                    hero.values[14] = 5;
                    hero.values[15] = 4;
                }
        },
        localserver::push::kHeroes);
    // The push has to arrive before the popup is opened, or the popup would be filled from the old
    // level.
    ASSERT_TRUE(stepUntil([&] { return me().getHeroFromHeroCode(101)->passiveSkill->level == 4; }));
    ZSkillEvolution* shown = tapSkill(kPassive);
    ASSERT_NE(shown, nullptr);
    // Neither button has anything left to do: there is no next level to evolve to, and the five
    // steps are made.
    EXPECT_FALSE(shown->evolveButton()->isCanClick());
    EXPECT_FALSE(shown->strengthenButton()->isCanClick());
    EXPECT_FALSE(player.sees("Skill page")) << "no material at the last level";
    player.shoot("hero-skill-popup-last-level");
}

// Leaves the popup by way of the recharge offer and checks the record that leads back, then
// follows it. The record has to carry enough to rebuild the detail screen, its tab and the popup.
TEST_F(SkillPopup, GoingBackFromTheRechargeOfferReopensTheSkill)
{
    signIn([](Role& role) {
        passiveNearItsCap(role);
        // With no points the strengthen button leads straight to the purchase, and 5 diamonds are
        // fewer than the 10 it costs.
        role.profile.skillPoints = 0;
        role.profile.diamonds = 5;
    });
    openSkillPage();
    ASSERT_NE(tapSkill(kPassive), nullptr);
    tapButton("skillStrengthen");
    player.app().step(2);
    tapButton("pointBuyOk");
    player.app().step(2);
    EXPECT_EQ(me().skillPoints, 0) << "too few diamonds: nothing is bought";
    player.shoot("hero-skill-point-buy-short");
    tapButton("promptOk");
    ASSERT_TRUE(stepUntil([&] { return detail() == nullptr; })) << "the recharge page opens";
    const auto& records = ZUtility::instance()->uiBackInfos;
    ASSERT_FALSE(records.empty());
    // The newest record is the one to go back to. Its second parameter is the skill's place as
    // text, so "2" stands for kPassive.
    EXPECT_EQ(records.back().backType, ZUtility::EZU_BackType::HeroSkillPiece);
    EXPECT_EQ(records.back().params.at(1), "2");

    // Back: the hero detail on the skill tab, with the passive skill's popup open again.
    ZUtility::instance()->jumpToBeforeUI();
    player.app().step(2);
    ASSERT_NE(detail(), nullptr);
    EXPECT_EQ(detail()->visiblePage(), ZHDITagList::Skill);
    ASSERT_NE(popup(), nullptr);
    EXPECT_EQ(popup()->place(), kPassive);
    // Compares addresses: the popup opened again must show the hero's own skill object and not a
    // copy of it.
    EXPECT_EQ(popup()->skill(), me().getHeroFromHeroCode(101)->passiveSkill.get());
}

// Sends requests past the popup to show that the server checks every listed condition itself. Each
// case prepares the role, sends, reads the refusal on the screen and compares the role, then puts
// it back for the next case.
TEST_F(SkillPopup, TheServerRefusesWhatThePopupWouldNotSend)
{
    signIn(passiveNearItsCap);
    openSkillPage();
    ZSkillEvolution* shown = tapSkill(kPassive);
    ASSERT_NE(shown, nullptr);
    // The material is short: a toast, and nothing reaches the server.
    tapButton("skillEvolve");
    player.app().step(2);
    EXPECT_EQ(ZWaitUI::existing(), nullptr);

    // Requests the popup would not send, sent all the same: each is refused, shown, and changes nothing.
    const int64_t id = me().getHeroFromHeroCode(101)->id;
    // One refusal: the change made to the role beforehand, the request and place to send, and the
    // text the player must see. The cases use 58 for strengthening and 60 for evolving.
    struct Case {
        const char* what;
        std::function<void(Role&)> change;
        int message;
        int64_t place;
        const char* text;
    };
    // Gives a reference into the role passed in, so that writing through it changes that role. The
    // role must hold hero 101, as the result of the search is used unchecked.
    auto lion = [](Role& role) -> localserver::Hero& {
        return *std::ranges::find(role.heroes, 101, &localserver::Hero::code);
    };
    // Each change breaks one condition only. The case without material first sets the five steps,
    // because otherwise the request would be refused for the missing steps and never get as far as
    // the items.
    const Case cases[] = {
        {"evolve before the cap", [](Role&) {}, 60, kPassive, "Strengthen this skill fully first."},
        {"no skill point", [](Role& role) { role.profile.skillPoints = 0; }, 58, kPassive, "No skill points left."},
        {"no energy", [](Role& role) { role.profile.energy = 0; }, 58, kPassive, "Not enough energy."},
        {"the hero's grade limit", [&](Role& role) { lion(role).values[0] = 0; }, 58, kPassive,
         "Evolve the hero to strengthen further."},
        {"the last level", [&](Role& role) { lion(role).values[15] = 4; }, 58, kPassive,
         "This skill is at its last level."},
        {"no material",
         [&](Role& role) {
             lion(role).values[14] = 5;
             role.items.clear();
         },
         60, kPassive, "Not enough materials."},
        {"no such place", [](Role&) {}, 58, 3, "There is no such skill."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Two copies are kept: the role before the case, to restore it, and the role after the
        // case's own change. The result is compared with the second, so that only an effect of the
        // request counts as a difference.
        Role before = *server.role(accountId);
        ASSERT_TRUE(server.changeRole(accountId, c.change));
        const Role changed = *server.role(accountId);
        net::send(ZNetMsg{6, static_cast<int16_t>(c.message)}, id, c.place);
        ASSERT_TRUE(stepUntil([&] { return player.sees(c.text); }));
        // Closes the refusal, so that the next case's text can only come from a prompt of its own.
        tapButton("promptOk");
        player.app().step(2);
        const Role after = *server.role(accountId);
        EXPECT_EQ(after.heroes, changed.heroes);
        EXPECT_EQ(after.items, changed.items);
        EXPECT_EQ(after.profile.energy, changed.profile.energy);
        EXPECT_EQ(after.profile.skillPoints, changed.profile.skillPoints);
        // Without this the changes would pile up and a later case could be refused for the reason
        // of an earlier one.
        ASSERT_TRUE(server.changeRole(accountId, [&](Role& role) { role = before; }));
    }
    EXPECT_EQ(shown->skill()->level, 0) << "the popup stays as it was";
}

// The last argument of create() picks what the back button does: with false the screen stands
// alone and back rebuilds the hero's detail, with true it lies over another screen and back just
// removes it.
TEST_F(SkillPopup, TheOlderSkillScreenGoesBackToTheHerosDetail)
{
    signIn();
    const int64_t id = me().getHeroFromHeroCode(101)->id;
    engine::Ref<ZSkillInf> older(ZSkillInf::create(id, 0, false));
    older->createInitAll();
    heroscreens::replaceScreen(older, true, 2);
    main().setViewVisiableState({false, false, false, false, false, false}); // a full screen of its own
    player.app().step(2);
    // The main scene holds the hero's id while this screen is up; the detail shown after going
    // back must be for the same hero.
    EXPECT_EQ(main().evolutionHeroId, id);
    EXPECT_TRUE(player.sees("Skill upgrade"));
    EXPECT_TRUE(player.sees("Skill type:"));
    player.shoot("hero-skill-older-screen");
    tapButton("skillInfBack");
    ASSERT_TRUE(stepUntil([&] { return detail() != nullptr; })) << "back rebuilds the hero's detail";
    EXPECT_EQ(detail()->shownHero()->id, id);

    // Opened over another screen, its back button only closes it.
    engine::Ref<ZSkillInf> over(ZSkillInf::create(id, 0, true));
    over->createInitAll();
    detail()->addChild(over, 50);
    player.app().step(2);
    tapButton("skillInfBack");
    // The reference keeps the screen alive after it is removed, so its parent can still be read; a
    // null parent is the sign that it was closed.
    ASSERT_TRUE(stepUntil([&] { return over->parent() == nullptr; }));
    // The detail screen underneath must have stayed.
    EXPECT_NE(detail(), nullptr);
}

// Goes from the popup to the material's prompt and on to the stage list, then back in one jump
// that has to bring up the detail, the popup and the prompt together.
TEST_F(SkillPopup, TheMaterialLeadsToTheStageThatDropsItAndBack)
{
    signIn(passiveNearItsCap);
    openSkillPage();
    ASSERT_NE(tapSkill(kPassive), nullptr);
    tapButton("skillMaterial");
    ASSERT_TRUE(stepUntil([] { return support::findByName("dropGo") != nullptr; }))
        << "the skill page's prompt lists the stage that drops it";
    // Either text will do: the description of the material or its name.
    EXPECT_TRUE(player.sees("Raises a skill to\nits next level.") || player.sees("Skill page"));
    player.shoot("hero-skill-material-sources");
    tapButton("dropGo");
    // Both the detail screen and the prompt must be gone, as the stage list takes the place of the
    // two.
    ASSERT_TRUE(stepUntil([&] { return detail() == nullptr && support::findByName("dropGo") == nullptr; }))
        << "the stage list replaces the hero's detail";
    player.wait(1); // the chapter's stages slide in
    player.shoot("hero-skill-material-stage-list");

    // Back: the hero's detail with the skill's popup and the material's prompt again.
    ZUtility::instance()->jumpToBeforeUI();
    // popup() is null as long as no detail screen is shown, so this one wait covers both.
    ASSERT_TRUE(stepUntil([&] { return popup() != nullptr; }));
    EXPECT_EQ(popup()->place(), kPassive);
    EXPECT_EQ(detail()->visiblePage(), ZHDITagList::Skill);
    // The prompt gets a wait of its own, since the popup being there does not show that the prompt
    // is open too.
    ASSERT_TRUE(stepUntil([] { return support::findByName("dropGo") != nullptr; }));
}

}
}
