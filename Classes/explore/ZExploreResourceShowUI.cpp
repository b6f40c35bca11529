/*
 * Lets the player send up to three heroes to a resource point, and builds the hero rows offered
 * for it. A tap on a row passes through OnClickBefore and OnClick into choose, which fills a
 * place; a tap on a placed card reaches headTickCallBack, which empties it. Both end in the same
 * four refreshes, in which power_ is worked out before the figures that read it. Starting sends
 * the places and reward_, and the reply either leaves the popup open after a refusal or refreshes
 * the map and closes it.
 */
#include "explore/ZExploreResourceShowUI.h"

#include "ZArena/ZAreanaHeroItem.h"
#include "ZData/net/ZNetManager.h"
#include "ZData/objects/ZHero.h"
#include "ZData/rows/ZItemRows.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZData/tables/ZStaticTableManager.h"
#include "ZFB/ZFBCommon.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/dialogs/overlays/ZWaitUI.h"
#include "ZUtility/lists/ZScrollPage.h"
#include "ZUtility/ui/ZNet.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/numbers/ZNMNumBase.h"
#include "ZUtility/widgets/numbers/ZNumberManager.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "explore/ZExploreHeads.h"
#include "explore/ZExploreResourceMap.h"

#include <algorithm>

namespace {

constexpr ElementId kScreen{206000};
constexpr ElementId kPopup{207001};
constexpr ElementId kClose{207002};
constexpr ElementId kList{207003};
constexpr ElementId kRow{207004};
constexpr ElementId kRowFrame{207005};
constexpr ElementId kRowCard{207006};
constexpr ElementId kRowZhan{207007};
constexpr ElementId kRowPower{207008};
constexpr ElementId kPlace0{207009};
constexpr ElementId kPlace1{207010};
constexpr ElementId kPower{207011};
constexpr ElementId kRecommended{207012};
constexpr ElementId kSuccess{207013};
constexpr ElementId kReward{207014};
constexpr ElementId kBadges{207015};
constexpr ElementId kTime{207016};
constexpr ElementId kStart{207022};
constexpr ElementId kRowMark{207023};
constexpr ElementId kCardPlace{199007};
constexpr ElementId kRankLeader{199026};
constexpr ElementId kCardFrame{206003};
constexpr ElementId kCardHead{206004};
constexpr ElementId kCardLevel{206005};
constexpr ElementId kGap{206025};
constexpr ZNetMsg kStartMsg{13, 7};
constexpr ZNetMsg kStartReplyMsg{13, 8};
// The buttons over the cards carry this tag plus their place, so 19987, 19988 and 19989 stand for
// places 0, 1 and 2.
constexpr int kPlaceTag = 19987;
constexpr engine::Color kYellow{255, 255, 0};
constexpr engine::Color kBadgeColour{255, 162, 0};
// NoReward is 0, the value rewardLine_ starts with. A record whose reward is not recognised keeps
// it, and refreshRewardNum then leaves the amount alone.
enum RewardLine { NoReward, Gold, Energy, Item };

ZPlayer& player()
{
    return *ZPlayerManager::instance()->player;
}

}

// --- A hero row.

ZExploreResourceItem* ZExploreResourceItem::create(const ZHero& hero, ZExploreResourceShowUI* popup)
{
    auto* row = engine::make<ZExploreResourceItem>();
    row->init(hero, popup);
    return row;
}

void ZExploreResourceItem::init(const ZHero& hero, ZExploreResourceShowUI* popup)
{
    heroId_ = hero.id;
    popup_ = popup;
    setContentSize(ui::size(kRow));
    setName("exploreHero" + std::to_string(hero.id));
    // Held in the row's own coordinates, the space OnClickBefore converts the touch into. Frame
    // and cover use the same element, so the area that reacts is the area the player sees.
    rect_ = engine::Rect::around(ui::point(kRowFrame), ui::size(kRowFrame));
    fb::addFitted(*this, kRowFrame, "eplHeadBk.png");
    if (auto* card = ZAreanaHeroItem::create(&hero, false, false)) {
        card->setPosition(ui::point(kRowCard));
        // The scale is the row card's width over that of a card in a place: 60 against 120 gives
        // 0.5.
        card->setScale(ui::size(kRowCard).width / ui::size(kCardPlace).width);
        addChild(card, 1);
    }
    fb::addFitted(*this, kRowZhan, "eplZhan.png", 2);
    ui::addLabel(*this, kRowPower, ui::format("%lld", static_cast<long long>(hero.combatPower)),
                 {.size = 20, .color = kYellow, .anchor = {1, 0.5f}}, 2);
}

// Decides whether a tap may count: the popup still exists, at least one of the three places is
// empty and the touch lies inside the frame. The answer is stored because OnClick receives no
// touch to test.
void ZExploreResourceItem::OnClickBefore(const engine::Touch& touch)
{
    ZExploreResourceShowUI* popup = popup_.get();
    clickable_ = popup && popup->filledPlaces() <= 2 && rect_.contains(convertToNodeSpace(touch.location));
}

void ZExploreResourceItem::OnClickAfter() {}

void ZExploreResourceItem::OnClick()
{
    ZExploreResourceShowUI* popup = popup_.get();
    // A chosen row ignores further taps, so a row cannot put its hero into two places. It becomes
    // selectable again when headTickCallBack calls setStatus(false).
    if (chosen_ || !clickable_ || !popup)
        return;
    popup->choose(*this);
}

// The cover at 5 and the mark at 6 lie over the card and labels at 1 and 2. Each is made only if
// absent, so repeated calls with true add nothing twice.
void ZExploreResourceItem::setStatus(bool chosen)
{
    chosen_ = chosen;
    if (chosen) {
        if (!cover_) {
            cover_ = fb::blackCover(ui::size(kRowFrame), 125);
            ui::place(*cover_, kRowFrame);
            addChild(cover_, 5);
        }
        if (!mark_)
            mark_ = ui::addSprite(*this, kRowMark, "piSelectPng.png", ui::Fit::Stretch, 6);
        return;
    }
    if (cover_)
        cover_->removeFromParent();
    if (mark_)
        mark_->removeFromParent();
    // With the references dropped, the next setStatus(true) builds both sprites again. A kept
    // pointer would pass the null test and the removed sprite would not come back.
    cover_ = nullptr;
    mark_ = nullptr;
}

// --- The popup.

ZExploreResourceShowUI* ZExploreResourceShowUI::create(int pointId, ZExploreResourceMap* map)
{
    auto* popup = engine::make<ZExploreResourceShowUI>();
    popup->init(pointId, map);
    return popup;
}

// The order matters: record_ is filled before buildLabels, which chooses the reward line from it,
// and rows_ before the page, which is given the same row objects.
void ZExploreResourceShowUI::init(int pointId, ZExploreResourceMap* map)
{
    pointId_ = pointId;
    map_ = map;
    setName("exploreHeroChoice");
    setContentSize(ui::size(kPopup));
    // record_ is a copy, so the popup goes on with the figures it opened with even if the player's
    // entry is replaced or dropped. Without an entry it stays as constructed.
    if (const ZExplore* explore = player().explore.get())
        if (const auto* entry = explore->resources.find(pointId); entry && *entry)
            record_ = **entry;
    auto* sprites = ZSpriteManager::instance();
    sprites->addPlistFile("pic/exploreUI.plist", false);
    sprites->addPlistFile("pic/main.plist", false);
    auto* cover = fb::blackCover(ui::size(kScreen), 200);
    // The cover is a child of the popup, so it is moved back by the popup's own point: with the
    // popup at (300, 200) it sits at (-300, -200), the origin of the space around the popup.
    const engine::Point at = ui::point(kPopup);
    cover->setPosition(-at.x, -at.y);
    addChild(cover, -2);
    if (auto* panel = sprites->spriteFromPlistFile("eplJmBk.png")) {
        const engine::Size own = panel->contentSize();
        panel->setScaleX(contentSize().width / own.width);
        panel->setScaleY(contentSize().height / own.height);
        addChild(panel, -1);
    }
    auto* close = sprites->spriteFromPlistFile("piCloseBtn.png");
    // If the sprite is not found, the button still gets a touch area from the layout element.
    auto* closeButton =
        ZButton::create(ui::point(kClose), close ? close->contentSize() : ui::size(kClose), close, nullptr,
                        {this, &ZExploreResourceShowUI::closeBtnCallFunc}, ui::kScreenPriority);
    closeButton->setName("exploreChoiceClose");
    addChild(closeButton, 5);

    // Free heroes, strongest first; equal powers keep the order of the hero map.
    std::vector<const ZHero*> heroes;
    for (const auto& [id, hero] : player().heroes)
        if (hero)
            heroes.push_back(hero.get());
    std::ranges::stable_sort(heroes, [](const ZHero* a, const ZHero* b) { return a->combatPower > b->combatPower; });
    // The ids of heroes on explorations under way are gathered over all points first, and those
    // heroes get no row. A record in another state does not hold its heroes back.
    std::vector<int64_t> away;
    if (const ZExplore* explore = player().explore.get())
        for (const auto& [id, record] : explore->resources)
            if (record && record->state == ZExplore::UnderWay)
                away.insert(away.end(), record->heroIds.begin(), record->heroIds.end());
    for (const ZHero* hero : heroes)
        if (std::ranges::find(away, hero->id) == away.end())
            rows_.emplace_back(ZExploreResourceItem::create(*hero, this));
    page_ = ZScrollPage::create(ZScrollPage::Vertical, ui::size(kList), ui::size(kRow));
    ui::place(*page_, kList);
    // The page takes plain item pointers, while rows_ keeps references to the same rows so that
    // headTickCallBack can find one by hero id.
    std::vector<ZScrollItem*> items(rows_.begin(), rows_.end());
    page_->addItemList(items);
    addChild(page_, 1);

    buildLabels();
    auto* start = ZButton::create(ui::point(kStart), ui::size(kStart), sprites->spriteFromPlistFile("pbButtonBg27.png"),
                                  sprites->spriteFromPlistFile("eplStartText.png"),
                                  {this, &ZExploreResourceShowUI::startExploreCallBack}, ui::kScreenPriority);
    start->setName("exploreStart");
    addChild(start, 5);
}

// Labels that depend on the team start empty or as x0. The four refreshes at the end give them
// their first values, with no hero placed yet.
void ZExploreResourceShowUI::buildLabels()
{
    powerNumber_ = ZNumberManager::createNumber(ZNMNumBase::ENMNBType::CombatPower, int64_t{0}, 24,
                                                ZNMNumBase::ENMNBDirection::FromLeft);
    ui::place(*powerNumber_, kPower);
    addChild(powerNumber_, 2);
    const ui::TextStyle left{.size = 22, .anchor = {0, 0.5f}};
    auto* recommended = ui::addLabel(*this, kRecommended, ui::text("tuijianzhandouli"), left, 2);
    explore::addLabelAfter(*this, *recommended, kGap, ui::format("%d", static_cast<int32_t>(record_.recommendedPower)),
                           kYellow);
    auto* success = ui::addLabel(*this, kSuccess, ui::text("dangqianchenggonglv"), left, 2);
    success_ = explore::addLabelAfter(*this, *success, kGap, "", engine::kWhite);
    auto* reward = ui::addLabel(*this, kReward, ui::text("yujishouyi"), left, 2);
    engine::Label* name = nullptr;
    // Kinds 1 and 2 settle the reward by themselves; otherwise rewardKind 2 points to an item,
    // whose row gives the name and colour. If nothing fits or the item has no row, name stays
    // null, no amount label is made and reward_ stays 0.
    if (record_.kind == 1) {
        rewardLine_ = Gold;
        name = explore::addLabelAfter(*this, *reward, kGap, ui::text("jinbi"), kYellow);
    } else if (record_.kind == 2) {
        rewardLine_ = Energy;
        name = explore::addLabelAfter(*this, *reward, kGap, ui::text("nengliang"), ZUtility::getColorValue(2));
    } else if (record_.rewardKind == 2) {
        if (const auto* item =
                ZStaticTableManager::instance()->getRecord<ZItemTable>(static_cast<unsigned>(record_.rewardItemCode))) {
            rewardLine_ = Item;
            name = explore::addLabelAfter(*this, *reward, kGap, item->name, ZUtility::getColorValue(item->quality));
        }
    }
    if (name)
        rewardAmount_ = explore::addLabelAfter(*this, *name, kGap, "x0", engine::kWhite);
    ui::addLabel(*this, kBadges, ui::text("zhengyihuizhang"), {.size = 22, .color = kBadgeColour, .anchor = {0, 0.5f}},
                 2);
    auto* time = ui::addLabel(*this, kTime, ui::text("xuyaoshijian"), left, 2);
    time_ = explore::addLabelAfter(*this, *time, kGap, "", {0, 255, 0});
    saving_ = explore::addLabelAfter(*this, *time_, kGap, "", {0, 255, 0});
    refreshPower();
    refreshSucRate();
    refreshEconomizeTime();
    refreshRewardNum();
}

void ZExploreResourceShowUI::onEnter()
{
    // Registered before the children enter: its buttons and list, at the same priority, are asked first.
    registerTouch(ui::kScreenPriority, true);
    engine::Node::onEnter();
    // The handler is bound to this popup, so onExit has to take it away again, or a reply could
    // reach a popup that has left the screen.
    ZNetManager::instance()->addNetMsgFunc(kStartReplyMsg.id(), this, &ZExploreResourceShowUI::exploreServerMsgFunc);
}

void ZExploreResourceShowUI::onExit()
{
    unregisterTouch();
    ZNetManager::instance()->removeNetMsgFunc(kStartReplyMsg.id());
    engine::Node::onExit();
}

// Claims each touch it is asked about, so a tap beside the buttons is not passed on to what lies
// behind the popup.
bool ZExploreResourceShowUI::onTouchBegan(engine::Touch&)
{
    return true;
}

// An id of 0 marks an empty place, so counting the other ids gives 0 to 3.
int ZExploreResourceShowUI::filledPlaces() const
{
    return static_cast<int>(std::ranges::count_if(places_, [](int64_t id) { return id != 0; }));
}

bool ZExploreResourceShowUI::choose(ZExploreResourceItem& row)
{
    int place = -1;
    // Place 1, the leader's, is tried first, then 0, then 2. If the leader is taken out of a full
    // team, the next hero chosen becomes the leader.
    for (const int candidate : {1, 0, 2})
        if (places_[static_cast<size_t>(candidate)] == 0) {
            place = candidate;
            break;
        }
    // The hero is looked up again by id. If the player no longer has it, the result is false and
    // neither the row nor the places have changed.
    const ZHero* hero = player().getHeroByHeroId(row.heroId());
    if (place < 0 || !hero)
        return false;
    row.setStatus(true);
    addCard(place, *hero);
    places_[static_cast<size_t>(place)] = hero->id;
    // places_ must be up to date here, and refreshPower must run first: the success rate and the
    // reward read power_ and would otherwise show the figures of the previous team.
    refreshPower();
    refreshSucRate();
    refreshEconomizeTime();
    refreshRewardNum();
    return true;
}

void ZExploreResourceShowUI::addCard(int place, const ZHero& hero)
{
    // Only places 0 and 1 are read from the layout; place 2 lies one step further. With x at 100
    // and 220 the step is 120, and the third card stands at 340.
    const float step = ui::point(kPlace1).x - ui::point(kPlace0).x;
    const engine::Point at{ui::point(kPlace0).x + step * static_cast<float>(place), ui::point(kPlace0).y};
    auto* card = ZAreanaHeroItem::create(&hero, place == 1, false);
    if (place == 1)
        card->resetCrownPos(ui::point(kRankLeader));
    card->resetALLPos(kCardFrame.value, kCardHead.value, kCardLevel.value);
    card->setPosition(at);
    addChild(card, 3);
    cards_[static_cast<size_t>(place)] = card;
    // The button has no sprites of its own. It lies at 4, over the card at 3, and only takes the
    // tap that removes the hero.
    auto* button = ZButton::create(at, ui::size(kCardPlace), nullptr, nullptr,
                                   {this, &ZExploreResourceShowUI::headTickCallBack}, ui::kScreenPriority);
    button->setTag(kPlaceTag + place);
    button->setName("explorePlace" + std::to_string(place));
    addChild(button, 4);
    cardButtons_[static_cast<size_t>(place)] = button;
}

void ZExploreResourceShowUI::headTickCallBack(engine::Node* button)
{
    if (!button)
        return;
    // Tags other than the first two count as place 2; addCard gives out just the three.
    const int place = button->tag() == kPlaceTag ? 0 : button->tag() == kPlaceTag + 1 ? 1 : 2;
    const auto slot = static_cast<size_t>(place);
    if (places_[slot] == 0)
        return;
    if (cards_[slot])
        cards_[slot]->removeFromParent();
    cards_[slot] = nullptr;
    // The row is found by the id still held in places_. Clearing the place first would leave the
    // row covered and closed to further taps.
    for (const auto& row : rows_)
        if (row->heroId() == places_[slot])
            row->setStatus(false);
    places_[slot] = 0;
    refreshPower();
    refreshSucRate();
    refreshEconomizeTime();
    refreshRewardNum();
    // The button to remove is the one whose callback is running, so a reference keeps it alive
    // until the function is done.
    const engine::Ref<engine::Node> pressed(button);
    button->removeFromParent();
    cardButtons_[slot] = nullptr;
}

// A placed hero that the player no longer has adds nothing. The sum is taken in unsigned 32-bit
// arithmetic, so a total beyond the range wraps instead of being undefined.
int32_t ZExploreResourceShowUI::calCurPower() const
{
    int32_t sum = 0;
    for (const int64_t id : places_)
        if (const ZHero* hero = id != 0 ? player().getHeroByHeroId(id) : nullptr)
            sum = static_cast<int32_t>(static_cast<uint32_t>(sum) + static_cast<uint32_t>(hero->combatPower));
    return sum;
}

void ZExploreResourceShowUI::refreshPower()
{
    power_ = calCurPower();
    if (powerNumber_)
        powerNumber_->removeFromParent();
    // The number is rebuilt for each new power. The old one has been taken out above, or both
    // would be drawn in the same spot.
    powerNumber_ = ZNumberManager::createNumber(ZNMNumBase::ENMNBType::CombatPower, int64_t{power_}, 24,
                                                ZNMNumBase::ENMNBDirection::FromLeft);
    powerNumber_->setName("explorePower");
    ui::place(*powerNumber_, kPower);
    addChild(powerNumber_, 2);
}

explore::Success ZExploreResourceShowUI::getSucRate() const
{
    return explore::successOfPower(power_, record_.recommendedPower);
}

void ZExploreResourceShowUI::refreshSucRate()
{
    if (!success_)
        return;
    const explore::Success shown = getSucRate();
    // Only text keys go through ui::text; the empty estimate and the literal 100% are shown as
    // they are.
    success_->setString(shown.text.empty() || shown.text == "100%" ? std::string(shown.text) : ui::text(shown.text));
    success_->setColor(getSucRateColor());
}

int32_t ZExploreResourceShowUI::getMinute(int32_t seconds)
{
    return explore::getMinute(seconds);
}

// With a base of 7200 seconds and a total rate of 5000 the saving is 25 percent, which leaves 5400
// seconds: the labels show 90 minutes and (-25%).
void ZExploreResourceShowUI::refreshEconomizeTime()
{
    int64_t speed = 0;
    for (const int64_t id : places_)
        if (const ZHero* hero = id != 0 ? player().getHeroByHeroId(id) : nullptr)
            speed += hero->getRate();
    const int32_t percent = explore::savingPercent(speed);
    if (saving_)
        saving_->setString(percent != 0 ? ui::format(" (-%d%%)", percent) : std::string());
    if (time_) {
        time_->setString(ui::textf("fenzhong", getMinute(explore::savedSeconds(record_.baseDurationSecs, percent))));
        // The saving follows directly after the time, whose width changes with its text, so it is
        // moved after each new value.
        if (saving_)
            saving_->setPosition(time_->position().x + time_->contentSize().width, time_->position().y);
    }
}

int32_t ZExploreResourceShowUI::getGoldNum() const
{
    return explore::goldReward(power_, player().level, record_.recommendedPower);
}

int32_t ZExploreResourceShowUI::getPowerNum() const
{
    return explore::energyReward(power_, player().level, record_.recommendedPower);
}

int32_t ZExploreResourceShowUI::getElseNum() const
{
    return explore::itemReward(power_, record_.recommendedPower);
}

void ZExploreResourceShowUI::refreshRewardNum()
{
    // reward_ is both the amount shown and the amount sendExploreRequest sends, so the two agree.
    switch (rewardLine_) {
    case Gold: reward_ = getGoldNum(); break;
    case Energy: reward_ = getPowerNum(); break;
    case Item: reward_ = getElseNum(); break;
    default: return;
    }
    if (rewardAmount_)
        rewardAmount_->setString(ui::format("x%d", reward_));
}

void ZExploreResourceShowUI::startExploreCallBack(engine::Node*)
{
    // Only the leader's place has to be filled. The other two may be empty and are then sent as 0.
    if (places_[1] == 0) {
        fb::redToast(ui::text("errornoteamLeader"));
        return;
    }
    sendExploreRequest();
    ZWaitUI::openWait();
}

void ZExploreResourceShowUI::sendExploreRequest()
{
    // The message is the point, the three hero ids in place order and the reward. The braces pin
    // each value's width: a member changed to a wider type would fail to compile instead of
    // altering the message.
    net::send(kStartMsg, int32_t{pointId_}, int64_t{places_[0]}, int64_t{places_[1]}, int64_t{places_[2]},
              int32_t{reward_});
}

void ZExploreResourceShowUI::exploreServerMsgFunc(ZByteBuffer* reply)
{
    // The wait overlay is closed before the answer is examined, so a refusal does not leave it
    // standing. After a refusal the popup keeps its team for another try.
    ZWaitUI::closeWait();
    if (net::showRefusal<int32_t>(*reply, net::Refusal::RedToast))
        return;
    if (ZExploreResourceMap* map = map_.get())
        map->refreshResourceInfo(0);
    closeBtnCallFunc(nullptr);
}

void ZExploreResourceShowUI::closeBtnCallFunc(engine::Node*)
{
    // Leaving the parent may drop the last reference to the popup, so one is held until the
    // function ends.
    const engine::Ref<engine::Node> keep(this);
    removeFromParent();
}
