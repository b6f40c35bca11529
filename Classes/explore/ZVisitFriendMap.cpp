/*
 * Shows the friends a player can visit as points on a map, and the popup that starts a visit.
 * Without any friends the map opens on a search; its reply, a refresh or a started visit leads to
 * addFriendInfo, which throws the panel away and builds the points anew from the player's records.
 * A touch picks a point through pressed_, and openPoint opens the popup that fits its state.
 * Points and popups keep a record's id and fetch the record each time, since it can vanish between
 * two calls. Requests are answered through handlers that live from onEnter to onExit.
 */
#include "explore/ZVisitFriendMap.h"

#include "ZData/explore/ZExplore.h"
#include "ZData/net/ZNetManager.h"
#include "ZData/rows/ZDungeonRows.h"
#include "ZData/rows/ZHeroRows.h"
#include "ZData/rows/ZItemRows.h"
#include "ZData/rows/ZPlayerRows.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZData/tables/ZStaticTableManager.h"
#include "ZFB/ZFBCommon.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/bars/ZScrollBarBase.h"
#include "ZUtility/bars/ZScrollBarManager.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/dialogs/overlays/ZWaitUI.h"
#include "ZUtility/dialogs/prompt/ZPromptUI.h"
#include "ZUtility/dialogs/quickbuy/ZPBPUpPrompt.h"
#include "ZUtility/dialogs/rules/ZArenaRaceExplain.h"
#include "ZUtility/ui/ZNet.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/button/ZButtonType.h"
#include "ZUtility/widgets/text/ZRichText.h"
#include "engine/animation/Armature.h"
#include "engine/core/Log.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "explore/ZExploreContainer.h"
#include "explore/ZExploreHeads.h"
#include "explore/ZExploreRules.h"
#include "explore/ZVisitProgress.h"
#include "login/sdk/ZAnySdkManager.h"
#include "mainscene/ZMainScene.h"

#include <algorithm>
#include <charconv>

namespace {

// The map.
constexpr ElementId kPanel{210002};
constexpr ElementId kRules{210004};
constexpr ElementId kPoint{210007};
constexpr ElementId kPercent{210008};
constexpr ElementId kBar{210009};
constexpr ElementId kFinished{210010};
constexpr ElementId kIconBg{210011};
constexpr ElementId kName{210012};
constexpr ElementId kFrame{210013};
constexpr ElementId kHead{210014};
constexpr ElementId kLevel{210015};
constexpr ElementId kRefreshArea{210016};
constexpr ElementId kRefreshTime{210017};
constexpr ElementId kDiamond{210018};
constexpr ElementId kRefresh{210019};
constexpr ElementId kMarker{210020};
constexpr ElementId kPriceGap{206025};
constexpr ElementId kGap{206024};
constexpr ElementId kWideGap{206026};
constexpr ElementId kRulesPlace{199027};
// The visit popup.
constexpr ElementId kScreen{209000};
constexpr ElementId kVisitPanel{209001};
// Indexed by an item's position in the record, so an item keeps its place even when an earlier one
// is absent.
constexpr ElementId kItemPlaces[] = {ElementId{209010}, ElementId{209014}, ElementId{209015}};
constexpr ElementId kItemPicture{209011};
constexpr ElementId kItemGrey{209012};
constexpr ElementId kItemCount{209013};
constexpr ElementId kVisit{209024};

constexpr ZNetMsg kSearchMsg{13, 11};
constexpr ZNetMsg kSearchReplyMsg{13, 12};
constexpr ZNetMsg kRefreshMsg{13, 13};
constexpr ZNetMsg kRefreshReplyMsg{13, 14};
constexpr ZNetMsg kVisitMsg{13, 15};
constexpr ZNetMsg kVisitReplyMsg{13, 16};
constexpr const char* kMarkerAnimation = "ea/tansuo_ditudian.ExportJson,100";
constexpr int kRulesType = 3;
constexpr int kPopupZ = 98;
constexpr engine::Color kYellow{255, 255, 0};
constexpr engine::Color kGreen{0, 255, 0};
constexpr engine::Color kNameColour{209, 255, 249};
constexpr engine::Color kBadgeColour{255, 162, 0};

ZPlayer& player()
{
    return *ZPlayerManager::instance()->player;
}

ZExplore* model()
{
    return player().explore.get();
}

/// The live record of an id: a push may replace or drop it at any time.
const ZExplore::SEFriendInfo* visitOf(int id)
{
    // Null if the player has no exploration data, the id is unknown or its entry is empty, so
    // callers have to test the result.
    const ZExplore* explore = model();
    const auto* entry = explore ? explore->friendVisits.find(id) : nullptr;
    return entry && *entry ? entry->get() : nullptr;
}

int visitLimit()
{
    // A level without a table row gives a limit of 0. The callers refuse at visits under way >=
    // limit, so no visit can be started then.
    const auto* level = ZStaticTableManager::instance()->getRecord<ZPlayerTable>(static_cast<unsigned>(player().level));
    return level ? level->friendVisits : 0;
}

int visitsUnderWay()
{
    return model() ? model()->getNowExploreFriendNum() : 0;
}

engine::Point middleOfWindow()
{
    const engine::Size window = engine::Director::instance().winSize();
    return {window.width / 2, window.height / 2};
}

}

// --- What the visit popup and its progress share.

namespace explore {

// Returns the soul stone code of the middle hero, which the caller passes on to addVisitGains. It
// is 0 if the record is gone, the middle place is empty or the hero has no table row.
int32_t addVisitTop(engine::Node& panel, const VisitTop& places, int recordId)
{
    auto* sprites = ZSpriteManager::instance();
    sprites->addPlistFile("pic/heroCenter.plist", false);
    sprites->addPlistFile("pic/main.plist", false);
    const auto* record = visitOf(recordId);
    if (!record)
        return 0;
    auto* caption = ui::addSprite(panel, places.caption, "eplVisitText.png", ui::Fit::Stretch, 2);
    auto* name = ui::addLabel(panel, places.caption, record->friendName, {.size = 22, .anchor = {0, 0.5f}}, 2);
    name->setName("visitFriendName");
    // The name moves to the right of the caption: half the caption's width plus the gap from its
    // centre. A caption at x 200 that is 120 wide, with a gap of 10, puts the name at 270. Without
    // the caption sprite it stays at the caption's place.
    if (caption)
        name->setPosition(caption->position().x + ui::size(places.caption).width / 2 + ui::size(kGap).width,
                          caption->position().y);
    const ElementId heads[] = {places.left, places.middle, places.right};
    int32_t soulStone = 0;
    for (size_t i = 0; i < 3; ++i) {
        const auto& hero = record->heroes[i];
        // Code 0 is an empty place. It is skipped, and the other heads keep their positions.
        if (hero.heroCode == 0)
            continue;
        addHeroHead(panel, {heads[i], places.head, places.levelBadge}, hero.grade,
                    headOfGrade(hero.heroCode, hero.grade), hero.level, 2);
        if (i == 1)
            if (const auto* row =
                    ZStaticTableManager::instance()->getRecord<ZHeroTable>(static_cast<unsigned>(hero.heroCode)))
                soulStone = row->soulStoneCode;
    }
    ui::addSprite(panel, places.leaderMark, "leaderIcon.png", ui::Fit::Stretch, 4);
    return soulStone;
}

// Expects the code that addVisitTop returned. If no item row belongs to it, the stone's name is
// left empty and white, and the rest is still laid out.
void addVisitGains(engine::Node& panel, const VisitGains& places, int32_t soulStoneCode, int32_t minutes)
{
    const ui::TextStyle left{.size = 22, .anchor = {0, 0.5f}};
    ui::addLabel(panel, places.mayBring, ui::text("suijihuode"), left, 2);
    auto* stone = ui::addPanel(panel, places.stoneNode, {}, 2);
    const auto* item = ZStaticTableManager::instance()->getRecord<ZItemTable>(static_cast<unsigned>(soulStoneCode));
    // places.name is used twice, inside the stone's panel and inside the badge's, so both names
    // sit at the same offset within their own panel.
    auto* stoneName = ui::addLabel(
        *stone, places.name, item ? item->name : std::string(),
        {.size = 22, .color = item ? ZUtility::getColorValue(item->quality) : engine::kWhite, .anchor = {0, 0.5f}});
    addLabelAfter(*stone, *stoneName, kGap, "x1", engine::kWhite);
    ui::addLabel(panel, places.alwaysBrings, ui::text("yidinghuode"), left, 2);
    auto* badges = ui::addPanel(panel, places.badgeNode, {}, 2);
    ui::addLabel(*badges, places.name, ui::text("zhengyihuizhang"),
                 {.size = 22, .color = kBadgeColour, .anchor = {0, 0.5f}});
    auto* time = ui::addLabel(panel, places.time, ui::text("xuyaoshijian"), left, 2);
    addLabelAfter(panel, *time, kWideGap, ui::format("%d%s", minutes, ui::text("fenzhongonly")), kGreen);
}

}

// --- A friend point.

ZVisitFriendItem* ZVisitFriendItem::create(int recordId)
{
    auto* item = engine::make<ZVisitFriendItem>();
    item->init(recordId);
    return item;
}

// The look is settled here from the record's present state. Later only the percent and the bar
// change, so a new state shows once the map has built a new point. If the record is already gone,
// the point stays an empty node.
void ZVisitFriendItem::init(int recordId)
{
    recordId_ = recordId;
    setName("visit" + std::to_string(recordId));
    setContentSize(ui::size(kPoint));
    auto* sprites = ZSpriteManager::instance();
    for (const char* sheet : {"pic/main.plist", "pic/exploreUI.plist", "pic/heroCenter.plist"})
        sprites->addPlistFile(sheet, false);
    const auto* record = visitOf(recordId);
    if (!record)
        return;
    state_ = record->state;
    // Created hidden; the map shows it through setZheZhaoIsVisible while the point is pressed.
    mask_ = ui::addSprite(*this, kIconBg, "eplFrdL.png", ui::Fit::Stretch, 0);
    if (mask_)
        mask_->setVisible(false);
    ui::addSprite(*this, kIconBg, "eplHeroIconBg.png", ui::Fit::Stretch, 1);
    // Index 1 is the middle hero, the same one addVisitTop takes the soul stone from. It alone
    // stands for the friend on the map.
    const auto& leader = record->heroes[1];
    if (leader.heroCode != 0)
        explore::addHeroHead(*this, {kFrame, kHead, kLevel}, leader.grade,
                             explore::headOfGrade(leader.heroCode, leader.grade), leader.level, 2);
    if (state_ == ZExplore::UnderWay) {
        const float f = explore::visitFraction(record->elapsedTime, record->totalTime);
        percent_ = ui::addLabel(*this, kPercent, ui::format("%d%%", explore::visitPercent(f)),
                                {.size = 20, .color = kYellow}, 4);
        // The fraction can exceed 1 while the record still counts as under way, so the bar is
        // capped at full.
        bar_ = ZScrollBarManager::instance()->createScrollBar(ZScrollBarManager::Explore, std::min(f, 1.f),
                                                              ui::size(kBar));
        if (bar_) {
            ui::place(*bar_, kBar);
            addChild(bar_, 4);
        }
    } else if (state_ == ZExplore::Finished) {
        ui::addSprite(*this, kFinished, "eplVisitFinishBtn.png", ui::Fit::Stretch, 5);
    }
    if (auto* marker = sprites->parseAndAddRoleArmatureRes(kMarkerAnimation, 1, engine::kWhite)) {
        marker->animation().play("tansuo_ditudian");
        // A random start frame, so that several markers need not move in step.
        marker->animation().gotoAndPlay(ZUtility::getRand(4) + 1);
        ui::place(*marker, kMarker);
        addChild(marker, -1);
    }
    ui::addLabel(*this, kName, record->friendName, {.size = 18, .color = kNameColour}, 4);
}

// Empty for a point that was not under way when built, since only those get a percent label.
std::string ZVisitFriendItem::percentText() const
{
    return percent_ ? percent_->string() : std::string();
}

void ZVisitFriendItem::onEnter()
{
    engine::Node::onEnter();
    // Only a point under way has a bar, so the others run no timer.
    if (bar_)
        schedule(&ZVisitFriendItem::updateScrollPercentage, 1);
}

void ZVisitFriendItem::onExit()
{
    unschedule(&ZVisitFriendItem::updateScrollPercentage);
    engine::Node::onExit();
}

void ZVisitFriendItem::setZheZhaoIsVisible(bool shown)
{
    if (mask_)
        mask_->setVisible(shown);
}

void ZVisitFriendItem::updateScrollPercentage(float)
{
    const auto* record = visitOf(recordId_);
    // A missing record counts as 2. Being above 1, it takes the same path as a visit past its end.
    const float f = record ? explore::visitFraction(record->elapsedTime, record->totalTime) : 2;
    if (f <= 1) {
        if (percent_)
            percent_->setString(ui::format("%d%%", explore::visitPercent(f)));
        if (bar_)
            bar_->percentValue(f);
        return;
    }
    // Past its end (or gone): the map lays itself out again, which replaces this point.
    unschedule(&ZVisitFriendItem::updateScrollPercentage);
    // The map is found by walking up the parents, whatever panels lie in between.
    for (engine::Node* up = parent(); up; up = up->parent())
        if (auto* map = dynamic_cast<ZVisitFriendMap*>(up)) {
            // addFriendInfo removes the panel and clears points_, which may destroy this very
            // point. Return straight after it and touch no member.
            map->addFriendInfo();
            return;
        }
}

// --- The map.

ZVisitFriendMap* ZVisitFriendMap::create()
{
    auto* map = engine::make<ZVisitFriendMap>();
    map->init();
    return map;
}

// With friends already on record the points are laid out at once. Otherwise the search view is
// built, and the points follow after the reply in exploreFriendMsgFunc.
void ZVisitFriendMap::init()
{
    setName("visitMap");
    ZSpriteManager::instance()->addPlistFile("pic/exploreUI.plist", false);
    if (model() && !model()->friendVisits.empty()) {
        addFriendInfo();
        return;
    }
    panel_ = ui::addPanel(*this, kPanel);
    // The message is sent from the animation's callback, sendexplorrFriend. The button's press
    // goes to search_ instead and does not send by itself.
    search_.animate = ZExploreAnimate::create({this, &ZVisitFriendMap::sendexplorrFriend});
    ui::place(*search_.animate, kPanel);
    addChild(search_.animate, 1);
    search_.animate->playFirstStep();
    auto* face = ZSpriteManager::instance()->spriteFromPlistFile("eplVisitBtn.png");
    search_.button = ZButton::create(ui::point(kPanel), face ? face->contentSize() : ui::size(kRefresh), face, nullptr,
                                     {this, &ZVisitFriendMap::explorrFriendBtn}, ui::kScreenPriority);
    search_.button->setName("visitSearch");
    addChild(search_.button, 1);
}

void ZVisitFriendMap::onEnter()
{
    engine::Node::onEnter();
    registerTouch(0, true);
    auto* net = ZNetManager::instance();
    // The map answers only the search and refresh replies. The reply to a visit is handled by the
    // popup that asked for it.
    net->addNetMsgFunc(kSearchReplyMsg.id(), this, &ZVisitFriendMap::exploreFriendMsgFunc);
    net->addNetMsgFunc(kRefreshReplyMsg.id(), this, &ZVisitFriendMap::refreshFriendVisitMsgFunc);
}

void ZVisitFriendMap::onExit()
{
    unregisterTouch();
    auto* net = ZNetManager::instance();
    net->removeNetMsgFunc(kSearchReplyMsg.id());
    net->removeNetMsgFunc(kRefreshReplyMsg.id());
    // The popups stand on the running scene: they go with the map, or they would outlive it over the next screen.
    for (auto* open : {&popup_, &prompt_})
        if (engine::Node* node = open->get())
            node->removeFromParent();
    engine::Node::onExit();
}

// Rebuilds the whole panel and can be called at any time. Pointers to old points are invalid
// afterwards unless a reference is held.
void ZVisitFriendMap::addFriendInfo()
{
    auto* sprites = ZSpriteManager::instance();
    sprites->addPlistFile("pic/exploreUI.plist", false);
    if (panel_)
        panel_->removeFromParent();
    points_.clear();
    // The index belongs to the list just cleared. At -1, pressedPoint returns null until a touch
    // hits one of the new points.
    pressed_ = -1;
    noVisitUnderWay_ = true;
    panel_ = ui::addPanel(*this, kPanel, "eplFriendMap.png");
    auto* rules = ZButton::create(ui::point(kRules), ui::size(kRules), sprites->spriteFromPlistFile("piWenHao.png"),
                                  nullptr, {this, &ZVisitFriendMap::rulesExplainBtn}, ui::kScreenPriority);
    rules->setName("visitRules");
    panel_->addChild(rules, 3);
    ZExplore* explore = model();
    // positions can be non-null only if explore is, so the code after the check uses explore
    // without testing it. Without a row for the map id, only the picture and the rules button are
    // shown.
    const auto* positions =
        explore
            ? ZStaticTableManager::instance()->getRecord<ZExplorePosTable>(static_cast<unsigned>(explore->friendMapId))
            : nullptr;
    if (!positions) {
        engine::logError("table is null");
        return;
    }
    std::vector<int> ids;
    for (const auto& [id, record] : explore->friendVisits)
        if (record)
            ids.push_back(id);
    // Sorting ties each place to the ids alone, not to the order in which the records are stored:
    // the same friends get the same places at each layout.
    std::ranges::sort(ids);
    // More friends than the map has places: the rest are not shown.
    for (size_t i = 0; i < ids.size() && i < positions->points.size(); ++i) {
        // "120,340" becomes x 120 and y 340. An entry with fewer than two parts leaves out the
        // friend paired with it; the next friend still uses the next entry.
        const std::vector<std::string> xy = ZUtility::parseString(positions->points[i], ',');
        if (xy.size() < 2)
            continue;
        // from_chars leaves its target alone when it finds no number, so an unreadable coordinate
        // stays 0.
        int x = 0;
        int y = 0;
        std::from_chars(xy[0].data(), xy[0].data() + xy[0].size(), x);
        std::from_chars(xy[1].data(), xy[1].data() + xy[1].size(), y);
        auto* item = ZVisitFriendItem::create(ids[i]);
        item->setPosition(static_cast<float>(x), static_cast<float>(y));
        panel_->addChild(item, 2);
        points_.emplace_back(item);
        // One point under way is enough to make refreshFriendBtn refuse, so the flag is only ever
        // cleared in this loop.
        if (item->builtState() == ZExplore::UnderWay)
            noVisitUnderWay_ = false;
    }
    auto* area = ui::addPanel(*panel_, kRefreshArea, "eplRefreshBg.png", 3);
    ui::addLabel(*area, kRefreshTime, ui::text("zidongshuaxin") + ui::textf("lingchen?dian", 4),
                 {.size = 22, .color = kYellow, .anchor = {0, 0.5f}}, 1);
    auto* diamond = ui::addSprite(*area, kDiamond, "piDiamond.png", ui::Fit::Stretch, 1);
    // Kept so that the label, the prompt, the diamond check and the request all use the same
    // figure until the next layout.
    price_ = explore->friendRefreshPrice;
    auto* price = ui::addLabel(*area, kDiamond, ui::format("X%d", price_),
                               {.size = 22, .color = kYellow, .anchor = {0, 0.5f}}, 1);
    price->setName("visitPrice");
    if (diamond)
        price->setPosition(diamond->position().x + ui::size(kDiamond).width / 2 + ui::size(kPriceGap).width,
                           diamond->position().y);
    auto* refresh =
        ZButton::create(ui::point(kRefresh), ui::size(kRefresh), sprites->spriteFromPlistFile("eplRefreshBtn.png"),
                        nullptr, {this, &ZVisitFriendMap::refreshFriendBtn}, ui::kScreenPriority);
    refresh->setName("visitRefresh");
    area->addChild(refresh, 2);
}

void ZVisitFriendMap::refreshVisitFriend(engine::Node*)
{
    addFriendInfo();
}

void ZVisitFriendMap::explorrFriendBtn(engine::Node*)
{
    search_.pressed();
}

void ZVisitFriendMap::sendexplorrFriend(engine::Node*)
{
    net::send(kSearchMsg);
}

// Nothing is laid out unless search_ accepts the reply. After that the search is ended through
// found, and addFriendInfo puts the points on the map.
void ZVisitFriendMap::exploreFriendMsgFunc(ZByteBuffer* reply)
{
    if (!search_.replied(*reply))
        return;
    if (auto* main = ZMainScene::getMainScene())
        main->refreshMainHeroInfo();
    search_.found();
    addFriendInfo();
}

// Only asks for confirmation. The number of refreshes and the diamonds are checked in
// refreshFriendCallFunc, when the prompt calls back, as both may have changed by then.
void ZVisitFriendMap::refreshFriendBtn(engine::Node*)
{
    if (!noVisitUnderWay_) {
        fb::redToast(ui::text("yzzbfdhybnsx"));
        return;
    }
    ZPromptUI::showPromptUIByType(price_, {this, &ZVisitFriendMap::refreshFriendCallFunc},
                                  ZPromptUI::FriendExploration);
}

void ZVisitFriendMap::showPrompt(int kind)
{
    // Remembered so that onExit can remove the prompt together with the map.
    prompt_ = ZPBPUpPrompt::showOnScene(static_cast<ZPBPUpPrompt::EZPBPUPType>(kind),
                                        static_cast<int32_t>(ZUtility::EZU_BackType::Exploration), {"1"});
}

void ZVisitFriendMap::refreshFriendCallFunc(engine::Node*)
{
    ZExplore* explore = model();
    if (!explore)
        return;
    // The VIP level is the number of refreshes allowed: at level 3 the fourth is refused, at level
    // 0 even the first. The count is tested before the diamonds, so a player short of both is told
    // about the count.
    if (explore->friendRefreshes >= player().vipLevel) {
        showPrompt(ZPBPUpPrompt::RefreshesUsedUp);
        return;
    }
    if (player().diamonds < price_) {
        showPrompt(ZPBPUpPrompt::DiamondsShort);
        return;
    }
    ZWaitUI::openWait();
    net::send(kRefreshMsg, int32_t{price_});
}

void ZVisitFriendMap::refreshFriendVisitMsgFunc(ZByteBuffer* reply)
{
    ZWaitUI::closeWait();
    // Taken before addFriendInfo, which overwrites price_ with the price of the next refresh. Read
    // later, the report would carry the wrong amount.
    const int32_t spent = price_;
    if (net::showRefusal<int32_t>(*reply, net::Refusal::RedToast))
        return;
    addFriendInfo();
    ZAnySdkManager::instance()->diamondSub("000011 ", 1, spent, "no reason");
}

void ZVisitFriendMap::rulesExplainBtn(engine::Node*)
{
    auto* main = ZMainScene::getMainScene();
    if (!main)
        return;
    auto* rules = ZArenaRaceExplain::create(ZUtility::getRulesStringToType(kRulesType));
    ui::place(*rules, kRulesPlace);
    main->addChild(rules, 100);
}

// The rectangle lies in the space of the point's parent, so callers convert a touch into panel_
// coordinates before testing it.
engine::Rect ZVisitFriendMap::getItemRect(const engine::Node& item)
{
    return engine::Rect::around(item.position(), item.contentSize());
}

// Turns pressed_ into a point and returns null for -1 or an index beyond the list, so the touch
// handlers need no range check.
ZVisitFriendItem* ZVisitFriendMap::pressedPoint() const
{
    if (pressed_ < 0 || static_cast<size_t>(pressed_) >= points_.size())
        return nullptr;
    return points_[static_cast<size_t>(pressed_)].get();
}

bool ZVisitFriendMap::onTouchBegan(engine::Touch& touch)
{
    // A hidden map, or one without points, declines the touch. In all other cases it is claimed,
    // even when it falls between the points.
    if (!isVisible() || points_.empty() || !panel_)
        return false;
    const engine::Point inPanel = panel_->convertToNodeSpace(touch.location);
    // The loop does not stop at the first hit: where two points overlap, the one later in the list
    // is taken.
    for (size_t i = 0; i < points_.size(); ++i)
        if (getItemRect(*points_[i]).contains(inPanel))
            pressed_ = static_cast<int>(i);
    if (ZVisitFriendItem* point = pressedPoint(); point && getItemRect(*point).contains(inPanel)) {
        point->setZheZhaoIsVisible(true);
        point->setScale(1.2f);
    }
    return true;
}

void ZVisitFriendMap::onTouchMoved(engine::Touch& touch)
{
    ZVisitFriendItem* point = pressedPoint();
    if (!point || !panel_)
        return;
    // Measured against the point where the touch began, so dragging onto a neighbour does not
    // select the neighbour.
    const bool inside = getItemRect(*point).contains(panel_->convertToNodeSpace(touch.location));
    point->setZheZhaoIsVisible(inside);
    if (!inside)
        point->setScale(1);
}

void ZVisitFriendMap::onTouchEnded(engine::Touch& touch)
{
    ZVisitFriendItem* point = pressedPoint();
    if (!point || !panel_)
        return;
    // Keeps the point alive while openPoint runs, even if a new layout clears points_ in the
    // meantime. The pressed look is undone first, so it does not remain when nothing opens.
    const engine::Ref<ZVisitFriendItem> keep(point);
    const bool inside = getItemRect(*point).contains(panel_->convertToNodeSpace(touch.location));
    point->setZheZhaoIsVisible(false);
    point->setScale(1);
    if (inside)
        openPoint(*point);
}

// Goes by the state the point was built with: Open leads to the visit popup, UnderWay to the
// progress popup, and any other state opens nothing.
void ZVisitFriendMap::openPoint(ZVisitFriendItem& point)
{
    engine::Node* popup = nullptr;
    switch (point.builtState()) {
    case ZExplore::Open:
        // Checked before the popup is built and again in visitBtn, because the number of visits
        // can change while the popup stands open.
        if (visitsUnderWay() >= visitLimit()) {
            fb::redToast(ui::text("3050jitongshibaifang"));
            return;
        }
        popup = ZVisitFriend::create(point.recordId(), this, {this, &ZVisitFriendMap::refreshVisitFriend});
        break;
    case ZExplore::UnderWay:
        popup = ZVisitProgress::create(point.recordId(), this, {this, &ZVisitFriendMap::refreshVisitFriend});
        break;
    default: return;
    }
    auto* scene = engine::Director::instance().runningScene();
    if (!scene)
        return;
    // The old popup has to leave before the new one enters. ZVisitFriend removes its reply handler
    // by message id alone, so an old popup leaving later would take away the handler its successor
    // had just added.
    if (engine::Node* old = popup_.get())
        old->removeFromParent();
    popup->setPosition(middleOfWindow());
    scene->addChild(popup, kPopupZ);
    // Remembered for the next openPoint and for onExit, which both remove the popup through it.
    popup_ = popup;
}

// --- The visit popup.

ZVisitFriend* ZVisitFriend::create(int recordId, ZVisitFriendMap* map, ZSenderCallback onVisited)
{
    auto* popup = engine::make<ZVisitFriend>();
    popup->init(recordId, map, std::move(onVisited));
    return popup;
}

// topUI has to run before downUI: it sets soulStone_, which downUI uses to name the stone.
void ZVisitFriend::init(int recordId, ZVisitFriendMap* map, ZSenderCallback onVisited)
{
    recordId_ = recordId;
    map_ = map;
    onVisited_ = std::move(onVisited);
    setName("visitFriend");
    ZSpriteManager::instance()->addPlistFile("pic/exploreUI.plist", false);
    auto* cover = fb::blackCover(ui::size(kScreen), 200);
    ui::place(*cover, kScreen);
    addChild(cover);
    panel_ = ui::addPanel(*this, kVisitPanel, "eplVisitBg2.png", 1);
    topUI();
    centerUI();
    downUI();
}

void ZVisitFriend::onEnter()
{
    // Registered before the children enter: its buttons and list, at the same priority, are asked first.
    registerTouch(ui::kScreenPriority, true);
    engine::Node::onEnter();
    ZNetManager::instance()->addNetMsgFunc(kVisitReplyMsg.id(), this, &ZVisitFriend::startVisitFriendMsgFunc);
}

void ZVisitFriend::onExit()
{
    unregisterTouch();
    ZNetManager::instance()->removeNetMsgFunc(kVisitReplyMsg.id());
    engine::Node::onExit();
}

// Claims each touch it is asked about, so that taps on the cover do not reach the map's points
// behind it.
bool ZVisitFriend::onTouchBegan(engine::Touch&)
{
    return true;
}

void ZVisitFriend::topUI()
{
    soulStone_ = explore::addVisitTop(*panel_,
                                      {ElementId{209003}, ElementId{209004}, ElementId{209007}, ElementId{209008},
                                       ElementId{209005}, ElementId{209006}, ElementId{209009}},
                                      recordId_);
    auto* close = ZButton::create(ui::point(ElementId{209002}), ui::size(ElementId{209002}),
                                  ZSpriteManager::instance()->spriteFromPlistFile("piCloseBtn.png"), nullptr,
                                  {this, &ZVisitFriend::closeBtn}, ui::kScreenPriority);
    close->setName("visitClose");
    panel_->addChild(close, 5);
}

// Shows what the visit costs against what the player owns. canVisit_ is cleared as soon as one
// item is short, and visitBtn relies on that result without counting again.
void ZVisitFriend::centerUI()
{
    const auto* record = visitOf(recordId_);
    if (!record)
        return;
    // k also indexes kItemPlaces, which has three entries, so a record must not bring more items
    // than that.
    for (size_t k = 0; k < record->items.size(); ++k) {
        const auto& need = record->items[k];
        if (need.itemCode == 0)
            continue;
        const auto* item = ZStaticTableManager::instance()->getRecord<ZItemTable>(static_cast<unsigned>(need.itemCode));
        auto* place = ui::addPanel(*panel_, kItemPlaces[k], {}, 2);
        if (auto* box = ZUtility::getItemBox(item ? item->quality : 1)) {
            ui::place(*box, kItemPlaces[k]);
            // ui::place gives the box the element's position in the panel. As a child of place,
            // which already stands there, it has to go back to (0, 0) or the offset would count
            // twice.
            box->setPosition(0, 0);
            const engine::Size own = box->contentSize();
            // The box is stretched to its place by dividing by its own size, so a box without a
            // size is left unscaled.
            if (own.width > 0 && own.height > 0) {
                box->setScaleX(ui::size(kItemPlaces[k]).width / own.width);
                box->setScaleY(ui::size(kItemPlaces[k]).height / own.height);
            }
            place->addChild(box, 0);
        }
        if (item)
            fb::addFitted(*place, kItemPicture, item->icon, 1);
        fb::addFitted(*place, kItemGrey, "piHuiSeBg.png", 2);
        const int owned = player().getItemNum(need.itemCode);
        // Owning exactly the required number is enough: 5 of 5 shows as 5/5, while 4 of 5 brings
        // the shortage text and blocks the visit.
        if (owned < need.count) {
            canVisit_ = false;
            auto* text = ZRichText::create(22, ui::size(kItemGrey), false, engine::kWhite);
            text->addStringWithColor(ui::textf("huizhangshuliangzhibi", owned, int{need.count}));
            ui::place(*text, kItemGrey);
            place->addChild(text, 3);
        } else {
            ui::addLabel(*place, kItemCount, ui::format("%d/%d", owned, int{need.count}),
                         {.size = 22, .anchor = {1, 0.5f}}, 3);
        }
    }
}

void ZVisitFriend::downUI()
{
    const auto* record = visitOf(recordId_);
    // If the record has vanished since the popup was asked for, the time is shown as 0 minutes;
    // visitBtn then closes the popup instead of sending.
    explore::addVisitGains(*panel_,
                           {ElementId{209016}, ElementId{209017}, ElementId{209020}, ElementId{209021},
                            ElementId{209022}, ElementId{209023}},
                           soulStone_, record ? record->durationMinutes : 0);
    auto* visit =
        ui::addButton(*panel_, kVisit, ButtonType::Visit, {this, &ZVisitFriend::visitBtn}, ui::kScreenPriority, 3);
    visit->setName("visitStart");
}

// Tests in order that the record still exists, that the limit leaves room and that no item is
// short. Only a missing record closes the popup; the other two show a message and leave it open.
void ZVisitFriend::visitBtn(engine::Node*)
{
    if (!visitOf(recordId_)) {
        closeBtn(nullptr);
        return;
    }
    const int limit = visitLimit();
    if (visitsUnderWay() >= limit) {
        fb::redToast(ui::textf("zdtsbfhysl", limit));
        return;
    }
    if (!canVisit_) {
        fb::redToast(ui::text("bqclbzkusjclb"));
        return;
    }
    ZWaitUI::openWait();
    net::send(kVisitMsg, int32_t{recordId_});
}

void ZVisitFriend::startVisitFriendMsgFunc(ZByteBuffer* reply)
{
    // Closed for any reply, so a refusal does not leave the wait overlay standing. The popup
    // itself stays open after a refusal.
    ZWaitUI::closeWait();
    if (net::showRefusal<int32_t>(*reply, net::Refusal::RedToast))
        return;
    // Held through the whole reply, because the callback and the close may both drop the last
    // reference to the popup.
    const engine::Ref<engine::Node> keep(this);
    // The callback lays out the map again, so it runs only while the weak pointer shows that the
    // map still exists.
    if (onVisited_ && map_.get())
        onVisited_(this);
    closeBtn(nullptr);
}

void ZVisitFriend::closeBtn(engine::Node*)
{
    // The close button is a child of this popup, and removal may free both, so the popup is held
    // until the function returns.
    const engine::Ref<engine::Node> keep(this);
    removeFromParent();
}
