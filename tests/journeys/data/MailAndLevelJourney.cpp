// The server pushes a new mail, then a higher level: the mail red point, the level-up popup and the stamina cap of
// the new level. The main layer will show the point and the popup; here the calls it gets stand for them.
#include "tests/journeys/data/DataJourney.h"

namespace datajourney {
namespace {

constexpr localserver::MessageId kProfile{3, 2};
constexpr localserver::MessageId kOneMail{9, 2};

bool anyMailUnread()
{
    for (const auto& [id, mail] : ZPlayerManager::instance()->player->mails)
        if (!mail->read)
            return true;
    return false;
}

class MailAndLevelJourney : public DataJourney {
protected:
    LocalServer::Account ann = server.newAccount("Ann", kAurel);
    LocalAccount account{server, ann};
};

TEST_F(MailAndLevelJourney, ANewMailRaisesTheRedPointAndALevelUpOpensThePopupAndRaisesTheStaminaCap)
{
    signIn(account);
    EXPECT_TRUE(state().mails.empty());
    EXPECT_FALSE(anyMailUnread());
    EXPECT_TRUE(screens.levelChanges.empty()) << "the first profile of a login shows no popup";
    const int redPointsAtLogin = screens.mailRedPoints;

    ASSERT_TRUE(server->changeRole(ann.id, [&](Role& role) {
        role.mail.push_back({0, "Welcome", "Here is a gift to start.", 0, server.clockMs(), {{4, 0, 500}}});
    }));
    ASSERT_TRUE(server->push(ann.id, kOneMail));
    ASSERT_TRUE(pump.until([] { return !ZPlayerManager::instance()->player->mails.empty(); }));
    ASSERT_EQ(state().mails.size(), 1u);
    const auto& mail = *state().mails.begin()->second;
    EXPECT_EQ(mail.mailId, server.role(ann).mail.front().id);
    EXPECT_EQ(mail.title, "Welcome");
    EXPECT_EQ(mail.content, "Here is a gift to start.");
    EXPECT_EQ(mail.attachments[0].kind, 4);
    EXPECT_EQ(mail.attachments[0].count, 500);
    EXPECT_TRUE(anyMailUnread());
    EXPECT_EQ(screens.mailRedPoints, redPointsAtLogin + 1);

    // Level 1 to 3: the level's values come from the sample pack on both sides.
    ASSERT_EQ(state().maxStamina, 61);
    const int infoBarBefore = screens.infoBar;
    ASSERT_TRUE(server->changeRole(ann.id, [](Role& role) { role.profile.level = 3; }));
    ASSERT_TRUE(server->push(ann.id, kProfile));
    ASSERT_TRUE(pump.until([] { return ZPlayerManager::instance()->player->level == 3; }));
    EXPECT_EQ(screens.levelChanges, (std::vector<std::pair<int, int>>{{1, 3}}));
    EXPECT_GE(screens.levelReports, 1);
    EXPECT_EQ(screens.infoBar, infoBarBefore) << "a level change leaves the bar to the stamina push";
    EXPECT_EQ(state().maxStamina, 63);
    EXPECT_EQ(state().expNeed, 188);
    EXPECT_EQ(server.role(ann).profile.staminaCap, 63);
}

}
}
