// The charge list, tab 3 of the shop: the VIP bar with the charge still needed for the next level and the button
// to the VIP window, and one row per recharge offer of the running sales channel.
#pragma once

#include "ZUtility/lists/ZScrollItem.h"
#include "ZUtility/widgets/ZWidgetStyle.h"
#include "engine/core/Object.h"
#include "engine/scene/Node.h"

#include <vector>

class ZByteBuffer;
class ZNMNumBase;
class ZScrollBarBase;
class ZScrollPage;
struct ZChargeShopTable;

namespace engine {
class Label;
}

class ZSVChargeItem : public ZScrollItem {
public:
    static ZSVChargeItem* create();

    void resetShowInfo(const ZChargeShopTable* row);
    void buyCallback(engine::Node* sender);

    int32_t offerId() const { return id_; }
    int32_t productId() const { return productId_; }

private:
    int32_t id_ = 0;
    int32_t productId_ = 0;
};

class ZSVChargeContainer : public engine::Node {
public:
    static constexpr int kTopVipLevel = 12;

    static ZSVChargeContainer* create();
    ZSVChargeContainer();
    ~ZSVChargeContainer() override;

    void refreshVipLev();
    void playListEnterEffect(ZSenderCallback done);
    void playListExitEffect(ZSenderCallback done);
    void stopListEffects();
    void vipButtonCallback(engine::Node* sender);
    /// The server's 11.8 says nothing that this page shows.
    void chargeShopMsgFunc(ZByteBuffer* reply);
    /// The receiver that the link calls: hands the reply to the node that `target` is.
    static void S_chargeShopMsgFunc(engine::Object* target, ZByteBuffer* reply);

    const std::vector<engine::Ref<ZSVChargeItem>>& rows() const { return rows_; }
    ZScrollBarBase* vipBar() const { return bar_; }

protected:
    void onEnter() override;

private:
    void layOutNeededRow(int64_t stillNeeded, int nextLevel);

    engine::Ref<ZScrollBarBase> bar_;
    engine::Ref<ZNMNumBase> vipDigits_;
    engine::Ref<engine::Label> vipLabel_;
    engine::Ref<engine::Label> progress_;
    std::vector<engine::Ref<engine::Node>> neededRow_;
    engine::Ref<ZScrollPage> page_;
    std::vector<engine::Ref<ZSVChargeItem>> rows_;
};

/// A VIP panel of the charge list that the list no longer shows: it holds nothing and nothing makes it.
class ZSVCVipDescribe : public engine::Node {
public:
    ZSVCVipDescribe() = default;
    ~ZSVCVipDescribe() override = default;
};
