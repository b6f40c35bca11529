// A second exchange page for exploration badges: the player's goods in two rows of four, each with its badge price,
// and a paid refresh of the goods. No screen opens it; the exploration screen's badge tab is the shops' exchange.
#pragma once

#include "ZUtility/widgets/ZWidgetStyle.h"
#include "engine/scene/Node.h"

#include <cstdint>
#include <string>
#include <vector>

class ZByteBuffer;
struct SPMysteroiusShop;

class ZExploreExchangeItem : public engine::Node {
public:
    static ZExploreExchangeItem* create(const SPMysteroiusShop& good, int64_t badges);

    int32_t goodsId() const { return goodsId_; }
    bool soldOut() const { return soldOut_; }
    /// Whether a point of the page's space lies on the good.
    bool holds(engine::Point inPage) const;

private:
    void init(const SPMysteroiusShop& good, int64_t badges);

    int32_t goodsId_ = 0;
    bool soldOut_ = false;
};

class ZExploreExchange : public engine::Node {
public:
    /// `onRefreshed` rebuilds the page after a paid refresh.
    static ZExploreExchange* create(ZSenderCallback onRefreshed);

    void refreshBtn(engine::Node* sender);
    void refreshCallBack(engine::Node* sender);
    void refreshMsgFunc(ZByteBuffer* reply);
    /// After a purchase in the buy dialog: the page is rebuilt as after a refresh.
    void boughtCallBack(engine::Node* dialog);

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;

    const std::vector<ZExploreExchangeItem*>& items() const { return items_; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    void init(ZSenderCallback onRefreshed);
    ZExploreExchangeItem* itemAt(const engine::Touch& touch) const;
    /// Opens the buy dialog of a good, which pays in badges, as the page prices it.
    void openBuyDialog(int32_t goodsId);

    ZSenderCallback onRefreshed_;
    int32_t price_ = 0;
    std::vector<ZExploreExchangeItem*> items_;
    int32_t pressed_ = 0;
};
