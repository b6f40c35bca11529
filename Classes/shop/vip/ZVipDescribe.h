// The VIP window: the player's VIP level and the charge still needed for the next one, a charge button, and a
// paged, endlessly wrapping set of pages, one per VIP level, each listing that level's privileges and selling its
// gift pack for diamonds.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Node.h"

class ZVipDescribeContainer;

/// A modal popup on the running scene: swallows every touch while it lives.
class ZVipDescribe : public engine::Node {
public:
    /// Opened from the charge tab (0), or from the info bar and the back record (1).
    enum EVDEnterType { FromChargeTab = 0, FromInfoBar = 1 };
    /// The back record that reopens this window after a recharge.
    static constexpr int kBackType = 33;

    /// Creates the window, centres it on the running scene and adds it there.
    static ZVipDescribe* show(int enterType);
    explicit ZVipDescribe(int enterType);
    ~ZVipDescribe() override;

    void closeButtonCallback(engine::Node* sender);
    void chargeButtonCallback(engine::Node* sender);

    ZVipDescribeContainer* container() const { return container_; }
    int enterType() const { return enterType_; }

    bool onTouchBegan(engine::Touch& touch) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    int enterType_ = FromChargeTab;
    engine::Ref<ZVipDescribeContainer> container_;
};
