// A new player from the login screen to the home view: a refused login, signing up, the game login that finds no
// role, the cut-scene skipped, the hero carousel, a rolled name, a name too short, the role made; and the next
// launch, which remembers the account and the server and goes straight home.
#include "tests/journeys/login/SignInJourney.h"

#include "ZData/net/ZLinkAccount.h"
#include "ZData/net/ZNetManager.h"
#include "ZUtility/lists/ZScrollPage.h"
#include "ZUtility/widgets/text/ZEditBox.h"
#include "login/account/ZAccountLogin.h"
#include "login/account/ZChangeAccountPwd.h"
#include "login/cg/ZGameCg.h"
#include "login/role/ZLoginSelectHero.h"
#include "login/screens/ZLoginUI.h"
#include "login/screens/ZServerList.h"
#include "mainscene/ZMainScene.h"
#include "mainscene/guide/ZNewGuideManager.h"
#include "tests/support/engine/Screen.h"

#include <gmock/gmock.h>

namespace loginjourney {
namespace {

using testing::HasSubstr;

class NewPlayer : public SignInJourney {
protected:
    /// Signs up on the login screen and starts: the server has no role for the new account yet.
    void signUpAndStart()
    {
        launchToLogin();
        openAccountDialog();
        signUp("rowan7", "lion1234");
        ASSERT_TRUE(player().sees("rowan7")) << "the login screen does not show the new account";
        player().tap("loginStart");
        ASSERT_TRUE(stepUntil([] { return onScreen<ZGameCg>() != nullptr; })) << "no cut-scene";
    }

    /// Replaces the name box's text by typing.
    void retypeName(ZLoginSelectHero& screen, std::string_view name)
    {
        auto* box = screen.nameBox();
        player().tap(*box);
        player().app().backspace(static_cast<int>(box->text().size()));
        player().type(name);
    }

    void createRole(std::string_view name)
    {
        auto* screen = onScreen<ZLoginSelectHero>();
        ASSERT_NE(screen, nullptr);
        retypeName(*screen, name);
        player().tap("roleStart");
        ASSERT_TRUE(stepUntil([] { return ZMainScene::getMainScene() != nullptr; })) << "the home view never came";
    }

    std::optional<localserver::Role> storedRole()
    {
        const auto account = game.signIn("rowan7", "lion1234");
        return account ? game.role(*account) : std::nullopt;
    }
};

TEST_F(NewPlayer, IsRefusedWithAWrongPasswordThenSignsUpAndMakesARoleOnTheWayHome)
{
    launchToLogin();
    openAccountDialog();
    player().shoot("account-dialog-empty");
    logIn("nobody", "wrong1234");
    EXPECT_THAT(promptText(), HasSubstr("do not match"));
    player().shoot("login-refused");
    confirmPrompt();

    signUp("rowan7", "lion1234");
    EXPECT_TRUE(player().sees("rowan7"));
    player().tap("loginStart");
    // No role yet: the cut-scene plays, and the player skips it.
    ASSERT_TRUE(stepUntil([] { return onScreen<ZGameCg>() != nullptr; })) << "no cut-scene";
    player().wait(1).shoot("cut-scene");
    player().tap("cgSkip");
    ASSERT_TRUE(stepUntil([] { return onScreen<ZLoginSelectHero>() != nullptr; })) << "no role creation";
    player().wait(0.5);
    auto& screen = *onScreen<ZLoginSelectHero>();
    EXPECT_EQ(screen.middleChoice(), 2);
    player().shoot("role-creation");

    // A swipe to the left brings the right-hand hero to the middle.
    player().drag({480, 420}, {160, 420}).wait(1.5);
    EXPECT_EQ(screen.middleChoice(), 3);

    // The dice asks the server for a name.
    const std::string suggested = screen.nameBox()->text();
    player().tap("roleDice");
    ASSERT_TRUE(stepUntil([&] { return screen.nameBox()->text() != suggested; })) << "no rolled name";
    EXPECT_THAT(screen.nameBox()->text(), HasSubstr("Traveller"));

    retypeName(screen, "abc");
    player().tap("roleStart").wait(0.2);
    EXPECT_THAT(promptText(), HasSubstr("too short"));
    player().shoot("name-too-short");
    confirmPrompt();
    EXPECT_FALSE(storedRole().has_value());

    createRole("Rowan");
    player().wait(1).shoot("home");
    const auto role = storedRole();
    ASSERT_TRUE(role.has_value());
    EXPECT_EQ(role->profile.name, "Rowan");
    // The new-player guide begins on the home view, once a waiting sign-in day has been claimed.
    if (support::findByName("signInReceive")) {
        player().tap("signInReceive");
        EXPECT_TRUE(stepUntil([] { return support::findByName("signInPopup") == nullptr; }));
    }
    EXPECT_TRUE(stepUntil([] { return ZNewGuideManager::instance()->openStep == 1; })) << "the guide did not begin";

    // Nothing secret reached the log on the way: no password, no token, no session id.
    const ZGameLogin login = ZNetManager::instance()->account()->gameLogin();
    std::vector<std::string> secrets{"lion1234", "wrong1234", "sid="};
    for (const auto& token : login.tokens)
        if (token.size() > 2)
            secrets.push_back(token);
    EXPECT_GT(secrets.size(), 3u) << "the login left no token to look for";
    const auto lines = player().app().contentLog().lines();
    ASSERT_FALSE(lines.empty()) << "the log was not recorded";
    for (const std::string& line : lines)
        for (const std::string& secret : secrets)
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
}

TEST_F(NewPlayer, IsRememberedAtTheNextLaunchAndGoesStraightHome)
{
    signUpAndStart();
    player().tap("cgSkip");
    ASSERT_TRUE(stepUntil([] { return onScreen<ZLoginSelectHero>() != nullptr; }));
    createRole("Rowan");

    launchToLogin();
    EXPECT_TRUE(player().sees("rowan7"));
    EXPECT_TRUE(player().sees("Dawn Harbour"));
    player().tap("loginStart");
    ASSERT_TRUE(stepUntil([] { return ZMainScene::getMainScene() != nullptr; })) << "the home view never came";
    EXPECT_EQ(onScreen<ZGameCg>(), nullptr);
    // Nothing was downloaded on either launch.
    EXPECT_FALSE(std::filesystem::exists(updateFolder() / "data"));
}

}
}

namespace loginjourney {
namespace {

TEST_F(NewPlayer, ChangesThePasswordAndLogsInWithTheNewOne)
{
    signUpAndStart();
    player().tap("cgSkip");
    ASSERT_TRUE(stepUntil([] { return onScreen<ZLoginSelectHero>() != nullptr; }));
    createRole("Rowan");

    launchToLogin();
    openAccountDialog();
    player().tap("accountChangePassword").wait(0.3);
    auto* dialog = onScreen<ZChangeAccountPwd>();
    ASSERT_NE(dialog, nullptr) << "the password dialog did not open";
    typeInto(dialog->box(0), "rowan7");
    typeInto(dialog->box(1), "lion1234");
    typeInto(dialog->box(2), "tiger5678");
    typeInto(dialog->box(3), "tiger5678");
    player().wait(0.3).shoot("change-password");
    player().tap("passwordConfirm");
    ASSERT_TRUE(stepUntil([] { return !promptText().empty(); })) << "the change got no answer";
    EXPECT_THAT(promptText(), HasSubstr("has been changed"));
    confirmPrompt();
    player().tap("passwordClose").wait(0.2);
    EXPECT_FALSE(game.signIn("rowan7", "lion1234").has_value());

    auto* login = onScreen<ZAccountLogin>();
    ASSERT_NE(login, nullptr);
    player().tap(*login->passwordBox());
    player().app().backspace(static_cast<int>(login->passwordBox()->text().size()));
    player().type("tiger5678");
    player().tap("accountLogIn");
    ASSERT_TRUE(stepUntil([] { return onScreen<ZAccountLogin>() == nullptr; })) << "the new password was refused";
    player().tap("loginStart");
    ASSERT_TRUE(stepUntil([] { return ZMainScene::getMainScene() != nullptr; })) << "the home view never came";
}

}
}

namespace loginjourney {
namespace {

TEST_F(NewPlayer, IsRefusedAServerUnderMaintenanceAndPicksAnother)
{
    launchToLogin();
    openAccountDialog();
    signUp("rowan7", "lion1234");
    auto* login = onScreen<ZLoginUI>();
    ASSERT_NE(login, nullptr);
    // The recommended server stands preselected.
    EXPECT_EQ(login->chosenServer().name, "Dawn Harbour");

    player().tap("loginServer").wait(0.3);
    auto* list = onScreen<ZServerList>();
    ASSERT_NE(list, nullptr) << "the server list did not open";
    ASSERT_NE(list->page(), nullptr);
    ZServerItem& last = *list->items().back();
    ASSERT_EQ(last.server().name, "Old Bastion");
    EXPECT_FALSE(last.isCanClick()) << "the whole list fits its view: nothing to scroll";
    player().shoot("servers");
    // Before any role exists the list scrolls: a drag upwards brings the last server in, and chooses nothing. The
    // page stands on the middle of its window.
    const ZScrollPage& page = *list->page();
    const float reach = page.contentSize().height * 0.3f;
    player().drag(page.convertToWorldSpace({0, -reach}), page.convertToWorldSpace({0, reach})).wait(1);
    ASSERT_NE(onScreen<ZServerList>(), nullptr) << "the drag closed the list";
    EXPECT_EQ(login->chosenServer().name, "Dawn Harbour") << "the drag chose a server";
    ASSERT_TRUE(last.isCanClick()) << "the drag did not scroll the server list";
    player().shoot("servers-scrolled");
    player().tap("Old Bastion").wait(0.3);
    EXPECT_EQ(onScreen<ZServerList>(), nullptr);
    EXPECT_EQ(login->chosenServer().name, "Old Bastion");
    player().tap("loginStart").wait(0.2);
    EXPECT_THAT(promptText(), HasSubstr("maintenance"));
    player().shoot("server-under-maintenance");
    confirmPrompt();
    EXPECT_EQ(onScreen<ZGameCg>(), nullptr);

    player().tap("loginServer").wait(0.3);
    player().tap("Amber Vale").wait(0.3);
    EXPECT_EQ(login->chosenServer().name, "Amber Vale");
    player().tap("loginStart");
    ASSERT_TRUE(stepUntil([] { return onScreen<ZGameCg>() != nullptr; })) << "the game login did not go through";
}

}
}
