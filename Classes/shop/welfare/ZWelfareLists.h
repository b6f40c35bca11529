// The list pages of the welfare centre: daily sign-in, level gifts, seven-day gifts, growth fund and limited-time
// gifts. Each lists copies of the welfare entries it shows, so that a welfare push that replaces the data leaves
// the open page whole, and writes received states back by id.
#pragma once

#include "ZData/welfare/ZWeflare.h"
#include "ZUtility/lists/ZScrollItem.h"
#include "engine/core/Callback.h"
#include "engine/scene/Node.h"

#include <vector>

class ZByteBuffer;
class ZButton;
class ZScrollPage;
namespace engine {
class Label;
}

/// What the list pages share: the scroll page, the three list effects and the enter-effect flag.
class ZWelfareListPage : public engine::Node {
public:
    using Done = engine::Callback<engine::Node*>;
    /// Slides the list in, unless the page was just rebuilt after a reply; calls `done` at the end (at once
    /// without a list).
    virtual void scrollEnterEffect(Done done);
    void scrollLeaveEffect(Done done);
    void scrollStopEffect(Done done);

    ZScrollPage* scrollPage() const { return page_; }
    bool enterEffect() const { return enterEffect_; }

protected:
    /// Replaces the scroll page by one of `view` and `item` at `at` holding `rows`.
    void setRows(engine::Node& holder, engine::Point at, engine::Size view, engine::Size item,
                 const std::vector<ZScrollItem*>& rows);
    /// The page's position along its list, 0 without a list.
    float scrollFraction() const;
    void setScrollFraction(float fraction);
    /// After a reply: no slide-in for the rebuilt list, and the strip is rebuilt.
    void rebuiltAfterReply();

    engine::Ref<ZScrollPage> page_;
    bool enterEffect_ = true;
    std::vector<engine::Ref<ZScrollItem>> items_;
};

// --- Daily sign-in.

class ZWelfareEveryDayContainer : public ZWelfareListPage {
public:
    static ZWelfareEveryDayContainer* create();
    ZWelfareEveryDayContainer();

    void sortGift();
    void initUI();
    void receiveSignInFromServer(ZByteBuffer* reply);
    static void S_receiveSignInFromServer(engine::Object* target, ZByteBuffer* reply);

    const std::vector<ZWeflare::SWSignInData>& entries() const { return entries_; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    std::vector<ZWeflare::SWSignInData> entries_;
};

class ZWelfareEveryDayContainerItem : public ZScrollItem {
public:
    static ZWelfareEveryDayContainerItem* create(const ZWeflare::SWSignInData& entry);
    explicit ZWelfareEveryDayContainerItem(const ZWeflare::SWSignInData& entry);

    void sendMsg();
    void OnClickBefore(const engine::Touch& touch) override;
    void OnClickAfter() override;
    void OnClick() override;

    /// 1 ordinary, 2 signable today.
    int state() const { return state_; }
    int day() const { return entry_.day; }
    bool coverShown() const;

private:
    ZWeflare::SWSignInData entry_;
    int state_ = 1;
    engine::Node* cover_ = nullptr;
    bool pressed_ = false;
};

class ZWelfareEveryDayNumberIcon : public engine::Node {
public:
    static ZWelfareEveryDayNumberIcon* create(int state, int day);
    ZWelfareEveryDayNumberIcon(int state, int day);
};

// --- Level gifts and seven-day gifts.

/// One reward's picture and amount in a gift row.
class ZWelfarePack : public engine::Node {
public:
    static ZWelfarePack* create(const ZWeflare::SWItemInfo& reward);
    explicit ZWelfarePack(const ZWeflare::SWItemInfo& reward);
};

/// A gift row as the two twin pages list it.
struct SWGiftRow {
    int32_t id = 0;
    int32_t state = 0;
    /// The required level, or the picture number.
    int32_t third = 0;
    std::vector<ZWeflare::SWItemInfo> rewards;
};

/// The twin pages differ only in their welfare block, pictures, unlock rule and messages.
class ZWelfareGiftPage : public ZWelfareListPage {
public:
    enum Kind { LevelGifts, SevenDays };
    explicit ZWelfareGiftPage(Kind kind);

    void sortGift();
    void initUI();
    /// Whether a row is unlocked for the player.
    bool unlocked(const SWGiftRow& row) const;
    void sendMsg(int32_t rowId);
    void receiveFromServer(ZByteBuffer* reply);

    Kind kind() const { return kind_; }
    const std::vector<SWGiftRow>& rows() const { return rows_; }
    int32_t lastRequested() const { return lastRequested_; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    Kind kind_;
    std::vector<SWGiftRow> rows_;
    int32_t lastRequested_ = 0;
};

class ZWelfareLevPacksContainer : public ZWelfareGiftPage {
public:
    static ZWelfareLevPacksContainer* create();
    ZWelfareLevPacksContainer() : ZWelfareGiftPage(LevelGifts) {}
    void receiveLevGiftFromServer(ZByteBuffer* reply) { receiveFromServer(reply); }
    static void S_receiveLevGiftFromServer(engine::Object* target, ZByteBuffer* reply);
};

class ZWelfareSevenGiftContainer : public ZWelfareGiftPage {
public:
    static ZWelfareSevenGiftContainer* create();
    ZWelfareSevenGiftContainer() : ZWelfareGiftPage(SevenDays) {}
    void receiveSDGiftFromServer(ZByteBuffer* reply) { receiveFromServer(reply); }
    static void S_receiveSDGiftFromServer(engine::Object* target, ZByteBuffer* reply);
};

/// A row of either gift page.
class ZWelfareGiftItem : public ZScrollItem {
public:
    ZWelfareGiftItem(const SWGiftRow& row, ZWelfareGiftPage& page);
    void getBtn(engine::Node* sender);
    void sendMsg();
    void OnClickBefore(const engine::Touch& /*touch*/) override {}
    void OnClickAfter() override {}
    void OnClick() override { isCanClick(); }
    int32_t rowId() const { return row_.id; }
    ZButton* button() const { return button_; }

private:
    SWGiftRow row_;
    engine::Weak<ZWelfareGiftPage> page_;
    ZButton* button_ = nullptr;
};

class ZWelfareLevPacksItem : public ZWelfareGiftItem {
public:
    static ZWelfareLevPacksItem* create(const SWGiftRow& row, ZWelfareGiftPage& page);
    using ZWelfareGiftItem::ZWelfareGiftItem;
};

class ZWelfareSevenGiftItem : public ZWelfareGiftItem {
public:
    static ZWelfareSevenGiftItem* create(const SWGiftRow& row, ZWelfareGiftPage& page);
    using ZWelfareGiftItem::ZWelfareGiftItem;
};

// --- Growth fund.

class ZGrowthFund : public ZWelfareListPage {
public:
    static ZGrowthFund* create();
    ZGrowthFund();

    void initViewUI();
    void chargeBtn(engine::Node* sender);
    void growthFundFunc(ZByteBuffer* reply);
    static void S_growthFundFunc(engine::Object* target, ZByteBuffer* reply);
    /// Nothing calls these.
    void buyIsSuccess(engine::Node* node, void* result);
    void clickChargeEffectCallBack(engine::Node* node);
    void scrollEnterEffect(Done done) override;

    ZButton* buyButton() const { return buy_; }
    /// Sends 8.34 for a row; the row is marked received only when the server agrees.
    void receive(int32_t rowId);

protected:
    void onEnter() override;
    void onExit() override;

private:
    engine::Node* holder_ = nullptr;
    ZButton* buy_ = nullptr;
    int32_t pending_ = 0;
};

class ZGrowthFundItem : public ZScrollItem {
public:
    static ZGrowthFundItem* create(const ZWeflare::SWGrowthFundData& row, ZGrowthFund& page);
    ZGrowthFundItem(const ZWeflare::SWGrowthFundData& row, ZGrowthFund& page);
    void receiveBtn(engine::Node* sender);
    void OnClick() override { isCanClick(); }
    int32_t rowId() const { return row_.id; }
    ZButton* button() const { return button_; }

private:
    ZWeflare::SWGrowthFundData row_;
    engine::Weak<ZGrowthFund> page_;
    ZButton* button_ = nullptr;
};

// --- Limited-time gifts.

class ZTimeLimitGift : public ZWelfareListPage {
public:
    static constexpr size_t kSlots = 4;
    static ZTimeLimitGift* create();
    ZTimeLimitGift();

    void initViewUI();
    void update(float dt) override;
    void chargeBtn(engine::Node* sender);
    void clickChargeEffectCallBack(engine::Node* node);
    void timeLimitGiftFunc(ZByteBuffer* reply);
    static void S_timeLimitGiftFunc(engine::Object* target, ZByteBuffer* reply);
    void scrollEnterEffect(Done done) override;
    void receive(int32_t rowId);

    engine::Label* countdown() const { return countdown_; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    engine::Node* holder_ = nullptr;
    engine::Label* countdown_ = nullptr;
    int32_t pending_ = 0;
};

class ZTimeLimitGiftItem : public ZScrollItem {
public:
    static ZTimeLimitGiftItem* create(const ZWeflare::SWTimeLimitGiftData& row, ZTimeLimitGift& page);
    ZTimeLimitGiftItem(const ZWeflare::SWTimeLimitGiftData& row, ZTimeLimitGift& page);
    void receiveBtn(engine::Node* sender);
    void OnClick() override { isCanClick(); }
    int32_t rowId() const { return row_.id; }
    ZButton* button() const { return button_; }
    /// The slots that hold a reward.
    size_t shownRewards() const { return shown_; }

private:
    ZWeflare::SWTimeLimitGiftData row_;
    engine::Weak<ZTimeLimitGift> page_;
    ZButton* button_ = nullptr;
    size_t shown_ = 0;
};
