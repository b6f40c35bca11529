// The dialogs that ask before diamonds are spent: OK and cancel on the dialog frame, with the question in place of
// the message.
#include "ZData/state/ZPlayerManager.h"
#include "ZData/state/ZRows.h"
#include "ZUtility/dialogs/ZDialogLook.h"
#include "ZUtility/dialogs/prompt/ZPromptUI.h"
#include "ZUtility/ui/ZText.h"
#include "engine/text/Label.h"

#include <array>

namespace {

constexpr ElementId kSpendLine{131007};
constexpr ElementId kGoOnLine{131008};
constexpr ElementId kRefreshedLine{131009};
constexpr ElementId kAttemptsQuestion{131022};
constexpr ElementId kAttemptsLabel{131023};
constexpr ElementId kAttemptsLeft{131024};
// Shared by the target refresh and the `EDiamondKind` dialogs, which differ only in their texts.
constexpr ElementId kQuestion{131025};
constexpr ElementId kQuestionLabel{131026};

// Text keys, not the texts themselves: `format` names a text that takes the number of diamonds,
// `label` one that is shown as it stands.
struct KindTexts {
    const char* format;
    const char* label;
};

// By `EDiamondKind`.
constexpr std::array<KindTexts, 4> kKindTexts{{{"sfhf50zsx", "tansuoziyuan?"},
                                               {"sfhf50zsx", "baifanghaoyou?"},
                                               {"sdcsbzsfhfzssd", "jingxingsaodang"},
                                               {"sfhf?zsgm", "goumaivipjiangli"}}};

/// The purchases of challenge attempts that the player's VIP level allows a day; none without its row.
int challengeAttemptLimit()
{
    const ZPlayer& player = *ZPlayerManager::instance()->player;
    // The row's key is the VIP level plus one: level 0 reads row 1, level 3 reads row 4.
    const auto* vip = zstate::findRow<ZVipTable>(static_cast<unsigned>(player.vipLevel + 1));
    return vip ? vip->arenaChallengeBuys : 0;
}

std::string number(int value)
{
    return ui::format("%d", value);
}

}

// `open` has already put the dialog on the running scene when the contents are added, as in the
// other variants below. `richText_` stays null in all of them, so their text comes from labels and
// rich texts of their own.
ZPromptUI* ZPromptUI::openPromptUI(EPromptUIType type, int diamonds, int refreshCount, ZSenderCallback ok,
                                   ZSenderCallback cancel, bool showRefreshed)
{
    auto* dialog = open(type, std::move(ok), std::move(cancel));
    dialog->addSpendAndGoOn(diamonds, refreshCount, showRefreshed);
    return dialog;
}

ZPromptUI* ZPromptUI::showPromptUI(int diamonds, int boughtToday, ZSenderCallback ok)
{
    // The empty cancel callback means that cancel just closes the dialog; the caller hears only of
    // OK.
    auto* dialog = open(OkCancel, std::move(ok), {});
    dialog->addChallengeAttempts(diamonds, boughtToday);
    return dialog;
}

ZPromptUI* ZPromptUI::showPromptUI(int diamonds, ZSenderCallback ok)
{
    auto* dialog = open(OkCancel, std::move(ok), {});
    dialog->addQuestion(kQuestion, "sfhf50zsx", diamonds, kQuestionLabel, "tiaozhanmubiao?");
    return dialog;
}

ZPromptUI* ZPromptUI::showPromptUIByType(int diamonds, ZSenderCallback ok, int kind)
{
    auto* dialog = open(OkCancel, std::move(ok), {});
    // Tested as an int before the cast, since -1 as a `size_t` would be a huge index. Kinds 0 to 3
    // pass; for another the dialog still opens, with its frame and both buttons.
    if (kind >= 0 && kind < static_cast<int>(kKindTexts.size())) {
        const KindTexts& texts = kKindTexts[static_cast<size_t>(kind)];
        dialog->addQuestion(kQuestion, texts.format, diamonds, kQuestionLabel, texts.label);
    }
    return dialog;
}

void ZPromptUI::addSpendAndGoOn(int diamonds, int refreshCount, bool showRefreshed)
{
    // One line in three pieces, so that the number can have its own colour. Each `addLabelAfter`
    // takes the label before it, so the pieces must be made in reading order: the opening words,
    // the amount, then the unit.
    auto* spend = dialogs::addLabel(*this, kSpendLine, ui::text("bcsxxyxh"), kFontSize, engine::kWhite);
    auto* amount = dialogs::addLabelAfter(*this, *spend, number(diamonds), kFontSize, dialogs::kYellow);
    dialogs::addLabelAfter(*this, *amount, ui::text("zuanshi"), kFontSize, engine::kWhite);
    dialogs::addLabel(*this, kGoOnLine, ui::text("shifoujixu"), kFontSize, engine::kWhite);
    // Without the refresh count the dialog ends here, and `refreshCount` is not used.
    if (!showRefreshed)
        return;
    constexpr float kSmall = 20;
    // Chained like the line above: words, yellow number, words, but at size 20 instead of 24.
    auto* refreshed = dialogs::addLabel(*this, kRefreshedLine, ui::text("jinriyishuaxin"), kSmall, engine::kWhite);
    auto* count = dialogs::addLabelAfter(*this, *refreshed, number(refreshCount), kSmall, dialogs::kYellow);
    dialogs::addLabelAfter(*this, *count, ui::text("ci"), kSmall, engine::kWhite);
}

void ZPromptUI::addChallengeAttempts(int diamonds, int boughtToday)
{
    // The price goes into the text through its format, so this question needs no chain of labels.
    dialogs::addRichText(*this, kAttemptsQuestion, ui::textf("sfhfzsgmqjjc", diamonds), kFontSize);
    dialogs::addLabel(*this, kAttemptsLabel, ui::text("tiaozhancishu?"), kFontSize, engine::kWhite);
    // What is left today, of how many, and how many were bought; the text shows the first two, and the checked
    // formatter leaves out what a text does not ask for.
    const int limit = challengeAttemptLimit();
    // With a limit of 5 and 2 bought, the values passed are 3, 5 and 2. Their order matters,
    // because the text takes them by position.
    dialogs::addRichText(*this, kAttemptsLeft, ui::textf("jrygmcs", limit - boughtToday, limit, boughtToday), 20);
}

// `formatKey` must name a text that takes one integer, the diamonds; `labelKey` is looked up
// without values.
void ZPromptUI::addQuestion(ElementId question, std::string_view formatKey, int diamonds, ElementId label,
                            std::string_view labelKey)
{
    dialogs::addRichText(*this, question, ui::textf(formatKey, diamonds), kFontSize);
    dialogs::addLabel(*this, label, ui::text(labelKey), kFontSize, engine::kWhite);
}
