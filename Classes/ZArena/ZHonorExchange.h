// An older page of the arena hall for exchanging honour: the balance, eight goods with their honour prices and a
// paid refresh. The hall's exchange tab shows the shared exchange shop instead, so nothing opens this page.
#pragma once

#include "ZUtility/widgets/ZWidgetStyle.h"
#include "engine/scene/Node.h"

#include <string>

class ZByteBuffer;

class ZHonorExchange : public engine::Node {
public:
    static constexpr int kGoodsPlaces = 8;

    /// `onRefreshed` is the owner's: the hall rebuilds the page after a refresh.
    static ZHonorExchange* create(ZSenderCallback onRefreshed);

    void goodsCallBack(engine::Node* sender);
    void refreshCallBack(engine::Node* sender);
    void refreshConfirmed(engine::Node* sender);
    void refreshReply(ZByteBuffer* reply);

    bool onTouchBegan(engine::Touch& touch) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void init();
    void addGood(int place);

    ZSenderCallback onRefreshed_;
};
