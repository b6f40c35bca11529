// A player explores from the home view: searches the resource map, takes the diamond point and pays for new points.
#include "tests/journeys/hub/SignedIn.h"

#include "ZData/explore/ZExplore.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "explore/ZExploreContainer.h"
#include "explore/ZExploreResourceMap.h"
#include "mainscene/ZMainScene.h"
#include "tests/support/engine/Screen.h"

namespace dungeon {
namespace {

using localserver::Role;

class Explore : public hub::SignedIn {
protected:
    Explore() : hub::SignedIn("dungeon") {}
};

TEST_F(Explore, SearchTheMapTakeTheDiamondPointAndPayForNewPoints)
{
    signIn([](Role& role) {
        role.profile.level = 15;
        role.profile.vipLevel = 1;
        role.profile.diamonds = 100;
    });
    tapButton("explore");
    ASSERT_TRUE(stepUntil([&] { return dynamic_cast<ZExploreContainer*>(main().curShowNode()) != nullptr; }));
    player.app().stepSeconds(1);
    auto* screen = dynamic_cast<ZExploreContainer*>(main().curShowNode());
    ZExploreResourceMap* map = screen->resourceMap();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->searching());
    player.shoot("explore-search");

    tapButton("magnifier");
    ASSERT_TRUE(stepUntil([&] { return map->pointCount() == 6u; }, std::chrono::seconds(20))) << "no points came";
    player.app().stepSeconds(1.5);
    player.shoot("explore-map");

    // The diamond point pays out at once and leaves the map.
    auto* explore = ZPlayerManager::instance()->player->explore.get();
    ASSERT_NE(explore, nullptr);
    size_t diamond = 0;
    for (size_t i = 0; i < map->pointCount(); ++i)
        if ((*explore->resources.find(map->pointId(i)))->kind == 6)
            diamond = i;
    const engine::Node* point = map->point(diamond);
    player.tapAt(point->parent()->convertToWorldSpace(point->position()));
    ASSERT_TRUE(stepUntil([] { return ZPlayerManager::instance()->player->diamonds == 130; }));
    player.app().step(2);
    EXPECT_FALSE(map->point(diamond)->isVisible());

    // New points for 20 diamonds, asked first.
    const int firstId = map->pointId(0);
    tapButton("exploreRefresh");
    ASSERT_TRUE(stepUntil([] { return support::findByName("promptOk") != nullptr; }));
    player.shoot("explore-refresh");
    tapButton("promptOk");
    ASSERT_TRUE(stepUntil([&] { return map->pointCount() == 6u && map->pointId(0) != firstId; }));
    EXPECT_EQ(ZPlayerManager::instance()->player->diamonds, 110);
    EXPECT_TRUE(player.sees("x20"));
}

TEST(ExploreProgress, AStartedExplorationShowsASliverAndAFinishedOneIsFull)
{
    EXPECT_EQ(ZExploreResourceMap::progressOf(0, 0), 0.f);
    EXPECT_FLOAT_EQ(ZExploreResourceMap::progressOf(0, 1000), 0.011f);
    EXPECT_FLOAT_EQ(ZExploreResourceMap::progressOf(10, 1000), 0.011f);
    EXPECT_FLOAT_EQ(ZExploreResourceMap::progressOf(500, 1000), 0.5f);
    EXPECT_EQ(ZExploreResourceMap::progressOf(2000, 1000), 1.f);
}

}
}
