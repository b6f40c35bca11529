/*
 * Profile and currency pushes are applied to a player whose level and VIP tables hold a few known
 * rows, so that both the plain fields and the values derived from the tables can be checked. A
 * profile first stores its fields; a change of level or VIP then looks up the need of experience,
 * the stamina limit and the formation count anew. The last test works on the player of
 * ZPlayerManager and sets up the plugin framework as well, which it has to take down again itself.
 */
#include "StateFixture.h"

#include "ZData/state/ZPlayerManager.h"
#include "login/account/ZAccountManager.h"
#include "login/sdk/ZAnalytics.h"
#include "login/sdk/ZAnySdkManager.h"
#include "login/sdk/ZPluginChannel.h"
#include "tests/login/sdk/FakeChannels.h"

#include <algorithm>

using namespace statetest;

namespace {

class ProfilePush : public StateTest {
protected:
    ProfilePush()
    {
        // The second column becomes expNeed, the third maxStamina and the last formationCount, so
        // the rows of level 1 and level 2 differ in each value the tests read.
        rows<ZPlayerTable>({{1, ZRowWriter().int32(1).int64(500).int32(60).int32(5).int32(20).int32(1)},
                            {2, ZRowWriter().int32(2).int64(900).int32(70).int32(5).int32(25).int32(2)}});
        // The last column is added to the stamina limit. Key 1 serves VIP level 0 and adds
        // nothing; key 4 serves VIP level 3 and adds 12.
        rows<ZVipTable>({{1, ZRowWriter().int32(1).int32(0).int32(0).int32(0).text("").int32(0)},
                         {4, ZRowWriter().int32(4).int32(3).int32(0).int32(0).text("").int32(12)}});
    }

    /// The profile push with every field set apart.
    static Wire profile(int32_t level, int32_t vip, int16_t fundBought = 0)
    {
        // The widths are mixed on purpose of the protocol: equipment points take 16 bits here but
        // 32 in the currencies push. One wrong width moves the fields behind it.
        Wire w;
        w.i64(0x1122334455).text("Ash").i64(777).i32(level).i32(vip).i64(12345).i16(42).i64(1000).i64(50).i64(-1);
        w.i64(3000).i32(30).i16(20).i16(7).i32(120).i32(300).i32(2).i16(15).i16(9).i32(4).i16(5).i16(6);
        w.i64(880).i64(45600).i32(12).i32(600).i16(3).i16(1).i16(0).i16(2).i16(fundBought).i16(0).i32(1500);
        w.i64(111).i64(222).i64(333).i64(444);
        return w;
    }

    ZPlayer player;
};

TEST_F(ProfilePush, ReadsEveryFieldInWireOrder)
{
    apply(player, &ZPlayer::refreshInfo, profile(1, 0));
    // The id needs more than 32 bits; cut to 32 it would be 0x22334455.
    EXPECT_EQ(player.playerId, 0x1122334455);
    EXPECT_EQ(player.name, "Ash");
    EXPECT_EQ(player.showId, 777);
    EXPECT_EQ(player.exp, 12345);
    EXPECT_EQ(player.stamina, 42);
    EXPECT_EQ(player.gold, 1000);
    EXPECT_EQ(player.diamonds, 50);
    EXPECT_EQ(player.energy, 3000);
    EXPECT_EQ(player.maxFriends, 30);
    EXPECT_EQ(player.maxEquipPoints, 20);
    EXPECT_EQ(player.equipPoints, 7);
    EXPECT_EQ(player.equipPointSecs, 120.0f);
    EXPECT_EQ(player.equipPointInterval, 300.0f);
    EXPECT_EQ(player.equipPointsBought, 2);
    EXPECT_EQ(player.maxSkillPoints, 15);
    EXPECT_EQ(player.skillPoints, 9);
    EXPECT_EQ(player.skillPointsBought, 4);
    EXPECT_EQ(player.giftsToGive, 5);
    EXPECT_EQ(player.giftsToReceive, 6);
    EXPECT_EQ(player.arenaHonour, 880);
    EXPECT_EQ(player.arenaScore, 45600);
    EXPECT_EQ(player.arenaRank, 12);
    EXPECT_EQ(player.chargeTotal, 600);
    EXPECT_EQ(player.freeSweeps, 3);
    EXPECT_EQ(player.sweepsUsed, 1);
    EXPECT_EQ(player.giftCodeSwitch, 0);
    EXPECT_EQ(player.chargeGiftStep, 2);
    EXPECT_EQ(player.arenaScoreCap, 1500);
    EXPECT_EQ(player.spaceRiftCurrency, 111);
    EXPECT_EQ(player.exchangeCurrency2, 222);
    EXPECT_EQ(player.soulStones, 333);
    EXPECT_EQ(player.exchangeCurrency3, 444);
}

TEST_F(ProfilePush, ALevelOrVipChangeRefreshesTheLevelValues)
{
    // The level must start at 0, because the refresh checked below is set off by the step from 0
    // to 1.
    ASSERT_EQ(player.level, 0);
    apply(player, &ZPlayer::refreshInfo, profile(1, 0));
    EXPECT_EQ(player.expNeed, 500) << "the first profile of a login changes the level from 0";
    EXPECT_EQ(player.maxStamina, 60);
    EXPECT_EQ(player.formationCount, 1);

    apply(player, &ZPlayer::refreshInfo, profile(2, 0));
    EXPECT_EQ(player.expNeed, 900);
    EXPECT_EQ(player.maxStamina, 70);
    EXPECT_EQ(player.formationCount, 2);

    // The level stays 2, so this refresh comes from the VIP change alone: 70 from the level row
    // and 12 from VIP row 4.
    apply(player, &ZPlayer::refreshInfo, profile(2, 3));
    EXPECT_EQ(player.maxStamina, 70 + 12) << "the VIP row is keyed by VIP level + 1";
}

TEST_F(ProfilePush, CurrenciesPushStoresBadgesOnlyWithAnExplorationState)
{
    Wire w;
    w.i64(1).i64(2).i64(3).i64(-1).i64(5).i32(6).i32(7).i32(8).i32(9).i16(10).i16(11).i64(12).i64(13).i32(14);
    // The leading 15 is the badge count. It is read from the buffer even when there is no
    // exploration state to hold it; otherwise growthFundBought would not get the 16 behind it.
    w.i64(15).i16(16).i16(17).i64(18).i64(19).i64(20).i64(21);
    apply(player, &ZPlayer::playerUpdateBusinessMsgFunc, w);
    EXPECT_EQ(player.exp, 1);
    EXPECT_EQ(player.energy, 5);
    EXPECT_EQ(player.equipPoints, 6);
    EXPECT_EQ(player.skillPoints, 7);
    EXPECT_EQ(player.skillPointsBought, 9);
    EXPECT_EQ(player.giftsToReceive, 11);
    EXPECT_EQ(player.arenaRank, 14);
    EXPECT_EQ(player.growthFundBought, 16);
    EXPECT_EQ(player.exchangeCurrency3, 21);
    EXPECT_FALSE(player.explore);

    // With an exploration state in place, the same bytes now also store the badges.
    player.explore = std::make_unique<ZExplore>();
    apply(player, &ZPlayer::playerUpdateBusinessMsgFunc, w);
    EXPECT_EQ(player.explore->badges, 15);
}

// The channel's analytics hears the player's level when a profile changes it, and only then.
TEST_F(ProfilePush, ALevelChangeIsReportedToTheAnalytics)
{
    auto framework = std::make_unique<logintest::RecordingFramework>();
    // The reference is taken before the move, which leaves the local pointer empty. The object
    // itself stays where it is, so the reference holds for as long as the platform keeps the
    // framework.
    const auto& analytics = framework->analytics;
    platform::setPluginFramework(std::move(framework));
    ZAnySdkManager::Settings settings;
    settings.frameworkOn = true;
    settings.analyticsOn = true;
    // The settings go in before initAnySDK, so that the framework and its analytics are already
    // switched on when it runs.
    ZAnySdkManager::instance()->setSettings(settings);
    ZAnySdkManager::instance()->initAnySDK();
    ZPlayer& self = *ZPlayerManager::instance()->player;
    // The calls are counted afresh each time, as the recorder's list grows with the pushes.
    const auto reports = [&] { return std::count(analytics.calls.begin(), analytics.calls.end(), "setAccount"); };

    apply(self, &ZPlayer::refreshInfo, profile(1, 0));
    // The VIP level changes here and the level does not, so a report tied to any refresh of the
    // level values would make the count 2.
    apply(self, &ZPlayer::refreshInfo, profile(1, 3));
    EXPECT_EQ(reports(), 1) << "the first profile brings level 1; the same level again is not reported";
    apply(self, &ZPlayer::refreshInfo, profile(2, 3));
    ASSERT_EQ(reports(), 2);
    EXPECT_EQ(analytics.records.back().at("Account_Level"), "2");

    // The plugin objects and managers are released while the recording framework is still
    // installed, and the framework goes last. They are shared by the whole process and would
    // otherwise carry over into later tests.
    ZPluginChannel::purge();
    ZAnalytics::purge();
    ZSingleton<ZAnySdkManager>::destroy();
    ZAccountManager::destroy();
    ZPlayerManager::destroy();
    platform::setPluginFramework(nullptr);
}

}
