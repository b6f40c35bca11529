// The welfare centre: the full screen of the server-driven welfare pages. A strip of page buttons, which the server's
// welfare data decides, chooses the page shown below it; pages are made on first use and then kept.
#pragma once

#include "ZData/welfare/ZWeflare.h"
#include "engine/core/Callback.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <string>
#include <vector>

class ZButtonItem;
class ZButtonModule;
class ZWefareContainer;

namespace welfare {

/// Page ids of the welfare data.
enum PageId : int32_t {
    kSignInPage = 10,
    kSevenDaysPage = 11,
    kDrawPage = 12,
    kTimeLimitPage = 13,
    kGrowthFundPage = 14,
    kLevelGiftPage = 15,
    kPermanentPage = 16,
    kGamblingPage = 23,
};

/// The welfare data; null before the server sent it.
ZWeflare* data();
/// The frame and icon of a reward: empty strings for a kind the page does not show. `withBadges` and
/// `withKind9` say whether the page knows those rows.
struct RewardLook {
    std::string frame;
    std::string icon;
    /// Badges have no frame and stand at the badge element.
    bool badge = false;
    /// Item frames are made by quality rather than named.
    int itemQuality = -1;
};
RewardLook rewardLook(const ZWeflare::SWItemInfo& reward, bool withBadges, bool withKind9);
/// Adds a reward's frame and icon to `parent`: the frame at `frameAt` sized `frameSize`, the icon at `iconAt`
/// sized `iconSize`. Nothing for a kind without a picture.
void addReward(engine::Node& parent, const ZWeflare::SWItemInfo& reward, bool withBadges, bool withKind9,
               engine::Point frameAt, engine::Size frameSize, engine::Point iconAt, engine::Size iconSize);
/// The event countdown: "huodongdaojishi" with hours, minutes and seconds, or "huodongyijieshu" at the end.
std::string countdownText(int64_t msLeft);
/// The centre that holds `page`, or null.
ZWefareContainer* centreOf(engine::Node* page);
/// Opens the shop on its recharge tab as the current screen.
void openRechargeTab();
/// The pages' order of rows: by id ascending, rows of equal ids in the order they came.
template <class Row>
void sortById(std::vector<Row>& rows, int32_t Row::*key)
{
    std::stable_sort(rows.begin(), rows.end(), [key](const Row& a, const Row& b) { return a.*key < b.*key; });
}

}

class ZWefareContainer : public engine::Node {
public:
    static ZWefareContainer* create(int unused);
    ZWefareContainer();
    ~ZWefareContainer() override;

    void registerInfo();
    void refreshButtonMondule(engine::Node* unused);
    void switchUI(int pageId);

    void everySingIn();
    void sevenGift();
    void timeLimitThatCard();
    void timeLimitGigt();
    void growthFund();
    void levelGift();
    void permanentGift();
    void gamblingGame();

    void addEverySignInUI(engine::Node* unused);
    void addSevenGiftUI(engine::Node* unused);
    void addTimeLimitThatCard(engine::Node* unused);
    void addTimeLimitGiftUI(engine::Node* unused);
    void addGrowthFundUI(engine::Node* unused);
    void addLevelGiftUI(engine::Node* unused);
    void addPermanentGift(engine::Node* unused);
    void addGamblingGameUI(engine::Node* unused);

    void closeBtn(engine::Node* sender);
    void closeBtnEffectCallBack(engine::Node* node);

    ZButtonModule* strip() const { return strip_; }
    /// The page of an id, or null before its first show.
    engine::Node* page(int pageId) const;
    /// The page shown, or null.
    engine::Node* shownPage() const;

protected:
    void onExit() override;

private:
    enum Slot { SignIn, SevenDays, Draw, TimeLimit, GrowthFund, LevelGift, Permanent, Gambling, SlotCount };
    static int slotOf(int pageId);
    /// Leaves the visible list page (if another) with its effect, then shows `target`.
    void switchTo(Slot target, void (ZWefareContainer::*show)(engine::Node*));
    void show(Slot target);
    engine::Node* make(Slot slot);

    engine::Ref<ZButtonModule> strip_;
    std::array<engine::Ref<engine::Node>, SlotCount> pages_;
};

/// The scrolling strip of page buttons. Drawing clips to its view.
class ZButtonModule : public engine::Node {
public:
    static ZButtonModule* create(engine::Size viewSize, engine::Size buttonSize, int selectedIndex);
    ZButtonModule(engine::Size viewSize, engine::Size buttonSize, int selectedIndex);

    void createButtonList();
    void setButtonModulePoint(engine::Point point);
    static engine::Rect getBoundingBox(const engine::Node& node);

    int selectedIndex() const { return selected_; }
    const std::vector<ZButtonItem*>& buttons() const { return buttons_; }
    engine::Node* stripNode() const { return stripNode_; }
    float totalWidth() const { return totalWidth_; }

    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;
    void visit(engine::Renderer& renderer, const engine::Transform& parent) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    bool insideView(const engine::Touch& touch) const;

    engine::Size viewSize_;
    engine::Size buttonSize_;
    engine::Node* stripNode_ = nullptr;
    float firstX_ = 0;
    float totalWidth_ = 0;
    int selected_ = 0;
    std::vector<ZButtonItem*> buttons_;
    int count_ = 0;
    bool dragged_ = false;
    engine::Point lastTouch_;
};

/// One page button: its frame, pictures, marks and the cover that shows while it is not selected.
class ZButtonItem : public engine::Node {
public:
    static ZButtonItem* create(engine::Size size, int pageId);
    ZButtonItem(engine::Size size, int pageId);

    void setHighlighted(bool selected);
    /// True while the cover shows, that is while the button is not selected.
    bool getHighlighted() const;
    int pageId() const { return pageId_; }
    bool hasRedMark() const { return red_ != nullptr; }
    bool hasHotMark() const { return hot_ != nullptr; }

private:
    int pageId_ = 0;
    engine::Node* cover_ = nullptr;
    engine::Node* red_ = nullptr;
    engine::Node* hot_ = nullptr;
};
