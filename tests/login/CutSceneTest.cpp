// The opening cut-scene: it starts on the first frame on screen, and both the skip button and its end lead to role
// creation.
#include "engine/animation/Armature.h"
#include "engine/scene/Director.h"
#include "login/cg/ZGameCg.h"
#include "login/role/ZLoginSelectHero.h"
#include "tests/login/support/Scenes.h"
#include "tests/login/support/StandInLogin.h"
#include "tests/support/game/Player.h"

#include <gtest/gtest.h>

namespace {

using login_test::shownLayer;

struct CutSceneTest : ::testing::Test {
    CutSceneTest() : player("login")
    {
        engine::Director::instance().replaceScene(ZGameCg::scene());
        player.app().step();
    }

    login_test::StandInLogin services;
    support::Player player;
};

TEST_F(CutSceneTest, TheSkipButtonAboveTheAnimationOpensRoleCreation)
{
    auto* cut = shownLayer<ZGameCg>();
    ASSERT_NE(cut, nullptr);
    ASSERT_NE(cut->animation(), nullptr);
    player.wait(0.1);
    EXPECT_TRUE(cut->animation()->isVisible());
    EXPECT_EQ(cut->animation()->animation().currentMovement(), "ruchang");
    player.wait(5.5).shoot("cut-scene");
    // The skip button stands in the top-right corner (y up).
    player.tapAt({545, 900});
    player.wait(0.1);
    EXPECT_NE(shownLayer<ZLoginSelectHero>(), nullptr);
}

TEST_F(CutSceneTest, TheEndOfTheAnimationOpensRoleCreationToo)
{
    player.wait(6.5);
    EXPECT_EQ(shownLayer<ZGameCg>(), nullptr);
    EXPECT_NE(shownLayer<ZLoginSelectHero>(), nullptr);
}

}
