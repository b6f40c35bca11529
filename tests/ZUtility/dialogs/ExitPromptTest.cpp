// The quit prompt: one at a time, above everything, cancelled by either button, and gone without a trace.
#include "tests/ZUtility/dialogs/DialogTest.h"

#include "ZData/net/ZNetManager.h"
#include "ZData/net/ZNetPrompt.h"
#include "ZUtility/dialogs/exit/ZExitGamePrompt.h"

namespace dialogtest {
namespace {

using ExitPrompt = DialogTest;

TEST_F(ExitPrompt, OpensOnceAndAgainAfterItWasCancelled)
{
    // Two calls in a row may leave just one prompt on the scene, so the count below is 1 and not
    // 2.
    ZExitGamePrompt::create(nullptr);
    ZExitGamePrompt::create(nullptr);
    ASSERT_EQ(onScene<ZExitGamePrompt>().size(), 1u);
    EXPECT_EQ(ZExitGamePrompt::existing()->zOrder(), 1000);
    player.wait(0.1);
    EXPECT_TRUE(player.sees("Leave the game?"));
    player.shoot("exit-prompt");

    // Each button gets its own round: existing() must be null after the cancel, and a new create
    // must then open a prompt again.
    tapNamed("exitCancel");
    EXPECT_TRUE(onScene<ZExitGamePrompt>().empty());
    EXPECT_EQ(ZExitGamePrompt::existing(), nullptr);
    ZExitGamePrompt::create(nullptr);
    EXPECT_EQ(onScene<ZExitGamePrompt>().size(), 1u);
    tapNamed("exitClose");
    EXPECT_EQ(ZExitGamePrompt::existing(), nullptr);
}

TEST_F(ExitPrompt, LetsNoTouchThroughWhileShownAndAllOfThemOnceCancelled)
{
    engine::Ref<engine::Node> holder = engine::Node::create();
    scene().addChild(holder);
    // A prompt given a holder hangs under that node. onScene looks at the scene's direct children
    // and would miss it, so the test asks existing().
    ZExitGamePrompt::create(holder);
    EXPECT_EQ(ZExitGamePrompt::existing()->parent(), holder.get());
    tapEmptyCorner();
    EXPECT_EQ(catcher->touches, 0);
    tapNamed("exitCancel");
    // Three taps must give exactly three counts, which fails if a touch registration outlives the
    // prompt.
    for (int k = 0; k < 3; ++k)
        tapEmptyCorner();
    EXPECT_EQ(catcher->touches, 3) << "the prompt let go of its touches";
    EXPECT_FALSE(engine::Director::instance().hasEnded());
}

TEST_F(ExitPrompt, StandsAboveTheNetworkPrompt)
{
    ZNetManager::instance()->showNetPrompt();
    ZExitGamePrompt::create(nullptr);
    ASSERT_NE(ZNetPrompt::current(), nullptr);
    // The tap lands on the retry button's own place under the quit prompt. Had the button taken
    // it, the network prompt would not be shown any more.
    const engine::Node& retry = *ZNetPrompt::current()->retryButton();
    tapCentreOf(retry);
    EXPECT_TRUE(ZNetPrompt::isShown()) << "the retry did not get the tap";
}

TEST_F(ExitPrompt, OkEndsTheGame)
{
    ZExitGamePrompt::create(nullptr);
    tapNamed("exitOk");
    EXPECT_TRUE(engine::Director::instance().hasEnded());
}

}
}
