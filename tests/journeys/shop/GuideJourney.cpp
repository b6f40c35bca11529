// A new player follows the guide's first steps into the shop: the store button, the free diamond draw and its hero,
// then a gold draw, each step opened and closed by the control it points at.
#include "tests/journeys/shop/ShopFixture.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "mainscene/guide/ZNGMStepNode.h"
#include "mainscene/guide/ZNewGuideManager.h"
#include "shop/treasure/ZSVFindTreasure.h"
#include "shop/view/ZShopView.h"
#include "tests/support/engine/Screen.h"

namespace shopjourney {
namespace {

using localserver::Role;

class GuideInTheShop : public ShopJourney {
protected:
    static bool stepOpen(int step) { return ZNewGuideManager::instance()->openStep == step; }

    /// A step's prompt takes the first touch away; the control under the finger gets the next.
    void tapThroughGuide(std::string_view name)
    {
        auto* scene = engine::Director::instance().runningScene();
        auto* overlay =
            scene ? dynamic_cast<ZNGMStepNode*>(scene->getChildByTag(ZNewGuideManager::kOverlayTag)) : nullptr;
        if (overlay && overlay->promptLayer()) {
            tapButton(name);
            player.wait(0.2);
        }
        tapButton(name);
    }
};

TEST_F(GuideInTheShop, TheFirstDrawsFollowTheGuideFromTheStoreButton)
{
    expectSheetsOfOtherScreens();
    signIn([](Role& role) {
        role.profile.guideStep = 0;
        role.profile.gold = 20000;
    });
    ASSERT_TRUE(stepUntil([] { return stepOpen(1); })) << "a new player's guide starts on the store button";
    tapThroughGuide("menuShop");
    ASSERT_TRUE(stepUntil([] { return stepOpen(2); })) << "the shop opens the diamond draw's step";
    player.wait(0.5);
    player.shoot("guide-diamond-draw");
    tapThroughGuide("diamondFreeDraw");
    ASSERT_TRUE(stepUntil([] { return stepOpen(3); }));
    tapThroughGuide("drawOnce");
    ASSERT_TRUE(waitFor("revealClose"));
    ASSERT_TRUE(stepUntil([] { return stepOpen(5); })) << "the reveal's end opens step 5";
    tapThroughGuide("revealClose");
    ASSERT_TRUE(stepUntil([] { return stepOpen(6); })) << "the confirm dialog opens step 6";
    tapThroughGuide("drawOk");
    ASSERT_TRUE(stepUntil([] { return stepOpen(7); })) << "OK leads on to the gold draw";
    player.wait(0.3);
    player.shoot("guide-gold-draw");
    tapThroughGuide("goldFreeDraw");
    ASSERT_TRUE(stepUntil([] { return stepOpen(8); }));
    tapThroughGuide("drawOnce");
    ASSERT_TRUE(stepUntil([] { return stepOpen(10); })) << "the gold draw's confirm opens step 10";
    tapThroughGuide("drawOk");
    ASSERT_TRUE(stepUntil([] { return stepOpen(11); })) << "then the guide points at the heroes";
    EXPECT_TRUE(stepUntil([&] { return storedRole().profile.guideStep == 10; })) << "the server keeps the steps";
    EXPECT_EQ(storedRole().heroes.size(), 2u);
}

}
}
