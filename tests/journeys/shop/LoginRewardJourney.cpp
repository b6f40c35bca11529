// The login-reward popup of a new server, which no screen opens yet: a day that has come is received once, one that
// has not is refused and stays as it was, and closing the popup drops the login rewards.
#include "tests/journeys/shop/ShopFixture.h"

#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "shop/rewards/ZOpenServiceReward.h"
#include "tests/support/engine/Screen.h"

namespace shopjourney {
namespace {

using localserver::Role;

// The popup is put on the running scene by hand, and its close callback captures the fixture and
// counts into closed, so the callback must not run once the fixture is gone.
class LoginReward : public ShopJourney {
protected:
    ZOpenServiceReward& openPopup()
    {
        auto* popup = ZOpenServiceReward::create({closedBy.get(), [this](engine::Node*) { ++closed; }});
        auto& director = engine::Director::instance();
        popup->setPosition(director.winSize().center());
        director.runningScene()->addChild(popup, 100);
        player.wait(0.3);
        return *popup;
    }

    // Searches by the entry's own id, not by the key it is stored under. The pointer leads into
    // the player's loginRewards, so the tests look the entry up again each time instead of keeping
    // it. Null when no entry has that id.
    const SPRewardInfo* entry(int id) const
    {
        for (const auto& [key, e] : ZPlayerManager::instance()->player->loginRewards)
            if (e.id == id)
                return &e;
        return nullptr;
    }

    engine::Ref<engine::Node> closedBy = engine::Node::create();
    int closed = 0;
};

// Day 2 pays both currencies: 100 + 50 gives the 150 diamonds and 1000 + 3000 the 4000 gold that
// the test expects after the claim.
void threeDays(Role& role)
{
    role.profile.diamonds = 100;
    role.profile.gold = 1000;
    // Day 1 taken before, day 2 has come, day 3 not yet.
    role.rewards.loginRewards = {
        {1, 0, 2, {{5, 0, 10}}}, {2, 0, 1, {{5, 0, 50}, {4, 0, 3000}}}, {3, 0, 0, {{5, 0, 90}}}};
}

TEST_F(LoginReward, ADayIsReceivedOnceAndADayToComeIsRefused)
{
    signInShopper(threeDays);
    ZOpenServiceReward& popup = openPopup();
    ASSERT_EQ(popup.rows().size(), 2u) << "a day received before is not listed";
    EXPECT_EQ(popup.rows().front()->entryId(), 2);
    player.shoot("login-rewards");

    tapButton("loginReceive2");
    ASSERT_TRUE(stepUntil([&] { return entry(2) && entry(2)->state == SPRewardInfo::kReceived; }));
    EXPECT_EQ(storedRole().profile.diamonds, 150);
    EXPECT_EQ(storedRole().profile.gold, 4000);
    ASSERT_NE(support::findByName("loginReceive2"), nullptr);
    EXPECT_FALSE(dynamic_cast<ZButton*>(support::findByName("loginReceive2"))->isCanClick())
        << "a received day cannot be received again";
    player.shoot("login-rewards-received");

    tapButton("loginReceive3");
    ASSERT_TRUE(stepUntil([&] { return player.sees("That login reward has not come yet."); }));
    EXPECT_EQ(entry(3)->state, 0) << "a refusal marks nothing";
    // Day 3 would have added 90 diamonds, so an unchanged 150 shows that the refusal granted
    // nothing.
    EXPECT_EQ(storedRole().profile.diamonds, 150);

    tapButton("loginRewardClose");
    player.wait(0.2);
    // A count rather than a flag, so a callback that ran twice would fail here.
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(support::findByName("openServiceReward"), nullptr);
    EXPECT_TRUE(ZPlayerManager::instance()->player->loginRewards.empty());
}

}
}
