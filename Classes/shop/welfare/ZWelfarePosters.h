// The welfare pages without a list: the permanent gift's poster, the gambling stages and the limited-time hero draw.
#pragma once

#include "ZData/welfare/ZWeflare.h"
#include "shop/treasure/ZSVFTDrawStage.h"

#include <string_view>
#include <vector>

class ZButton;
class ZByteBuffer;
namespace engine {
class Label;
class Sprite;
}

// A fixed poster whose button leads to the recharge tab; it sends no purchase request itself.
class ZPermanentGift : public engine::Node {
public:
    static ZPermanentGift* create();
    ZPermanentGift();
    void chargeBtn(engine::Node* sender);
    /// Nothing calls it.
    void buyIsSuccess(engine::Node* node, void* result);
    // Null when the gift was already bought as the page was built.
    ZButton* buyButton() const { return buy_; }

private:
    ZButton* buy_ = nullptr;
};

// Offers one gambling stage at a time. An accepted reply moves it to the next stage, and the
// countdown closes the button when the time is up.
class ZGamblingUI : public engine::Node {
public:
    static ZGamblingUI* create();
    ZGamblingUI();

    // Call it after gamblingValue changes: it refreshes the next cost, the next id and the picture
    // together.
    void loadingData();
    void update(float dt) override;
    void gamblingBtn(engine::Node* sender);
    void gamblingMsgFunc(ZByteBuffer* reply);
    static void S_gamblingMsgFunc(engine::Object* target, ZByteBuffer* reply);

    // Zero when the table has no next stage.
    int32_t nextStage() const { return nextId_; }
    int32_t nextCost() const { return nextCost_; }
    ZButton* button() const { return button_; }
    engine::Label* countdown() const { return countdown_; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    // The label, picture and button are plain pointers to nodes of this page, not counted
    // references.
    engine::Label* countdown_ = nullptr;
    engine::Sprite* stagePicture_ = nullptr;
    int32_t nextCost_ = 0;
    int32_t nextId_ = 0;
    ZButton* button_ = nullptr;
    // True from sending a gamble until its reply, so that only one request is under way.
    bool waiting_ = false;
};

/// The dark layer under a draw's results: swallows every touch while it is in the scene.
class ZWelfareUtilSprayLayer : public engine::Node {
public:
    static ZWelfareUtilSprayLayer* create();
    ZWelfareUtilSprayLayer();
    void remove();
    bool onTouchBegan(engine::Touch& touch) override;

protected:
    void onEnter() override;
    void onExit() override;
};

// One hero card: background, portrait, name and a row of stars, all read from the row during
// construction.
class ZWelfareTimeDrawHero : public engine::Node {
public:
    static ZWelfareTimeDrawHero* create(const ZWeflare::SWLimitThatCardData& row);
    explicit ZWelfareTimeDrawHero(const ZWeflare::SWLimitThatCardData& row);
};

// Adds the timed draw's prices, heroes, ranking and messages to the shared draw stage, which calls
// back through the confirm overrides.
class ZWelfareTimeDrawContainer : public ZSVFTDrawStage {
public:
    static constexpr size_t kCards = 3;
    static ZWelfareTimeDrawContainer* create();
    ZWelfareTimeDrawContainer();

    void update(float dt) override;
    void oneDrawCallBack(engine::Node* sender);
    void tenDrawCallBack(engine::Node* sender);
    // Takes the kind of draw, 1 for one and 2 for ten.
    void sendMsg(int count);
    void rankCallBack(engine::Node* sender);
    void sendRankMsg();
    void helpCallBack(engine::Node* sender);
    void receiveTDGiftFromServer(ZByteBuffer* reply);
    static void S_receiveTDGiftFromServer(engine::Object* target, ZByteBuffer* reply);
    void receiveRankFromServer(ZByteBuffer* reply);
    static void S_receiveRankFromServer(engine::Object* target, ZByteBuffer* reply);
    void playFindTreasureArmature(ZByteBuffer* reply);
    void confirmDialogCallback1(engine::Node* sender) override;
    void confirmDialogCallback2(engine::Node* sender) override;
    void sortHero();

    // Sorted by id, and possibly longer than kCards.
    const std::vector<ZWeflare::SWLimitThatCardData>& heroes() const { return heroes_; }
    // Null except between an accepted draw and its end.
    ZWelfareUtilSprayLayer* darkLayer() const { return dark_; }
    engine::Label* countdown() const { return countdown_; }

protected:
    void onExit() override;
    int confirmCount() const override { return count_; }

private:
    /// The dark layer goes with the draw.
    void endDraw();

    std::vector<ZWeflare::SWLimitThatCardData> heroes_;
    engine::Label* countdown_ = nullptr;
    // The kind last asked for, kept for the confirm step and the repeat.
    int count_ = 1;
    // A counted reference, so the layer stays valid between leaving its parent and being cleared
    // here.
    engine::Ref<ZWelfareUtilSprayLayer> dark_;
};
