// The link dies under the player: the network prompt comes up in the game's own window, drawn from the sample pack,
// over everything, and its retry brings the game back. The thread-checked journey of the same story is the link's.
#include "tests/journeys/data/DataJourney.h"

#include "ZData/net/ZNetPrompt.h"
#include "ZUtility/widgets/button/ZButton.h"

namespace datajourney {
namespace {

class NetPromptJourney : public DataJourney {
protected:
    /// Drawn, for the screenshot.
    NetPromptJourney() : DataJourney(game(true)) {}

    LocalServer::Account ann = server.newAccount("Ann", kAurel, [](Role& role) { role.profile.gold = 321; });
    LocalAccount account{server, ann};
};

TEST_F(NetPromptJourney, ACutLinkBringsThePromptAndItsRetrySignsInAgain)
{
    net().setSettings({std::chrono::milliseconds(50), std::chrono::seconds(2), 16 << 20});
    signIn(account);
    ASSERT_TRUE(server->cut(ann.id));
    for (int frame = 0; frame < 300 && !ZNetPrompt::isShown(); ++frame)
        player.app().step();
    ASSERT_TRUE(ZNetPrompt::isShown());
    player.app().step();
    // The prompt's texts come from the sample pack's text table.
    EXPECT_TRUE(player.sees("Network error"));
    EXPECT_TRUE(player.sees("Could not connect to the game server.\nPlease try again."));
    player.shoot("network-prompt");

    // In the game the retry is the standard button, which stands on its centre.
    const auto* retry = dynamic_cast<const ZButton*>(ZNetPrompt::current()->retryButton());
    ASSERT_NE(retry, nullptr);
    player.tapAt(retry->convertToWorldSpace({0, 0}));
    EXPECT_FALSE(ZNetPrompt::isShown());
    ASSERT_TRUE(pump.untilLoginSent(*server, 2));
    ASSERT_TRUE(pump.until([&] { return login->replies.size() == 2; }));
    EXPECT_EQ(login->replies.back(), 0);
    EXPECT_EQ(state().gold, 321);
    EXPECT_TRUE(server->connected(ann.id));
}

}
}
