// Faults of the battle scene that a player could meet: a finished battle that still reacts, and a fallen fighter
// brought back who stays invisible.
#include "tests/journeys/battle/BattleJourney.h"

#include "ZBattle/ZBattleLayer.h"
#include "ZBattle/result/ZBattleFailed.h"
#include "ZBattle/views/ZBattleRole.h"
#include "ZData/ZBattle/ZBattleUnit.h"
#include "ZUtility/dialogs/quickbuy/ZPublicBuyPrompt.h"
#include "engine/animation/Armature.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "localserver/pushes/Push.h"
#include "tests/support/engine/Screen.h"

namespace battle_journey {

class BattleFaults : public BattleJourney {};

TEST_F(BattleFaults, AFinishedBattleSendsOneResultAndTakesNoMoreOrders)
{
    signInWithTeam();
    startStage(10101);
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
    startStage(10101);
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
    startStage(10101);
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
    startStage(10101);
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
