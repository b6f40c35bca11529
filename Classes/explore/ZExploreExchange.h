// A second exchange page for exploration badges: the player's goods in two rows of four, each with its badge price,
// and a paid refresh of the goods. No screen opens it; the exploration screen's badge tab is the shops' exchange.
#pragma once

#include "ZUtility/widgets/ZWidgetStyle.h"
#include "engine/scene/Node.h"

#include <cstdint>
#include <string>

class ZByteBuffer;
struct SPMysteroiusShop;

class ZExploreExchangeItem : public engine::Node {
public:
    static ZExploreExchangeItem* create(const SPMysteroiusShop& good, int64_t badges);

    /// A badge price as the goods show it: whole below 10000, else in ten-thousands with the "wan" text.
    static std::string priceText(int32_t price);

    int32_t goodsId() const { return goodsId_; }

private:
    void init(const SPMysteroiusShop& good, int64_t badges);

    int32_t goodsId_ = 0;
};

class ZExploreExchange : public engine::Node {
public:
    /// `onRefreshed` rebuilds the page after a paid refresh.
    static ZExploreExchange* create(ZSenderCallback onRefreshed);

    void refreshBtn(engine::Node* sender);
    void refreshCallBack(engine::Node* sender);
    void refreshMsgFunc(ZByteBuffer* reply);

protected:
    void onEnter() override;
    void onExit() override;

private:
    void init(ZSenderCallback onRefreshed);

    ZSenderCallback onRefreshed_;
    int32_t price_ = 0;
};
