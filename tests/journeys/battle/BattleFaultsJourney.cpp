// Faults of the battle scene that a player could meet: a finished battle that still reacts, and a fallen fighter
// brought back who stays invisible.
#include "tests/journeys/battle/BattleJourney.h"

#include "ZBattle/ZBattleLayer.h"
#include "ZBattle/result/ZBattleFailed.h"
#include "ZBattle/views/ZBattleRole.h"
#include "ZBattle/views/ZBattleRoleInfo.h"
#include "ZData/ZBattle/ZBattleManager.h"
#include "ZData/ZBattle/ZBattleUnit.h"
#include "ZUtility/dialogs/overlays/ZWaitUI.h"
#include "ZUtility/dialogs/quickbuy/ZPublicBuyPrompt.h"
#include "engine/animation/Armature.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "localserver/pushes/Push.h"
#include "mainscene/ZMainScene.h"
#include "tests/support/engine/Screen.h"

namespace battle_journey {
namespace {

constexpr localserver::MessageId kBattleOver{4, 3};

}

class BattleFaults : public BattleJourney {
protected:
    /// Waits until the first wave stands on the cards, before the first strike decides who opens the round.
    void untilFirstWaveBound()
    {
        ASSERT_TRUE(stepUntil([this] {
            return battle() && battle()->roleInfo(0) && battle()->roleInfo(3) && card(0).battleUnit() &&
                   card(3).battleUnit() && battle()->roundCounter() == 0;
        })) << "the first wave was never bound";
    }

    /// The fighters on cards `from` to `to`, as the current wave holds them.
    std::vector<ZBattleUnit*> side(int from, int to) const
    {
        std::vector<ZBattleUnit*> units;
        for (int pos = from; pos <= to; ++pos)
            if (ZBattleUnit* unit = card(pos).battleUnit())
                units.push_back(unit);
        return units;
    }

    /// Takes one side's speed away, so that the other side strikes first.
    static void slower(const std::vector<ZBattleUnit*>& units)
    {
        for (ZBattleUnit* unit : units)
            unit->rateBase = unit->rateAdd = 0;
    }

    /// A received buff of the kind given, acting at `moment`, for every fighter of the list.
    static void give(const std::vector<ZBattleUnit*>& units, int kind, int moment, int value = 0)
    {
        for (ZBattleUnit* unit : units) {
            auto buff = std::make_unique<ZSkillBuff>(0, 0, 0);
            buff->buffType = kind;
            buff->valueMode = 2;
            buff->value = value;
            buff->execMoment = moment;
            buff->roundNum = buff->roundLeft = 99;
            buff->isGood = false;
            unit->skillBuffs.push_back(std::move(buff));
        }
    }
};

TEST_F(BattleFaults, ASideEndedByABuffOutsideAnAttackStillEndsTheWave)
{
    // A poison of the round start that fells the whole wave: the round does not open, the next wave comes.
    signInWithTeam();
    startStage(10103);
    untilFirstWaveBound();
    give(side(3, 5), ZSkillBuff::Poison, 1, 1000000);
    ASSERT_TRUE(stepUntil([this] { return battle()->waveNum() == 2; }, std::chrono::seconds(30)))
        << "a wave felled at the round start hung the battle";
}

TEST_F(BattleFaults, AWaveClearedByABuffAfterTheEnemysBlowGoesOnWhenThePlayerIsSecond)
{
    signInWithTeam();
    startStage(10103);
    untilFirstWaveBound();
    slower(side(0, 2));
    // The poison acts after every attack: the first enemy blow of the round fells the whole wave.
    give(side(3, 5), ZSkillBuff::Poison, 2, 1000000);
    ASSERT_TRUE(stepUntil([this] { return battle()->roundCounter() == 1; }));
    EXPECT_FALSE(battle()->leftTurn()) << "the enemy opens the round";
    ASSERT_TRUE(stepUntil([this] { return battle()->waveNum() == 2; }, std::chrono::seconds(30)))
        << "the player's turn waited for a wave that had fallen";
}

TEST_F(BattleFaults, ATeamFelledByABuffAfterItsOwnBlowLosesInsteadOfWaiting)
{
    signInWithTeam();
    startStage(10103);
    untilFirstWaveBound();
    slower(side(3, 5));
    give(side(0, 2), ZSkillBuff::Poison, 2, 1000000);
    ASSERT_TRUE(waitForPlayerTurn());
    player.tapAt(cardPoint(0));
    ASSERT_TRUE(card(0).hasActed);
    ASSERT_TRUE(waitForResult(30)) << "the enemy turn waited for a team that had fallen";
    EXPECT_NE(dynamic_cast<ZBattleFailed*>(battle()->resultNode()), nullptr);
}

TEST_F(BattleFaults, APlayerTurnWithNobodyWhoCanActEndsAtOnce)
{
    // The enemy first, manual play, every hero stunned for the whole battle: the rounds still go by.
    signInWithTeam();
    startStage(10103);
    untilFirstWaveBound();
    slower(side(0, 2));
    give(side(0, 2), ZSkillBuff::NoAttack, 1);
    ASSERT_TRUE(battle()->isManualPlay());
    ASSERT_TRUE(
        stepUntil([this] { return battle()->roundCounter() >= 2 || battle()->resultNode(); }, std::chrono::seconds(30)))
        << "the player's turn waited for heroes who cannot act";
    EXPECT_FALSE(card(0).battleUnit()->isCanAttack());
}

TEST_F(BattleFaults, ABattleGoneBeforeItsAnswerIsNotResumedByTheNextRelogin)
{
    signInWithTeam();
    startStage(10103);
    ASSERT_TRUE(waitForPlayerTurn());
    server.hold(kBattleOver);
    battle()->sendBattleOver(false);
    ZMainScene& home = main();
    ASSERT_EQ(home.reConnectTarget(), battle()) << "the result waits for a re-login";
    ASSERT_TRUE(stepUntil([this] { return server.requests(kBattleOver) == 1; }));
    // The battle goes before the answer has come, as when the player is thrown back to the login.
    const engine::Weak<ZBattleLayer> gone(battle());
    home.removeCurShowNode();
    player.app().step();
    EXPECT_EQ(ZBattleLayer::current(), nullptr);
    EXPECT_EQ(gone.get(), nullptr) << "something still holds the battle that left the screen";
    EXPECT_EQ(home.reConnectTarget(), nullptr);

    // What the main layer does after a successful re-login: it resumes whoever waits for one. Nobody does now, so
    // nothing is sent again and no waiting overlay comes up for an answer that nobody reads.
    home.reConnectCallback();
    player.app().step(30);
    EXPECT_EQ(server.requests(kBattleOver), 1) << "the re-login resent the result of a battle that is gone";
    EXPECT_EQ(ZWaitUI::existing() ? ZWaitUI::existing()->parent() : nullptr, nullptr)
        << "the re-login opened the waiting overlay for the gone battle";
}

TEST_F(BattleFaults, AFinishedBattleSendsOneResultAndTakesNoMoreOrders)
{
    signInWithTeam();
    startStage(10103);
    ASSERT_TRUE(waitForPlayerTurn());
    tapButton("battleMenuButton");
    tapButton("battleMenuLeave");
    tapButton("promptOk");
    ASSERT_TRUE(waitForResult(10));
    engine::Node* result = battle()->resultNode();
    ASSERT_NE(dynamic_cast<ZBattleFailed*>(result), nullptr);

    // A late end of the same battle (the last blow of an attack still in flight) changes nothing.
    battle()->battleWin();
    battle()->sendBattleOver(true);
    player.app().step(120);
    EXPECT_EQ(battle()->resultNode(), result) << "the battle ended twice";
    EXPECT_TRUE(battle()->ended());

    // The menu and the cards stay dead under the result screen.
    battle()->menuButtonCallBack(nullptr);
    EXPECT_EQ(support::findByName("battleMenu"), nullptr) << "the menu opened on a finished battle";
    EXPECT_FALSE(battle()->isTouchEnabled());
    battle()->setTouchEnabled(true);
    EXPECT_FALSE(battle()->isTouchEnabled()) << "a finished battle took its touches back";
}

TEST_F(BattleFaults, AFighterBroughtBackDuringItsFallIsSeenAgain)
{
    signInWithTeam();
    startStage(10103);
    ASSERT_TRUE(waitForPlayerTurn());
    ZBattleRole& figure = *battle()->role(0);
    ASSERT_NE(figure.mainArmature(), nullptr);
    figure.playDeadAnimation();
    EXPECT_TRUE(figure.isDying());
    player.app().step(10);
    EXPECT_LT(figure.mainArmature()->opacity(), 255) << "the fall fades the figure";

    figure.cancelDeath();
    EXPECT_FALSE(figure.isDying());
    EXPECT_EQ(figure.mainArmature()->opacity(), 255);
    player.app().step(60);
    EXPECT_TRUE(figure.isVisible()) << "the cancelled fall still hid the figure";
    EXPECT_EQ(figure.mainArmature()->opacity(), 255);

    // A fall that runs to its end hides the figure, and a revive finds it whole.
    figure.playDeadAnimation();
    player.app().step(60);
    EXPECT_FALSE(figure.isVisible());
    figure.setVisible(true);
    figure.cancelDeath();
    EXPECT_EQ(figure.mainArmature()->opacity(), 255) << "a revived fighter stayed invisible";
}

TEST_F(BattleFaults, AResultSentAgainAfterAReloginIsAnsweredWithoutPayingTwice)
{
    signInWithTeam();
    startStage(10103);
    ASSERT_TRUE(waitForPlayerTurn());
    tapButton("battleAutoButton");
    ASSERT_TRUE(waitForResult());
    engine::Node* result = battle()->resultNode();
    const localserver::Role won = *server.role(accountId);

    // What the main layer does after a successful re-login while the answer was still owed.
    battle()->netReConnectCallBack();
    player.app().step(90);
    const localserver::Role again = *server.role(accountId);
    EXPECT_EQ(again.profile.gold, won.profile.gold) << "the same battle paid twice";
    EXPECT_EQ(again.profile.exp, won.profile.exp);
    EXPECT_EQ(again.dungeons.attacksToday, won.dungeons.attacksToday);
    EXPECT_EQ(battle()->resultNode(), result) << "the answer opened a second result screen";
}

TEST_F(BattleFaults, RetryWithoutEnoughStaminaOffersStaminaAndStartsNothing)
{
    signInWithTeam();
    startStage(10103);
    ASSERT_TRUE(waitForPlayerTurn());
    tapButton("battleMenuButton");
    tapButton("battleMenuLeave");
    tapButton("promptOk");
    ASSERT_TRUE(waitForResult(10));
    ZBattleLayer* lost = battle();
    changeAndPush([](localserver::Role& role) { role.profile.stamina = 4; }, localserver::push::kStamina);
    player.app().step(10);
    const int staminaBefore = server.role(accountId)->profile.stamina;

    tapButton("failedRetry");
    player.app().step(30);
    const auto& scene = engine::Director::instance().runningScene()->children();
    EXPECT_TRUE(std::ranges::any_of(scene, [](const auto& node) {
        return dynamic_cast<ZPublicBuyPrompt*>(node.get()) != nullptr;
    })) << "the stamina quick-buy did not open";
    EXPECT_EQ(battle(), lost) << "a battle started without the stamina for it";
    EXPECT_EQ(server.role(accountId)->profile.stamina, staminaBefore);
}

}
