// The prompt dialog: its buttons and callbacks, the touches it swallows, the message's place, the diamond questions
// and the refusals that reach it.
#include "tests/ZUtility/dialogs/DialogTest.h"

#include "ZUtility/dialogs/prompt/ZPromptUI.h"
#include "ZUtility/dialogs/toast/ZPromtInfo.h"
#include "ZUtility/ui/ZNet.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/widgets/button/ZButton.h"

#include <gmock/gmock.h>

namespace dialogtest {
namespace {

using testing::HasSubstr;

// Where the prompt is placed on the scene; a tap here hits the dialog itself, away from its
// buttons.
constexpr engine::Point kCentre{320, 480};

// Gives each button a listener of its own, so a test can tell which of them called back and which
// stayed quiet.
class Prompt : public DialogTest {
protected:
    // Lists the buttons among the dialog's direct children in child order; the tests pick them by
    // index, so that order matters.
    std::vector<ZButton*> buttonsOf(const ZPromptUI& dialog)
    {
        std::vector<ZButton*> buttons;
        for (const auto& child : dialog.children())
            if (auto* button = dynamic_cast<ZButton*>(child.get()))
                buttons.push_back(button);
        return buttons;
    }

    engine::Ref<Listener> ok = engine::make<Listener>();
    engine::Ref<Listener> cancel = engine::make<Listener>();
};

TEST_F(Prompt, OkOnlyHasOneButtonThatCallsBackWithTheDialogAndCloses)
{
    // The reference held here keeps the dialog alive after it closes, so that its address and its
    // missing parent can be checked afterwards.
    engine::Ref<ZPromptUI> dialog = ZPromptUI::openPromptUI(ZPromptUI::OkOnly, {ok.get(), &Listener::heard});
    player.wait(0.1);
    EXPECT_EQ(dialog->parent(), &scene());
    EXPECT_EQ(dialog->zOrder(), 100);
    EXPECT_EQ(dialog->tag(), 100);
    EXPECT_EQ(dialog->position(), kCentre);
    const auto buttons = buttonsOf(*dialog);
    ASSERT_EQ(buttons.size(), 1u);
    // Compared with the design element's place, so a changed layout does not break the test as
    // long as the button follows it.
    EXPECT_EQ(buttons[0]->position(), ui::point(ElementId(131005)));
    // One below the catcher's default of -128.
    EXPECT_EQ(buttons[0]->touchPriority(), -129);
    EXPECT_EQ(buttons[0]->zOrder(), 3);
    dialog->addString("A new hero has joined your team!", engine::kWhite);
    player.wait(0.1).shoot("prompt-ok");

    tapNamed("promptOk");
    EXPECT_EQ(ok->calls, 1);
    EXPECT_EQ(ok->last, dialog.get());
    EXPECT_EQ(dialog->parent(), nullptr);

    // Without a target the button still closes the dialog.
    ZPromptUI::openPromptUI(ZPromptUI::OkOnly);
    tapNamed("promptOk");
    EXPECT_TRUE(onScene<ZPromptUI>().empty());
}

TEST_F(Prompt, SwallowsEveryTouchBelowItUntilItCloses)
{
    ZPromptUI::openPromptUI(ZPromptUI::OkCancel, {ok.get(), &Listener::heard}, {cancel.get(), &Listener::heard});
    // One tap beside the dialog and one on it, clear of the buttons: neither may reach the catcher
    // or call a listener.
    tapEmptyCorner();
    player.tapAt(kCentre);
    EXPECT_EQ(catcher->touches, 0);
    tapNamed("promptCancel");
    EXPECT_EQ(cancel->calls, 1);
    EXPECT_EQ(ok->calls, 0);
    EXPECT_TRUE(onScene<ZPromptUI>().empty());
    tapEmptyCorner();
    EXPECT_EQ(catcher->touches, 1) << "the screen below works again";
}

TEST_F(Prompt, OkAndCancelSitAtTheirElements)
{
    auto* dialog = ZPromptUI::openPromptUI(ZPromptUI::OkCancel);
    const auto buttons = buttonsOf(*dialog);
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0]->position(), ui::point(ElementId(131002)));
    EXPECT_EQ(buttons[1]->position(), ui::point(ElementId(131003)));
}

TEST_F(Prompt, TheMessageIsCentredOnItsPlaceAfterEveryText)
{
    auto* dialog = ZPromptUI::openPromptUI(ZPromptUI::OkOnly);
    const engine::Point place = ui::point(ElementId(131004));
    // An empty text must add no label at all, not an empty one.
    dialog->addString("", engine::kWhite);
    EXPECT_EQ(dialog->richText()->childCount(), 0u);
    dialog->addString("Your hero has grown stronger.", engine::kWhite);
    dialog->addString("Well done!", {255, 0, 0});
    const ZRichText& text = *dialog->richText();
    // The text's left edge lies half the widest line to the left of the place. The pen's y falls
    // as lines are added, so the block moves up by half its height: a pen at -24 puts it (24 + 24)
    // / 2 = 24 above the place.
    EXPECT_EQ(text.position().x, place.x - text.widestLine() / 2);
    EXPECT_EQ(text.position().y, place.y + (24 - text.pen().y) / 2);
    // textOf joins labels with nothing between them, so the line break between the two texts
    // leaves no mark.
    EXPECT_EQ(textOf(text), "Your hero has grown stronger.Well done!");
    player.wait(0.1).shoot("prompt-message");
}

TEST_F(Prompt, ASecondDialogOpensOnTopAndClosesFirst)
{
    auto* first = ZPromptUI::openPromptUI(ZPromptUI::OkOnly, {ok.get(), &Listener::heard});
    auto* second = ZPromptUI::openPromptUI(ZPromptUI::OkOnly, {cancel.get(), &Listener::heard});
    ASSERT_EQ(onScene<ZPromptUI>().size(), 2u);
    // Both dialogs have a button of this name at the same place. Whichever one the lookup finds,
    // the tap lands on the same point and goes to the dialog on top.
    tapNamed("promptOk");
    // The dialog has closed by now, so its pointer serves as an address to compare and must not be
    // followed.
    EXPECT_EQ(cancel->last, second);
    EXPECT_EQ(ok->calls, 0);
    ASSERT_EQ(onScene<ZPromptUI>().size(), 1u);
    tapNamed("promptOk");
    EXPECT_EQ(ok->last, first);
}

TEST_F(Prompt, SpendingDiamondsAsksWithTheAmountAndTheRefreshes)
{
    // The 50 is the price and the 3 the refreshes made today; the last argument turns the line
    // about the refreshes on. Cancel gets no target.
    ZPromptUI::openPromptUI(ZPromptUI::OkCancel, 50, 3, {ok.get(), &Listener::heard}, {}, true);
    player.wait(0.1);
    const auto shown = player.textOnScreen();
    EXPECT_EQ(shown, (std::vector<std::string>{"This costs ", "50", " diamonds.", "Go on?", "Refreshed today: ", "3",
                                               " times"}));
    // Each piece starts where the one before it ends.
    const auto* spend = dynamic_cast<engine::Label*>(support::findByText("This costs "));
    const auto* amount = dynamic_cast<engine::Label*>(support::findByText("50"));
    ASSERT_TRUE(spend && amount);
    // The first label's position is its middle and the next one's its left end. With a middle at
    // 100 and a width of 80, the amount starts at 140.
    EXPECT_EQ(amount->position().x, spend->position().x + spend->contentSize().width / 2);
    EXPECT_EQ(amount->color(), (engine::Color{255, 255, 0}));
    player.shoot("prompt-spend-diamonds");
    tapNamed("promptOk");
    EXPECT_EQ(ok->calls, 1);

    // The count is still passed, but with the flag off its line must not show.
    ZPromptUI::openPromptUI(ZPromptUI::OkCancel, 50, 3, {}, {}, false);
    EXPECT_FALSE(player.sees("Refreshed today: "));
}

TEST_F(Prompt, ChallengeAttemptsShowWhatIsLeftOfTheVipLimitWithTwoNumbers)
{
    // VIP 2 buys three challenge attempts a day in the sample tables.
    state().vipLevel = 2;
    // One attempt is bought already, so 3 - 1 = 2 are left of the limit of 3.
    auto* dialog = ZPromptUI::showPromptUI(30, 1, {ok.get(), &Listener::heard});
    player.wait(0.1);
    const std::string text = textOf(*dialog);
    EXPECT_THAT(text, HasSubstr("Spend 30 diamonds on"));
    EXPECT_THAT(text, HasSubstr("more challenge attempts?"));
    EXPECT_THAT(text, HasSubstr("Purchases left today: 2 of 3"));
    player.shoot("prompt-challenge-attempts");
    dialog->removeFromParent();

    // A VIP level without a row allows none, and says so.
    state().vipLevel = 40;
    EXPECT_THAT(textOf(*ZPromptUI::showPromptUI(30, 0, {})), HasSubstr("Purchases left today: 0 of 0"));
}

TEST_F(Prompt, EachKindAsksItsOwnQuestionAndAnUnknownKindNone)
{
    // The two strings are the two pieces of the text as the dialog shows them, one label after the
    // other.
    struct Case {
        int kind;
        const char* question;
        const char* label;
    };
    // The pieces meet without a space, because textOf adds none: kind 0 reads "diamonds toexplore"
    // when joined. The sentence about the challenge targets further down runs together in the same
    // way.
    const Case cases[] = {{0, "Spend 50 diamonds to", "explore for resources?"},
                          {1, "Spend 50 diamonds to", "visit a friend?"},
                          {2, "No free sweeps left. Spend 50", "diamonds to sweep?"},
                          {3, "Spend 50 diamonds to buy", "the VIP reward?"}};
    for (const Case& c : cases) {
        auto* dialog = ZPromptUI::showPromptUIByType(50, {}, c.kind);
        EXPECT_EQ(textOf(*dialog), std::string(c.question) + c.label) << c.kind;
        if (c.kind == 2)
            player.wait(0.1).shoot("prompt-sweep");
        dialog->removeFromParent();
    }
    // An unknown kind still opens a dialog with both buttons; only the text is missing.
    auto* none = ZPromptUI::showPromptUIByType(50, {}, 7);
    EXPECT_EQ(textOf(*none), "");
    EXPECT_EQ(buttonsOf(*none).size(), 2u);
    none->removeFromParent();

    // Without a kind or a second number, this overload asks about refreshing the challenge
    // targets.
    auto* targets = ZPromptUI::showPromptUI(50, {ok.get(), &Listener::heard});
    EXPECT_EQ(textOf(*targets), "Spend 50 diamonds torefresh the challenge targets?");
}

TEST_F(Prompt, RefusalsShowTheServersTextInADialogOrAToast)
{
    // A refusal is a status other than 0 followed by the text to show. The template argument is
    // the width of that status and has to match what was written: int32_t for writeInt, int16_t
    // for writeShort. With the wrong width the text would be read from the wrong byte.
    ZByteBuffer refused;
    refused.writeInt(3);
    refused.writeString("Not enough diamonds");
    ASSERT_TRUE(net::showRefusal<int32_t>(refused, net::Refusal::RedPrompt));
    auto dialogs = onScene<ZPromptUI>();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(textOf(*dialogs[0]->richText()), "Not enough diamonds");
    const auto* red = dynamic_cast<engine::Label*>(dialogs[0]->richText()->children().front().get());
    EXPECT_EQ(red->color(), (engine::Color{255, 0, 0}));
    // Closed before the next refusal, so that the count of one below can only mean the new dialog.
    tapNamed("promptOk");

    ZByteBuffer narrow;
    narrow.writeShort(1);
    narrow.writeString("The arena is closed");
    // With no style given, the refusal comes as a prompt in white.
    ASSERT_TRUE(net::showRefusal<int16_t>(narrow));
    dialogs = onScene<ZPromptUI>();
    ASSERT_EQ(dialogs.size(), 1u);
    const auto* white = dynamic_cast<engine::Label*>(dialogs[0]->richText()->children().front().get());
    EXPECT_EQ(white->color(), engine::kWhite);
    tapNamed("promptOk");

    ZByteBuffer toast;
    toast.writeShort(2);
    toast.writeString("Sold out");
    ASSERT_TRUE(net::showRefusal<int16_t>(toast, net::Refusal::RedToast));
    const auto toasts = onScene<ZPromtInfo>();
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(textOf(*toasts[0]), "Sold out");

    ZByteBuffer accepted;
    // Status 0 means accepted: there is no text to read, the result is false and nothing opens.
    // The earlier prompts were closed, so an empty list speaks for this call alone.
    accepted.writeInt(0);
    EXPECT_FALSE(net::showRefusal<int32_t>(accepted));
    EXPECT_TRUE(onScene<ZPromptUI>().empty());
}

}
}
