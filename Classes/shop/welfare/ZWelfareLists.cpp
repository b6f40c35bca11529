/*
 * Builds the scrolling welfare pages: daily sign-in, level and seven-day gifts, growth fund and
 * limited-time gifts. Each page copies its rows from the welfare data, sorts them, makes an item
 * per row and hands the items to the shared list page, which also plays the enter and leave
 * effects. A claim goes from a tapped item to a network message and a wait overlay; the reply
 * handler, registered while the page is in the scene, closes the overlay, updates the data and
 * rebuilds rows and button strip. The data must change before the rebuild, because items and red
 * marks read it when they are made.
 */
#include "shop/welfare/ZWelfareLists.h"

#include "ZData/net/ZNetManager.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/dialogs/ZDialogLook.h"
#include "ZUtility/dialogs/overlays/ZScreenDarkened.h"
#include "ZUtility/dialogs/overlays/ZWaitUI.h"
#include "ZUtility/dialogs/quickbuy/ZPBPUpPrompt.h"
#include "ZUtility/dialogs/toast/ZPromtInfo.h"
#include "ZUtility/lists/ZScrollPage.h"
#include "ZUtility/ui/ZElementId.h"
#include "ZUtility/ui/ZNet.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/button/ZButtonType.h"
#include "ZUtility/widgets/numbers/ZNumberManager.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "mainscene/ZMainScene.h"
#include "shop/ZShopLook.h"
#include "shop/welfare/ZWefareContainer.h"
#include "shop/welfare/ZWelfareLook.h"

#include <algorithm>
#include <cmath>

namespace {

// Daily sign-in.
constexpr ElementId kDayView{216001};
constexpr ElementId kDayItem{216002};
constexpr ElementId kDayBg{216003};
constexpr ElementId kDayNumberIcon{216004};
constexpr ElementId kDayChosen{216005};
constexpr ElementId kDayFrame{216006};
constexpr ElementId kDayVip{216007};
constexpr ElementId kDayNumber{216008};
constexpr ElementId kDayIcon{216009};
constexpr ElementId kDayAmount{216010};
constexpr ElementId kDayStrip{216011};
constexpr ElementId kDayStripText{216012};
constexpr ZNetMsg kSignInMsg{8, 27};
constexpr ZNetMsg kSignInReply{8, 28};

// Level and seven-day gifts.
constexpr ElementId kGiftView{217001};
constexpr ElementId kGiftItem{217002};
constexpr ElementId kGiftUnlock{217003};
constexpr ElementId kGiftState{217004};
constexpr ElementId kGiftPack{217005};
constexpr ElementId kGiftPackIcon{217006};
constexpr ElementId kGiftPackAmount{217007};
constexpr ElementId kGiftPackNext{217008};
constexpr ElementId kGiftBg{217009};
constexpr ElementId kGiftTitle{217010};
/// The packs that fit a row before its state.
constexpr size_t kGiftPacks = 4;

// Growth fund.
constexpr ElementId kFundTitle{125001};
constexpr ElementId kFundBuy{125002};
constexpr ElementId kFundView{125003};
constexpr ElementId kFundItem{125004};
constexpr ElementId kFundItemBg{125005};
constexpr ElementId kFundRowTitle{125006};
constexpr ElementId kFundRowDesc{125007};
constexpr ElementId kFundFrame{125008};
constexpr ElementId kFundIcon{125009};
constexpr ElementId kFundAmount{125010};
constexpr ElementId kFundState{125011};
constexpr ElementId kFundStrip{125012};
constexpr ElementId kFundText1{125013};
constexpr ElementId kFundText2{125014};
constexpr ZNetMsg kFundMsg{8, 34};
constexpr ZNetMsg kFundReply{8, 35};

// Limited-time gifts.
constexpr ElementId kLimitBg{126001};
constexpr ElementId kLimitCharge{126002};
constexpr ElementId kLimitView{126003};
constexpr ElementId kLimitItem{126004};
constexpr ElementId kLimitItemBg{126005};
constexpr ElementId kLimitGiftText{126006};
constexpr ElementId kLimitItemFrame{126008};
constexpr ElementId kLimitIcon{126009};
constexpr ElementId kLimitAmount{126010};
// ZTimeLimitGiftItem uses a reward's index to pick from this list, so it needs one id for each
// slot, in the order in which the rewards are to appear.
constexpr std::array<ElementId, ZTimeLimitGift::kSlots> kLimitSlots{ElementId{126007}, ElementId{126011},
                                                                    ElementId{126012}, ElementId{126013}};
constexpr ElementId kLimitState{126014};
constexpr ElementId kLimitStrip{126015};
constexpr ElementId kLimitCountdown{126016};
constexpr ElementId kLimitCaption{126017};
constexpr ZNetMsg kLimitMsg{8, 42};
constexpr ZNetMsg kLimitReply{8, 43};

constexpr engine::Color kYellow{255, 255, 0};

ZPlayer& player()
{
    return *ZPlayerManager::instance()->player;
}

// Dereferences without a test. That holds for the sign-in cards, which are made from rows of the
// welfare data and so exist only when there is data; other code here calls data() and tests for
// null.
ZWeflare& weflare()
{
    return *welfare::data();
}

// Cover and label take z orders 3 and 4, which puts them over the frame and icon that addReward
// places at 1 and 2.
void addAmount(engine::Node& parent, ElementId at, const std::string& text, float size)
{
    dialogs::addCover(parent, 125, ui::size(at), ui::point(at))->setZOrder(3);
    ui::addLabel(parent, at, text, {.size = size}, 4);
}

}

namespace welfarelook {

engine::Sprite* addAt(engine::Node& parent, std::string_view picture, engine::Point at, engine::Size size, int z)
{
    auto* sprite = shoplook::sprite(picture);
    if (!sprite)
        return nullptr;
    sprite->setPosition(at);
    shoplook::fitTo(*sprite, size);
    parent.addChild(sprite, z);
    return sprite;
}

void diamondsShort(int backType)
{
    ZPBPUpPrompt::showOnScene(ZPBPUpPrompt::DiamondsShort, backType);
}

void refusalToast(const std::string& text)
{
    net::showRefusalText(text, net::Refusal::RedToast);
}

}

// --- The list page.

void ZWelfareListPage::scrollEnterEffect(Done done)
{
    // A cleared enterEffect_ suppresses just one enter effect: the flag is set again here and
    // `done` runs at once, so the next visit animates. Pages clear it around a rebuild, which
    // should not look like a new arrival.
    if (!page_ || !enterEffect_) {
        enterEffect_ = true;
        done(this);
        return;
    }
    page_->playOnEnterEffect(std::move(done));
}

void ZWelfareListPage::scrollLeaveEffect(Done done)
{
    // Without a list there is nothing to animate, but `done` must still run: the centre shows the
    // next page from it, and the switch would otherwise never finish.
    if (!page_) {
        done(this);
        return;
    }
    page_->playOnExitEffect(std::move(done));
}

void ZWelfareListPage::scrollStopEffect(Done /*done*/)
{
    if (page_)
        page_->stopEnterAndExitEffect();
}

void ZWelfareListPage::setRows(engine::Node& holder, engine::Point at, engine::Size view, engine::Size item,
                               const std::vector<ZScrollItem*>& rows)
{
    // The old scroll page leaves its parent before page_ takes the new one, so the two lists do
    // not overlap. `at` counts from the holder, which is the page itself or a panel. The old
    // scroll position is not taken over; a caller that wants to keep it reads it before this call
    // and sets it afterwards.
    if (page_)
        page_->removeFromParent(true);
    page_ = ZScrollPage::create(ZScrollPage::Vertical, view, item);
    page_->setPosition(at);
    holder.addChild(page_, 1);
    page_->addItemList(rows);
}

float ZWelfareListPage::scrollFraction() const
{
    return page_ ? page_->getPosPercent() : 0;
}

void ZWelfareListPage::setScrollFraction(float fraction)
{
    if (page_)
        page_->setPosPercent(fraction);
}

void ZWelfareListPage::rebuiltAfterReply()
{
    // Cleared first, because the new strip calls switchUI on entering, which shows this same page
    // again and would otherwise replay its enter effect. The strip is rebuilt since its buttons
    // work out their red marks only when they are made. Outside a centre only the flag changes.
    enterEffect_ = false;
    if (auto* centre = welfare::centreOf(this))
        centre->refreshButtonMondule(nullptr);
}

// --- Daily sign-in.

ZWelfareEveryDayContainer* ZWelfareEveryDayContainer::create()
{
    return engine::make<ZWelfareEveryDayContainer>();
}

ZWelfareEveryDayContainer::ZWelfareEveryDayContainer()
{
    setName("welfareSignIn");
    sortGift();
    initUI();
    dialogs::addCover(*this, 125, ui::size(kDayStrip), ui::point(kDayStrip));
    ui::addLabel(*this, kDayStripText, ui::text("ljqdfkhd"), {.size = 24, .anchor = {0, 0.5f}}, 1);
}

void ZWelfareEveryDayContainer::sortGift()
{
    // The entries are copies, so a later change of the data reaches them only through another
    // call. Their order comes from each entry's day, not from the keys of signIns.
    entries_.clear();
    if (const ZWeflare* w = welfare::data())
        for (const auto& [day, entry] : w->signIns)
            entries_.push_back(entry);
    welfare::sortById(entries_, &ZWeflare::SWSignInData::day);
}

void ZWelfareEveryDayContainer::initUI()
{
    items_.clear();
    std::vector<ZScrollItem*> rows;
    for (const auto& entry : entries_) {
        auto* card = ZWelfareEveryDayContainerItem::create(entry);
        card->setName("signInCard" + std::to_string(entry.day));
        items_.emplace_back(card);
        rows.push_back(card);
    }
    setRows(*this, ui::point(kDayView), ui::size(kDayView), ui::size(kDayItem), rows);
    enterEffect_ = true;
}

void ZWelfareEveryDayContainer::onEnter()
{
    Node::onEnter();
    // The handler captures this page, so it may stay registered only while the page is in the
    // scene; onExit removes it by the same reply id.
    ZNetManager::instance()->addNetMsgFunc(
        kSignInReply.id(), {this, [this](ZByteBuffer* reply) { S_receiveSignInFromServer(this, reply); }});
}

void ZWelfareEveryDayContainer::onExit()
{
    ZNetManager::instance()->removeNetMsgFunc(kSignInReply.id());
    Node::onExit();
}

void ZWelfareEveryDayContainer::receiveSignInFromServer(ZByteBuffer* reply)
{
    ZWaitUI::closeWait();
    if (net::showRefusal<int16_t>(*reply, net::Refusal::RedToast))
        return;
    if (ZWeflare* w = welfare::data()) {
        // Brings the local data up to date without asking for it again. If signInValue was 4 it
        // becomes 5: the card of day 5 is then covered as signed, and day 6 does not open because
        // canSignIn is 0.
        w->canSignIn = 0;
        ++w->signInValue;
    }
    // Read before initUI replaces the scroll page, so that the new list can be set to the place
    // the player was looking at.
    const float fraction = scrollFraction();
    rebuiltAfterReply();
    sortGift();
    initUI();
    setScrollFraction(fraction);
}

void ZWelfareEveryDayContainer::S_receiveSignInFromServer(engine::Object* target, ZByteBuffer* reply)
{
    if (auto* self = dynamic_cast<ZWelfareEveryDayContainer*>(target))
        self->receiveSignInFromServer(reply);
}

ZWelfareEveryDayContainerItem* ZWelfareEveryDayContainerItem::create(const ZWeflare::SWSignInData& entry)
{
    return engine::make<ZWelfareEveryDayContainerItem>(entry);
}

ZWelfareEveryDayContainerItem::ZWelfareEveryDayContainerItem(const ZWeflare::SWSignInData& entry) : entry_(entry)
{
    setContentSize(ui::size(kDayItem));
    const ZWeflare& w = weflare();
    cover_ = dialogs::addCover(*this, 125, ui::size(kDayBg), ui::point(kDayBg));
    cover_->setZOrder(2);
    cover_->setVisible(false);
    // Days up to signInValue are signed; only the day right after it can be open, and only while
    // canSignIn is 1. With signInValue 4 and canSignIn 1, days 1 to 4 get the mark and the cover,
    // day 5 gets state 2 and day 6 gets neither. This has to come before the background and the
    // number icon, which choose their pictures by state_.
    if (w.signInValue >= entry.day) {
        ui::addSprite(*this, kDayChosen, "pic/attendance.plist,attdChoosed.png", ui::Fit::Stretch, 1);
        cover_->setVisible(true);
    } else if (entry.day == w.signInValue + 1 && w.canSignIn == 1) {
        state_ = 2;
    }
    ui::addSprite(*this, kDayBg, ui::format("pic/attendance.plist,attdBg%d.png", state_), ui::Fit::Stretch, 0);
    welfare::addReward(*this, {entry.rewardKind, entry.rewardId, entry.amount}, false, true, ui::point(kDayFrame),
                       ui::size(kDayFrame), ui::point(kDayIcon), ui::size(kDayIcon));
    addAmount(*this, kDayAmount, ui::format("%d", entry.amount), 22);
    auto* icon = ZWelfareEveryDayNumberIcon::create(state_, entry.day);
    ui::place(*icon, kDayNumberIcon);
    addChild(icon, 3);
    if (entry.vipLevel > 0)
        ui::addSprite(*this, kDayVip, ui::format("pic/attendance.plist,attdV%d.png", entry.vipLevel), ui::Fit::Stretch,
                      3);
}

bool ZWelfareEveryDayContainerItem::coverShown() const
{
    return cover_->isVisible();
}

void ZWelfareEveryDayContainerItem::OnClickBefore(const engine::Touch& touch)
{
    // Only a touch on the card's background counts as a press. The cover doubles as the pressed
    // look, so OnClickAfter has to decide whether it may go again.
    const engine::Point local = convertToNodeSpace(touch.location);
    pressed_ = engine::Rect::around(ui::point(kDayBg), ui::size(kDayBg)).contains(local);
    if (pressed_)
        cover_->setVisible(true);
}

void ZWelfareEveryDayContainerItem::OnClickAfter()
{
    if (!pressed_)
        return;
    pressed_ = false;
    // A signed day keeps its cover, which there stands for more than the press. With signInValue 4
    // it stays on day 4 and goes from day 5.
    if (const ZWeflare* w = welfare::data(); !w || w->signInValue < entry_.day)
        cover_->setVisible(false);
    // Only the open day sends. The request carries no day, and the reply handler counts
    // signInValue up by one.
    if (state_ == 2)
        sendMsg();
}

void ZWelfareEveryDayContainerItem::OnClick()
{
    isCanClick();
}

void ZWelfareEveryDayContainerItem::sendMsg()
{
    net::send(kSignInMsg);
    ZWaitUI::openWait();
}

ZWelfareEveryDayNumberIcon* ZWelfareEveryDayNumberIcon::create(int state, int day)
{
    return engine::make<ZWelfareEveryDayNumberIcon>(state, day);
}

ZWelfareEveryDayNumberIcon::ZWelfareEveryDayNumberIcon(int state, int day)
{
    setContentSize(ui::size(kDayNumberIcon));
    // State 1 has its own corner picture and any other state gets the second one. If no number can
    // be made for the day, the corner stands alone.
    welfarelook::addAt(*this,
                       state == 1 ? "pic/attendance.plist,attdAngle1.png" : "pic/attendance.plist,attdAngle2.png",
                       {0, 0}, ui::size(kDayNumberIcon));
    if (auto* digits = ZNumberManager::createNumber(ZNMNumBase::ENMNBType::CalendarDay, day, 40,
                                                    ZNMNumBase::ENMNBDirection::Overlapping)) {
        ui::place(*digits, kDayNumber);
        addChild(digits, 1);
    }
}

// --- Gift packs and the twin gift pages.

ZWelfarePack* ZWelfarePack::create(const ZWeflare::SWItemInfo& reward)
{
    return engine::make<ZWelfarePack>(reward);
}

ZWelfarePack::ZWelfarePack(const ZWeflare::SWItemInfo& reward)
{
    setContentSize(ui::size(kGiftPack));
    // Both flags are false, so kinds 8 and 9 get neither frame nor icon in a pack; the amount
    // below is drawn in any case.
    welfare::addReward(*this, reward, false, false, {0, 0}, ui::size(kGiftPack), ui::point(kGiftPackIcon),
                       ui::size(kGiftPackIcon));
    addAmount(*this, kGiftPackAmount, ui::format("%d", reward.amount), 20);
}

// One class serves both gift pages: kind_ decides the title, the source of the rows, the unlock
// rule and the message ids. The rows are collected before initUI, which only makes items from what
// rows_ holds.
ZWelfareGiftPage::ZWelfareGiftPage(Kind kind) : kind_(kind)
{
    setName(kind == LevelGifts ? "welfareLevelGifts" : "welfareSevenDays");
    ui::addSprite(*this, kGiftTitle,
                  kind == LevelGifts ? "pic/attendance.plist,levPacksTitle.png"
                                     : "pic/attendance.plist,wattSDTitle.png",
                  ui::Fit::Stretch, 1);
    sortGift();
    initUI();
}

void ZWelfareGiftPage::sortGift()
{
    rows_.clear();
    const ZWeflare* w = welfare::data();
    if (!w)
        return;
    // Brings two kinds of data into one row shape. `id` is the gift's id or the day, while `third`
    // is the needed level for level gifts but a picture number for the seven days, so what it
    // means depends on kind_.
    if (kind_ == LevelGifts)
        for (const auto& [id, gift] : w->levelGifts)
            rows_.push_back({gift.id, gift.state, gift.level, gift.rewards});
    else
        for (const auto& [id, gift] : w->sevenDays)
            rows_.push_back({gift.day, gift.state, gift.picture, gift.rewards});
    welfare::sortById(rows_, &SWGiftRow::id);
}

bool ZWelfareGiftPage::unlocked(const SWGiftRow& row) const
{
    // Level gifts compare the player's level with `third`, the seven days compare the current day
    // with the row's id. On day 3 the rows 1 to 3 are unlocked; equality is enough in both cases,
    // and without data no day is unlocked.
    if (kind_ == LevelGifts)
        return player().level >= row.third;
    const ZWeflare* w = welfare::data();
    return w && w->currentDay >= row.id;
}

void ZWelfareGiftPage::initUI()
{
    items_.clear();
    std::vector<ZScrollItem*> rows;
    for (const auto& row : rows_) {
        // The branches create two different item types. The cast to the common base gives the
        // conditional expression one type; without it the two pointers would not convert to each
        // other.
        ZWelfareGiftItem* item = kind_ == LevelGifts
                                     ? static_cast<ZWelfareGiftItem*>(ZWelfareLevPacksItem::create(row, *this))
                                     : ZWelfareSevenGiftItem::create(row, *this);
        item->setName("giftRow" + std::to_string(row.id));
        items_.emplace_back(item);
        rows.push_back(item);
    }
    setRows(*this, ui::point(kGiftView), ui::size(kGiftView), ui::size(kGiftItem), rows);
    enterEffect_ = true;
}

void ZWelfareGiftPage::sendMsg(int32_t rowId)
{
    net::send(kind_ == LevelGifts ? ZNetMsg{8, 38} : ZNetMsg{8, 40}, rowId);
    ZWaitUI::openWait();
    // The reply is read only for a refusal, so the id is kept here to tell receiveFromServer which
    // row was granted.
    lastRequested_ = rowId;
}

void ZWelfareGiftPage::onEnter()
{
    Node::onEnter();
    const ZNetMsg reply = kind_ == LevelGifts ? ZNetMsg{8, 39} : ZNetMsg{8, 41};
    // The reply id depends on the kind and must be the one that onExit removes: claims sent as 38
    // are answered by 39, those sent as 40 by 41.
    ZNetManager::instance()->addNetMsgFunc(reply.id(), {this, [this](ZByteBuffer* r) { receiveFromServer(r); }});
}

void ZWelfareGiftPage::onExit()
{
    ZNetManager::instance()->removeNetMsgFunc((kind_ == LevelGifts ? ZNetMsg{8, 39} : ZNetMsg{8, 41}).id());
    Node::onExit();
}

void ZWelfareGiftPage::receiveFromServer(ZByteBuffer* reply)
{
    ZWaitUI::closeWait();
    if (net::showRefusal<int16_t>(*reply, net::Refusal::RedToast))
        return;
    // The row is looked up by its id, in the welfare data and in the page's copies.
    if (ZWeflare* w = welfare::data()) {
        if (kind_ == LevelGifts) {
            if (auto* gift = w->levelGifts.find(lastRequested_))
                gift->state = 1;
        } else if (auto* gift = w->sevenDays.find(lastRequested_)) {
            gift->state = 1;
        }
    }
    // Unlike the sign-in page, this one does not copy the data again before initUI, so its own
    // rows have to be marked too; otherwise the rebuilt row would offer the claim button once
    // more.
    for (auto& row : rows_)
        if (row.id == lastRequested_)
            row.state = 1;
    const float fraction = scrollFraction();
    rebuiltAfterReply();
    initUI();
    setScrollFraction(fraction);
}

ZWelfareLevPacksContainer* ZWelfareLevPacksContainer::create()
{
    return engine::make<ZWelfareLevPacksContainer>();
}

void ZWelfareLevPacksContainer::S_receiveLevGiftFromServer(engine::Object* target, ZByteBuffer* reply)
{
    if (auto* self = dynamic_cast<ZWelfareLevPacksContainer*>(target))
        self->receiveLevGiftFromServer(reply);
}

ZWelfareSevenGiftContainer* ZWelfareSevenGiftContainer::create()
{
    return engine::make<ZWelfareSevenGiftContainer>();
}

void ZWelfareSevenGiftContainer::S_receiveSDGiftFromServer(engine::Object* target, ZByteBuffer* reply)
{
    if (auto* self = dynamic_cast<ZWelfareSevenGiftContainer*>(target))
        self->receiveSDGiftFromServer(reply);
}

ZWelfareLevPacksItem* ZWelfareLevPacksItem::create(const SWGiftRow& row, ZWelfareGiftPage& page)
{
    return engine::make<ZWelfareLevPacksItem>(row, page);
}

ZWelfareSevenGiftItem* ZWelfareSevenGiftItem::create(const SWGiftRow& row, ZWelfareGiftPage& page)
{
    return engine::make<ZWelfareSevenGiftItem>(row, page);
}

ZWelfareGiftItem::ZWelfareGiftItem(const SWGiftRow& row, ZWelfareGiftPage& page) : row_(row), page_(&page)
{
    setContentSize(ui::size(kGiftItem));
    const bool level = page.kind() == ZWelfareGiftPage::LevelGifts;
    ui::addSprite(*this, kGiftBg,
                  level ? "pic/attendance.plist,levBg.png" : "pic/attendance.plist,wattSevenDayGiftBg.png",
                  ui::Fit::Stretch, 0);
    const std::string unlock = level ? ui::format("pic/attendance.plist,arrive%d.png", row.third)
                                     : ui::format("pic/attendance.plist,wattTotal%d.png", row.third);
    // The picture keeps its own size and is anchored at its left middle, so it is placed at the
    // left edge of the element: with the centre at 200 and a width of 120 it begins at 140.
    // Pictures of different widths thus line up from row to row.
    if (auto* picture = shoplook::sprite(unlock)) {
        picture->setAnchorPoint({0, 0.5f});
        picture->setPosition({ui::point(kGiftUnlock).x - ui::size(kGiftUnlock).width / 2, ui::point(kGiftUnlock).y});
        addChild(picture, 1);
    }
    // The lock is tested first, so a locked row shows as not reached whatever its state. Of the
    // unlocked rows only those with state 0 get the button; any other value counts as received.
    if (!page.unlocked(row)) {
        ui::addSprite(*this, kGiftState, "pic/attendance.plist,notArrive.png", ui::Fit::Natural, 1);
    } else if (row.state != 0) {
        ui::addSprite(*this, kGiftState, "pic/attendance.plist,hadGot.png", ui::Fit::Natural, 1);
    } else {
        button_ = ui::addButton(*this, kGiftState, ButtonType::ClaimDaily, {this, &ZWelfareGiftItem::getBtn},
                                ui::kDialogPriority, 1);
        if (button_)
            button_->setName("giftReceive" + std::to_string(row.id));
    }
    // The layout places only the first two packs, and their distance gives the others: with the
    // first at 100 and the next at 180 the step is 80 and the fourth stands at 340.
    const float step = ui::point(kGiftPackNext).x - ui::point(kGiftPack).x;
    for (size_t i = 0; i < row.rewards.size() && i < kGiftPacks; ++i) {
        auto* pack = ZWelfarePack::create(row.rewards[i]);
        pack->setPosition({ui::point(kGiftPack).x + static_cast<float>(i) * step, ui::point(kGiftPack).y});
        addChild(pack, 1);
    }
}

void ZWelfareGiftItem::getBtn(engine::Node* /*sender*/)
{
    // The item passes the claim on to its page, because the page remembers the id and receives the
    // reply.
    if (isCanClick())
        sendMsg();
}

void ZWelfareGiftItem::sendMsg()
{
    if (auto* page = page_.get())
        page->sendMsg(row_.id);
}

// --- Growth fund.

ZGrowthFund* ZGrowthFund::create()
{
    return engine::make<ZGrowthFund>();
}

ZGrowthFund::ZGrowthFund()
{
    setName("welfareGrowthFund");
    ui::addSprite(*this, kFundTitle, "pic/growthFund.plist,ghTitleImg.png", ui::Fit::Stretch, 0);
    // The button exists only before the purchase. Otherwise buy_ is left unset, which is why
    // buyIsSuccess tests it before removing the button.
    if (player().growthFundBought == 0) {
        buy_ = ZButton::create(ui::point(kFundBuy), ui::size(kFundBuy),
                               shoplook::sprite("pic/pushButton.plist,pbButtonBg16.png"),
                               shoplook::sprite("pic/pushButton.plist,pbButtonText48.png"),
                               {this, &ZGrowthFund::chargeBtn}, ui::kScreenPriority);
        buy_->setName("fundBuy");
        addChild(buy_, 1);
    }
    dialogs::addCover(*this, 255, ui::size(kFundStrip), ui::point(kFundStrip));
    ui::addLabel(*this, kFundText1, ui::text("chongzhifanlitext1"), {.size = 24}, 1);
    ui::addLabel(*this, kFundText2, ui::text("chongzhifanlitext2"), {.size = 24}, 1);
    initViewUI();
}

void ZGrowthFund::initViewUI()
{
    items_.clear();
    // The scroll page is removed and page_ cleared before the panel goes, so that setRows finds no
    // old page and does not try to remove it a second time.
    if (holder_) {
        if (page_)
            page_->removeFromParent(true);
        page_ = nullptr;
        holder_->removeFromParent(true);
    }
    // The panel already stands at the view element, so the list inside it is placed at {0, 0}.
    holder_ = ui::addPanel(*this, kFundView, {}, 1);
    std::vector<ZWeflare::SWGrowthFundData> rows;
    if (const ZWeflare* w = welfare::data())
        for (const auto& [id, row] : w->growthFunds)
            rows.push_back(row);
    welfare::sortById(rows, &ZWeflare::SWGrowthFundData::id);
    std::vector<ZScrollItem*> list;
    for (const auto& row : rows) {
        auto* item = ZGrowthFundItem::create(row, *this);
        item->setName("fundRow" + std::to_string(row.id));
        items_.emplace_back(item);
        list.push_back(item);
    }
    setRows(*holder_, {0, 0}, ui::size(kFundView), ui::size(kFundItem), list);
}

void ZGrowthFund::scrollEnterEffect(Done done)
{
    ZWelfareListPage::scrollEnterEffect(std::move(done));
}

void ZGrowthFund::chargeBtn(engine::Node* /*sender*/)
{
    const ZWeflare* w = welfare::data();
    // Below growthFundValue the player gets only a message: with a value of 20, level 19 stops
    // here and level 20 goes on to the shop. Without data the level is not tested.
    if (w && player().level < w->growthFundValue) {
        shoplook::toast(ui::text("goumaidengjibuzu"), 0);
        return;
    }
    welfare::openRechargeTab();
}

void ZGrowthFund::clickChargeEffectCallBack(engine::Node* /*node*/)
{
    welfare::openRechargeTab();
}

void ZGrowthFund::buyIsSuccess(engine::Node* /*node*/, void* result)
{
    // A null result stands for success, and anything else leaves the page as it is. The purchase
    // is noted before the rebuild, because the new rows read growthFundBought to choose between
    // the claim button and the not-reached picture.
    if (result)
        return;
    player().growthFundBought = 1;
    initViewUI();
    if (buy_)
        buy_->removeFromParent(true);
    buy_ = nullptr;
}

void ZGrowthFund::receive(int32_t rowId)
{
    pending_ = rowId;
    ZWaitUI::openWait();
    // The message carries the id in 16 bits, so row ids must not exceed 32767. pending_ keeps the
    // id for the reply handler, which reads no row from the reply.
    net::send(kFundMsg, static_cast<int16_t>(rowId));
}

void ZGrowthFund::onEnter()
{
    Node::onEnter();
    ZNetManager::instance()->addNetMsgFunc(kFundReply.id(),
                                           {this, [this](ZByteBuffer* reply) { S_growthFundFunc(this, reply); }});
}

void ZGrowthFund::onExit()
{
    ZNetManager::instance()->removeNetMsgFunc(kFundReply.id());
    Node::onExit();
}

void ZGrowthFund::growthFundFunc(ZByteBuffer* reply)
{
    ZWaitUI::closeWait();
    if (net::showRefusal<int16_t>(*reply, net::Refusal::RedToast))
        return;
    // The row counts as received only once the server agrees.
    if (ZWeflare* w = welfare::data())
        w->setGrowthFundRecieveState(pending_, 1);
    if (auto* main = ZMainScene::getMainScene())
        main->refreshMainHeroInfo();
    shoplook::toast(ui::text("huoquchenggong"), 0);
    // The new list is built before the strip, so that the strip, on showing this page again, meets
    // the new rows with their enter effect switched off. The scroll position is not carried over
    // here.
    enterEffect_ = false;
    initViewUI();
    rebuiltAfterReply();
}

void ZGrowthFund::S_growthFundFunc(engine::Object* target, ZByteBuffer* reply)
{
    if (auto* self = dynamic_cast<ZGrowthFund*>(target))
        self->growthFundFunc(reply);
}

ZGrowthFundItem* ZGrowthFundItem::create(const ZWeflare::SWGrowthFundData& row, ZGrowthFund& page)
{
    return engine::make<ZGrowthFundItem>(row, page);
}

ZGrowthFundItem::ZGrowthFundItem(const ZWeflare::SWGrowthFundData& row, ZGrowthFund& page) : row_(row), page_(&page)
{
    setContentSize(ui::size(kFundItem));
    ui::addSprite(*this, kFundItemBg, "pic/growthFund.plist,ghItemBg.png", ui::Fit::Stretch, 0);
    ui::addSprite(*this, kFundRowTitle, ui::format("pic/growthFund.plist,ghTitleText%d.png", row.id), ui::Fit::Stretch,
                  1);
    ui::addSprite(*this, kFundRowDesc, ui::format("pic/growthFund.plist,ghDescText%d.png", row.id), ui::Fit::Stretch,
                  1);
    // A row without rewards shows none.
    if (!row.rewards.empty()) {
        const auto& first = row.rewards.front();
        welfare::addReward(*this, first, true, true, ui::point(kFundFrame), ui::size(kFundFrame), ui::point(kFundIcon),
                           ui::size(kFundIcon));
        addAmount(*this, kFundAmount, ui::format("x%d", first.amount), 20);
    }
    // State 1 is received. State 0 gives the button only if the fund is bought and the level
    // reached: in a row of level 30 a buyer at level 30 can claim, while level 29 or a missing
    // purchase shows not reached. Any other state leaves this place empty.
    if (row.state == 1) {
        ui::addSprite(*this, kFundState, "pic/attendance.plist,hadGot.png", ui::Fit::Natural, 1);
    } else if (row.state == 0) {
        if (player().growthFundBought != 0 && player().level >= row.level) {
            button_ = ZButton::create(ui::point(kFundState), ui::size(kFundState),
                                      shoplook::sprite("pic/pushButton.plist,pbButtonBg45.png"),
                                      shoplook::sprite("pic/pushButton.plist,pbButtonText101.png"),
                                      {this, &ZGrowthFundItem::receiveBtn}, ui::kDialogPriority);
            button_->setName("fundReceive" + std::to_string(row.id));
            addChild(button_, 1);
        } else {
            ui::addSprite(*this, kFundState, "pic/attendance.plist,notArrive.png", ui::Fit::Natural, 1);
        }
    }
}

void ZGrowthFundItem::receiveBtn(engine::Node* /*sender*/)
{
    if (!isCanClick())
        return;
    if (auto* page = page_.get())
        page->receive(row_.id);
}

// --- Limited-time gifts.

ZTimeLimitGift* ZTimeLimitGift::create()
{
    return engine::make<ZTimeLimitGift>();
}

ZTimeLimitGift::ZTimeLimitGift()
{
    setName("welfareTimeLimit");
    // The centre asks for the enter effect right after making a page, so the first show of this
    // one comes without it. That request sets the flag again, and later visits animate.
    enterEffect_ = false;
    ui::addSprite(*this, kLimitBg, "pic/weflareUI.plist,wuSmallBg.png", ui::Fit::Stretch, 0);
    auto* charge = ZButton::create(ui::point(kLimitCharge), ui::size(kLimitCharge),
                                   shoplook::sprite("pic/pushButton.plist,pbButtonBg16.png"),
                                   shoplook::sprite("pic/weflareUI.plist,wuChargeBtn.png"),
                                   {this, &ZTimeLimitGift::chargeBtn}, ui::kScreenPriority);
    charge->setName("limitCharge");
    addChild(charge, 1);
    dialogs::addCover(*this, 255, ui::size(kLimitStrip), ui::point(kLimitStrip));
    // The text stands until the first update. The label has to exist before scheduleUpdate,
    // because update writes to it without testing the pointer.
    countdown_ = ui::addLabel(*this, kLimitCountdown, "00:00:00", {.size = 24, .color = kYellow}, 1);
    ui::addLabel(*this, kLimitCaption, ui::text("meirigengxinshijian"), {.size = 24}, 1);
    initViewUI();
    scheduleUpdate();
}

void ZTimeLimitGift::initViewUI()
{
    items_.clear();
    if (holder_) {
        if (page_)
            page_->removeFromParent(true);
        page_ = nullptr;
        holder_->removeFromParent(true);
    }
    holder_ = ui::addPanel(*this, kLimitView, {}, 1);
    std::vector<ZWeflare::SWTimeLimitGiftData> rows;
    if (const ZWeflare* w = welfare::data())
        for (const auto& [id, row] : w->timeLimitGifts)
            rows.push_back(row);
    welfare::sortById(rows, &ZWeflare::SWTimeLimitGiftData::id);
    std::vector<ZScrollItem*> list;
    for (const auto& row : rows) {
        auto* item = ZTimeLimitGiftItem::create(row, *this);
        item->setName("limitRow" + std::to_string(row.id));
        items_.emplace_back(item);
        list.push_back(item);
    }
    setRows(*holder_, {0, 0}, ui::size(kLimitView), ui::size(kLimitItem), list);
}

void ZTimeLimitGift::update(float /*dt*/)
{
    // Only displays the time left and does not count it down. Without data the last text stays.
    if (const ZWeflare* w = welfare::data())
        countdown_->setString(welfare::countdownText(w->timeLimitTimeLeft));
}

void ZTimeLimitGift::scrollEnterEffect(Done done)
{
    ZWelfareListPage::scrollEnterEffect(std::move(done));
}

void ZTimeLimitGift::chargeBtn(engine::Node* /*sender*/)
{
    // The shop opens from the callback of the darkening, whereas the growth fund's button opens it
    // directly.
    ZScreenDarkened::show({this, &ZTimeLimitGift::clickChargeEffectCallBack});
}

void ZTimeLimitGift::clickChargeEffectCallBack(engine::Node* /*node*/)
{
    welfare::openRechargeTab();
}

void ZTimeLimitGift::receive(int32_t rowId)
{
    pending_ = rowId;
    ZWaitUI::openWait();
    // The id is narrowed to 16 bits for the message. The reply handler knows the row only from
    // pending_, so one claim at a time can be open.
    net::send(kLimitMsg, static_cast<int16_t>(rowId));
}

void ZTimeLimitGift::onEnter()
{
    Node::onEnter();
    ZNetManager::instance()->addNetMsgFunc(kLimitReply.id(),
                                           {this, [this](ZByteBuffer* reply) { S_timeLimitGiftFunc(this, reply); }});
}

void ZTimeLimitGift::onExit()
{
    ZNetManager::instance()->removeNetMsgFunc(kLimitReply.id());
    Node::onExit();
}

void ZTimeLimitGift::timeLimitGiftFunc(ZByteBuffer* reply)
{
    ZWaitUI::closeWait();
    if (net::showRefusal<int16_t>(*reply, net::Refusal::RedToast))
        return;
    // Set before the rebuild, since the items work on copies of the rows: with state 1 the new row
    // shows the received picture where the claim button was.
    if (ZWeflare* w = welfare::data())
        w->setTimeLimitReceiveState(pending_, 1);
    if (auto* main = ZMainScene::getMainScene())
        main->refreshMainHeroInfo();
    enterEffect_ = false;
    initViewUI();
    rebuiltAfterReply();
}

void ZTimeLimitGift::S_timeLimitGiftFunc(engine::Object* target, ZByteBuffer* reply)
{
    if (auto* self = dynamic_cast<ZTimeLimitGift*>(target))
        self->timeLimitGiftFunc(reply);
}

ZTimeLimitGiftItem* ZTimeLimitGiftItem::create(const ZWeflare::SWTimeLimitGiftData& row, ZTimeLimitGift& page)
{
    return engine::make<ZTimeLimitGiftItem>(row, page);
}

ZTimeLimitGiftItem::ZTimeLimitGiftItem(const ZWeflare::SWTimeLimitGiftData& row, ZTimeLimitGift& page)
    : row_(row), page_(&page)
{
    setContentSize(ui::size(kLimitItem));
    ui::addSprite(*this, kLimitItemBg, "pic/weflareUI.plist,wuItemBigBg.png", ui::Fit::Stretch, 0);
    ui::addSprite(*this, kLimitGiftText, ui::format("pic/weflareUI.plist,wuGiftText%d.png", row.id), ui::Fit::Stretch,
                  1);
    // Four slots: rewards beyond them are not shown; a reward of kind 0 leaves its slot empty.
    for (size_t i = 0; i < row.rewards.size() && i < ZTimeLimitGift::kSlots; ++i) {
        const auto& reward = row.rewards[i];
        // Skipping does not shift the later rewards, because the slot goes by the reward's index:
        // kinds 2, 0 and 14 fill the first and the third slot.
        if (reward.kind == 0)
            continue;
        // Each slot is a panel of its own, so the same frame, icon and amount points serve all
        // four.
        auto* slot = ui::addPanel(*this, kLimitSlots[i], {}, 1);
        welfare::addReward(*slot, reward, true, true, ui::point(kLimitItemFrame), ui::size(kLimitItemFrame),
                           ui::point(kLimitIcon), ui::size(kLimitIcon));
        addAmount(*slot, kLimitAmount, ui::format("x%d", reward.amount), 22);
        // Counts the slots that hold a reward, even if addReward had no picture for it.
        ++shown_;
    }
    const ZWeflare* w = welfare::data();
    if (row.state == 0) {
        // The row opens once timeLimitAmount reaches the threshold: with a threshold of 500, an
        // amount of 499 shows not reached and 500 gives the button. State 1 shows as received
        // whatever the amount, and any other state shows nothing.
        if (w && w->timeLimitAmount < row.threshold) {
            ui::addSprite(*this, kLimitState, "pic/attendance.plist,notArrive.png", ui::Fit::Natural, 1);
        } else {
            button_ = ZButton::create(ui::point(kLimitState), ui::size(kLimitState),
                                      shoplook::sprite("pic/pushButton.plist,pbButtonBg45.png"),
                                      shoplook::sprite("pic/pushButton.plist,pbButtonText101.png"),
                                      {this, &ZTimeLimitGiftItem::receiveBtn}, ui::kDialogPriority);
            button_->setName("limitReceive" + std::to_string(row.id));
            addChild(button_, 1);
        }
    } else if (row.state == 1) {
        ui::addSprite(*this, kLimitState, "pic/attendance.plist,hadGot.png", ui::Fit::Natural, 1);
    }
}

void ZTimeLimitGiftItem::receiveBtn(engine::Node* /*sender*/)
{
    // The claim is sent by the page and not by the item, because the reply makes the page replace
    // its items, this one included.
    if (!isCanClick())
        return;
    if (auto* page = page_.get())
        page->receive(row_.id);
}
