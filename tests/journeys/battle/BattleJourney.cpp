/*
 * Signs a player in and drives a stage battle by messages and frames. startStage sends the
 * request, openBattle turns the reply into a battle layer, and that layer then stands as
 * ZBattleLayer::current(), which battle(), card() and the two wait methods read afresh on each
 * call. A stage test therefore signs in, starts the stage, and uses cards only while a battle
 * stands, because card() dereferences without a check.
 */
#include "tests/journeys/battle/BattleJourney.h"

#include "ZBattle/ZBattleLayer.h"
#include "ZBattle/views/ZBattleRoleInfo.h"
#include "ZData/ZBattle/ZBattleManager.h"
#include "ZData/net/ZNetManager.h"
#include "ZUtility/ui/ZNet.h"
#include "mainscene/ZMainScene.h"
#include "tests/support/engine/Screen.h"

namespace battle_journey {
namespace {

constexpr ZNetMsg kStartMsg{4, 1};
constexpr ZNetMsg kStartReplyMsg{4, 2};

/// What the stage list does with the start reply.
void openBattle(ZByteBuffer* reply)
{
    if (const int status = reply->readInt(); status != 0) {
        ADD_FAILURE() << "the battle start was refused: " << reply->readStringFromServer();
        return;
    }
    const int stage = reply->readInt();
    // The reply is a stream, so reads follow its order: status, stage, tail. startBattle comes
    // last because it takes fbMapName from the manager once the tail has been read.
    ZBattleManager::instance()->readBattleStartTail(reply);
    ZBattleLayer::startBattle(ZBattleManager::Dungeon, stage, ZBattleManager::instance()->fbMapName, false);
}

void team(localserver::Role& role)
{
    role.profile.level = 12;
    role.profile.stamina = 60;
    role.heroes.push_back({.id = 0, .code = 109, .level = 10});
    role.heroes.push_back({.id = 0, .code = 105, .level = 9});
    // The first stage past the two training ones, with three waves of three.
    role.dungeons.stars.push_back({10103, 0});
}

void placeTeam(localserver::Role& role)
{
    // team adds its heroes with id 0, so the ids are looked up here, in a separate step. Index 2
    // needs a hero the role already held besides the two from team; at() throws if there are fewer
    // than three.
    role.formations.at(0).heroes = {role.heroes.at(1).id, role.heroes.at(0).id, role.heroes.at(2).id};
}

}

BattleJourney::BattleJourney() : SignedIn("battle")
{
    expectMissingHeads();
}

BattleJourney::BattleJourney(Undrawn) : SignedIn(support::Player::Options{.area = "battle", .app = {.draw = false}})
{
    expectMissingHeads();
}

void BattleJourney::expectMissingHeads()
{
    // Heads and portraits come with the hero and dungeon screens.
    for (const char* frame :
         {"headLion.png", "headFox.png", "headPanda.png", "headSlime.png", "headEmberSlime.png", "headTideSlime.png",
          "headToadstool.png", "headFrostSprite.png", "itemSpirit1.png", "headSlimeKing.png"})
        player.app().contentLog().expect("frame", frame);
    for (const char* sheet :
         {"pic/heroHead.plist", "pic/monsterHead.plist", "pic/itemIcon.plist", "pic/heroPortrait.plist"})
        player.app().contentLog().expect("sheet", sheet);
}

BattleJourney::~BattleJourney() = default;

void BattleJourney::signInWithTeam()
{
    signIn(team, placeTeam);
}

void BattleJourney::startStage(int stage, int64_t friendId)
{
    // The handler is in place before the request goes out, so the reply finds it.
    ZNetManager::instance()->addNetMsgFunc(kStartReplyMsg.id(), {ZNetManager::instance(), openBattle});
    net::send(kStartMsg, int32_t{stage}, friendId);
    ASSERT_TRUE(stepUntil([] { return ZBattleLayer::current() != nullptr; })) << "the battle never started";
}

ZBattleLayer* BattleJourney::battle() const
{
    return ZBattleLayer::current();
}

ZBattleRoleInfo& BattleJourney::card(int pos) const
{
    return *battle()->roleInfo(pos);
}

engine::Point BattleJourney::cardPoint(int pos) const
{
    return battle()->convertToWorldSpace(card(pos).position());
}

bool BattleJourney::waitForPlayerTurn(double seconds)
{
    // A second counts as 60 steps, so the default of 30 allows 1800. The state is tested before
    // stepping, so a turn that has already come costs no frame.
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
        if (battle() && battle()->leftTurn() && battle()->isTouchEnabled())
            return true;
        player.app().step();
    }
    return false;
}

bool BattleJourney::waitForResult(double seconds)
{
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
        if (battle() && battle()->resultNode())
            return true;
        player.app().step();
    }
    return false;
}

void BattleJourney::shoot(std::string_view name)
{
    player.app().shoot("battle", name);
}

}
