// The quick-buy dialog: one batch of stamina, gold or energy for diamonds, at a price that rises with the purchases
// made today, within a daily limit that the VIP level sets. Screens open it when the player runs short.
#pragma once

#include "ZData/net/ZNetMessages.h"
#include "ZUtility/widgets/ZWidgetStyle.h"
#include "engine/scene/Node.h"

#include <cstdint>
#include <string>
#include <vector>

class ZByteBuffer;

/// Stands on the screen's centre on the running scene and swallows every touch while it lives. OK sends the
/// purchase and waits for the reply; past the limit, or short of diamonds, it gives way to the "not enough" dialog.
/// The server pushes the new totals and counts before its reply, so the dialog changes no totals itself.
class ZPublicBuyPrompt : public engine::Node {
public:
    enum EZPBPType { Stamina = 0, Gold = 1, Energy = 2 };

    static constexpr int kSceneZ = 99;
    static constexpr ZNetMsg kBuyMsg{11, 3};
    static constexpr ZNetMsg kBuyReplyMsg{11, 4};

    /// What the next purchase of a kind costs and brings, from the player's state and the VIP and quick-buy tables.
    struct SOffer {
        int32_t count = 0;   ///< bought today
        int32_t limit = 0;   ///< the day's limit; 0 without the VIP or the quick-buy row
        int32_t price = 0;   ///< diamonds; 0 when no tier holds the next purchase
        int32_t amount = 0;  ///< what one purchase brings, before any multiple
        int32_t goodsId = 0; ///< sent with the request: 1 stamina, 2 gold, 3 energy
    };
    static SOffer offerFor(EZPBPType kind);

    /// The dialog of the kind on the running scene. `success` gets the dialog after a purchase went through.
    static ZPublicBuyPrompt* show(EZPBPType kind, ZSenderCallback success);

    ZPublicBuyPrompt(EZPBPType kind, ZSenderCallback success);

    void okCallback(engine::Node* sender);
    void cancelCallback(engine::Node* sender);
    /// The reply to the purchase.
    void buyTliMsgFunc(ZByteBuffer* reply);
    /// The receiver that the link calls: hands the reply to the dialog that `target` is.
    static void S_buyTliMsgFunc(engine::Object* target, ZByteBuffer* reply);

    EZPBPType kind() const { return kind_; }
    const SOffer& offer() const { return offer_; }

    /// Filled by the caller after `show`: the screen that a recharge, if it comes to one, should lead back to
    /// (`ZUtility::EZU_BackType`, 0 none) and its parameters.
    int32_t backType = 0;
    std::vector<std::string> backParams;

    bool onTouchBegan(engine::Touch& touch) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void addContents();
    /// Replaces this dialog with the "not enough" dialog of that kind.
    void handOver(int notEnoughKind);

    EZPBPType kind_;
    SOffer offer_;
    ZSenderCallback success_;
};
