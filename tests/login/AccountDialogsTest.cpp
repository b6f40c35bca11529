// The account dialogs: the saved names, deleting one, signing up and changing the password.
#include "ZUtility/dialogs/prompt/ZPromptUI.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/text/ZEditBox.h"
#include "login/account/ZAccountLogin.h"
#include "login/account/ZChangeAccountPwd.h"
#include "login/account/ZFindBackPwd.h"
#include "login/account/ZLoginPrompt.h"
#include "login/account/ZRegisteredAccount.h"
#include "login/screens/ZLoginUI.h"
#include "tests/login/support/Scenes.h"
#include "tests/login/support/StandInLogin.h"
#include "tests/support/game/Player.h"

#include <gtest/gtest.h>

namespace {

using login_test::shownLayer;
using Links = ZLoginLinks;

// Looks at direct children only and returns the first whose type is T or derives from it. The
// tests also read a null result as proof that a dialog has closed or was replaced.
template <class T>
T* childOf(engine::Node& parent)
{
    for (const auto& child : parent.children())
        if (auto* found = dynamic_cast<T*>(child.get()))
            return found;
    return nullptr;
}

struct AccountDialogsTest : ::testing::Test {
    AccountDialogsTest()
    {
        services.versionState = Links::kVersionValid;
        services.resState = Links::kResUpToDate;
        services.accountName = "rowan";
        services.password = "secret1";
        // The first pair matches the name and password set above, so the open list shows two rows
        // for these three accounts.
        services.saved = {{"rowan", "secret1"}, {"fenn", "arrow22"}, {"mo", "stars33"}};
    }

    // Lets the scene run for 4.1 seconds before looking for the login layer, then opens the
    // account dialog through the layer's own handler. It also sets login, which later lookups in
    // the tests rely on. The result is null when the layer or the dialog is not there, so callers
    // check it before use.
    ZAccountLogin* openDialog(support::Player& player)
    {
        player.wait(4.1);
        login = shownLayer<ZLoginUI>();
        if (!login)
            return nullptr;
        login->accountCallBack(nullptr);
        player.wait(0.1);
        return childOf<ZAccountLogin>(*login);
    }

    login_test::StandInLogin services;
    // Borrowed from the scene, and null until openDialog has found the layer.
    ZLoginUI* login = nullptr;
};

TEST_F(AccountDialogsTest, TheListLeavesOutTheTypedNameAndADeletedNameIsGone)
{
    support::Player player("login");
    auto* dialog = openDialog(player);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->nameBox()->text(), "rowan");
    player.shoot("account-dialog");
    dialog->nameListCallFunc(nullptr);
    player.wait(0.1);
    ASSERT_EQ(dialog->rows().size(), 2u);
    EXPECT_EQ(dialog->rows()[0]->name(), "fenn");
    player.shoot("account-list");
    dialog->rows()[0]->deleteNameBtn(nullptr);
    // Deleting a row also closes the list, so it must be opened again before the remaining rows
    // can be counted.
    EXPECT_FALSE(dialog->listOpen());
    dialog->nameListCallFunc(nullptr);
    ASSERT_EQ(dialog->rows().size(), 1u);
    EXPECT_EQ(dialog->rows()[0]->name(), "mo");
    // Choosing a row fills both boxes and closes the list.
    dialog->accountNameListCallBack(dialog->rows()[0].get());
    EXPECT_EQ(dialog->nameBox()->text(), "mo");
    EXPECT_EQ(dialog->passwordBox()->text(), "stars33");
    EXPECT_FALSE(dialog->listOpen());
}

TEST_F(AccountDialogsTest, RowsScrolledOutOfTheListTakeNoTouches)
{
    // Makes eleven saved names, more than the list shows at once. They are added before the dialog
    // opens.
    for (int i = 0; i < 8; ++i)
        services.saved.emplace_back("player" + std::to_string(i), "word");
    support::Player player("login");
    auto* dialog = openDialog(player);
    ASSERT_NE(dialog, nullptr);
    dialog->nameListCallFunc(nullptr);
    player.wait(0.1);
    ASSERT_GT(dialog->rows().size(), 4u);
    EXPECT_TRUE(dialog->rows().front()->isCanClick());
    EXPECT_FALSE(dialog->rows().back()->isCanClick());
    EXPECT_FALSE(dialog->rows().back()->deleteButton()->isCanClick());
    const size_t before = services.saved.size();
    // The handler is called directly, past the touch check, so it must itself refuse a row that is
    // out of view. The unchanged count of saved names shows that it did.
    dialog->rows().back()->deleteNameBtn(nullptr);
    EXPECT_EQ(services.saved.size(), before);
}

TEST_F(AccountDialogsTest, ARefusedSignUpStaysOpenAndClicksAsAFailureAfterwards)
{
    services.refusal = "That name is taken";
    support::Player player("login");
    auto* dialog = openDialog(player);
    ASSERT_NE(dialog, nullptr);
    dialog->registerCallBack(nullptr);
    player.wait(0.1);
    auto* signUp = childOf<ZRegisteredAccount>(*login);
    ASSERT_NE(signUp, nullptr);
    // Sign-up takes the account dialog's place under the login layer, so the dialog pointer is not
    // used from here on.
    EXPECT_EQ(childOf<ZAccountLogin>(*login), nullptr);
    player.shoot("sign-up");
    signUp->confirmButtonCallBack(nullptr);
    ASSERT_EQ(services.prompts.size(), 1u);
    EXPECT_EQ(services.prompts[0], "That name is taken");
    EXPECT_FALSE(signUp->confirmButton()->normalClickSound);
    EXPECT_NE(childOf<ZRegisteredAccount>(*login), nullptr);

    // With the refusal gone, the same open dialog can be confirmed again, and this time it closes.
    services.refusal.clear();
    signUp->confirmButtonCallBack(nullptr);
    player.wait(0.1);
    EXPECT_EQ(childOf<ZRegisteredAccount>(*login), nullptr);
}

TEST_F(AccountDialogsTest, ASuccessfulPasswordChangeSaysSoAndStaysOpen)
{
    support::Player player("login");
    auto* dialog = openDialog(player);
    ASSERT_NE(dialog, nullptr);
    dialog->changePwdCallBack(nullptr);
    player.wait(0.1);
    // Unlike sign-up, this dialog is a child of the account dialog, which stays open beneath it.
    auto* change = childOf<ZChangeAccountPwd>(*dialog);
    ASSERT_NE(change, nullptr);
    player.shoot("change-password");
    change->confirmButtonCallBack(nullptr);
    EXPECT_EQ(services.passwordChanges, 1);
    ASSERT_EQ(services.prompts.size(), 1u);
    EXPECT_EQ(services.prompts[0], "Your password has been changed.");
    EXPECT_NE(childOf<ZChangeAccountPwd>(*dialog), nullptr);
}

}

namespace {

TEST_F(AccountDialogsTest, TheUnwiredHandlersForgetTheNamedAccountAndTellHowToGetAPasswordBack)
{
    support::Player player("login");
    auto* dialog = openDialog(player);
    ASSERT_NE(dialog, nullptr);
    // The boxes name rowan, so that account is dropped. Three saved names become two, and fenn,
    // now the first, fills both boxes.
    dialog->zhuxiaoCallBack(nullptr);
    ASSERT_EQ(services.saved.size(), 2u);
    EXPECT_EQ(services.saved[0].first, "fenn");
    EXPECT_EQ(dialog->nameBox()->text(), "fenn");
    EXPECT_EQ(dialog->passwordBox()->text(), "arrow22");
    // With no account left to fall back on, both boxes must end up empty.
    services.saved.clear();
    dialog->zhuxiaoCallBack(nullptr);
    EXPECT_EQ(dialog->nameBox()->text(), "");
    EXPECT_EQ(dialog->passwordBox()->text(), "");
    // Nothing is expected of this call except that it returns and leaves the dialog usable for the
    // next step.
    dialog->registerLoginCallBack(nullptr);

    dialog->foundCallBack(nullptr);
    player.wait(0.1);
    EXPECT_TRUE(player.sees("To get a lost password back,"));
    player.shoot("lost-password");
    player.tap("findBackClose").wait(0.1);
    EXPECT_EQ(shownLayer<ZFindBackPwd>(), nullptr);
}

TEST(LoginPrompt, KindZeroAsksAndTheOthersTell)
{
    login_test::StandInLogin services;
    support::Player player("login");
    // Three kinds map onto two prompt types: OkCancel keeps its two buttons, while OkOnlyPlain and
    // OkOnly both become OkOnly. Each round ends with a tap on promptOk, so that button has to
    // exist for all three.
    for (const auto kind : {ZLoginPrompt::OkCancel, ZLoginPrompt::OkOnlyPlain, ZLoginPrompt::OkOnly}) {
        auto prompt = ZLoginPrompt::open(kind, "Sign in again?");
        prompt.setTitle("Session over");
        ASSERT_NE(prompt.dialog(), nullptr);
        EXPECT_EQ(prompt.dialog()->promptType(),
                  kind == ZLoginPrompt::OkCancel ? ZPromptUI::OkCancel : ZPromptUI::OkOnly);
        player.wait(0.1);
        EXPECT_TRUE(player.sees("Session over"));
        if (kind == ZLoginPrompt::OkCancel)
            player.shoot("login-prompt");
        player.tap("promptOk").wait(0.1);
    }
}

}
