/*
 * Lays the VIP levels out as a strip of pages that a finger drags sideways, and sells each level's
 * gift pack. The pager makes one page per table row plus a copy of the first, which lets a drag
 * jump from one end of the strip to the other without a visible break. A purchase starts on a
 * page, passes through its prompts to the pager's getItem, and comes back as a network reply that
 * the pager applies to the pages of the level it remembered. Reward icons take their own touches
 * and open the item prompt.
 */
#include "shop/vip/ZVipPages.h"

#include "ZData/net/ZNetManager.h"
#include "ZData/rows/ZVipArenaRows.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZData/state/ZRows.h"
#include "ZData/state/ZStateScreens.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/back/ZScreenHooks.h"
#include "ZUtility/dialogs/overlays/ZWaitUI.h"
#include "ZUtility/dialogs/prompt/ZPromptUI.h"
#include "ZUtility/dialogs/quickbuy/ZPBPUpPrompt.h"
#include "ZUtility/ui/ZElementId.h"
#include "ZUtility/ui/ZNet.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZRewardIcons.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/ui/ZTouchPriority.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/button/ZButtonType.h"
#include "engine/action/Action.h"
#include "engine/input/Touch.h"
#include "engine/render/ClippingRect.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "shop/ZShopLook.h"
#include "shop/ZShopTables.h"
#include "shop/vip/ZVipDescribe.h"

#include <array>
#include <cmath>

namespace {

// The same element places the pager in the window and gives its size here, so one layout entry
// controls both.
constexpr ElementId kPages{184037};
constexpr ElementId kDotFirst{184034};
constexpr ElementId kDotCentre{184035};
constexpr ElementId kPageBg{184010};
constexpr ElementId kTextBg{184011};
constexpr ElementId kOpenLine{184012};
constexpr ElementId kNeedLine{184013};
constexpr ElementId kFirstLine{184015};
constexpr ElementId kSecondLine{184016};
constexpr ElementId kSecondColumn{184017};
constexpr ElementId kGiftButton{184033};
constexpr ElementId kFirstReward{184039};
constexpr ElementId kNextReward{184043};
constexpr ElementId kGiftDiamond{184044};
constexpr ElementId kGiftPrice{184045};
constexpr ElementId kRewardFrame{149007};
constexpr ElementId kRewardIcon{149008};
constexpr ElementId kRewardAmount{149009};

constexpr ZNetMsg kGiftMsg{3, 36};
constexpr ZNetMsg kGiftReply{3, 37};
/// Lines shown in the first column before the second starts, and what the second holds above the gift.
constexpr int kLinesPerColumn = 8;
// Together with the first column this makes room for 20 lines, exactly as many as `kLines` holds.
constexpr int kSecondColumnLines = 12;
/// The item prompt opened from a VIP reward.
constexpr int kItemPromptFromVip = 5;

/// A privilege line: its caption picture and the column of table 27 it shows.
struct Line {
    // Tells addPrivileges how to show the value: 0 as a picture, 4 and 20 as a fixed text, the
    // others as a number. It is no index, as 11 is left out.
    int key;
    const char* caption;
    int32_t ZVipTable::*value;
};
constexpr std::array<Line, 20> kLines{{
    {0, "vdNameColorPath.png", &ZVipTable::nameColor},
    {1, "vdTiliMax.png", &ZVipTable::staminaMaxBonus},
    {2, "vdQianghuadianMax.png", &ZVipTable::strengthenPointMax},
    {3, "vdShulianduMax.png", &ZVipTable::skillPointMax},
    {4, "", &ZVipTable::sweep},
    {5, "vdBuyTiliNum.png", &ZVipTable::staminaBuys},
    {6, "vdBuyMoneyNum.png", &ZVipTable::goldBuys},
    {7, "vdBuyEnergyNum.png", &ZVipTable::energyBuys},
    {8, "vdBuyArenaTimes.png", &ZVipTable::arenaChallengeBuys},
    {9, "vdGiveTili.png", &ZVipTable::staminaGiftsGiven},
    {10, "vdGetTili.png", &ZVipTable::staminaGiftsReceived},
    {12, "vdFreeQuick.png", &ZVipTable::freeSweeps},
    {13, "vdExploreRefresh.png", &ZVipTable::exploreRefreshes},
    {14, "vdVisitRefresh.png", &ZVipTable::visitRefreshes},
    {15, "vdJingyingFBEXTNum.png", &ZVipTable::eliteExtraAttempts},
    {16, "vdYingxiongFBEXTNum.png", &ZVipTable::heroExtraAttempts},
    {17, "vdFbExpAdd.png", &ZVipTable::dungeonExpBonus},
    {18, "vdFbMoneyAdd.png", &ZVipTable::dungeonGoldBonus},
    {19, "vdFbEnergyAdd.png", &ZVipTable::dungeonEnergyBonus},
    {20, "vidFbArenaSkip.png", &ZVipTable::battleSkip},
}};

int toInt(const std::string& text)
{
    return static_cast<int>(ZUtility::strToUi64(text));
}

// Adds the node at `at` with the given anchor, which need not be its centre. A null node, such as
// a picture that was not found, is passed over.
engine::Point centreOf(engine::Node& parent, engine::Point at, engine::Node* node, engine::Point anchor, int z)
{
    if (!node)
        return at;
    node->setAnchorPoint(anchor);
    node->setPosition(at);
    parent.addChild(node, z);
    return at;
}

}

// --- The pager.

ZVipDescribeContainer* ZVipDescribeContainer::show()
{
    return engine::make<ZVipDescribeContainer>();
}

ZVipDescribeContainer::ZVipDescribeContainer()
{
    setName("vipPages");
    const engine::Size size = ui::size(kPages);
    setContentSize(size);
    width_ = size.width;
    auto* clip = engine::ClippingRect::create(size);
    // The pager's own origin is its centre, so the clip starts half a size to the left and below,
    // and the holder moves the origin back to the middle.
    clip->setPosition({-size.width / 2, -size.height / 2});
    addChild(clip);
    moving_ = engine::Node::create();
    // The pages stand on the pager's centre, inside the clip that starts at its lower-left corner.
    moving_->setPosition(0, 0);
    auto* holder = engine::Node::create();
    holder->setPosition({size.width / 2, size.height / 2});
    holder->addChild(moving_);
    clip->addChild(holder);

    std::vector<const ZVipTable*> rows;
    const size_t count = shoptables::rowCount<ZVipTable>();
    // Starts at the second row, since the first belongs to no page, and stops at the first missing
    // key. The pages therefore have no gaps, and index k stands for VIP level k + 1.
    for (unsigned key = 2; key <= count; ++key) {
        const auto* row = zstate::findRow<ZVipTable>(key);
        if (!row)
            break;
        rows.push_back(row);
    }
    levels_ = rows.size();
    // Runs one step past the last level: with 12 levels, index 12 wraps to row 0 and becomes the
    // copy of the first page. The check for empty rows also keeps the remainder from dividing by
    // zero.
    for (size_t k = 0; k <= levels_ && !rows.empty(); ++k) {
        auto* page = ZVipDescribeItem::show(rows[k % levels_], this);
        page->setPosition(static_cast<float>(k) * width_, 0);
        moving_->addChild(page);
        pages_.emplace_back(page);
    }
    const float d = ui::point(kDotCentre).x - ui::point(kDotFirst).x;
    // Centres the row of dots: 12 dots spaced 20 apart start 110 left of the middle. The pager's
    // own position is taken off because the dots are its children, while the layout points are not
    // relative to it.
    const float first = ui::point(kDotCentre).x - static_cast<float>(levels_ - 1) * d / 2 - ui::point(kPages).x;
    const float y = ui::point(kDotCentre).y - ui::point(kPages).y;
    for (size_t k = 0; k < levels_; ++k) {
        auto* on = shoplook::sprite("pic/main.plist,page1.png");
        auto* off = shoplook::sprite("pic/main.plist,page2.png");
        // The marked and the plain picture lie on the same spot; refreshPagePoint shows one and
        // hides the other.
        for (auto* dot : {on, off}) {
            if (dot) {
                dot->setPosition(first + static_cast<float>(k) * d, y);
                addChild(dot, 3);
            }
        }
        dots_.emplace_back(on, off);
    }
    const int vip = ZPlayerManager::instance()->player->vipLevel;
    // Opens on the player's own level: VIP 3 gives index 2, and VIP 0, which has no page, gives
    // the first. The inner max keeps the upper bound from falling below the lower one when there
    // are no rows.
    const int current = std::clamp(vip - 1, 0, std::max(0, static_cast<int>(levels_) - 1));
    moving_->setPositionX(-static_cast<float>(current) * width_);
    refreshPagePoint(current);
}

ZVipDescribeContainer::~ZVipDescribeContainer() = default;

void ZVipDescribeContainer::onEnter()
{
    registerTouch(ui::kScreenPriority, true);
    Node::onEnter();
    // The receiver captures `this`, so it must be registered only while the pager is on the stage;
    // onExit removes it again.
    ZNetManager::instance()->addNetMsgFunc(kGiftReply.id(),
                                           {this, [this](ZByteBuffer* reply) { S_getLevelItemMsgFunc(this, reply); }});
}

void ZVipDescribeContainer::onExit()
{
    ZNetManager::instance()->removeNetMsgFunc(kGiftReply.id());
    unregisterTouch();
    Node::onExit();
}

void ZVipDescribeContainer::refreshPagePoint(int index)
{
    if (levels_ == 0)
        return;
    // An index outside the levels marks the first dot. This is what the copied page needs: with 12
    // levels it has index 12 and must look like page 0.
    const size_t marked = index < 0 || static_cast<size_t>(index) >= levels_ ? 0 : static_cast<size_t>(index);
    for (size_t k = 0; k < dots_.size(); ++k) {
        if (dots_[k].first)
            dots_[k].first->setVisible(k == marked);
        if (dots_[k].second)
            dots_[k].second->setVisible(k != marked);
    }
    marked_ = static_cast<int>(marked);
}

bool ZVipDescribeContainer::onTouchBegan(engine::Touch& touch)
{
    // The position is the centre of the pager in its parent's space, so the test compares
    // distances from it with half the size.
    const engine::Point local = parent()->convertToNodeSpace(touch.location);
    const engine::Size size = contentSize();
    if (std::abs(local.x - position().x) > size.width / 2 || std::abs(local.y - position().y) > size.height / 2)
        return false;
    // A touch takes over from a snap that is still running; otherwise the action and the finger
    // would both move the strip. With the direction cleared, letting go without a move starts no
    // new snap.
    moving_->stopAllActions();
    direction_ = None;
    return true;
}

void ZVipDescribeContainer::onTouchMoved(engine::Touch& touch)
{
    // The strip moves half as far again as the finger: 40 across the screen shifts the pages by
    // 60.
    const float dx = touch.delta().x * kDragFactor;
    const float span = static_cast<float>(levels_) * width_;
    float x = moving_->position().x + dx;
    if (dx < 0) {
        direction_ = Later;
        // Past the copy, the strip jumps back by its whole span. With 12 pages of 600, x = -7210
        // becomes -10, and the first page stands where its copy stood.
        if (x < -span)
            x += span;
    } else {
        // A purely vertical move has dx = 0 and also lands here. On a page that is already
        // aligned, the snap then aims at the place where the strip stands.
        direction_ = Earlier;
        // Before the first page the jump goes the other way: x = 10 becomes -7190, close to the
        // copy at the end.
        if (x > 0)
            x -= span;
    }
    moving_->setPositionX(x);
}

void ZVipDescribeContainer::onTouchEnded(engine::Touch& /*touch*/)
{
    resiveContianerPos();
}

void ZVipDescribeContainer::onTouchCancelled(engine::Touch& /*touch*/)
{
    resiveContianerPos();
}

// Finishes a drag by gliding to the next page edge in the direction of the last move. The distance
// dragged does not matter, so a short drag turns the page too.
void ZVipDescribeContainer::resiveContianerPos()
{
    if (direction_ == None || width_ <= 0)
        return;
    // With a width of 600 and x = -700, k is 1: Later glides to -1200, Earlier back to -600.
    const float k = std::floor(-moving_->position().x / width_);
    const float target = direction_ == Later ? -(k + 1) * width_ : -k * width_;
    moving_->runAction(engine::MoveTo::create(kSnapSeconds, {target, moving_->position().y}));
}

// Uses the drawing pass to follow the strip, so drags and snaps need not report where they end.
// The dots change only when the strip stands on a page edge, rounded to whole units; between pages
// the old mark stays.
void ZVipDescribeContainer::visit(engine::Renderer& renderer, const engine::Transform& parent)
{
    if (!isVisible())
        return;
    Node::visit(renderer, parent);
    const auto offset = static_cast<long>(std::lround(-moving_->position().x));
    const auto page = static_cast<long>(std::lround(width_));
    if (page > 0 && offset % page == 0)
        refreshPagePoint(static_cast<int>(offset / page));
}

void ZVipDescribeContainer::getItem(int level)
{
    // The reply handler takes the level from here, not from the reply, so it must be set before
    // the request goes out. It holds one purchase at a time.
    pendingLevel_ = level;
    net::send(kGiftMsg, int32_t{level});
    ZWaitUI::openWait();
}

void ZVipDescribeContainer::getLevelItemMsgFunc(ZByteBuffer* reply)
{
    // Closed before the reply is read, so that a refusal ends the waiting too.
    ZWaitUI::closeWait();
    if (net::showRefusal<int32_t>(*reply))
        return;
    // Every page of the level, the copy of the first level's page too, shows the gift as bought.
    for (const auto& page : pages_) {
        if (page->level() == pendingLevel_ && page->giftButton()) {
            // This replaces the button, so the next line reaches the new one.
            page->setButtonStatus(false);
            page->giftButton()->setIsCanClick(false);
            page->setGray();
        }
    }
    zscreens::refreshMainHeroInfo();
}

// --- One page.

ZVipDescribeItem* ZVipDescribeItem::show(const ZVipTable* row, ZVipDescribeContainer* container)
{
    return engine::make<ZVipDescribeItem>(row, container);
}

ZVipDescribeItem::ZVipDescribeItem(const ZVipTable* row, ZVipDescribeContainer* container) : container_(container)
{
    // Without a row the page stays blank, with level 0 and no gift button.
    if (!row)
        return;
    level_ = row->vipLevel;
    price_ = row->value1;
    setName("vipPage" + std::to_string(level_));
    ui::addSprite(*this, kPageBg, "pic/vipDescribe.plist,vdBg2.png", ui::Fit::Stretch);
    ui::addSprite(*this, kTextBg, "pic/vipDescribe.plist,vdTextBg.png", ui::Fit::Stretch, 1);
    const int vip = ZPlayerManager::instance()->player->vipLevel;
    // The caption depends on whether the player has reached this level; equal counts as open.
    ui::addLabel(*this, kOpenLine, ui::textf(vip < level_ ? "vtequanweikaiqi" : "vtequanyikaiqi", level_),
                 {.size = 22, .color = {221, 196, 202}, .anchor = {0, 0.5f}}, 2);
    ui::addLabel(*this, kNeedLine, ui::textf("chongzhizuankehuodetequan", row->rechargeNeed, level_),
                 {.size = 22, .color = {255, 246, 0}, .anchor = {0, 0.5f}}, 2);
    addPrivileges(*row);
    addGift(*row);
}

void ZVipDescribeItem::addPrivileges(const ZVipTable& row)
{
    // Taken from two layout points, so its sign already holds the direction in which the lines
    // run.
    const float step = ui::point(kSecondLine).y - ui::point(kFirstLine).y;
    int shown = 0;
    for (const Line& line : kLines) {
        const int32_t value = row.*(line.value);
        // A privilege the level does not have takes up no place, so the lines after it move up.
        if (value == 0)
            continue;
        if (shown >= kLinesPerColumn + kSecondColumnLines)
            break; // what does not fit above the gift is not shown
        // The first eight lines shown fill the first column. The ninth has shown = 8 and starts
        // the second column at place 0.
        const ElementId column = shown < kLinesPerColumn ? kFirstLine : kSecondColumn;
        const int inColumn = shown < kLinesPerColumn ? shown : shown - kLinesPerColumn;
        ++shown;
        engine::Point at = ui::point(column);
        at.y += step * static_cast<float>(inColumn);
        std::string caption = line.caption;
        if (line.key == 4) {
            if (value != 1 && value != 2)
                continue; // a place is used, nothing shown
            // The value picks the picture: 2 gives vdFbQuick2.png.
            caption = ui::format("vdFbQuick%d.png", value);
        }
        auto* picture = shoplook::sprite("pic/vipDescribe.plist," + caption);
        centreOf(*this, at, picture, {0, 0.5f}, 2);
        // The value follows the caption with a gap of 4: a caption at x = 100 and 120 wide puts it
        // at 224. Without a picture it starts at 104.
        const float after = at.x + (picture ? picture->contentSize().width : 0) + 4;
        if (line.key == 0) {
            // Here the row names a picture to show in place of the number, which only decides
            // whether the line appears.
            centreOf(*this, {after, at.y}, shoplook::sprite(row.text1), {0, 0.5f}, 2);
            continue;
        }
        const std::string text = line.key == 4 || line.key == 20 ? ui::text("kaiqi") : ui::format("%d", value);
        auto* label = engine::Label::create(text, ui::kFont, 20);
        label->setColor({0, 255, 18});
        label->enableShadow(ui::kShadowOffset);
        centreOf(*this, {after, at.y}, label, {0, 0.5f}, 2);
    }
}

void ZVipDescribeItem::addGift(const ZVipTable& row)
{
    diamond_ = ui::addSprite(*this, kGiftDiamond, "pic/publicImage.plist,piDiamond.png", ui::Fit::Stretch, 2);
    priceLabel_ = ui::addLabel(*this, kGiftPrice, ui::format("x%d", row.value1), {.size = 28}, 2);
    // A level without a gift keeps its diamond and price but gets no button. `giftButton()` is
    // then null, and the pager skips the page when a reply comes.
    if (row.rewards == "0")
        return;
    const float step = ui::point(kNextReward).x - ui::point(kFirstReward).x;
    const auto entries = ZUtility::parseString(row.rewards, ';');
    for (size_t k = 0; k < entries.size(); ++k) {
        auto* icon = ZVipRewardItem::create(entries[k]);
        // The icon tests touches against its content size, so without this it would not cover the
        // area it is drawn in.
        icon->setContentSize(ui::size(kNextReward));
        icon->setPosition(ui::point(kFirstReward) + engine::Point(step * static_cast<float>(k), 0));
        addChild(icon, 3);
    }
    // The player's list holds the levels whose gifts were bought; finding this level there gives
    // the bought button and the grey price.
    const auto& bought = ZPlayerManager::instance()->player->vipItemsGot;
    setButtonStatus(std::ranges::find(bought, level_) == bought.end());
    if (!button_->isCanClick())
        setGray();
}

// The two states are different button types, so a change needs a new button and not just a flag. A
// pointer to the old button must not be used after this call.
void ZVipDescribeItem::setButtonStatus(bool canBuy)
{
    if (button_)
        button_->removeFromParent(true);
    button_ = ui::addButton(*this, kGiftButton, canBuy ? ButtonType::BuyGift : ButtonType::GiftBought,
                            {this, &ZVipDescribeItem::getButtonCallback}, ui::kScreenPriority, 4);
    if (button_) {
        button_->setName("vipGift" + std::to_string(level_));
        button_->setIsCanClick(canBuy);
    }
}

void ZVipDescribeItem::setGray()
{
    if (diamond_)
        diamond_->setColor({128, 128, 128});
    if (priceLabel_)
        priceLabel_->setColor({128, 128, 128});
}

// First step of a purchase: the level is checked before the price is shown. A player who has
// reached it confirms in a prompt that leads to buyCallBack; the others get a prompt whose OK
// closes the VIP window.
void ZVipDescribeItem::getButtonCallback(engine::Node* /*sender*/)
{
    const ZPlayer& player = *ZPlayerManager::instance()->player;
    if (player.vipLevel >= level_) {
        ZPromptUI::showPromptUIByType(price_, {this, &ZVipDescribeItem::buyCallBack}, ZPromptUI::VipReward);
        return;
    }
    ZPBPUpPrompt::showOnScene(ZPBPUpPrompt::VipTooLow, ZVipDescribe::kBackType, {},
                              {this, &ZVipDescribeItem::okButtonCallback});
}

void ZVipDescribeItem::buyCallBack(engine::Node* /*sender*/)
{
    // Diamonds are compared when the player confirms, so a change while the prompt stood open
    // counts. Having exactly the price is enough.
    if (ZPlayerManager::instance()->player->diamonds >= price_) {
        // The pager owns the pages, so a page refers back to it only weakly; if it is gone, no
        // request is sent.
        if (auto* container = container_.get())
            container->getItem(level_);
        return;
    }
    ZPBPUpPrompt::showOnScene(ZPBPUpPrompt::DiamondsShort, ZVipDescribe::kBackType, {},
                              {this, &ZVipDescribeItem::okButtonCallback});
}

void ZVipDescribeItem::okButtonCallback(engine::Node* /*sender*/)
{
    // The window holds the pager that holds this page.
    for (engine::Node* node = parent(); node; node = node->parent()) {
        if (dynamic_cast<ZVipDescribe*>(node)) {
            // Removing the window may destroy this page with it, so the method returns at once and
            // touches no member.
            node->removeFromParent(true);
            return;
        }
    }
}

// --- A reward icon.

ZVipRewardItem* ZVipRewardItem::create(const std::string& text)
{
    return engine::make<ZVipRewardItem>(text);
}

// Reads "2,1001,5" as kind 2, id 1001 and amount 5, shown as x5. Missing parts count as 0, and
// kind 0 leaves the icon empty.
ZVipRewardItem::ZVipRewardItem(const std::string& text)
{
    const auto parts = ZUtility::parseString(text, ',');
    kind_ = !parts.empty() ? toInt(parts[0]) : 0;
    id_ = parts.size() > 1 ? toInt(parts[1]) : 0;
    amount_ = parts.size() > 2 ? toInt(parts[2]) : 0;
    if (kind_ == 0)
        return;
    std::string frame;
    std::string icon;
    switch (kind_) {
    case 2: {
        ui::ItemPictures item = ui::itemPictures(id_);
        // An unknown item leaves both names empty, so only the amount and its background are
        // drawn.
        if (item.known) {
            frame = ZUtility::itemBoxPicture(item.quality);
            icon = std::move(item.icon);
        }
        break;
    }
    case 14: icon = "pic/emailIcon.plist,ei0001.png"; break;
    case 8: icon = "pic/exploreUI.plist,explBadge.png"; break;
    default: icon = ui::currencyIcon(kind_); break;
    }
    // Kinds 4 to 14 share one box, including 8 and 14 with their own pictures. Kind 2 lies outside
    // the range and keeps the box of its quality.
    if (kind_ >= 4 && kind_ <= 14)
        frame = ui::kCurrencyBox;
    if (!frame.empty())
        ui::addSprite(*this, kRewardFrame, frame, ui::Fit::Stretch);
    if (!icon.empty())
        ui::addSprite(*this, kRewardIcon, icon, ui::Fit::Stretch, 1);
    // Background and label share one layout element; the z order keeps the number on top.
    ui::addSprite(*this, kRewardAmount, "pic/emailView.plist,evNumberBg.png", ui::Fit::Stretch, 2);
    ui::addLabel(*this, kRewardAmount, ui::format("x%d", amount_), {.size = 22}, 3);
}

void ZVipRewardItem::onEnter()
{
    Node::onEnter();
    registerTouch(ui::kScreenPriority, true);
}

void ZVipRewardItem::onExit()
{
    unregisterTouch();
    Node::onExit();
}

// The icon's origin is its centre, so half the size is allowed to each side, edges included.
bool ZVipRewardItem::inside(const engine::Touch& touch) const
{
    const engine::Point local = convertToNodeSpace(touch.location);
    const engine::Size size = contentSize();
    return std::abs(local.x) <= size.width / 2 && std::abs(local.y) <= size.height / 2;
}

bool ZVipRewardItem::onTouchBegan(engine::Touch& touch)
{
    return inside(touch);
}

void ZVipRewardItem::onTouchEnded(engine::Touch& touch)
{
    // The prompt opens on release, and only if the finger is still on the icon; sliding off
    // cancels it. Rewards with id 0 have nothing to open.
    if (!inside(touch) || id_ == 0)
        return;
    const auto& screens = ZScreenHooks::hooks().screens;
    const ZScreenHooks::Screen prompt = ZScreenHooks::call(screens.itemPrompt, id_, kItemPromptFromVip);
    auto& director = engine::Director::instance();
    // The screen comes from a hook and can be null; then the tap has no effect.
    if (prompt && director.runningScene()) {
        prompt->setPosition(director.winSize().center());
        director.runningScene()->addChild(prompt, 100);
    }
}

void ZVipDescribeContainer::S_getLevelItemMsgFunc(engine::Object* target, ZByteBuffer* reply)
{
    // A target of another type, or null, fails the cast and the reply is dropped.
    if (auto* self = dynamic_cast<ZVipDescribeContainer*>(target))
        self->getLevelItemMsgFunc(reply);
}
