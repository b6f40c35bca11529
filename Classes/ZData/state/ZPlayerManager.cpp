/*
 * Routes the server's player-state pushes to operations on one ZPlayer. A constant table pairs
 * each module and command with a ZPlayer member function; the constructor walks it to register
 * receivers with the network manager, and the destructor walks it again to remove them. The
 * constructor also hands the timer manager a callback that advances the player's countdowns.
 */
#include "ZData/state/ZPlayerManager.h"

#include "ZData/net/ZNetManager.h"
#include "ZData/timer/ZTimerManager.h"

#include <array>

namespace {

using P = ZPlayer;

// The id puts the module above the low 16 bits: {3, 2} gives 3 * 65536 + 2 = 196610. The array
// size is written out, so change it together with the rows: with too few rows the rest would be
// filled with null `apply` pointers, which the constructor would register too.
constexpr std::array<ZPlayerManager::SPush, 34> kPushes{{
    {3, 2, "playerInfoMsgFunc", &P::refreshInfo},
    {3, 6, "playerUpdateBusinessMsgFunc", &P::playerUpdateBusinessMsgFunc},
    {3, 7, "refreshAddTiliTimeMsgFunc", &P::refreshTiliData},
    {3, 22, "receiveAddFriendMsgFunc", &P::refreshAddFriend},
    {3, 26, "inviteBattleFriendMsgFunc", &P::inviteBattleFriendMsgFunc},
    {3, 29, "receiveFriendMsgFunc", &P::refreshFriend},
    {3, 39, "refreshVipLevelItemGetStateMsgFunc", &P::refreshVipLevelItemGetVector},
    {3, 40, "fixedFriendMsgFunc", &P::refreshfixedFriend},
    {3, 50, "arenaInfoMsgFunc", &P::refreshArenaInfo},
    {3, 52, "arenaBattleFriendMsgFunc", &P::refreshArenaEnemyPlayerInfo},
    {3, 61, "fixedShopBuyNumMsgFunc", &P::refershFiexdShopInfo},
    {5, 2, "playerFormationMsgFunc", &P::refreshFormationInfo},
    {6, 2, "playerItemMsgFunc", &P::refreshItemInfo},
    {6, 6, "playerHeroMsgFunc", &P::refreshHeroInfo},
    {7, 2, "playerFBRecordMsgFunc", &P::refreshFbRecordInfo},
    {7, 11, "playerUpdateFBRecordMsgFunc", &P::updateFbRecordInfo},
    {7, 14, "playerFBAttackNumMsgFunc", &P::playerFBAttackNumMsgFunc},
    {8, 5, "playerLoginRewardMsgFunc", &P::loginRewardMsgFunc},
    {8, 8, "playerSignInRewardMsgFunc", &P::signInRewardMsgFunc},
    {8, 11, "playerAchieveRewardMsgFunc", &P::achieveRewardMsgFunc},
    {8, 14, "playerDailyTaskMsgFunc", &P::dailyTaskMsgFunc},
    {8, 24, "activeRewardDoubleMsgFunc", &P::refreshActiveIsDouble},
    {8, 33, "weflareActivityMsgFunc", &P::refreshWeflareInfo},
    {8, 47, "onlineRewardsMsgFunc", &P::refreshOnlineRewardsInfo},
    {8, 51, "activityFBMsgFunc", &P::refreshActivityFBInfo},
    {9, 1, "playerMailAllMsgFunc", &P::refreshAllMail},
    {9, 2, "playerMailOneMsgFunc", &P::updateOneMail},
    {11, 2, "playerShopInfoMsgFunc", &P::refreshShopInfo},
    {11, 12, "mysteriousShopMsgFunc", &P::refreshMysteriousShop},
    {11, 24, "arenaExchangeMsgFunc", &P::refreshArenaExchangeInfo},
    {11, 29, "exploreExchangeMsgFunc", &P::refreshExploreExchangeInfo},
    {11, 39, "soulStoneExchangeMsgFunc", &P::refreshSoulStoneExchangeInfo},
    {11, 47, "spaceShopInfoMsgFunc", &P::refreshSpaceShopInfo},
    {13, 2, "exploreMsgFunc", &P::refreshExploreInfo},
}};

}

std::span<const ZPlayerManager::SPush> ZPlayerManager::pushes()
{
    return kPushes;
}

// The player is created in the initialiser list, before any receiver that dereferences it is
// registered.
ZPlayerManager::ZPlayerManager() : player(std::make_unique<ZPlayer>())
{
    auto* net = ZNetManager::instance();
    for (const auto& push : kPushes) {
        const auto apply = push.apply;
        net->addNetMsgFunc(
            push.id(), ZNetManager::Receiver(this, [this, apply](ZByteBuffer* buf) { (player.get()->*apply)(buf); }));
    }
    // Looks the manager up on each tick instead of capturing `this`, so a tick without a manager
    // does nothing.
    ZTimerManager::instance()->setPlayerCountdowns([](float dt) {
        if (auto* manager = ZPlayerManager::existing())
            manager->updateTime(dt);
    });
}

ZPlayerManager::~ZPlayerManager()
{
    // Receivers hold a raw `this`, so they must go before the manager does.
    if (auto* net = ZNetManager::existing())
        for (const auto& push : kPushes)
            net->removeNetMsgFunc(push.id());
    if (auto* timer = ZTimerManager::existing())
        timer->setPlayerCountdowns({});
}
