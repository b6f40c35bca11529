// The "not enough" dialog: diamonds, purchases, refreshes or the VIP level fall short, and OK leads to the shop's
// recharge page. The quick-buy dialog and many screens open it.
#pragma once

#include "ZUtility/widgets/ZWidgetStyle.h"
#include "engine/scene/Node.h"

#include <cstdint>
#include <string>
#include <vector>

/// Swallows every touch while it lives, like the other dialogs. The creator places it and adds it.
class ZPBPUpPrompt : public engine::Node {
public:
    enum EZPBPUPType {
        DiamondsShort = 0, ///< offer to recharge
        PurchasesUsedUp = 1,
        RefreshesUsedUp = 2,
        VipTooLow = 3,
    };

    /// The recharge tab of the shop.
    static constexpr int kRechargeTab = 3;
    /// Where `showOnScene` puts it by default: above every screen.
    static constexpr int kSceneZ = 100;

    /// The dialog of the kind, not yet shown. `ok` gets the dialog when OK is pressed.
    static ZPBPUpPrompt* create(EZPBPUPType kind, ZSenderCallback ok);
    /// The dialog of the kind with its back-navigation record, shown in the middle of the running scene at `z`.
    /// Null, and nothing shown, without a running scene.
    static ZPBPUpPrompt* showOnScene(EZPBPUPType kind, int32_t backType, std::vector<std::string> backParams = {},
                                     ZSenderCallback ok = {}, int z = kSceneZ);

    ZPBPUpPrompt(EZPBPUPType kind, ZSenderCallback ok);

    void okCallback(engine::Node* sender);
    void cancelCallback(engine::Node* sender);

    EZPBPUPType kind() const { return kind_; }

    /// Filled by the creator: the screen to come back to after a recharge (`ZUtility::EZU_BackType`) and its
    /// parameters. OK pushes them as a back-navigation record, also type 0.
    int32_t backType = 0;
    std::vector<std::string> backParams;

    bool onTouchBegan(engine::Touch& touch) override;

protected:
    void onExit() override;

private:
    void addContents();

    ZSenderCallback ok_;
    EZPBPUPType kind_;
};
