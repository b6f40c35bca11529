/*
 * Runs the full-screen welfare centre: a clipped, draggable strip of buttons built from the open
 * page ids in the welfare data, and the page that the selected button stands for. Entering the
 * scene or tapping a button makes the strip call switchUI; switchTo then lets a visible list page
 * play its leave effect, and show makes or reuses the target. The player's welfare data and the
 * strip offset kept in the main scene are shared state; the offset lets a rebuilt strip stand
 * where the old one stood. Without data the centre sends a request and has no strip until
 * refreshButtonMondule runs.
 */
#include "shop/welfare/ZWefareContainer.h"

#include "ZData/net/ZNetManager.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/dialogs/ZDialogLook.h"
#include "ZUtility/dialogs/overlays/ZScreenDarkened.h"
#include "ZUtility/dialogs/overlays/ZWaitUI.h"
#include "ZUtility/ui/ZCountdown.h"
#include "ZUtility/ui/ZElementId.h"
#include "ZUtility/ui/ZFullScreen.h"
#include "ZUtility/ui/ZNet.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZRewardIcons.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/button/ZButtonType.h"
#include "engine/action/Action.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "mainscene/ZMainScene.h"
#include "shop/ZShopLook.h"
#include "shop/view/ZShopView.h"
#include "shop/welfare/ZWelfareLists.h"
#include "shop/welfare/ZWelfarePosters.h"

#include <cmath>

namespace {

constexpr ElementId kBackground{123000};
constexpr ElementId kLeftArrow{123001};
constexpr ElementId kRightArrow{123002};
constexpr ElementId kStripView{123003};
constexpr ElementId kButtonSize{123004};
constexpr ElementId kSelectBox{123005};
constexpr ElementId kPagePicture{123006};
constexpr ElementId kTextPicture{123007};
constexpr ElementId kRedMark{123008};
constexpr ElementId kClose{123009};
constexpr ElementId kHotMark{123010};
constexpr ElementId kBadge{149007};

constexpr ZNetMsg kWelfareMsg{8, 32};
// Largest horizontal shift of a single move event that still counts as part of a tap. The test is
// strict and made per event: a shift of 5 keeps the tap, a shift of 6 makes the touch a drag.
constexpr float kDragStep = 5;
constexpr float kSnapSeconds = 0.3f;
constexpr engine::Color kGrey{125, 125, 125};

ZMainScene* mainScene()
{
    return ZMainScene::getMainScene();
}

/// The pictures and marks of a page id; null pictures for an id the client does not know.
struct PageLook {
    const char* button = nullptr;
    const char* text = nullptr;
};

PageLook lookOf(int pageId)
{
    switch (pageId) {
    case welfare::kSignInPage: return {"wuBtn3.png", "wuText3.png"};
    case welfare::kSevenDaysPage: return {"wuBtn1.png", "wuText1.png"};
    case welfare::kDrawPage: return {"wuBtn4.png", "wuText4.png"};
    case welfare::kTimeLimitPage: return {"wuBtn5.png", "wuText5.png"};
    case welfare::kGrowthFundPage: return {"wuBtn7.png", "wuText7.png"};
    case welfare::kLevelGiftPage: return {"wuBtn6.png", "wuText6.png"};
    case welfare::kPermanentPage: return {"wuBtn8.png", "wuText8.png"};
    case welfare::kGamblingPage: return {"wuBtn2.png", "wuText2.png"};
    default: return {};
    }
}

// The draw, permanent and gambling pages fall to the default and so have no red mark. A button
// asks once, when it is made, so a change of these flags shows only after the strip is rebuilt.
bool redMarkOf(const ZWeflare& w, int pageId)
{
    switch (pageId) {
    case welfare::kSignInPage: return w.getIsCanSignIn();
    case welfare::kSevenDaysPage: return w.getIsSevenDaysGift();
    case welfare::kTimeLimitPage: return w.getIsTimeLimitGift();
    case welfare::kGrowthFundPage: return w.getIsReceiveGrwothFund();
    case welfare::kLevelGiftPage: return w.getIsReceiveLevelGigt();
    default: return false;
    }
}

bool hotOf(const ZWeflare& w, int pageId)
{
    switch (pageId) {
    case welfare::kSignInPage: return w.signInFlag;
    case welfare::kSevenDaysPage: return w.sevenDaysFlag;
    case welfare::kDrawPage: return w.drawFlag;
    case welfare::kTimeLimitPage: return w.timeLimitFlag;
    case welfare::kGrowthFundPage: return w.growthFundFlag;
    case welfare::kLevelGiftPage: return w.levelGiftFlag;
    case welfare::kPermanentPage: return w.lastFlag;
    case welfare::kGamblingPage: return w.gamblingFlag;
    default: return false;
    }
}

}

namespace welfare {

// The result is borrowed from the player object, so the code here fetches it anew for each use and
// does not keep it in a member. It is null when there is no player as well as when the player has
// no welfare data.
ZWeflare* data()
{
    auto& player = ZPlayerManager::instance()->player;
    return player ? player->welfare.get() : nullptr;
}

// An empty icon is the one sign for nothing to show, and addReward tests only that. Kind 2 is an
// item looked up by id, which carries a quality in place of a frame name; kinds 8 and 9 need the
// caller's consent; kinds without a case try the currency icons. Kind 14 gives the currency box
// with ei0001.png, while kind 9 with withKind9 false gives an empty look.
RewardLook rewardLook(const ZWeflare::SWItemInfo& reward, bool withBadges, bool withKind9)
{
    switch (reward.kind) {
    case 2: {
        ui::ItemPictures item = ui::itemPictures(reward.id);
        if (!item.known)
            return {};
        return {.icon = std::move(item.icon), .itemQuality = item.quality};
    }
    case 8:
        if (!withBadges)
            return {};
        return {.icon = "pic/exploreUI.plist,explBadge.png", .badge = true};
    case 9:
        if (!withKind9)
            return {};
        return {ui::kCurrencyBox, "pic/emailIcon.plist,ei0014.png"};
    case 14: return {ui::kCurrencyBox, "pic/emailIcon.plist,ei0001.png"};
    default: {
        std::string icon = ui::currencyIcon(reward.kind);
        if (icon.empty())
            return {};
        return {ui::kCurrencyBox, std::move(icon)};
    }
    }
}

void addReward(engine::Node& parent, const ZWeflare::SWItemInfo& reward, bool withBadges, bool withKind9,
               engine::Point frameAt, engine::Size frameSize, engine::Point iconAt, engine::Size iconSize)
{
    const RewardLook look = rewardLook(reward, withBadges, withKind9);
    if (look.icon.empty())
        return;
    if (look.badge) {
        if (auto* icon = shoplook::sprite(look.icon)) {
            icon->setPosition(ui::point(kBadge) + iconAt - ui::point(kBadge));
            shoplook::fitTo(*icon, ui::size(kBadge));
            parent.addChild(icon, 2);
        }
        return;
    }
    // A quality of 0 or more means an item, whose frame getItemBox makes; the default of -1 leads
    // to the named frame. Frame and icon are tested separately, so a missing picture drops just
    // its own part.
    engine::Node* frame = look.itemQuality >= 0 ? ZUtility::getItemBox(look.itemQuality) : shoplook::sprite(look.frame);
    if (frame) {
        frame->setPosition(frameAt);
        shoplook::fitTo(*frame, frameSize);
        parent.addChild(frame, 1);
    }
    if (auto* icon = shoplook::sprite(look.icon)) {
        icon->setPosition(iconAt);
        shoplook::fitTo(*icon, iconSize);
        parent.addChild(icon, 2);
    }
}

std::string countdownText(int64_t msLeft)
{
    const ui::Countdown left = ui::countdownOf(msLeft);
    if (left.isOver())
        return ui::text("huodongyijieshu");
    return ui::textf("huodongdaojishi", static_cast<long long>(left.hours), static_cast<long long>(left.minutes),
                     static_cast<long long>(left.seconds));
}

ZWefareContainer* centreOf(engine::Node* page)
{
    // Starts at the node itself and climbs its parents. The result is null for a null node and for
    // one not yet attached below a centre, as is the case inside the constructor of a strip or
    // page.
    for (engine::Node* node = page; node; node = node->parent())
        if (auto* centre = dynamic_cast<ZWefareContainer*>(node))
            return centre;
    return nullptr;
}

void openRechargeTab()
{
    auto* shop = ZShopView::create();
    // Holds the new shop through the call, so that it is still valid for showTagIndex and is let
    // go at the end if openFullScreen did not take it.
    engine::Ref<engine::Node> hold(shop);
    if (ui::openFullScreen(shop, HomeWidgets::bars()))
        shop->showTagIndex(ZShopView::Charge);
}

}

// --- The centre.

ZWefareContainer* ZWefareContainer::create(int /*unused*/)
{
    return engine::make<ZWefareContainer>();
}

ZWefareContainer::ZWefareContainer()
{
    setName("welfareCentre");
    setContentSize(ui::size(kBackground));
    ui::addSprite(*this, kBackground, "pic/weflareUI.plist,wuBigBg.png", ui::Fit::Stretch, 0);
    if (auto* left = ui::addSprite(*this, kLeftArrow, "pic/weflareUI.plist,wuArrow.png", ui::Fit::Stretch, 0))
        left->setFlipX(true);
    ui::addSprite(*this, kRightArrow, "pic/weflareUI.plist,wuArrow.png", ui::Fit::Stretch, 0);
    if (auto* close = ui::addButton(*this, kClose, ButtonType::ClosePopup, {this, &ZWefareContainer::closeBtn},
                                    ui::kScreenPriority, 5))
        close->setName("welfareClose");
    registerInfo();
}

ZWefareContainer::~ZWefareContainer() = default;

void ZWefareContainer::registerInfo()
{
    // With data at hand the strip is built at once. Otherwise a wait overlay goes up, and it is
    // refreshButtonMondule that closes it, so the arrival of the data must lead to that method.
    if (welfare::data()) {
        refreshButtonMondule(nullptr);
        return;
    }
    ZWaitUI::openWait();
    net::send(kWelfareMsg);
}

void ZWefareContainer::refreshButtonMondule(engine::Node* /*unused*/)
{
    ZWaitUI::closeWait();
    int index = 0;
    if (strip_) {
        // The selection lives in the old strip, so it is read before that strip is removed, and
        // the new one opens on the same index. List pages come here after a claim to have the red
        // marks worked out again.
        index = strip_->selectedIndex();
        strip_->removeFromParent(true);
        strip_ = nullptr;
    }
    strip_ = ZButtonModule::create(ui::size(kStripView), ui::size(kButtonSize), index);
    strip_->setName("welfareStrip");
    ui::place(*strip_, kStripView);
    addChild(strip_, 3);
    // The inner node of a new strip starts at its default place. Without the kept offset, each
    // rebuild after a claim would throw the player back to the first buttons.
    if (auto* main = mainScene())
        strip_->setButtonModulePoint(main->welfareStripOffset);
}

// Turns page ids, which jump from 16 to 23, into dense indexes of pages_: 10 becomes 0 and 23
// becomes 7. The -1 for an unknown id must be tested before it is used as an index.
int ZWefareContainer::slotOf(int pageId)
{
    switch (pageId) {
    case welfare::kSignInPage: return SignIn;
    case welfare::kSevenDaysPage: return SevenDays;
    case welfare::kDrawPage: return Draw;
    case welfare::kTimeLimitPage: return TimeLimit;
    case welfare::kGrowthFundPage: return GrowthFund;
    case welfare::kLevelGiftPage: return LevelGift;
    case welfare::kPermanentPage: return Permanent;
    case welfare::kGamblingPage: return Gambling;
    default: return -1;
    }
}

engine::Node* ZWefareContainer::page(int pageId) const
{
    const int slot = slotOf(pageId);
    return slot < 0 ? nullptr : pages_[static_cast<size_t>(slot)].get();
}

engine::Node* ZWefareContainer::shownPage() const
{
    for (const auto& p : pages_)
        if (p && p->isVisible())
            return p;
    return nullptr;
}

void ZWefareContainer::switchUI(int pageId)
{
    switch (pageId) {
    case welfare::kSignInPage: everySingIn(); break;
    case welfare::kSevenDaysPage: sevenGift(); break;
    case welfare::kDrawPage: timeLimitThatCard(); break;
    case welfare::kTimeLimitPage: timeLimitGigt(); break;
    case welfare::kGrowthFundPage: growthFund(); break;
    case welfare::kLevelGiftPage: levelGift(); break;
    case welfare::kPermanentPage: permanentGift(); break;
    case welfare::kGamblingPage: gamblingGame(); break;
    default: break;
    }
}

void ZWefareContainer::switchTo(Slot target, void (ZWefareContainer::*show)(engine::Node*))
{
    // The target itself is skipped, so choosing the page already shown goes straight to the call
    // at the end. `show` is handed to the leave effect and runs only when that is done; since at
    // most one page is visible, the first list page found is the one to wait for. A visible page
    // of another type does not delay the switch.
    for (size_t k = 0; k < SlotCount; ++k) {
        if (static_cast<int>(k) == target || !pages_[k] || !pages_[k]->isVisible())
            continue;
        if (auto* list = dynamic_cast<ZWelfareListPage*>(pages_[k].get())) {
            list->scrollLeaveEffect({this, show});
            return;
        }
    }
    (this->*show)(this);
}

// This method and the seven after it pair a slot with the callback that shows it. Both must name
// the same page: switchTo uses the slot to find what has to leave, but the callback alone decides
// what appears.
void ZWefareContainer::everySingIn()
{
    switchTo(SignIn, &ZWefareContainer::addEverySignInUI);
}
void ZWefareContainer::sevenGift()
{
    switchTo(SevenDays, &ZWefareContainer::addSevenGiftUI);
}
void ZWefareContainer::timeLimitThatCard()
{
    switchTo(Draw, &ZWefareContainer::addTimeLimitThatCard);
}
void ZWefareContainer::timeLimitGigt()
{
    switchTo(TimeLimit, &ZWefareContainer::addTimeLimitGiftUI);
}
void ZWefareContainer::growthFund()
{
    switchTo(GrowthFund, &ZWefareContainer::addGrowthFundUI);
}
void ZWefareContainer::levelGift()
{
    switchTo(LevelGift, &ZWefareContainer::addLevelGiftUI);
}
void ZWefareContainer::permanentGift()
{
    switchTo(Permanent, &ZWefareContainer::addPermanentGift);
}
void ZWefareContainer::gamblingGame()
{
    switchTo(Gambling, &ZWefareContainer::addGamblingGameUI);
}

void ZWefareContainer::addEverySignInUI(engine::Node*)
{
    show(SignIn);
}
void ZWefareContainer::addSevenGiftUI(engine::Node*)
{
    show(SevenDays);
}
void ZWefareContainer::addTimeLimitThatCard(engine::Node*)
{
    show(Draw);
}
void ZWefareContainer::addTimeLimitGiftUI(engine::Node*)
{
    show(TimeLimit);
}
void ZWefareContainer::addGrowthFundUI(engine::Node*)
{
    show(GrowthFund);
}
void ZWefareContainer::addLevelGiftUI(engine::Node*)
{
    show(LevelGift);
}
void ZWefareContainer::addPermanentGift(engine::Node*)
{
    show(Permanent);
}
void ZWefareContainer::addGamblingGameUI(engine::Node*)
{
    show(Gambling);
}

engine::Node* ZWefareContainer::make(Slot slot)
{
    switch (slot) {
    case SignIn: return ZWelfareEveryDayContainer::create();
    case SevenDays: return ZWelfareSevenGiftContainer::create();
    case Draw: return ZWelfareTimeDrawContainer::create();
    case TimeLimit: return ZTimeLimitGift::create();
    case GrowthFund: return ZGrowthFund::create();
    case LevelGift: return ZWelfareLevPacksContainer::create();
    case Permanent: return ZPermanentGift::create();
    case Gambling: return ZGamblingUI::create();
    default: return nullptr;
    }
}

void ZWefareContainer::show(Slot target)
{
    for (size_t k = 0; k < SlotCount; ++k)
        if (static_cast<int>(k) != target && pages_[k])
            pages_[k]->setVisible(false);
    auto& page = pages_[static_cast<size_t>(target)];
    const bool fresh = !page;
    if (fresh) {
        page = make(target);
        if (!page)
            return;
        addChild(page, 1);
    }
    page->setVisible(true);
    // A reused list page may still be in the middle of an effect, so that is stopped before the
    // enter effect starts. A page made just now has nothing to stop.
    if (auto* list = dynamic_cast<ZWelfareListPage*>(page.get())) {
        if (!fresh)
            list->scrollStopEffect({});
        list->scrollEnterEffect({});
    }
}

void ZWefareContainer::closeBtn(engine::Node* /*sender*/)
{
    ZScreenDarkened::show({this, &ZWefareContainer::closeBtnEffectCallBack});
}

void ZWefareContainer::closeBtnEffectCallBack(engine::Node* /*node*/)
{
    if (auto* main = mainScene()) {
        // removeCurShowNode may drop the last other reference to this centre, so the local one
        // keeps it alive until the block ends.
        engine::Ref<engine::Node> hold(this);
        main->removeCurShowNode();
        main->setViewVisiableState(HomeWidgets::all());
    }
}

void ZWefareContainer::onExit()
{
    Node::onExit();
    // The offset outlives a strip but not the centre's stay in the scene; after this reset the
    // next visit starts at the first button.
    if (auto* main = mainScene())
        main->welfareStripOffset = {0, 0};
}

// --- The strip.

ZButtonModule* ZButtonModule::create(engine::Size viewSize, engine::Size buttonSize, int selectedIndex)
{
    return engine::make<ZButtonModule>(viewSize, buttonSize, selectedIndex);
}

ZButtonModule::ZButtonModule(engine::Size viewSize, engine::Size buttonSize, int selectedIndex)
    : viewSize_(viewSize), buttonSize_(buttonSize), selected_(selectedIndex)
{
    setContentSize(viewSize_);
    auto* strip = engine::Node::create();
    strip->setContentSize(viewSize_);
    addChild(strip);
    stripNode_ = strip;
    // Points count from the node's centre, so this lays the left edge of the first button on the
    // left edge of the view. For a view 800 wide and buttons 160 wide it is 80 - 400 = -320, and
    // the button covers -400 to -240.
    firstX_ = buttonSize_.width / 2 - viewSize_.width / 2;
    createButtonList();
}

void ZButtonModule::createButtonList()
{
    const ZWeflare* w = welfare::data();
    if (!w)
        return;
    // Buttons keep the order of openBlocks, and buttons_, count_ and totalWidth_ grow together:
    // with a width of 160 the third button lies 320 to the right of firstX_ and brings totalWidth_
    // to 480.
    for (const int32_t id : w->openBlocks) {
        auto* button = ZButtonItem::create(buttonSize_, id);
        button->setName("welfarePage" + std::to_string(id));
        button->setPosition({firstX_ + static_cast<float>(count_) * buttonSize_.width, 0});
        stripNode_->addChild(button);
        buttons_.push_back(button);
        totalWidth_ += buttonSize_.width;
        ++count_;
    }
}

void ZButtonModule::setButtonModulePoint(engine::Point point)
{
    if (stripNode_)
        stripNode_->setPosition(point);
}

engine::Rect ZButtonModule::getBoundingBox(const engine::Node& node)
{
    return engine::Rect::around(node.position(), node.contentSize());
}

void ZButtonModule::onEnter()
{
    Node::onEnter();
    registerTouch(ui::kScreenPriority, true);
    // The index comes from an earlier strip, and the data may list fewer pages by now: index 5
    // with 4 buttons falls back to 0.
    if (selected_ >= count_)
        selected_ = 0;
    if (buttons_.empty())
        return;
    buttons_[static_cast<size_t>(selected_)]->setHighlighted(true);
    // The first switch waits until here, because the constructor runs without a parent and
    // centreOf would find nothing.
    if (auto* centre = welfare::centreOf(this))
        centre->switchUI(buttons_[static_cast<size_t>(selected_)]->pageId());
}

void ZButtonModule::onExit()
{
    unregisterTouch();
    Node::onExit();
}

bool ZButtonModule::insideView(const engine::Touch& touch) const
{
    const engine::Point local = convertToNodeSpace(touch.location);
    return std::abs(local.x) <= viewSize_.width / 2 && std::abs(local.y) <= viewSize_.height / 2;
}

bool ZButtonModule::onTouchBegan(engine::Touch& touch)
{
    // The whole chain of parents is checked, since this node can be visible itself while a hidden
    // parent keeps it off the screen.
    for (const engine::Node* node = this; node; node = node->parent())
        if (!node->isVisible())
            return false;
    if (!insideView(touch))
        return false;
    lastTouch_ = touch.location;
    dragged_ = false;
    return true;
}

void ZButtonModule::onTouchMoved(engine::Touch& touch)
{
    if (!insideView(touch)) {
        // The last point is followed even outside the view, so a finger that comes back in does
        // not make the strip jump by the distance covered outside.
        lastTouch_ = touch.location;
        return;
    }
    const float dx = touch.location.x - lastTouch_.x;
    lastTouch_ = touch.location;
    stripNode_->setPositionX(stripNode_->position().x + dx);
    if (std::abs(dx) > kDragStep)
        dragged_ = true;
}

void ZButtonModule::onTouchEnded(engine::Touch& touch)
{
    auto* main = ZMainScene::getMainScene();
    engine::Point kept = stripNode_->position();
    // How far the buttons reach beyond the view, and so also the farthest allowed shift to the
    // left. Eight buttons of 160 in a view of 800 give 480: a strip released at -600 returns to
    // -480, and one released at 30 returns to 0. Without overflow the strip goes back to 0 on
    // every release.
    const float overflow = totalWidth_ - viewSize_.width;
    engine::Point target = kept;
    if (overflow > 0) {
        if (kept.x < -overflow)
            target = {-overflow, 0};
        else if (kept.x > 0)
            target = {0, 0};
    } else {
        target = {0, 0};
    }
    if (target != kept || overflow <= 0) {
        stripNode_->stopAllActions();
        stripNode_->runAction(engine::MoveTo::create(kSnapSeconds, target));
        kept = target;
    }
    // Stores the end point of the snap and not the strip's present place, since the move takes
    // time and a strip built meanwhile has to stand where this one would have ended.
    if (main)
        main->welfareStripOffset = kept;
    const engine::Point at = stripNode_->convertToNodeSpace(touch.location);
    // After a drag no button changes its look or the page. After a tap the button under the finger
    // lights up and the ones beside it go dark; a tap on the selected button does not switch
    // again.
    for (size_t k = 0; k < buttons_.size(); ++k) {
        ZButtonItem* button = buttons_[k];
        if (getBoundingBox(*button).contains(at)) {
            if (static_cast<int>(k) != selected_ && !dragged_) {
                selected_ = static_cast<int>(k);
                button->setHighlighted(true);
                if (auto* centre = welfare::centreOf(this))
                    centre->switchUI(button->pageId());
            }
        } else if (!dragged_) {
            button->setHighlighted(false);
        }
    }
    dragged_ = false;
}

void ZButtonModule::visit(engine::Renderer& renderer, const engine::Transform& parent)
{
    if (!isVisible())
        return;
    // Only the centre goes through the transforms; the clip takes viewSize_ as it is. Push and pop
    // must stay paired around the children, so the visibility test returns before the push.
    const engine::Point origin = (parent * nodeToParentTransform()).apply(engine::Point(0, 0));
    renderer.pushScissor(engine::Rect::around(origin, viewSize_));
    Node::visit(renderer, parent);
    renderer.popScissor();
}

// --- A page button.

ZButtonItem* ZButtonItem::create(engine::Size size, int pageId)
{
    return engine::make<ZButtonItem>(size, pageId);
}

ZButtonItem::ZButtonItem(engine::Size size, int pageId) : pageId_(pageId)
{
    setContentSize(size);
    // The parts' points are from the button's centre, where the button stands.
    const auto at = [](ElementId e) { return ui::point(e); };
    const auto add = [&](std::string_view picture, ElementId e, int z) -> engine::Sprite* {
        auto* sprite = shoplook::sprite(picture);
        if (!sprite)
            return nullptr;
        sprite->setPosition(at(e));
        shoplook::fitTo(*sprite, ui::size(e));
        addChild(sprite, z);
        return sprite;
    };
    add("pic/weflareUI.plist,wuSelectBox.png", kSelectBox, 0);
    const PageLook look = lookOf(pageId);
    if (look.button) {
        add(std::string("pic/weflareUI.plist,") + look.button, kPagePicture, 1);
        add(std::string("pic/weflareUI.plist,") + look.text, kTextPicture, 1);
    }
    // The visible cover and the grey marks set below are the look of an unselected button; the
    // strip calls setHighlighted for the selected one on entering. At z order 2 the cover lies
    // over the pictures but under the marks.
    cover_ = dialogs::addCover(*this, 125, ui::size(kSelectBox), at(kSelectBox));
    cover_->setZOrder(2);
    if (const ZWeflare* w = welfare::data(); w && look.button) {
        if (hotOf(*w, pageId))
            hot_ = add("pic/shopView.plist,pihotIcon.png", kHotMark, 3);
        if (redMarkOf(*w, pageId))
            red_ = add("piRedInfo.png", kRedMark, 3);
    }
    for (engine::Node* mark : {hot_, red_})
        if (mark)
            mark->setColor(kGrey);
}

void ZButtonItem::setHighlighted(bool selected)
{
    cover_->setVisible(!selected);
    for (engine::Node* mark : {hot_, red_})
        if (mark)
            mark->setColor(selected ? engine::kWhite : kGrey);
}

bool ZButtonItem::getHighlighted() const
{
    return cover_->isVisible();
}
