// The server pushes a new mail, then a higher level: the home view's mail red point comes up, the level-up popup
// opens, and the level's stamina cap holds on both sides. The profile alone leaves the info bar to the stamina push
// that the server sends after it; then the bar shows the new level.
#include "tests/journeys/data/DataJourney.h"

#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "localserver/state/NewRole.h"
#include "mainscene/ZMainScene.h"
#include "mainscene/info/ZMainHeroInf.h"
#include "mainscene/levelup/ZPlayerUpGrade.h"
#include "tests/support/engine/Screen.h"

namespace datajourney {
namespace {

constexpr localserver::MessageId kProfile{3, 2};
constexpr localserver::MessageId kStamina{3, 7};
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
    MailAndLevelJourney() : DataJourney(game(true))
    {
        // As the login screen does: a successful game login places the main layer.
        login->onSignedIn = [] { ZMainScene::scene(); };
    }

    // Past the new-player guide, whose dialog would cover the level-up popup.
    LocalServer::Account ann =
        server.newAccount("Ann", kAurel, [](Role& role) { role.profile.guideStep = localserver::kGuideFinished; });
    LocalAccount account{server, ann};

    static ZMainScene& home() { return *ZMainScene::getMainScene(); }
};

TEST_F(MailAndLevelJourney, ANewMailRaisesTheRedPointAndALevelUpShowsTheLevelAndRaisesTheStaminaCap)
{
    signIn(account);
    player.app().step(2);
    ASSERT_NE(ZMainScene::getMainScene(), nullptr);
    EXPECT_TRUE(state().mails.empty());
    ASSERT_NE(home().emailRedPoint(), nullptr);
    EXPECT_FALSE(support::isShown(*home().emailRedPoint()));

    ASSERT_TRUE(server->changeRole(ann.id, [&](Role& role) {
        role.mail.push_back({0, "Welcome", "Here is a gift to start.", 0, server.clockMs(), {{4, 0, 500}}});
    }));
    ASSERT_TRUE(server->push(ann.id, kOneMail));
    catchUpWith(ann);
    ASSERT_EQ(state().mails.size(), 1u);
    const auto& mail = *state().mails.begin()->second;
    EXPECT_EQ(mail.mailId, server.role(ann).mail.front().id);
    EXPECT_EQ(mail.title, "Welcome");
    EXPECT_EQ(mail.content, "Here is a gift to start.");
    EXPECT_EQ(mail.attachments[0].kind, 4);
    EXPECT_EQ(mail.attachments[0].count, 500);
    EXPECT_TRUE(anyMailUnread());
    player.app().step();
    EXPECT_TRUE(support::isShown(*home().emailRedPoint()));

    // Level 1 to 3: the level's values come from the sample pack on both sides.
    ASSERT_EQ(state().maxStamina, 61);
    ASSERT_TRUE(server->changeRole(ann.id, [](Role& role) { role.profile.level = 3; }));
    ASSERT_TRUE(server->push(ann.id, kProfile));
    catchUpWith(ann);
    player.app().step(2);
    EXPECT_EQ(state().level, 3);
    EXPECT_TRUE(home().upGradeEnabled);
    EXPECT_NE(ZPlayerUpGrade::shown(), nullptr) << "no level-up popup";
    EXPECT_EQ(home().mainHeroInf()->lvLabel()->string(), "1") << "the profile push does not redraw the info bar";
    ASSERT_TRUE(server->push(ann.id, kStamina));
    catchUpWith(ann);
    player.app().step();
    EXPECT_EQ(home().mainHeroInf()->lvLabel()->string(), "3");
    EXPECT_EQ(state().maxStamina, 63);
    EXPECT_EQ(state().expNeed, 188);
    EXPECT_EQ(server.role(ann).profile.staminaCap, 63);
    player.shoot("mail-and-level");
}

}
}
