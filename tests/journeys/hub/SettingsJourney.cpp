// A player opens the settings from the bottom menu: turns the music off, redeems a gift code and finds its mail,
// writes to customer service, and reads the notice board.
#include "tests/journeys/hub/SignedIn.h"

#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/widgets/text/ZEditBox.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "localserver/db/Database.h"
#include "login/account/ZAccountManager.h"
#include "mainscene/ZMainScene.h"
#include "mainscene/gift/ZCustomerService.h"
#include "mainscene/gift/ZGiftExchange.h"
#include "mainscene/notice/ZNoticeItem.h"
#include "mainscene/notice/ZNoticeView.h"
#include "mainscene/settings/ZSetPromt.h"
#include "mainscene/settings/ZSystemSetItem.h"
#include "mainscene/settings/ZSystemSetUI.h"
#include "tests/support/engine/Screen.h"

#include <filesystem>

namespace hub {
namespace {
// Null as soon as another screen, or the home view, takes the menu's place, so it also serves as
// the test for whether the menu is open.
ZSystemSetUI* settings()
{
    return dynamic_cast<ZSystemSetUI*>(ZMainScene::getMainScene()->curShowNode());
}

class Settings : public SignedIn {
protected:
    void openSettings()
    {
        tapButton("menuSettings");
        ASSERT_TRUE(stepUntil([] { return settings() != nullptr; })) << "no settings menu";
        player.wait(1.0); // the rows slide in
    }
    // For the menu's rows, which are tapped as nodes by name. The extra frames give the popup that
    // the row opens time to appear.
    void tapRow(std::string_view name)
    {
        auto* row = support::findByName(name);
        ASSERT_NE(row, nullptr) << name;
        player.tap(*row);
        player.app().step(6);
    }
    // Taps the box first so that the typed text goes to it. Return is never pressed, which matters
    // to the customer service popup: it keeps a message only on return.
    void typeInto(ZEditBox* box, std::string_view text)
    {
        ASSERT_NE(box, nullptr);
        player.tap(*box);
        player.app().step(2);
        player.type(text);
        player.app().step(2);
    }
};

TEST_F(Settings, TheMenuListsItsRowsAndTheGiftCodeRowFollowsTheSwitch)
{
    signIn();
    openSettings();
    // Six rows mean that the switch is on for this server. With it off, entriesFor leaves out
    // entry 3 and five remain.
    EXPECT_EQ(settings()->rows().size(), 6U);
    player.shoot("settings");
    EXPECT_EQ(ZSystemSetUI::entriesFor(0), (std::vector<int>{0, 1, 2, 4, 5}));
    EXPECT_EQ(ZSystemSetUI::entriesFor(1), (std::vector<int>{0, 1, 2, 3, 4, 5}));

    tapButton("settingsBack");
    // The second tap arrives while the menu is already on its way out and must not disturb the
    // leaving; the menu stays current until that has finished.
    tapButton("settingsBack");
    EXPECT_TRUE(settings()->leaving());
    player.wait(1.5);
    EXPECT_EQ(main().curShowNode(), nullptr) << "the back button did not lead home";
}

// No button calls the menu's own handlers; each opens what its row opens.
TEST_F(Settings, TheMenusHandlersOpenWhatTheirRowsOpen)
{
    signIn();
    openSettings();
    // Pairs each handler with the name of a node that exists only while its popup is open.
    struct Case {
        void (ZSystemSetUI::*handler)(engine::Node*);
        const char* popup;
    };
    const Case cases[] = {
        {&ZSystemSetUI::systemSetBtn, "soundSettings"},
        {&ZSystemSetUI::serviceHelpBtn, "customerService"},
        {&ZSystemSetUI::giftExchangeBtn, "giftCode"},
        {&ZSystemSetUI::backLandingBtn, "promptOk"},
    };
    for (const Case& c : cases) {
        // Makes sure that the popup found below was opened by this handler and not left over from
        // an earlier round.
        ASSERT_EQ(support::findByName(c.popup), nullptr) << c.popup;
        (settings()->*c.handler)(nullptr);
        player.app().step(2);
        engine::Node* popup = support::findByName(c.popup);
        ASSERT_NE(popup, nullptr) << c.popup;
        // promptOk is a button inside the prompt, so removing that node would leave the prompt
        // standing; cancelling closes it whole. The string_view makes this a comparison of
        // characters rather than of pointers.
        if (c.popup == std::string_view("promptOk"))
            tapButton("promptCancel");
        else
            popup->removeFromParent(true);
        player.app().step(2);
        EXPECT_EQ(support::findByName(c.popup), nullptr) << c.popup;
    }
    // Going back to the landing screen asks first, so after a cancel the menu is still the current
    // screen.
    EXPECT_NE(settings(), nullptr) << "a handler left the menu";
}

TEST_F(Settings, MusicTurnedOffStaysOffInTheAccountFile)
{
    signIn();
    // Sets a known start, since the setting lives in a singleton and may carry a value from
    // elsewhere.
    ZUtility::instance()->musicOn = 1;
    openSettings();
    tapRow("setSound");
    ASSERT_NE(support::findByName("soundSettings"), nullptr);
    auto* popup = dynamic_cast<ZSetPromt*>(support::findByName("soundSettings"));
    EXPECT_TRUE(popup->shows(ZSetPromt::Music));
    player.shoot("sound-on");
    tapButton("musicOff");
    player.app().step(2);
    EXPECT_FALSE(popup->shows(ZSetPromt::Music));
    EXPECT_EQ(ZUtility::instance()->musicOn, 0);
    // Each side has its own button rather than one that toggles: a second tap on off must leave
    // the value at 0, not turn it back to 1.
    tapButton("musicOff");
    EXPECT_EQ(ZUtility::instance()->musicOn, 0) << "the side already shown changed something";
    player.shoot("sound-off");
    const auto file = std::filesystem::path(ZAccountManager::accountFilePath());
    std::error_code ignored;
    // With the old file gone, finding one after the popup closes proves that closing wrote it. The
    // error_code overload keeps a file that was not there from throwing.
    std::filesystem::remove(file, ignored);
    tapButton("soundOk");
    player.app().step(2);
    EXPECT_EQ(support::findByName("soundSettings"), nullptr);
    ASSERT_TRUE(std::filesystem::exists(file)) << "closing did not save the settings";

    // A restart reads the file again.
    ZUtility::instance()->musicOn = 1;
    // Memory says 1 at this point, so a 0 afterwards can only have come from the file.
    ZAccountManager::instance()->loadAccountFile();
    EXPECT_EQ(ZUtility::instance()->musicOn, 0);
}

// Three tries in a row: an empty code, which leaves the popup open, a good one, and the same one
// again in capitals.
TEST_F(Settings, AGiftCodeComesAsAMailOnceAndAnEmptyCodeSendsNothing)
{
    signIn();
    openSettings();
    tapRow("setGiftCode");
    auto* popup = dynamic_cast<ZGiftExchange*>(support::findByName("giftCode"));
    ASSERT_NE(popup, nullptr);
    tapButton("giftCodeOk");
    player.app().step(4);
    EXPECT_NE(support::findByName("giftCode"), nullptr) << "an empty code did something";
    typeInto(popup->editBox(), "welcome");
    player.shoot("gift-code");
    // Counted before the code is sent, so the checks ask for exactly one more mail whatever the
    // role already had.
    const size_t mails = server.role(accountId)->mail.size();
    tapButton("giftCodeOk");
    ASSERT_TRUE(stepUntil([] { return support::findByName("giftCode") == nullptr; }));
    ASSERT_EQ(server.role(accountId)->mail.size(), mails + 1);
    EXPECT_EQ(server.role(accountId)->mail.back().attachments.front().amount, 100);
    // The popup closing does not mean that the client has the new mail yet; its own list is waited
    // for separately.
    ASSERT_TRUE(stepUntil([&] { return ZPlayerManager::instance()->player->mails.size() == mails + 1; }));
    player.wait(0.6);

    tapRow("setGiftCode");
    // The first popup has closed, so its pointer is replaced by that of the newly opened one.
    popup = dynamic_cast<ZGiftExchange*>(support::findByName("giftCode"));
    // The same code in other letters counts as used: the server does not tell upper case from
    // lower case here, and no second mail may come.
    typeInto(popup->editBox(), "WELCOME");
    tapButton("giftCodeOk");
    ASSERT_TRUE(stepUntil([this] { return player.sees("You have already used this gift code."); }));
    EXPECT_EQ(server.role(accountId)->mail.size(), mails + 1);
    player.shoot("gift-code-used");
}

// The message passes through three states: typed in the box, kept after return, and sent by the
// submit button. Only a kept message can be sent.
TEST_F(Settings, CustomerServiceSendsOnlyTheMessageConfirmedWithReturn)
{
    signIn();
    openSettings();
    tapRow("setService");
    auto* popup = dynamic_cast<ZCustomerService*>(support::findByName("customerService"));
    ASSERT_NE(popup, nullptr);
    typeInto(popup->editBox(), "My stamina did not refill");
    EXPECT_TRUE(popup->keptMessage().empty()) << "a message without return was kept";
    // Nothing kept: the submit button sends nothing.
    tapButton("serviceSubmit");
    player.app().step(4);
    // Stands in for the return key. It moves the text from the box into the kept message and
    // brings up the preview.
    popup->returnPressed(*popup->editBox());
    EXPECT_EQ(popup->keptMessage(), "My stamina did not refill");
    ASSERT_NE(popup->preview(), nullptr);
    player.app().step(2);
    player.shoot("customer-service");
    tapButton("serviceSubmit");
    ASSERT_TRUE(stepUntil([this] { return player.sees("We will reply soon."); }))
        << ::testing::PrintToString(player.textOnScreen());
    // A sent message is cleared along with its preview, so another tap on submit has nothing to
    // send again, while the popup stays open for a new message.
    EXPECT_TRUE(popup->keptMessage().empty());
    EXPECT_EQ(popup->preview(), nullptr);
    EXPECT_NE(support::findByName("customerService"), nullptr) << "the popup closed";
}

// Builds one notice. The servers become a map with each id as its own key, so {3, 5} gives the
// entries 3 and 5.
SPNoteItemInfo note(int kind, std::string title, std::string body, int place, std::vector<int> servers)
{
    SPNoteItemInfo n;
    n.kind = kind;
    n.tag = kind == 0 ? "News" : "Event";
    n.title = std::move(title);
    n.body = std::move(body);
    n.place = place;
    for (const int s : servers)
        n.servers[s] = s;
    return n;
}

TEST_F(Settings, TheNoticeBoardUnfoldsOneRowAtATime)
{
    signIn();
    // The double backslash puts a backslash and the letter n into the body as two characters, not
    // a line break.
    const std::vector<SPNoteItemInfo> all{
        note(0, "Welcome", "The realm opens its gates today.\\nEnjoy!", 2, {0}),
        note(1, "Double gold", "All weekend long, every stage\\ngives double gold.", 1, {3, 5}),
        note(1, "Login only", "Shown on the login screen.", 0, {0}),
        note(0, "Maintenance", "Tuesday, one hour from 06:00.", 2, {0})};
    // Server 3 gets Welcome, Double gold and Maintenance; Login only drops out because of its
    // place 0. Server 4 also loses Double gold, which leaves two: a notice listed for server 0
    // shows on both.
    EXPECT_EQ(ZSystemSetItem::settingsNotices(all, 3).size(), 3U);
    EXPECT_EQ(ZSystemSetItem::settingsNotices(all, 4).size(), 2U) << "a notice for servers 3 and 5 showed on 4";

    auto* board = ZNoticeView::create(ZSystemSetItem::settingsNotices(all, 3));
    auto& director = engine::Director::instance();
    board->setPosition(director.winSize().center());
    director.runningScene()->addChild(board, 98);
    player.app().step(2);
    player.shoot("notices");
    auto* list = board->list();
    ASSERT_EQ(list->rows().size(), 3U);
    player.tap(*list->rows()[1]);
    player.app().step(2);
    EXPECT_TRUE(list->rows()[1]->unfolded());
    // Heights grow upwards, so the upper row's y minus the lower row's y is the distance between
    // them. It must exceed a folded row and its gap by the room that the body takes.
    EXPECT_GT(list->rows()[1]->position().y - list->rows()[2]->position().y, list->rows()[1]->rowHeight() + 10)
        << "the row below did not make room for the body";
    player.shoot("notices-unfolded");
    player.tap(*list->rows()[0]);
    player.app().step(2);
    EXPECT_TRUE(list->rows()[0]->unfolded());
    EXPECT_FALSE(list->rows()[1]->unfolded()) << "two rows unfolded";
    // Tapping the open row folds it again, so the board may also have no row unfolded.
    player.tap(*list->rows()[0]);
    player.app().step(2);
    EXPECT_FALSE(list->rows()[0]->unfolded());
    // A slow drag of four points a move never scrolls.
    const float before = list->rows()[0]->position().y;
    // Called directly with the distance of a single move, so the position must stay exactly the
    // same and can be compared without a tolerance.
    list->scrollBy(4);
    EXPECT_EQ(list->rows()[0]->position().y, before);
    tapButton("noticeClose");
    player.app().step(2);
    EXPECT_EQ(support::findByName("noticeBoard"), nullptr);
}

}
}
