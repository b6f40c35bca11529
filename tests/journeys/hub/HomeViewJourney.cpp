// A player lands on the home view and looks at it: what the server pushed is what the info bar, the marquee and
// the team strip show, and the home view's controls switch screens on the one main layer.
#include "tests/journeys/hub/SignedIn.h"
#include "tests/support/engine/Screen.h"

#include "ZData/format/ZByteBuffer.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZUtility/bars/ZScrollBarBase.h"
#include "ZUtility/ui/ZFullScreen.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/text/ZStrokeLabelTTF.h"
#include "engine/render/ProgressBar.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "localserver/pushes/Push.h"
#include "mainscene/ZMainScene.h"
#include "mainscene/guide/ZNewGuideManager.h"
#include "mainscene/info/ZMainHeroInf.h"
#include "mainscene/info/ZScrollInf.h"
#include "mainscene/menu/ZMenuBtn.h"
#include "mainscene/team/ZMainTeamInf.h"
#include "mainscene/team/ZMainTeamNode.h"
#include "mainscene/team/ZTeamChangeTaglist.h"
#include "tests/support/engine/Screen.h"

namespace hub {
namespace {

using localserver::Role;

constexpr int64_t kFiveThousandMillion = 5'000'000'000;
constexpr int64_t kThreeThousandMillion = 3'000'000'000;

/// The role of a player some way into the game: two heroes beside the starting one, all three in the team.
void seasoned(Role& role)
{
    role.profile.name = "Rowan";
    role.profile.level = 12;
    role.profile.exp = 340;
    role.profile.gold = kFiveThousandMillion;
    role.profile.diamonds = kThreeThousandMillion;
    role.profile.energy = 9150;
    role.profile.stamina = 54;
    role.profile.staminaCap = 70;
    role.profile.staminaNextMs = support::kStartOfTime + 10'000;
    role.heroes.push_back({.id = 0, .code = 109, .level = 10});
    role.heroes.push_back({.id = 0, .code = 105, .level = 9});
}

/// Puts the role's first three heroes in the first team: right, middle, left.
void fullTeam(Role& role)
{
    role.formations.at(0).heroes = {role.heroes.at(1).id, role.heroes.at(0).id, role.heroes.at(2).id};
}

/// The stamina text: the maximum follows the level table.
std::string stamina(int current)
{
    return std::to_string(current) + "/" + std::to_string(ZPlayerManager::instance()->player->maxStamina);
}

std::string text(const engine::Label* label)
{
    return label ? label->string() : std::string("(no label)");
}

std::string systemMessage(int32_t priority, std::string_view text)
{
    ZByteBuffer body;
    body.writeInt(priority);
    body.writeString(text);
    return body.toData();
}

class HomeView : public SignedIn {};

TEST_F(HomeView, TheInfoBarShowsWhatTheServerPushedWithWholeInt64Amounts)
{
    signIn(seasoned, fullTeam);
    player.app().step(30);

    const auto* bar = main().mainHeroInf();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(text(bar->nameLabel()), "Rowan");
    EXPECT_EQ(text(bar->lvLabel()), "12");
    EXPECT_EQ(bar->moneyLabel()->string(), "5000000000") << "gold past 32 bits is cut";
    EXPECT_EQ(bar->diamondLabel()->string(), "3000000000") << "diamonds past 32 bits are cut";
    EXPECT_EQ(bar->energyLabel()->string(), "9150");
    EXPECT_EQ(text(bar->tiLiLabel()), stamina(54));
    const auto* team = main().mainTeamInf()->teamNode();
    for (int place = 0; place < 3; ++place) {
        EXPECT_FALSE(team->place(0, place).plate.empty()) << place;
        EXPECT_TRUE(player.sees(team->place(0, place).plate)) << team->place(0, place).plate;
    }
    player.shoot("home");
}

// The last level needs no more experience: the bar shows full.
TEST_F(HomeView, AtTheLastLevelTheExperienceBarIsFull)
{
    signIn();
    auto& me = *ZPlayerManager::instance()->player;
    // Nothing over nothing: a division would give no number at all.
    me.exp = 0;
    me.expNeed = 0;
    main().refreshMainHeroInfo();
    player.wait(0.5);
    const auto* bar = main().mainHeroInf();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(text(bar->expLabel()), "0/0");
    ASSERT_NE(bar->expBar()->fill(), nullptr);
    EXPECT_FLOAT_EQ(bar->expBar()->fill()->percentage(), 100);
}

TEST_F(HomeView, TheStaminaCountdownRunsDownAndAddsAPoint)
{
    signIn(seasoned);
    const auto* bar = main().mainHeroInf();
    const std::string start = text(bar->tiLiTimeLabel());
    EXPECT_TRUE(start >= "00:01" && start <= "00:10") << start;
    EXPECT_EQ(text(bar->tiLiLabel()), stamina(54));

    player.wait(11);
    EXPECT_EQ(text(bar->tiLiLabel()), stamina(55));
    EXPECT_EQ(ZPlayerManager::instance()->player->stamina, 55);
    EXPECT_GT(text(bar->tiLiTimeLabel()), "04:00") << "the next point's countdown starts at the interval";
}

TEST_F(HomeView, AFullStaminaShowsNoCountdown)
{
    signIn([](Role& role) {
        role.profile.stamina = 200;
        role.profile.staminaCap = 200;
        role.profile.staminaNextMs = 0;
    });
    EXPECT_EQ(text(main().mainHeroInf()->tiLiTimeLabel()), "00:00");
}

TEST_F(HomeView, StaminaThatReachedItsCapWhileAwayShowsNoCountdown)
{
    // One below the cap of level 1 (61), the last point due while the game was closed: the server's push still
    // names a whole interval to the next point, which the countdown must not show at the cap.
    signIn([](Role& role) {
        role.profile.level = 1;
        role.profile.stamina = 60;
        role.profile.staminaNextMs = support::kStartOfTime - 4000;
    });
    player.wait(4);
    const auto* bar = main().mainHeroInf();
    EXPECT_EQ(text(bar->tiLiLabel()), "61/61");
    EXPECT_EQ(text(bar->tiLiTimeLabel()), "00:00");
}

TEST_F(HomeView, TheTeamStripShowsTheFormationAndGuardsAnEmptyLeaderPlace)
{
    signIn(seasoned, [](Role& role) {
        // Places 0 and 2 are filled; the leader's place in the middle is empty.
        role.formations.at(0).heroes = {role.heroes.at(1).id, 0, role.heroes.at(2).id};
    });
    auto* node = main().mainTeamInf()->teamNode();
    ASSERT_NE(node, nullptr);
    EXPECT_TRUE(node->place(0, 1).armature.empty());
    EXPECT_EQ(node->place(0, 1).star, 0);
    EXPECT_GT(node->place(0, 0).star, 0);
    EXPECT_FALSE(node->place(0, 2).armature.empty());
    EXPECT_TRUE(player.sees(node->place(0, 0).plate));
    player.shoot("team-no-leader");
}

// The guide's hero-detail step opens the leader's detail first; with the leader's place empty the home view stays.
// The server never resumes there without a full team, so the client's state is set by hand.
TEST_F(HomeView, TheGuidesHeroDetailStepWithoutALeaderLeavesTheHomeViewAsItIs)
{
    signIn();
    auto& formations = ZPlayerManager::instance()->player->formations;
    ASSERT_FALSE(formations.empty());
    formations.front()[1] = 0;
    auto& guide = *ZNewGuideManager::instance();
    guide.lastStep = 44;
    main().continueGuide();
    EXPECT_TRUE(main().isHomeView());
    EXPECT_EQ(main().curShowNode(), nullptr);
    EXPECT_EQ(guide.openStep, 0) << "a guide step points at a screen that is not there";
}

// A level change in the profile rebuilds the strip; the info bar is redrawn by the stamina push that the server
// sends after it.
TEST_F(HomeView, AHigherLevelPushRebuildsTheStripAndTheStaminaPushAfterItRefreshesTheBar)
{
    signIn(seasoned);
    const ZMainTeamInf* before = main().mainTeamInf();
    changeAndPush([](Role& role) { role.profile.level = 13; }, localserver::push::kProfile);
    ASSERT_TRUE(stepUntil([] { return ZPlayerManager::instance()->player->level == 13; }));
    player.app().step(2);
    EXPECT_NE(main().mainTeamInf(), before) << "the strip was not rebuilt";
    EXPECT_NE(main().mainTeamInf(), nullptr);
    ASSERT_TRUE(server.push(accountId, localserver::push::kStamina));
    EXPECT_TRUE(stepUntil([&] { return text(main().mainHeroInf()->lvLabel()) == "13"; }));
}

// A recharge that raises the VIP level raises the stamina cap by the VIP row's bonus; the bar shows the new cap at
// once, not the old one beside a countdown that already runs for the new one.
TEST_F(HomeView, AHigherVipLevelShowsItsStaminaCapOnTheBarAtOnce)
{
    signIn(seasoned);
    const int before = ZPlayerManager::instance()->player->maxStamina;
    changeAndPush([](Role& role) { role.profile.vipLevel = 2; }, localserver::push::kProfile);
    ASSERT_TRUE(stepUntil([] { return ZPlayerManager::instance()->player->vipLevel == 2; }));
    const auto& me = *ZPlayerManager::instance()->player;
    ASSERT_GT(me.maxStamina, before) << "the VIP row gives no stamina bonus";
    EXPECT_EQ(text(main().mainHeroInf()->tiLiLabel()),
              std::to_string(me.stamina) + "/" + std::to_string(me.maxStamina));
}

TEST_F(HomeView, TheMarqueeSkipsAMessageWithoutPartsAndQueuesServerRowsBehindTheMovingOne)
{
    signIn();
    auto* marquee = main().scrollInf();
    ASSERT_NE(marquee, nullptr);
    const size_t rows = marquee->rowList().size();

    ASSERT_TRUE(server.send(accountId, {1, 1}, systemMessage(1, "")));
    player.app().step(5);
    EXPECT_EQ(marquee->rowList().size(), rows) << "a message without parts made a row";

    ASSERT_TRUE(
        server.send(accountId, {1, 1}, systemMessage(2, "[0XFFFF0000,Rowan][0XFFFFFFFF, won ][0XFF00FF00,x3]")));
    ASSERT_TRUE(stepUntil([&] { return marquee->rowList().size() == rows + 1; }));
    const auto& row = marquee->rowList().at(rows == 0 ? 0 : 1);
    ASSERT_EQ(row.size(), 3U);
    EXPECT_EQ(row[0]->string(), "Rowan");
    EXPECT_LT(row[0]->position().x, row[1]->position().x);
    EXPECT_LT(row[1]->position().x, row[2]->position().x);
    player.wait(2).shoot("marquee");
}

TEST_F(HomeView, ScreensSwitchOnTheOneMainLayer)
{
    signIn();
    auto& layer = main();
    const ZMainHeroInf* bar = layer.mainHeroInf();
    layer.setViewVisiableState(HomeWidgets::all());
    EXPECT_EQ(layer.mainHeroInf(), bar) << "the same flags twice made a new info bar";

    engine::Ref<engine::Node> first = engine::Node::create();
    engine::Ref<engine::Node> second = engine::Node::create();
    ASSERT_TRUE(ui::openFullScreen(first));
    EXPECT_EQ(layer.curShowNode(), first.get());
    EXPECT_EQ(layer.mainTeamInf(), nullptr);
    EXPECT_EQ(layer.buttonUI(), nullptr);
    EXPECT_NE(layer.scrollInf(), nullptr);
    EXPECT_NE(layer.menuBtn(), nullptr);
    EXPECT_FALSE(layer.menuBtn()->isLit(0) && layer.menuBgIndex != 0);

    ASSERT_TRUE(ui::openFullScreen(second, HomeWidgets::info()));
    EXPECT_EQ(first->parent(), nullptr) << "the first screen stayed";
    EXPECT_EQ(layer.curShowNode(), second.get());
    EXPECT_EQ(layer.menuBtn(), nullptr);

    layer.setViewVisiableState(HomeWidgets::bars());
    player.app().step();
    tapButton("menuHome");
    // The screen darkens for half a second before the home view comes back.
    player.wait(0.6);
    EXPECT_EQ(layer.curShowNode(), nullptr);
    EXPECT_EQ(second->parent(), nullptr);
    EXPECT_NE(layer.mainTeamInf(), nullptr);
    EXPECT_TRUE(layer.menuBtn()->isLit(0));
}

TEST_F(HomeView, ToastsComeOutOneEveryHalfSecondInOrder)
{
    signIn();
    auto* scene = engine::Director::instance().runningScene();
    std::vector<engine::Ref<engine::Node>> toasts;
    for (int i = 0; i < 3; ++i) {
        toasts.emplace_back(engine::Node::create());
        main().addPromtInfo(toasts.back());
    }
    auto shown = [&] {
        return std::ranges::count_if(toasts, [scene](const auto& toast) { return toast->parent() == scene; });
    };
    ASSERT_TRUE(stepUntil([&] { return shown() == 1; }, std::chrono::seconds(2)));
    EXPECT_EQ(toasts[0]->parent(), scene);
    player.app().step(15);
    EXPECT_EQ(shown(), 1);
    player.app().step(16);
    EXPECT_EQ(shown(), 2);
    EXPECT_EQ(toasts[1]->parent(), scene);
    player.app().step(31);
    EXPECT_EQ(shown(), 3);
    EXPECT_EQ(main().queuedToasts(), 0U);
}

TEST_F(HomeView, AKickOffUsesUpTheLoginToken)
{
    signIn();
    account.login.tokens[0] = "fresh";
    ASSERT_TRUE(server.send(accountId, {3, 16}, ""));
    // The player reads why, and confirms.
    ASSERT_TRUE(stepUntil([] { return support::findByName("promptOk") != nullptr; }));
    EXPECT_EQ(account.login.tokens[0], "fresh");
    tapButton("promptOk");
    ASSERT_TRUE(stepUntil([&] { return account.login.tokens[0].empty(); }));
}

TEST_F(HomeView, AFailedReloginUsesUpTheLoginToken)
{
    signIn();
    account.login.tokens[0] = "fresh";
    ZByteBuffer refused;
    refused.writeInt(1);
    ASSERT_TRUE(server.send(accountId, {2, 2}, refused.toData()));
    ASSERT_TRUE(stepUntil([&] { return account.login.tokens[0].empty(); }));
}

TEST_F(HomeView, ASuccessfulReloginResumesWhatTheBattleLeft)
{
    signIn();
    int resumed = 0;
    engine::Ref<engine::Node> battle = engine::Node::create();
    main().reConnectCallback = {battle.get(), [&resumed] { ++resumed; }};
    ZByteBuffer accepted;
    accepted.writeInt(0);
    ASSERT_TRUE(server.send(accountId, {2, 2}, accepted.toData()));
    ASSERT_TRUE(stepUntil([&] { return resumed == 1; }));
    EXPECT_TRUE(main().reConnectCallback) << "its owner clears it, not the main layer";
}

TEST_F(HomeView, SwipingTheStripTurnsToTheOtherTeam)
{
    signIn(
        [](Role& role) {
            seasoned(role);
            role.profile.formationCount = 2;
        },
        [](Role& role) {
            role.formations.resize(2);
            role.formations.at(0).heroes = {0, role.heroes.at(0).id, 0};
            role.formations.at(1).heroes = {0, role.heroes.at(1).id, 0};
        });
    ASSERT_EQ(main().mainTeamInf()->teamNode()->teamCount(), 2);
    player.drag({500, 500}, {200, 500});
    player.wait(0.5);
    EXPECT_EQ(main().teamIndex, 1);
    EXPECT_TRUE(main().mainTeamInf()->teamTaglist()->isSelected(1));
    player.shoot("team-two");

    player.drag({200, 500}, {500, 500});
    player.wait(0.5);
    EXPECT_EQ(main().teamIndex, 0);
}

TEST_F(HomeView, ALockedTeamTagKeepsTheShownTeam)
{
    signIn();
    ASSERT_EQ(main().mainTeamInf()->teamNode()->teamCount(), 1);
    auto* tags = main().mainTeamInf()->teamTaglist();
    tags->onClickTag(2);
    player.app().step(2);
    EXPECT_EQ(main().teamIndex, 0);
    EXPECT_TRUE(tags->isSelected(0));
    const auto* node = main().mainTeamInf()->teamNode();
    player.drag({500, 500}, {200, 500});
    player.wait(0.5);
    EXPECT_EQ(main().mainTeamInf()->teamNode(), node) << "one team turns no page";
    // The locked tag's reason rises as a toast from the toast's own line, in the upper half.
    tags->onClickTag(1);
    player.wait(0.6).shoot("locked-team-toast");
}

}
}

namespace hub {
namespace {

TEST_F(HomeView, TheVipBadgeMarksAnUntakenLevelGift)
{
    struct Case {
        int vipLevel;
        std::vector<int32_t> taken;
        bool marked;
    };
    const Case cases[] = {
        {3, {1, 3}, true}, {3, {1, 2, 3}, false}, {3, {1, 1, 1}, false}, // an entry listed twice counts twice
        {2, {3, 4}, true},                                               // gifts above the VIP level do not count
        {0, {}, false},
    };
    signIn();
    for (const Case& c : cases) {
        ASSERT_TRUE(server.changeRole(accountId, [&c](Role& role) {
            role.profile.vipLevel = c.vipLevel;
            role.shops.vipGiftsBought = c.taken;
        }));
        ASSERT_TRUE(server.push(accountId, localserver::push::kVipGifts));
        ASSERT_TRUE(server.push(accountId, localserver::push::kProfile));
        ASSERT_TRUE(stepUntil([&c] {
            const auto& me = *ZPlayerManager::instance()->player;
            return me.vipLevel == c.vipLevel && me.vipItemsGot == c.taken;
        }));
        main().refreshMainHeroInfo();
        EXPECT_EQ(main().mainHeroInf()->vipRedPoint() != nullptr, c.marked) << "VIP " << c.vipLevel;
    }
}

}
}

namespace hub {
namespace {

TEST_F(HomeView, ServerMessagesQueueBehindTheMovingRowInArrivalOrder)
{
    signIn();
    auto* marquee = main().scrollInf();
    ASSERT_EQ(marquee->rowList().size(), 1U) << "the first tip scrolls";
    ASSERT_TRUE(server.send(accountId, {1, 1}, systemMessage(3, "First news")));
    ASSERT_TRUE(server.send(accountId, {1, 1}, systemMessage(1, "Second news")));
    ASSERT_TRUE(stepUntil([&] { return marquee->rowList().size() == 3; }));
    EXPECT_EQ(marquee->rowList()[1].front()->string(), "First news");
    EXPECT_EQ(marquee->rowList()[2].front()->string(), "Second news");
}

}
}
