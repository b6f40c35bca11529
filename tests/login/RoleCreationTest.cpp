// Role creation: the carousel's turns by swipe, hold and flick, and the name rule before the role is sent.
#include "ZData/net/ZLinkScreens.h"
#include "ZData/net/ZNetManager.h"
#include "ZUtility/widgets/text/ZEditBox.h"
#include "engine/animation/Armature.h"
#include "engine/scene/Director.h"
#include "login/role/ZLoginSelectHero.h"
#include "tests/login/support/Scenes.h"
#include "tests/login/support/StandInLogin.h"
#include "tests/support/game/Player.h"

#include <gtest/gtest.h>

namespace {

using login_test::shownLayer;

struct RoleCreationTest : ::testing::Test {
    RoleCreationTest() : player("login")
    {
        services.suggestedName = "Rowan";
        engine::Director::instance().replaceScene(ZLoginSelectHero::scene());
        player.wait(0.1);
        role = shownLayer<ZLoginSelectHero>();
    }

    /// Drags right by a part of the design width; `rest` holds the finger still before lifting.
    void swipe(float part, bool rest)
    {
        auto& app = player.app();
        app.press({100, 500});
        const float step = part * 640 / 10;
        for (int i = 1; i <= 10; ++i) {
            app.moveTo({100 + step * static_cast<float>(i), 500});
            app.step();
        }
        if (rest)
            player.wait(0.2);
        app.release();
        player.wait(1.0);
    }

    login_test::StandInLogin services;
    support::Player player;
    ZLoginSelectHero* role = nullptr;
};

TEST_F(RoleCreationTest, ThreeHeroesStandWithTheMiddleOneLargeAndInColour)
{
    ASSERT_NE(role, nullptr);
    for (int i = 0; i < 3; ++i)
        ASSERT_NE(role->hero(i), nullptr) << i;
    EXPECT_GT(role->hero(1)->scaleX(), role->hero(0)->scaleX());
    EXPECT_EQ(role->hero(0)->color().r, ZLoginSelectHero::kSideGrey);
    EXPECT_EQ(role->hero(1)->color().r, 255);
    EXPECT_EQ(role->nameBox()->text(), "Rowan");
    EXPECT_EQ(role->middleChoice(), 2);
    player.wait(1.0).shoot("role-creation");
}

TEST_F(RoleCreationTest, AHeldSwipeCompletesPastHalfAndReturnsBelowIt)
{
    ASSERT_NE(role, nullptr);
    // 40 % of the width turns the carousel by 0.6: held, it completes, and the left hero comes to the middle.
    swipe(0.4f, true);
    EXPECT_EQ(role->offset(), 0);
    EXPECT_EQ(role->heroAt(1), 0);
    EXPECT_EQ(role->middleChoice(), 1);
    // 20 % turns it by 0.3: held, it goes back.
    swipe(0.2f, true);
    EXPECT_EQ(role->offset(), 0);
    EXPECT_EQ(role->heroAt(1), 0);
}

TEST_F(RoleCreationTest, AFlickOfAnyLengthCompletesTheTurnAndThreeTurnsComeBack)
{
    ASSERT_NE(role, nullptr);
    swipe(0.05f, false);
    EXPECT_EQ(role->heroAt(1), 0);
    swipe(0.05f, false);
    swipe(0.05f, false);
    EXPECT_EQ(role->heroAt(1), 1);
    EXPECT_EQ(role->heroAt(0), 0);
    EXPECT_EQ(role->heroAt(2), 2);
}

TEST_F(RoleCreationTest, ANameOfThreeBytesIsRefusedBeforeAnythingIsSent)
{
    ASSERT_NE(role, nullptr);
    role->nameBox()->setText("Bob");
    role->startGameCallBack(nullptr);
    ASSERT_EQ(services.prompts.size(), 1u);
    EXPECT_EQ(services.prompts[0], "That name is too short.\nUse at least four letters.");
}

}

namespace {

// A re-login while the role is being made is answered with the no-role push again: the screen ends the wait.
TEST(RoleCreationRelogin, TheNoRolePushClosesTheWaitingOverlay)
{
    login_test::StandInLogin services;
    support::Player player("login");
    int closed = 0;
    ZLinkScreens::Hooks links;
    links.closeWait = [&] { ++closed; };
    ZLinkScreens::setHooks(links);
    engine::Director::instance().replaceScene(ZLoginSelectHero::scene());
    player.wait(0.1);
    ASSERT_NE(shownLayer<ZLoginSelectHero>(), nullptr);
    const int32_t push = ZNetMsg{2, 5}.id();
    ASSERT_TRUE(ZNetManager::instance()->hasNetMsgFunc(push));
    // A received frame keeps its length in front: module, command, status and the suggested name.
    auto reply = std::make_unique<ZByteBuffer>();
    reply->writeInt(15);
    reply->writeShort(2);
    reply->writeShort(5);
    reply->writeInt(0);
    reply->writeString("Rowan");
    ZNetManager::instance()->addRecvMsg(std::move(reply));
    player.wait(0.1);
    EXPECT_EQ(closed, 1);
    ZLinkScreens::setHooks({});
}

}
