// A space-rift battle in the real scene, whose link is lost while its result is on the way: after the player's
// retry signs in again, the same result goes out once more, and the battle still ends.
#include "tests/journeys/battle/BattleJourney.h"

#include "ZBattle/ZBattleLayer.h"
#include "ZBattle/views/ZBattleRole.h"
#include "ZData/ZBattle/ZBattleManager.h"
#include "ZData/ZBattle/ZBattleUnit.h"
#include "ZData/net/ZNetManager.h"
#include "ZData/net/ZNetPrompt.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "localserver/rules/BattleResult.h"
#include "mainscene/ZMainScene.h"
#include "tests/support/engine/Screen.h"

namespace battle_journey {
namespace {

constexpr localserver::MessageId kBattleOver{4, 3};
constexpr localserver::MessageId kGameLogin{2, 1};

void randomList()
{
    auto* manager = ZBattleManager::instance();
    manager->randomValues = {17, 4242, 9000, 123, 7777, 5000, 64, 3210, 8765, 2222};
    manager->randomCursor = 0;
    manager->setFriendBattleUnit(std::unique_ptr<ZBattleUnit>{});
}

}

class RiftBattle : public BattleJourney {
protected:
    /// Steps until the player's turn has come and switches to automatic play.
    void playByItself()
    {
        ASSERT_TRUE(waitForPlayerTurn());
        tapButton("battleAutoButton");
    }
};

TEST_F(RiftBattle, AResultCutOffByALostLinkIsSentAgainAfterTheRelogin)
{
    signIn(
        [](localserver::Role& role) {
            role.profile.level = 30;
            role.heroes.push_back({.id = 0, .code = 109, .level = 25});
            role.heroes.push_back({.id = 0, .code = 105, .level = 25});
            role.heroes.front().level = 25;
        },
        [](localserver::Role& role) {
            const localserver::Team team{{role.heroes.at(1).id, role.heroes.at(0).id, role.heroes.at(2).id}};
            role.activities.spaceRiftTeams = {team};
        });
    ZNetManager::instance()->setSettings({std::chrono::milliseconds(50), std::chrono::seconds(2), 16 << 20});
    randomList();
    ZBattleManager::instance()->setAllHurtValue(0);
    server.hold(kBattleOver);
    ZBattleLayer::startBattle(ZBattleManager::SpaceRift, 10101, "", false);
    ASSERT_NE(battle(), nullptr);
    playByItself();
    for (int frame = 0; frame < 240 * 60 && server.requests(kBattleOver) == 0; ++frame)
        player.app().step();
    ASSERT_EQ(server.requests(kBattleOver), 1) << "the battle never sent its result";
    EXPECT_GT(ZBattleManager::instance()->allHurtValue, 0) << "the heroes' blows add to the total";

    EXPECT_EQ(main().reConnectTarget(), battle()) << "the battle does not wait for a re-login";
    // The link goes before the answer comes; a fresh ticket waits for the re-login.
    ASSERT_TRUE(server.cut(accountId));
    ASSERT_TRUE(stepUntil([] { return ZNetPrompt::isShown(); })) << "the lost link brought no prompt";
    // The held answer went with the old connection; the next one may come.
    server.release();
    const int loginsBefore = server.requests(kGameLogin);
    player.app().step();
    const auto* retry = ZNetPrompt::current()->retryButton();
    player.tapAt(retry->convertToWorldSpace({0, 0}));
    // The retry signed in at the login server (which the fixture stands in for) and connects: its ticket is new.
    const localserver::Ticket ticket = server.issueTicket(accountId);
    account.login.tokens = {ticket.token1, ticket.token2, ticket.token3};
    ASSERT_TRUE(stepUntil([&] { return server.requests(kGameLogin) > loginsBefore; })) << "the retry did not sign in";
    ASSERT_TRUE(stepUntil([this] { return server.requests(kBattleOver) >= 2; }, std::chrono::seconds(20)))
        << "the result was not sent again after the re-login";

    const auto bodies = server.requestBodies(kBattleOver);
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies[0], bodies[1]) << "the result sent again is the same result";
    ZByteBuffer body(bodies[1]);
    std::string fault;
    const auto result = localserver::BattleResult::read(body, ZBattleManager::SpaceRift, &fault);
    ASSERT_TRUE(result) << fault;
    EXPECT_EQ(result->damageTotal, ZBattleManager::instance()->allHurtValue);
    EXPECT_EQ(result->damageTotal, result->playerRowTotal());
    EXPECT_EQ(main().reConnectTarget(), nullptr) << "the battle still waits for a re-login";
    // The answer brings the space rift's result popup.
    ASSERT_TRUE(
        stepUntil([] { return ZBattleLayer::current() == nullptr || ZBattleLayer::current()->riftResultNode(); },
                  std::chrono::seconds(20)))
        << "the answer to the result sent again never came";
    player.app().step(60);
    shoot("rift-result");
    EXPECT_EQ(server.requests(kBattleOver), 2) << "the answer did not bring a third result";
}

}
