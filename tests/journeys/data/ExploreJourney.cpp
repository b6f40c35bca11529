// An exploration runs out on the client's countdown: it tells the server once, and the server's new exploration
// state comes back. After a logout a finish tells nobody. The exploration screen will show the state.
#include "tests/journeys/data/DataJourney.h"

#include "ZData/net/ZNetPrompt.h"

namespace datajourney {
namespace {

class ExploreJourney : public DataJourney {
protected:
    static localserver::ResourcePoint underway(int32_t id, int64_t startedMs, int64_t totalMs)
    {
        localserver::ResourcePoint point;
        point.id = id;
        point.state = static_cast<int32_t>(localserver::ExploreState::Underway);
        point.startedMs = startedMs;
        point.totalMs = totalMs;
        return point;
    }

    // A short exploration of three seconds, a longer one of eight, and a point not explored.
    LocalServer::Account ann = server.newAccount("Ann", kAurel, [this](Role& role) {
        auto& points = role.exploration.resources;
        points.push_back(underway(1, server.clockMs(), 3000));
        points.push_back(underway(2, server.clockMs(), 8000));
        points.emplace_back().id = 3;
    });
    LocalAccount account{server, ann};

    static const ZExplore::SEResourceInfo& point(int32_t id)
    {
        const auto* entry = ZPlayerManager::instance()->player->explore->resources.find(id);
        if (!entry)
            throw std::logic_error("no such resource point");
        return **entry;
    }
};

TEST_F(ExploreJourney, AShortExplorationEndsWithOneTimeUpAndTheServersStateComesBack)
{
    signIn(account);
    ASSERT_NE(state().explore, nullptr);
    ASSERT_EQ(state().explore->resources.size(), 3u);
    EXPECT_EQ(point(1).state, ZExplore::UnderWay);
    EXPECT_EQ(state().explore->getNowExploreResourceNum(), 2);
    const ZExplore::SEResourceInfo* kept = &point(1);

    // Frames until the short one runs out; the client finishes it and tells the server.
    ASSERT_TRUE(pump.until([&] {
        if (net().queuedMsgCount() == 0)
            player.app().step();
        return point(1).state != ZExplore::UnderWay;
    }));
    EXPECT_EQ(point(1).state, ZExplore::Finished);
    EXPECT_EQ(point(1).elapsedTime, point(1).totalTime);
    EXPECT_EQ(point(2).state, ZExplore::UnderWay);
    ASSERT_TRUE(server->waitForRequests(kExploreTimeUp, 1));

    // The server's answer: its stored point finished by its own clock, and the same point object refilled.
    catchUpWith(ann);
    play(1);
    EXPECT_EQ(server->requests(kExploreTimeUp), 1);
    EXPECT_EQ(server.role(ann).exploration.resources[0].state,
              static_cast<int32_t>(localserver::ExploreState::Finished));
    EXPECT_EQ(server.role(ann).exploration.resources[1].state,
              static_cast<int32_t>(localserver::ExploreState::Underway));
    EXPECT_EQ(&point(1), kept);
    EXPECT_EQ(point(1).state, ZExplore::Finished);
    EXPECT_EQ(state().explore->getNowExploreResourceNum(), 1);

    // Logged out, the long one runs out too: the countdown goes on, but a finish sends nothing over the closed
    // link and raises no network prompt over the login screen.
    net().clearSocket();
    for (int frame = 0; frame < 600 && point(2).state == ZExplore::UnderWay; ++frame)
        player.app().step();
    EXPECT_EQ(point(2).state, ZExplore::Finished);
    play(0.5);
    EXPECT_FALSE(ZNetPrompt::isShown());
    EXPECT_EQ(server->requests(kExploreTimeUp), 1);
}

}
}
