// The exchange shops of the special currencies: the goods that the server offers for one currency, each exchangeable
// a limited number of times, the balance, and a paid refresh of the offer. Type 1 is the space-rift popup; types 3,
// 4 and 5 are tab pages (arena honour 4, exploration badges 5) that their screens show and hide.
#pragma once

#include "ZData/records/ZShopRecords.h"
#include "ZUtility/lists/ZScrollItem.h"
#include "ZUtility/widgets/ZWidgetStyle.h"
#include "engine/core/Object.h"
#include "engine/scene/Node.h"

#include <vector>

class ZButton;
class ZByteBuffer;
class ZScrollPage;

/// One row: a good, the exchanges left and its button.
class ZPresitigeItem : public ZScrollItem {
public:
    /// `goods` is the length of the shop's list, which the exchanged counts must cover.
    static ZPresitigeItem* create(int index, const SPLingShi& good, engine::Size size, size_t goods);
    ZPresitigeItem(int index, const SPLingShi& good, engine::Size size, size_t goods);

    void exchangeBtn(engine::Node* sender);
    void OnClick() override;

    int index() const { return index_; }
    int32_t goodsId() const { return good_.goodsId; }
    int32_t left() const { return left_; }
    ZButton* button() const { return button_; }

private:
    int index_ = 0;
    SPLingShi good_;
    int32_t left_ = 0;
    ZButton* button_ = nullptr;
};

class ZPresitigeShop : public engine::Node {
public:
    using SPSPublicShop = SPLingShi;
    enum Type { SpaceRift = 1, SecondPopup = 2, TabShop = 3, ArenaHonour = 4, ExploreBadges = 5 };

    static ZPresitigeShop* create(int type);
    explicit ZPresitigeShop(int type);

    void scrollEnterEffect(engine::Node* target, ZSenderCallback callback);
    void scrollLeaveEffect(engine::Node* target, ZSenderCallback callback);
    void scrollStopEffect(engine::Node* target, ZSenderCallback callback);

    void initViewUI();
    void refreshBtn(engine::Node* sender);
    void refreshShopCallFunc(engine::Node* sender);
    void closeBtn(engine::Node* sender);

    void refreshShopInfoMsgFunc(ZByteBuffer* reply);
    void refreshBtnMsgFunc(ZByteBuffer* reply);
    static void S_refreshShopInfoMsgFunc(engine::Object* target, ZByteBuffer* reply);
    static void S_refreshBtnMsgFunc(engine::Object* target, ZByteBuffer* reply);

    int type() const { return type_; }
    bool popup() const { return type_ == SpaceRift || type_ == SecondPopup; }
    const std::vector<SPSPublicShop>& goods() const { return goods_; }
    ZScrollPage* page() const { return page_; }
    int32_t refreshPrice() const { return refreshPrice_; }

    /// The balance of a shop type's currency; 0 for a type outside 1-5.
    static int64_t balance(int type);
    /// The exchanges left of the good at `index` of a list of `goods` goods: 0 without a counts list, and 0 when
    /// the counts are fewer than the goods, as they then cannot be matched to the goods by place.
    static int32_t exchangesLeft(const SPLingShi& good, int index, const SPFixedShop* counts, size_t goods);

    bool onTouchBegan(engine::Touch& touch) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void addTopInfo();
    void openNotEnough();

    int type_ = 0;
    engine::Node* content_ = nullptr;
    ZScrollPage* page_ = nullptr;
    std::vector<engine::Ref<ZScrollItem>> rows_;
    std::vector<SPSPublicShop> goods_;
    bool keepPosition_ = false;
    int32_t refreshPrice_ = 0;
};
