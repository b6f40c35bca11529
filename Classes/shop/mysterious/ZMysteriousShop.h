// The mysterious shop, tab 2 of the shop: up to eight goods that the server picked, each with its count, price and
// sold-out mark, and a paid refresh. Tapping a good that is not sold out opens the buy dialog. The page never
// changes once built: each refresh, visit and purchase builds a new one.
#pragma once

#include "ZData/records/ZShopRecords.h"
#include "ZUtility/widgets/ZWidgetStyle.h"
#include "engine/core/Object.h"
#include "engine/scene/Node.h"

#include <vector>

class ZMysteriousShop : public engine::Node {
public:
    static constexpr size_t kSlots = 8;

    /// `bought` is handed to every buy dialog, which calls it after a successful purchase.
    static ZMysteriousShop* create(ZSenderCallback bought);
    explicit ZMysteriousShop(ZSenderCallback bought);
    ~ZMysteriousShop() override;

    void refreshItemBtn(engine::Node* sender);
    void refreshItemCallFunc(engine::Node* sender);

    /// The goods shown, in slot order: copies, so that a push that replaces the player's goods leaves them whole.
    const std::vector<SPMysteroiusShop>& goods() const { return goods_; }

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void addGood(const SPMysteroiusShop& good, size_t slot);
    void addRefreshBar();
    bool inside(size_t slot, const engine::Touch& touch) const;

    std::vector<engine::Ref<engine::Node>> slots_;
    std::vector<engine::Ref<engine::Node>> highlights_;
    std::vector<SPMysteroiusShop> goods_;
    int pressed_ = -1;
    ZSenderCallback bought_;
};

/// An earlier form of the mysterious page, kept empty: nothing makes it, and it shows nothing.
class ZSVMysticalShop : public engine::Node {
public:
    ZSVMysticalShop() = default;
    ~ZSVMysticalShop() override = default;

    /// Sets up the bare node; there is nothing else to build.
    bool init() { return true; }
};
