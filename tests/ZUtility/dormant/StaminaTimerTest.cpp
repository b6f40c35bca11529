// The stamina countdown: it ticks once a second while stamina is short, stops at 1, and stands at "00:00" when full.
#include "ZData/state/ZPlayerManager.h"
#include "ZUtility/dormant/ZDormantScreens.h"
#include "ZUtility/dormant/ZTimer.h"
#include "tests/ZUtility/ToolkitFixture.h"

namespace toolkittest {
namespace {

class StaminaTimer : public ToolkitTest {
protected:
    StaminaTimer()
    {
        // Starts with stamina short of its maximum, the state in which the countdown runs. The
        // full case sets 100 itself.
        player.stamina = 40;
        player.maxStamina = 100;
        ZDormantScreens::setHooks({[this](const std::string& text) { infoBar.push_back(text); }});
    }
    // The hook captures this fixture, so it must be cleared before the fixture is gone.
    ~StaminaTimer() override { ZDormantScreens::setHooks({}); }

    ZPlayer& player = *ZPlayerManager::instance()->player;
    std::vector<std::string> infoBar;
};

TEST_F(StaminaTimer, CountsDownOnceASecondAndStopsAtOne)
{
    ZTimer* timer = ZTimer::create();
    scene->addChild(timer);
    timer->setTimer(ZTimer::Down, 63);
    EXPECT_EQ(timer->label()->string(), "01:03");
    // The time stands to the right of the clock, as the layout has them.
    EXPECT_EQ(timer->label()->position(), engine::Point(49, 0));
    app.stepSeconds(1);
    EXPECT_EQ(timer->label()->string(), "01:02");
    // 62 seconds have passed in all, and 63 - 62 = 1. Further seconds leave it there.
    app.stepSeconds(61);
    EXPECT_EQ(timer->label()->string(), "00:01");
    app.stepSeconds(3);
    EXPECT_EQ(timer->label()->string(), "00:01");
    EXPECT_TRUE(infoBar.empty());

    // Counting up starts from the given seconds: 9 + 2 = 11. The same timer can be set again after
    // it has stopped at 1.
    timer->setTimer(ZTimer::Up, 9);
    app.stepSeconds(2);
    EXPECT_EQ(timer->label()->string(), "00:11");
}

TEST_F(StaminaTimer, AtFullStaminaItShowsNoTimeAndPutsTheStaminaOnTheInfoBar)
{
    player.stamina = 100;
    ZTimer* timer = ZTimer::create();
    scene->addChild(timer);
    timer->setTimer(ZTimer::Down, 300);
    EXPECT_EQ(timer->label()->string(), "00:00");
    EXPECT_TRUE(timer->isStopped());
    app.stepSeconds(3);
    EXPECT_EQ(timer->label()->string(), "00:00");
    // There is one entry even after three more seconds, so the text is sent once and not on every
    // tick.
    EXPECT_EQ(infoBar, std::vector<std::string>{"100/100"});

    player.stamina = 99;
    // Setting the timer again with stamina at 99 of 100 ends the stopped state: 300 - 1 = 299
    // seconds, or 04:59.
    timer->setTimer(ZTimer::Down, 300);
    app.stepSeconds(1);
    EXPECT_EQ(timer->label()->string(), "04:59") << "ticking starts again";
}

}
}
