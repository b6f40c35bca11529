// The waiting overlay's count and time-out, the fade to black and the touch catcher.
#include "tests/ZUtility/dialogs/DialogTest.h"

#include "ZData/net/ZLinkScreens.h"
#include "ZData/net/ZNetManager.h"
#include "ZData/net/ZNetPrompt.h"
#include "ZUtility/dialogs/overlays/ZScreenDarkened.h"
#include "ZUtility/dialogs/overlays/ZTouchEffectNode.h"
#include "ZUtility/dialogs/overlays/ZWaitUI.h"
#include "ZUtility/dialogs/prompt/ZPromptUI.h"

namespace dialogtest {
namespace {

// count() reads 0 both for no overlay and for an overlay with nothing open, so a test that must
// tell the two apart asks existing().
class Waiting : public DialogTest {
protected:
    static int overlaysOnScene() { return static_cast<int>(onScene<ZWaitUI>().size()); }
    static int count() { return ZWaitUI::existing() ? ZWaitUI::existing()->openCount() : 0; }

    /// A time-out the test can wait for.
    static void shortenTimeOut(std::chrono::milliseconds timeOut)
    {
        // Changes a copy and sets it back whole, so the other network settings keep their values.
        auto settings = ZNetManager::instance()->settings();
        settings.timeOut = timeOut;
        ZNetManager::instance()->setSettings(settings);
    }
};

TEST_F(Waiting, ShowsOnceForThreeRequestsAndGoesWithTheLastReply)
{
    for (int k = 0; k < 3; ++k)
        ZWaitUI::openWait();
    EXPECT_EQ(overlaysOnScene(), 1);
    EXPECT_EQ(count(), 3);
    // A plain pointer, good until the last closeWait below: the scene holds the only reference.
    ZWaitUI* overlay = ZWaitUI::existing();
    EXPECT_EQ(overlay->zOrder(), 102);
    EXPECT_EQ(overlay->tag(), 102);
    ASSERT_NE(overlay->loadingAnimation(), nullptr);
    player.wait(0.3);
    EXPECT_EQ(overlay->loadingAnimation()->animation().currentMovement(), "loading");
    EXPECT_TRUE(overlay->loadingAnimation()->animation().isLooping());
    player.shoot("waiting");

    // The count goes 3, 2, 1 and the overlay stays; the third close brings it to 0 and takes it
    // off the scene.
    ZWaitUI::closeWait();
    ZWaitUI::closeWait();
    EXPECT_EQ(overlaysOnScene(), 1);
    ZWaitUI::closeWait();
    EXPECT_EQ(overlaysOnScene(), 0);
    EXPECT_EQ(ZWaitUI::existing(), nullptr) << "the scene held the only reference";

    // A fourth close, like a close on an overlay nobody opened, stays at 0 and shows nothing.
    ZWaitUI::closeWait();
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(overlaysOnScene(), 0);
    // The wait lets the unshown overlay from the extra close go. The open after it must count 1; a
    // count that had slipped to -1 would give 0 here.
    player.wait(0.1);
    ZWaitUI::openWait();
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(overlaysOnScene(), 1);
}

TEST_F(Waiting, SwallowsTouchesEvenOverADialog)
{
    engine::Ref<Listener> ok = engine::make<Listener>();
    ZPromptUI::openPromptUI(ZPromptUI::OkOnly, {ok.get(), &Listener::heard});
    ZWaitUI::openWait();
    // The button is on screen, so tapNamed accepts it, but the overlay takes the tap. The same tap
    // after closeWait reaches the button, which shows that the place was right.
    tapNamed("promptOk");
    tapEmptyCorner();
    EXPECT_EQ(ok->calls, 0);
    EXPECT_EQ(catcher->touches, 0);
    ZWaitUI::closeWait();
    tapNamed("promptOk");
    EXPECT_EQ(ok->calls, 1);
}

TEST_F(Waiting, TheLinkOpensAndClosesTheSameOverlay)
{
    // Both classes work on one count: two opens through the link read as 2 in ZWaitUI. One close
    // leaves 1, and closeAllWaits clears whatever is left in one call.
    ZLinkScreens::openWait();
    ZLinkScreens::openWait();
    EXPECT_EQ(count(), 2);
    ZLinkScreens::closeWait();
    EXPECT_EQ(overlaysOnScene(), 1);
    ZLinkScreens::closeAllWaits();
    EXPECT_EQ(overlaysOnScene(), 0);
    EXPECT_EQ(count(), 0);
    ZWaitUI::openWait();
    ZScreenHooks::call(ZScreenHooks::hooks().closeWait);
    EXPECT_EQ(overlaysOnScene(), 0) << "back navigation closes it too";
}

TEST_F(Waiting, GivesWayToTheNetworkPromptOnceTheTimeOutHasPassedSinceItShowed)
{
    shortenTimeOut(std::chrono::milliseconds(2000));
    ZWaitUI::openWait();
    // The waits add up to 1.5 + 0.4 = 1.9 s, just short of the 2 s, then to 2.1 s, just past it.
    // The second request is only 0.6 s old by then, so a restarted clock would not have run out.
    player.wait(1.5);
    ZWaitUI::openWait(); // does not start the time again
    player.wait(0.4);
    EXPECT_FALSE(ZNetPrompt::isShown());
    EXPECT_EQ(overlaysOnScene(), 1);
    player.wait(0.2);
    EXPECT_TRUE(ZNetPrompt::isShown()) << "2 s after the first request, not after the second";
    EXPECT_EQ(overlaysOnScene(), 0);
    player.shoot("network-prompt");

    // The next request starts a new overlay with a count of one.
    ZWaitUI::openWait();
    // Two requests were open when the time ran out; a count carried over would read 3 here.
    EXPECT_EQ(count(), 1);
}

TEST(WaitingAlone, AnOverlayThatNobodyShowsGoesAtTheEndOfTheFrame)
{
    // A plain TEST has no fixture, so the game is launched here. The close with nothing open
    // creates an overlay that has no parent, and existing() finds it until the frame is over.
    support::Player player("toolkit");
    ZWaitUI::closeWait();
    EXPECT_NE(ZWaitUI::existing(), nullptr);
    EXPECT_EQ(ZWaitUI::existing()->openCount(), 0);
    player.wait(0.05);
    EXPECT_EQ(ZWaitUI::existing(), nullptr);
}

using Overlays = DialogTest;

TEST_F(Overlays, TheFadeToBlackCallsBackWhenDarkAndGoes)
{
    engine::Ref<Listener> done = engine::make<Listener>();
    // The test's own reference keeps the node alive after it has left the scene, so its parent and
    // address can still be checked.
    engine::Ref<ZScreenDarkened> darkening = ZScreenDarkened::show({done.get(), &Listener::heard});
    EXPECT_EQ(darkening->zOrder(), 103);
    tapEmptyCorner();
    EXPECT_EQ(catcher->touches, 0);
    player.wait(0.25);
    // The tap took two frames: 17 of the fade's 30 have run.
    const auto* black = darkening->children().front().get();
    // The 0.25 s are 15 frames at 60 a second, plus the two of the tap. 230 * 17 / 30 is 130, and
    // the tolerance of 8 allows for one frame more or less, as a frame adds about 7.7.
    EXPECT_NEAR(black->opacity(), 230 * 17 / 30, 8);
    player.shoot("screen-darkening");
    EXPECT_EQ(done->calls, 0);
    // Another 18 frames make 35, past the 30 of the fade, so the callback has come exactly once.
    player.wait(0.3);
    EXPECT_EQ(done->calls, 1);
    EXPECT_EQ(done->last, darkening.get());
    EXPECT_EQ(darkening->parent(), nullptr);
    tapEmptyCorner();
    EXPECT_EQ(catcher->touches, 1);

    // Without a target it fades and goes all the same.
    engine::Ref<ZScreenDarkened> alone = ZScreenDarkened::show({});
    player.wait(0.6);
    EXPECT_EQ(alone->parent(), nullptr);
}

TEST_F(Overlays, TheTouchCatcherSeesTouchesWithoutTakingThem)
{
    // Two calls, one with null and one with the scene itself, must leave a single catcher on the
    // scene.
    ZTouchEffectNode::addTouchEffect(nullptr);
    ZTouchEffectNode::addTouchEffect(&scene());
    int catchers = 0;
    for (const auto& child : scene().children())
        catchers += child->tag() == ZTouchEffectNode::kTag;
    EXPECT_EQ(catchers, 1);
    // One above the quit prompt's 1000, and still the tap below must reach the test's catcher.
    EXPECT_EQ(scene().getChildByTag(ZTouchEffectNode::kTag)->zOrder(), 1001);
    tapEmptyCorner();
    EXPECT_EQ(catcher->touches, 1);
}

}
}
