// The modal message dialog that every screen shares: a message with OK, or with OK and cancel, and the variants that
// ask before diamonds are spent.
#pragma once

#include "ZUtility/ui/ZElementId.h"
#include "ZUtility/widgets/ZWidgetStyle.h"
#include "engine/scene/Node.h"

#include <cstdint>
#include <string_view>

class ZRichText;

/// Stands on the screen's centre, on the running scene above the screens and popups, and swallows every touch while
/// it lives; its buttons, at the same priority, are asked first. A second dialog opens on top of the first. A button
/// calls its callback with the dialog, when there is one, and then removes the dialog.
class ZPromptUI : public engine::Node {
public:
    enum EPromptUIType { OkOnly = 0, OkCancel = 1 };

    /// What `showPromptUIByType` asks about.
    enum EDiamondKind { ResourceExploration = 0, FriendExploration = 1, DungeonSweep = 2, VipReward = 3 };

    static constexpr int kSceneZ = 100;
    static constexpr int kTag = 100;
    static constexpr int kFontSize = 24;

    /// The plain dialog, empty: the caller adds the message with `addString`.
    static ZPromptUI* openPromptUI(EPromptUIType type, ZSenderCallback ok = {}, ZSenderCallback cancel = {});
    /// Asks whether to spend the diamonds and go on; with `showRefreshed`, also tells how often the player has
    /// refreshed today.
    static ZPromptUI* openPromptUI(EPromptUIType type, int diamonds, int refreshCount, ZSenderCallback ok,
                                   ZSenderCallback cancel, bool showRefreshed);
    /// Asks whether to buy challenge attempts for the diamonds, and tells how many purchases today's VIP level still
    /// allows.
    static ZPromptUI* showPromptUI(int diamonds, int boughtToday, ZSenderCallback ok);
    /// Asks whether to refresh the challenge targets for the diamonds.
    static ZPromptUI* showPromptUI(int diamonds, ZSenderCallback ok);
    /// Asks whether to spend the diamonds on one of the `EDiamondKind`s; another kind shows no text.
    static ZPromptUI* showPromptUIByType(int diamonds, ZSenderCallback ok, int kind);

    explicit ZPromptUI(EPromptUIType type);

    /// Appends the text in one colour and centres the message on its place again. Empty text adds nothing.
    void addString(std::string_view text, engine::Color colour);

    void okCallback(engine::Node* sender);
    void cancelCallback(engine::Node* sender);

    EPromptUIType promptType() const { return promptType_; }
    /// The message of the plain dialog; null in the diamond dialogs.
    ZRichText* richText() const { return richText_; }

    bool onTouchBegan(engine::Touch& touch) override;

protected:
    void onExit() override;

private:
    /// The frame and the buttons; then the dialog goes on the running scene.
    static ZPromptUI* open(EPromptUIType type, ZSenderCallback ok, ZSenderCallback cancel);
    void addButtons();
    void close(const ZSenderCallback& callback);

    // The diamond dialogs' contents.
    void addSpendAndGoOn(int diamonds, int refreshCount, bool showRefreshed);
    void addChallengeAttempts(int diamonds, int boughtToday);
    void addQuestion(ElementId question, std::string_view formatKey, int diamonds, ElementId label,
                     std::string_view labelKey);

    EPromptUIType promptType_;
    ZSenderCallback ok_;
    ZSenderCallback cancel_;
    engine::Point textPos;
    engine::Ref<ZRichText> richText_;
};
