// A player opens the mail screen from the home view, reads a mail, takes its attachments once, and sees the read
// mail move before the unread ones.
#include "tests/journeys/hub/SignedIn.h"

#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZUtility/dialogs/overlays/ZWaitUI.h"
#include "localserver/pushes/Push.h"
#include "mainscene/ZMainScene.h"
#include "mainscene/mail/ZEmailPrompt.h"
#include "mainscene/mail/ZEmailViewContainer.h"
#include "mainscene/mail/ZEmailViewItem.h"
#include "mainscene/mail/ZEmailViewUI.h"
#include "tests/support/engine/Screen.h"

namespace hub {
namespace {

using localserver::Mail;
using localserver::Role;

// Past 32 bits: a cut id would find no mail, or the wrong one.
constexpr int64_t kBigId = 0x1'0000'0005;
// Equals the low 32 bits of kBigId: 0x1'0000'0005 cut to 32 bits is 5, so a truncated lookup of
// the gift lands on the note.
constexpr int64_t kSmallId = 5;

// The order of the two matters: the tests reach the gift as mail.front() and the note as
// mail.back() on the server's role.
void twoMails(Role& role)
{
    role.mail.clear();
    Mail gift;
    gift.id = kBigId;
    gift.title = "A gift";
    gift.content = "Here is some gold and energy for your travels.";
    // One hour before the start of the test clock; the note below is two hours before it.
    gift.timeMs = support::kStartOfTime - 3'600'000;
    // An all-zero entry sits between two real ones, so the popup has to get past it to show x300
    // as well as x7000. The first entry is the one that raises the role's gold.
    gift.attachments = {{4, 0, 7000}, {0, 0, 0}, {7, 0, 300}};
    Mail note;
    note.id = kSmallId;
    note.title = "Maintenance";
    note.content = "The servers rest tonight for one hour.";
    note.timeMs = support::kStartOfTime - 7'200'000;
    note.read = 1;
    role.mail = {gift, note};
}

// Null while another screen, or none, is current. The main scene itself must already exist, which
// signIn waits for.
ZEmailViewContainer* mailScreen()
{
    return dynamic_cast<ZEmailViewContainer*>(ZMainScene::getMainScene()->curShowNode());
}

// Walks from the current screen to its list on each call, because a rebuilt list brings new rows.
// A row kept from before a claim or a refresh must not be used again; call this anew instead.
ZEmailViewItem* rowOf(int64_t id)
{
    auto* list = mailScreen() ? mailScreen()->list() : nullptr;
    if (!list)
        return nullptr;
    for (const auto& row : list->rows()) {
        if (row->mail().mailId == id)
            return row;
    }
    return nullptr;
}

class MailScreen : public SignedIn {
protected:
    void openMail()
    {
        tapButton("mail");
        // The screen can be current before it has its list, so both are waited for; the tests read
        // list() straight after this.
        ASSERT_TRUE(stepUntil([] { return mailScreen() && mailScreen()->list(); })) << "no mail screen";
        player.wait(0.6);
    }
};

// Follows one mail through its whole life: listed, opened, marked read on the server, claimed, and
// opened again with nothing to take.
TEST_F(MailScreen, ReadMailComesFirstAndAClaimTakesTheAttachmentsOnce)
{
    signIn(twoMails);
    openMail();
    const auto& rows = mailScreen()->list()->rows();
    ASSERT_EQ(rows.size(), 2U);
    // The note is the older and the read one, the gift newer and unread, so this order alone does
    // not tell the two sort keys apart; the test with two unread mails does.
    EXPECT_EQ(rows[0]->mail().mailId, kSmallId) << "read mail first";
    EXPECT_EQ(rows[1]->mail().mailId, kBigId);
    EXPECT_TRUE(player.sees("A gift"));
    player.shoot("mail-list");

    player.tap(*rowOf(kBigId));
    ASSERT_TRUE(stepUntil([] { return support::findByName("mailPopup") != nullptr; }));
    player.app().step(2);
    auto* popup = dynamic_cast<ZEmailPrompt*>(support::findByName("mailPopup"));
    ASSERT_TRUE(popup->mail().has_value()) << "the 64-bit id found no mail";
    EXPECT_EQ(popup->mail()->mailId, kBigId);
    EXPECT_TRUE(player.sees("x7000"));
    EXPECT_TRUE(player.sees("x300"));
    // Opening the mail is what reports it as read. The server stores that on its own time, so the
    // role is polled rather than checked at once.
    ASSERT_TRUE(stepUntil([this] { return server.role(accountId)->mail.front().read == 1; })) << "9.5 not stored";
    player.shoot("mail-popup");

    // Taken from the server just before the claim, so the checks below hold whatever gold a new
    // role starts with.
    const int64_t gold = server.role(accountId)->profile.gold;
    tapButton("mailReceive");
    ASSERT_TRUE(stepUntil([] { return support::findByName("mailPopup") == nullptr; }));
    EXPECT_EQ(server.role(accountId)->profile.gold, gold + 7000);
    EXPECT_TRUE(server.role(accountId)->mail.front().attachments.empty());
    // The client's own copy must have followed by the time the popup is gone; no further wait is
    // allowed for it.
    EXPECT_EQ(ZPlayerManager::instance()->player->gold, gold + 7000);
    player.wait(0.6);
    player.shoot("mail-after-claim");

    // The mail list that followed the reply shows the mail without attachments: no second receive button.
    player.tap(*rowOf(kBigId));
    ASSERT_TRUE(stepUntil([] { return support::findByName("mailPopup") != nullptr; }));
    player.app().step(2);
    EXPECT_EQ(support::findByName("mailReceive"), nullptr);
    EXPECT_NE(support::findByName("mailPopupOk"), nullptr);
}

// The server's role changes behind the client's back, so the popup offers a claim that the server
// must turn down.
TEST_F(MailScreen, ASecondClaimIsRefusedWithARedToastAndThePopupStays)
{
    signIn(twoMails);
    openMail();
    player.tap(*rowOf(kBigId));
    ASSERT_TRUE(stepUntil([] { return support::findByName("mailPopup") != nullptr; }));
    player.app().step(2);
    // Taken on another device meanwhile.
    ASSERT_TRUE(server.changeRole(accountId, [](Role& role) { role.mail.front().attachments.clear(); }));
    // The popup still shows the attachments it was opened with, so the button is there to tap; the
    // refusal comes with the reply.
    tapButton("mailReceive");
    ASSERT_TRUE(stepUntil([this] { return player.sees("There is nothing left to take."); }));
    EXPECT_NE(support::findByName("mailPopup"), nullptr);
    // Holds both when no waiting overlay was ever made and when one exists but is hidden again.
    EXPECT_EQ(ZWaitUI::existing() ? ZWaitUI::existing()->isVisible() : false, false);
}

TEST_F(MailScreen, AMailListPushBeforeTheReplyTakesThePopupAndItsWaitWithIt)
{
    signIn(twoMails);
    openMail();
    player.tap(*rowOf(kBigId));
    ASSERT_TRUE(stepUntil([] { return support::findByName("mailPopup") != nullptr; }));
    player.app().step(2);
    auto* popup = dynamic_cast<ZEmailPrompt*>(support::findByName("mailPopup"));
    // The handler is called directly and no frame is stepped before the rebuild below, so the
    // claim is still waiting for its reply when the list goes.
    popup->receiveBtn(nullptr);
    ASSERT_TRUE(popup->waiting());
    // The list is rebuilt before the reply arrives: the popup goes with the old list.
    mailScreen()->refreshEamilList();
    player.app().step(2);
    // The popup is looked up by name because the pointer above may no longer be used once the old
    // list is gone.
    EXPECT_EQ(support::findByName("mailPopup"), nullptr);
    EXPECT_TRUE(ZWaitUI::existing() == nullptr || !support::isShown(*ZWaitUI::existing()))
        << "the waiting overlay outlived the popup";
    // Losing the popup does not call the claim back: the request was already sent, and the server
    // still empties the attachments.
    ASSERT_TRUE(stepUntil([this] { return server.role(accountId)->mail.front().attachments.empty(); }));
}

TEST_F(MailScreen, ClosingAnUnreadMailMarksItReadAndMovesItUp)
{
    signIn([](Role& role) {
        twoMails(role);
        role.mail.back().read = 0;
        // Ten minutes before the start, against one hour for the gift. With both unread, the older
        // gift leads until the note is read.
        role.mail.back().timeMs = support::kStartOfTime - 600'000;
    });
    openMail();
    EXPECT_EQ(mailScreen()->list()->rows().front()->mail().mailId, kBigId) << "unread, older first";
    player.tap(*rowOf(kSmallId));
    ASSERT_TRUE(stepUntil([] { return support::findByName("mailPopup") != nullptr; }));
    player.app().step(2);
    player.shoot("mail-popup-plain");
    tapButton("mailPopupOk");
    player.app().step(2);
    EXPECT_EQ(mailScreen()->list()->rows().front()->mail().mailId, kSmallId);
    EXPECT_TRUE(mailScreen()->list()->rows().front()->mail().read);
}

// An empty list is still built, but without a table, so code that uses table() has to allow for
// null.
TEST_F(MailScreen, WithoutMailTheScreenShowsTheEmptyPicturesAndTheBackButtonLeads)
{
    signIn([](Role& role) { role.mail.clear(); });
    openMail();
    EXPECT_TRUE(mailScreen()->list()->rows().empty());
    EXPECT_EQ(mailScreen()->list()->table(), nullptr);
    player.shoot("mail-empty");
    tapButton("mailBack");
    player.wait(1.2);
    // No current node means that the home view itself is showing.
    EXPECT_EQ(main().curShowNode(), nullptr);
}

TEST_F(MailScreen, APreviewTooWideForItsBoxEndsInDots)
{
    // The widths come from the game's font, which the running game has loaded.
    signIn();
    const std::string text = "A rather long mail text that no preview box of the list can hold whole";
    const std::string preview = ZEmailViewItem::previewOf(text, 200);
    // Guards the next line: with fewer than three characters, size() - 3 would wrap around and
    // substr would throw.
    ASSERT_GE(preview.size(), 3U);
    EXPECT_EQ(preview.substr(preview.size() - 3), "...");
    EXPECT_LT(preview.size(), text.size());
    // A text that fits comes back unchanged, without dots.
    EXPECT_EQ(ZEmailViewItem::previewOf("Short", 400), "Short");
}

}
}
