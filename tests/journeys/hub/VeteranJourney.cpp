// A seasoned player's first sign-in, as `./play --veteran` makes one: past the guide, with every module open and a
// purse to spend, so that every screen of the game can be tried at once.
#include "tests/journeys/hub/SignedIn.h"

#include "ZArena/ZArenaContainer.h"
#include "ZData/rows/ZPlayerRows.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZData/tables/ZStaticTableManager.h"
#include "ZUtility/ZUtility.h"

namespace hub {
namespace {

support::Player::Options veteranOptions()
{
    support::Player::Options options;
    options.area = "hub";
    options.opening = support::Player::Opening::EmptyScene;
    return options;
}

class Veteran : public SignedIn {
protected:
    Veteran() : SignedIn(veteranOptions(), true) {}
};

TEST_F(Veteran, FindsEveryModuleOpenAPurseAndTheFriendLimitOfItsLevel)
{
    signIn();
    using Module = ZUtility::EZModuleOpenType;
    for (int32_t module = static_cast<int32_t>(Module::AutoPlay); module <= static_cast<int32_t>(Module::SpaceRift);
         ++module)
        EXPECT_TRUE(ZUtility::moduleIsOpen(Module{module})) << ZUtility::moduleDescText(Module{module});

    const auto& me = *ZPlayerManager::instance()->player;
    EXPECT_GT(me.diamonds, 0);
    EXPECT_GT(me.gold, 100000);
    // The friend limit follows the level as a level-up would have set it, not the first level's.
    const auto* level = ZStaticTableManager::instance()->getRecord<ZPlayerTable>(me.level);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(me.maxFriends, level->shownValue);

    // The arena button opens the hall rather than saying when the arena opens.
    tapButton("arena");
    ASSERT_TRUE(stepUntil([this] { return screen<ZArenaContainer>() != nullptr; }));
    player.shoot("veteran-arena");
}

}
}
