// The arena's rules over the sample bands (0-100, 100-200, 200-400, 400-600, 600-900, 900-100000), the requests'
// bytes, and the faults that the screens mend.
#include "tests/journeys/arena/ArenaPlayer.h"

#include "ZArena/ZArenaBattleFormation.h"
#include "ZArena/ZArenaContainer.h"
#include "ZArena/ZArenaRace.h"
#include "ZArena/ZArenaSettlement.h"
#include "ZArena/ZDefensiveRecord.h"
#include "ZData/net/ZNetManager.h"
#include "ZData/rows/ZVipArenaRows.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZData/tables/ZStaticTableManager.h"
#include "ZUtility/dialogs/quickbuy/ZPBPUpPrompt.h"
#include "activity/ZShiKongLieHen.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

#include <cmath>

namespace arena_journeys {
namespace {

class ArenaRules : public ArenaPlayer {
protected:
    void SetUp() override { signInForArena(); }
};

bool hasFrame(const engine::Node& node, std::string_view frame)
{
    const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
    if (sprite && sprite->displayFrame() && sprite->displayFrame() == engine::FrameCache::instance().peek(frame))
        return true;
    for (const auto& child : node.children())
        if (hasFrame(*child, frame))
            return true;
    return false;
}

std::string bytes(const ZByteBuffer& buffer)
{
    return std::string(buffer.bytes());
}

TEST_F(ArenaRules, BandLookUpsIncludeTheLowEndAndExcludeTheHighEnd)
{
    struct Case {
        float score;
        const char* lit;
        int right;
    };
    const Case cases[] = {
        {0, "arnGrid1l.png", 100},       {99.99f, "arnGrid1l.png", 100}, {100, "arnGrid2l.png", 200},
        {123.45f, "arnGrid2l.png", 200}, {600, "arnGrid5l.png", 900},    {899, "arnGrid5l.png", 900},
        {900, "arnGrid6l.png", 900},     {5000, "arnGrid6l.png", 900},   {-1, "", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ZArenaRaceContainer::queryGridLitImgFromTable(c.score), c.lit) << c.score;
        EXPECT_EQ(ZArenaRaceContainer::queryRightIntervalFromTable(c.score), c.right) << c.score;
    }
    EXPECT_EQ(ZArenaRaceContainer::queryGridNameFromTable(150), "Silver");
    EXPECT_EQ(ZArenaRaceContainer::queryGridBkImgFromTable(150), "arnGridBg2.png");
}

// Without a band the right end is 0: the bar shows empty instead of x/0 or 0/0.
TEST_F(ArenaRules, TheScoreBarIsEmptyWithoutABandAndFullAtTheCeiling)
{
    EXPECT_EQ(ZArenaRaceContainer::scoreFraction(-5), 0);
    EXPECT_FALSE(std::isnan(ZArenaRaceContainer::scoreFraction(-0.0f)));
    EXPECT_FLOAT_EQ(ZArenaRaceContainer::scoreFraction(123.45f), 123.45f / 200);
    EXPECT_FLOAT_EQ(ZArenaRaceContainer::scoreFraction(950), 1);
}

TEST_F(ArenaRules, APromotionNeedsTheScoreBeforeTheBattleAtOrBelowTheNewBandsLowEnd)
{
    struct Case {
        int64_t scoreHundredths;
        float gain;
        int band; // 0: no promotion
    };
    const Case cases[] = {
        {10750, 12.5f, 2}, // 95 -> 107.5
        {10000, 5, 2},     // s = 100 lies in both 0-100 and 100-200; the later band decides
        {500, 5, 0},       // from 0: no score before the battle
        {5000, 60, 0},     // still in band 1
        {15000, 10, 0},    // 140 -> 150 within band 2
        {20100, 2, 3},
    };
    for (const Case& c : cases) {
        const auto promotion = ZSortPromotion::findPromotion(c.scoreHundredths, c.gain);
        const int band = promotion.promoted && promotion.band ? promotion.band->id : 0;
        EXPECT_EQ(band, c.band) << c.scoreHundredths << " after " << c.gain;
    }
}

TEST_F(ArenaRules, EachChallengeButtonSendsItsOwnPracticeFlag)
{
    auto* player = ZPlayerManager::instance()->player.get();
    player->arenaEnemy.playerId = 42;
    const engine::Ref<ZArenaBattelFormationContainer> match(ZArenaBattelFormationContainer::create(-1));
    // A practice press, then a plain one on the same screen (as after a refused practice start): the battle that the
    // plain one starts must be no practice, or its result would never be reported.
    match->adjustCallBack(nullptr);
    EXPECT_TRUE(match->quickFlag());
    match->challengeCallBack(nullptr);
    EXPECT_FALSE(match->quickFlag());
    EXPECT_EQ(bytes(*match->challengeRequest(true)), std::string("\x04\x00\x07\x00\x01\x00\x00\x00", 8));
    EXPECT_EQ(bytes(*match->challengeRequest(false)), std::string("\x04\x00\x07\x00\x00\x00\x00\x00", 8));
    player->arenaEnemy.playerId = 0;
    EXPECT_EQ(match->challengeRequest(false), nullptr) << "no rival, nothing to send";

    const engine::Ref<ZArenaBattelFormationContainer> revenge(ZArenaBattelFormationContainer::create(7));
    EXPECT_EQ(bytes(*revenge->challengeRequest(true)),
              std::string("\x04\x00\x09\x00\x07\x00\x00\x00\x00\x00\x00\x00\x01\x00\x00\x00", 16));
    EXPECT_EQ(bytes(*ZShiKongLieHen::enterRequest(1)), std::string("\x04\x00\x0d\x00\x01\x00", 6));
}

// Back navigation builds the new screen before the old one goes: the old one must leave the new one's handlers.
TEST_F(ArenaRules, AScreenRemovesOnlyTheHandlersItRegistered)
{
    const int32_t battleReply = ZNetMsg{4, 8}.id();
    engine::Ref<ZArenaBattelFormationContainer> old(ZArenaBattelFormationContainer::create(-1));
    const engine::Ref<ZArenaBattelFormationContainer> fresh(ZArenaBattelFormationContainer::create(-1));
    old = nullptr;
    EXPECT_EQ(ZNetManager::instance()->netMsgFuncTarget(battleReply), fresh.get());

    const int32_t riftReply = ZNetMsg{4, 14}.id();
    engine::Ref<ZShiKongLieHen> oldRift(ZShiKongLieHen::createShiKongLieHen());
    const engine::Ref<ZShiKongLieHen> newRift(ZShiKongLieHen::createShiKongLieHen());
    oldRift = nullptr;
    EXPECT_EQ(ZNetManager::instance()->netMsgFuncTarget(riftReply), newRift.get());
}

// A VIP level whose row is missing from the VIP table has no purchases to allow: the "used up" offer, no request.
TEST_F(ArenaRules, AVipLevelWithoutItsRowMayBuyNoAttempts)
{
    auto& player = *ZPlayerManager::instance()->player;
    player.vipLevel = 4;
    player.arenaChallengesBought = 0;
    player.arenaChallengePrice = 30;
    player.diamonds = 500;
    const unsigned otherLevels[] = {1, 2, 3, 4, 6, 7};
    ZStaticTableManager::instance()->readPart(27, otherLevels);
    ASSERT_EQ(ZStaticTableManager::instance()->getRecord<ZVipTable>(5), nullptr);
    const engine::Ref<engine::Node> parent(engine::Node::create());
    ZArenaContainer::buyAttempts(ZArenaContainer::kRaceTab, parent.get());
    ASSERT_EQ(parent->children().size(), 1u);
    const auto* offer = dynamic_cast<const ZPBPUpPrompt*>(parent->children().front().get());
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->kind(), ZPBPUpPrompt::PurchasesUsedUp);
    EXPECT_EQ(offer->backParams, std::vector<std::string>{"0"});
}

// A promotion into a band whose lower neighbour is missing from the band table shows the new band alone.
TEST_F(ArenaRules, APromotionWithoutTheBandBelowShowsTheNewBandAlone)
{
    const unsigned withoutSilver[] = {1, 3, 4, 5, 6};
    ZStaticTableManager::instance()->readPart(30, withoutSilver);
    ZPlayerManager::instance()->player->arenaScore = 20100;
    const engine::Ref<ZSortPromotion> promotion(ZSortPromotion::show(2));
    ASSERT_NE(promotion->panel(), nullptr) << "201 points reached the third band from 199";
    EXPECT_TRUE(hasFrame(*promotion->panel(), "arnGrid3.png"));
    EXPECT_TRUE(hasFrame(*promotion->panel(), "arnGridBg3.png"));
    EXPECT_FALSE(hasFrame(*promotion->panel(), "arnGrid2.png"));
    promotion->removeFromParent();
}

TEST_F(ArenaRules, AGradeBeyondTheHeroRowsPicturesShowsNoHead)
{
    const std::vector<std::string> heads{"pic/a.plist,a0.png", "pic/a.plist,a1.png"};
    EXPECT_EQ(ZRecordItem::headPictureOf(heads, 1), "pic/a.plist,a1.png");
    EXPECT_EQ(ZRecordItem::headPictureOf(heads, 2), "");
    EXPECT_EQ(ZRecordItem::headPictureOf(heads, -1), "");
    EXPECT_EQ(ZRecordItem::headPictureOf({}, 0), "");
}

TEST_F(ArenaRules, DefenceRecordsListTheNewestFirst)
{
    SPArenaDefensePlayerInfo early;
    early.attackTime = 1000;
    SPArenaDefensePlayerInfo late;
    late.attackTime = 2000;
    const engine::Ref<ZRecordItem> a(ZRecordItem::create(early));
    const engine::Ref<ZRecordItem> b(ZRecordItem::create(late));
    std::vector<ZRecordItem*> rows{a.get(), b.get()};
    ZDefensiveRecord::sortByTime(rows);
    EXPECT_EQ(rows.front()->attackTime(), 2000);
}

}
}
