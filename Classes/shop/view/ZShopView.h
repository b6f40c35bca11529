// The shop: one full screen of the main layer with a bar of four tabs, the treasure draw, the quick-buy list, the
// mysterious shop and the charge list. Each page is made when its tab is first chosen and then only hidden and
// shown, except the mysterious page, which every visit and refresh builds anew, and the charge page, which the
// shop pushes rebuild.
#pragma once

#include "ZUtility/widgets/ZWidgetStyle.h"
#include "engine/core/Object.h"
#include "engine/scene/Node.h"

class ZByteBuffer;
class ZMysteriousShop;
class ZPresitigeShop;
class ZSVChargeContainer;
class ZSVFindTreasure;
class ZSVShopContainer;
class ZTagList;

/// Has no back button: the player leaves through the bottom menu, which plays `playShopViewExitEffect` first.
class ZShopView : public engine::Node {
public:
    enum EZSVTagType { FindTreasure = 0, ShopList = 1, Mysterious = 2, Charge = 3 };

    static ZShopView* create();
    ZShopView();
    ~ZShopView() override;

    /// Chooses a tab as if it had been tapped.
    void showTagIndex(EZSVTagType tab);
    /// The tab that entering the stage opens after the find-treasure tab, which every opening passes through.
    void setStartTab(EZSVTagType tab) { startTab_ = tab; }
    /// Plays the charge list's exit when it is shown, then calls back; otherwise calls back at once.
    void playShopViewExitEffect(engine::Callback<engine::Node*> done);
    /// Builds the charge page again; the player state calls it after the shop and profile pushes.
    void refreshChargeInfo();
    void refreshVipShowInfo();
    /// Shows a new mysterious page in place of the old one.
    void refreshMysteriousShop(engine::Node* node = nullptr);

    void addXunBaoInfo(engine::Node* node = nullptr);
    void addShopInfo(engine::Node* node = nullptr);
    void addChongZhiInfo(engine::Node* node = nullptr);
    /// The exchange page of the shop's own currency. No tab leads to it.
    void addPresitigeShopInfo(engine::Node* node = nullptr);

    void TabButtonCallBack1(engine::Node* sender);
    void TabButtonCallBack2(engine::Node* sender);
    void TabButtonCallBack3(engine::Node* sender);
    void TabButtonCallBack4(engine::Node* sender);
    /// The exchange page's tab; the tab bar has no such tab.
    void TabButtonCallBack5(engine::Node* sender);
    /// Leaves the shop the way a back button would; no button calls it, the bottom menu leaves the shop.
    void UpLeftButtonCallBack(engine::Node* sender);

    /// The reply to the mysterious shop's refresh.
    void refreshMysteriousShopMsgFunc(ZByteBuffer* reply);
    /// The receiver that the link calls: hands the reply to the node that `target` is.
    static void S_refreshMysteriousShopMsgFunc(engine::Object* target, ZByteBuffer* reply);

    EZSVTagType currentTab() const { return tab_; }
    ZSVFindTreasure* findTreasurePage() const { return findTreasure_; }
    ZSVShopContainer* shopListPage() const { return shopList_; }
    ZMysteriousShop* mysteriousPage() const { return mysterious_; }
    ZSVChargeContainer* chargePage() const { return charge_; }
    ZPresitigeShop* exchangePage() const { return exchange_; }
    ZTagList* tagList() const { return tags_; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    EZSVTagType startTab_ = FindTreasure;
    void hidePages(bool treasure, bool shopList, bool mysterious, bool charge, bool exchange);
    /// Opens a page once the supplies or recharge list that shows has played its way out; at once when neither does.
    void openAfterListsLeave(void (ZShopView::*open)(engine::Node*));
    void leaveShop(engine::Node* node);
    static bool shown(const engine::Node* page) { return page && page->isVisible(); }

    engine::Ref<ZTagList> tags_;
    engine::Ref<ZSVFindTreasure> findTreasure_;
    engine::Ref<ZSVShopContainer> shopList_;
    engine::Ref<ZMysteriousShop> mysterious_;
    engine::Ref<ZSVChargeContainer> charge_;
    engine::Ref<ZPresitigeShop> exchange_;
    EZSVTagType tab_ = FindTreasure;
};
