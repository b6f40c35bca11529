// The soul-stone shop, the hero centre's second page: goods bought with soul stones, the balance, the countdown to
// the next renewal and a paid refresh. A tap on a good that is not sold out opens the buy dialog; the page rebuilds
// after a purchase, a refresh and each push that asks for it.
#pragma once

#include "ZData/records/ZShopRecords.h"
#include "engine/core/Object.h"
#include "engine/scene/Node.h"

#include <vector>

class ZByteBuffer;
namespace engine {
class Label;
class Sprite;
}

/// One goods cell. It holds a copy of its record, so a push that replaces the goods leaves it whole.
class ZExchangeItem : public engine::Node {
public:
    static ZExchangeItem* create(int32_t goodsId, int32_t currencyType);
    ZExchangeItem(int32_t goodsId, int32_t currencyType);

    void setZheZhaoIsVisible(bool visible);
    const SPMysteroiusShop& goods() const { return goods_; }
    bool soldOut() const { return soldOut_ == 1; }
    int32_t itemCode() const { return itemCode_; }

private:
    engine::Sprite* mask_ = nullptr;
    SPMysteroiusShop goods_;
    int32_t soldOut_ = 0;
    int32_t itemCode_ = 0;
};

class ZSoulStoneShop : public engine::Node {
public:
    static ZSoulStoneShop* create();
    ZSoulStoneShop();

    void initViewUI();
    void refreshShopBtn(engine::Node* sender);
    void refreshShopCallFunc(engine::Node* sender);
    void refreshSoulStoneShopMsgFunc(ZByteBuffer* reply);
    static void S_refreshSoulStoneShopMsgFunc(engine::Object* target, ZByteBuffer* reply);
    void buySoulItemCallFunc(engine::Node* sender);
    static engine::Rect getBoundingBox(const engine::Node& node);

    const std::vector<ZExchangeItem*>& cells() const { return cells_; }
    engine::Label* countdown() const { return countdown_; }

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void update(float dt) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    std::vector<ZExchangeItem*> cells_;
    engine::Node* goodsNode_ = nullptr;
    size_t pressed_ = 0;
    engine::Label* countdown_ = nullptr;
};
