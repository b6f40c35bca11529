/*
 * Draws an exploration map and lets the player search it, tap its points and pay for new ones. On
 * entry the map either lays out the records the model already holds or runs a search whose reply
 * leads to the same layout. The points and their record ids sit in two parallel lists, and taps,
 * drawing and redraws go through the id to the current record. A timer redraws progress while the
 * map is furnished, and taps either settle a point here or open a dialog on the parent node.
 * Message handlers are tied to entering and leaving the scene, so they never outlive the map's
 * stay on it.
 */
#include "explore/ZExploreResourceMap.h"

#include "ZData/explore/ZExplore.h"
#include "ZData/net/ZNetManager.h"
#include "ZData/rows/ZDungeonRows.h"
#include "ZData/rows/ZPlayerRows.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZData/tables/ZStaticTableManager.h"
#include "ZFB/ZFBCommon.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/bars/ZScrollBarBase.h"
#include "ZUtility/bars/ZScrollBarManager.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/dialogs/prompt/ZPromptUI.h"
#include "ZUtility/dialogs/quickbuy/ZPBPUpPrompt.h"
#include "ZUtility/dialogs/rules/ZArenaRaceExplain.h"
#include "ZUtility/ui/ZNet.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "engine/action/Action.h"
#include "engine/animation/Armature.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "explore/ZExploreContainer.h"
#include "explore/ZExploreProgress.h"
#include "explore/ZExploreResourceShowUI.h"
#include "login/sdk/ZAnySdkManager.h"
#include "mainscene/ZMainScene.h"

#include <charconv>

namespace {

// Layout element ids, resolved through ui::point() and ui::size(). Several serve as a single
// offset rather than a box: kPriceGap gives only a width, kBarRaise and kResultDrop only a height.
constexpr ElementId kMap{211001};
constexpr ElementId kRules{211003};
constexpr ElementId kRefreshBg{211005};
constexpr ElementId kDiamond{211006};
constexpr ElementId kRefresh{211008};
constexpr ElementId kRefreshTime{211009};
constexpr ElementId kLabelDrop{211011};
constexpr ElementId kMagnifier{212002};
constexpr ElementId kPriceGap{206025};
constexpr ElementId kMarker{207024};
constexpr ElementId kBarRaise{207025};
constexpr ElementId kLabelRaise{207026};
constexpr ElementId kResultDrop{207027};
constexpr ElementId kBarSize{210009};
constexpr ElementId kRulesPlace{199027};
constexpr ElementId kChoice{207001};
// Message pairs: a request is answered by the number after it, so 13,3 is answered by 13,4 and
// 13,5 by 13,6. No handler is registered here for an answer to kStartMsg.
constexpr ZNetMsg kSearchMsg{13, 3};
constexpr ZNetMsg kSearchReplyMsg{13, 4};
constexpr ZNetMsg kRefreshMsg{13, 5};
constexpr ZNetMsg kRefreshReplyMsg{13, 6};
constexpr ZNetMsg kStartMsg{13, 7};
constexpr const char* kMarkerAnimation = "ea/tansuo_ditudian.ExportJson,100";
// Must stay equal to the kind that kindPicture() maps to the diamond picture. Such a point is
// taken with one tap and hidden once finished.
constexpr int kDiamondPoint = 6;
// Tags of a point's children. refreshResourceInfo() uses them both to find the pieces to update
// and to tell which state a point was last drawn in.
constexpr int kBarTag = 1;
constexpr int kLabelTag = 2;
constexpr int kResultTag = 3;
constexpr int kKindTag = 4;
constexpr int kRulesType = 2;
constexpr engine::Color kYellow{255, 255, 0};
constexpr engine::Color kGrey{166, 166, 166};
constexpr float kRedrawSeconds = 10;

// Dereferenced without a check, so the manager must already hold a player when this is called.
ZPlayer& player()
{
    return *ZPlayerManager::instance()->player;
}

/// The exploration model; none before the server's first exploration push.
ZExplore* model()
{
    return player().explore.get();
}

// Gives null in three cases: no model yet, no entry under this id, or an entry that holds no
// record. Callers therefore need just one check.
const ZExplore::SEResourceInfo* recordOf(int id)
{
    ZExplore* explore = model();
    const auto* entry = explore ? explore->resources.find(id) : nullptr;
    return entry && *entry ? entry->get() : nullptr;
}

// The same lookup with write access, needed by onTouchEnded(), which changes the state of a
// diamond point itself.
ZExplore::SEResourceInfo* mutableRecordOf(int id)
{
    ZExplore* explore = model();
    auto* entry = explore ? explore->resources.find(id) : nullptr;
    return entry && *entry ? entry->get() : nullptr;
}

// Kind 4 has no case of its own and gets the default picture, as does a kind the client does not
// know.
const char* kindPicture(int kind)
{
    switch (kind) {
    case 1: return "eplGold.png";
    case 2: return "eplEnergy.png";
    case 3: return "epSoul.png";
    case 5: return "eplWar.png";
    case 6: return "eplDiamond.png";
    default: return "eplMagazine.png";
    }
}

// Searches direct children only and returns the first match, or null when the tag is absent.
engine::Node* child(engine::Node& node, int tag)
{
    for (const auto& c : node.children())
        if (c->tag() == tag)
            return c.get();
    return nullptr;
}

void toast(std::string_view text)
{
    fb::redToast(text);
}

}

float ZExploreResourceMap::progressOf(int64_t elapsed, int64_t total)
{
    // Avoids dividing by zero when a record carries no duration.
    if (total == 0)
        return 0;
    // A fraction from 0 to 0.01 is lifted to 0.011 so that the truncated percentage reads 1% and
    // not 0%. For example, 5 of 1000 seconds gives 0.005, becomes 0.011 and shows 1%. Elapsed time
    // beyond the total, such as 1200 of 1000, is capped at 1.
    float f = static_cast<float>(elapsed) / static_cast<float>(total);
    if (f >= 0 && f <= 0.01f)
        f = 0.011f;
    return std::min(f, 1.f);
}

ZExploreResourceMap* ZExploreResourceMap::create()
{
    auto* map = engine::make<ZExploreResourceMap>();
    map->init();
    return map;
}

void ZExploreResourceMap::init()
{
    setName("resourceMap");
    setContentSize(ui::size(kMap));
    ZSpriteManager::instance()->addPlistFile("pic/exploreUI.plist", false);
}

void ZExploreResourceMap::onEnter()
{
    engine::Node::onEnter();
    registerTouch(ui::kScreenPriority, true);
    auto* net = ZNetManager::instance();
    // With records at hand no search is needed. The map is furnished at most once, because
    // entering the scene again would otherwise add a second picture and second set of buttons.
    if (model() && !model()->resources.empty()) {
        net->removeNetMsgFunc(kSearchReplyMsg.id());
        if (!furnished_)
            showSrcPoint();
        net->addNetMsgFunc(kRefreshReplyMsg.id(), this, &ZExploreResourceMap::refreshServerMsgFunc);
        return;
    }
    // Registered before the check on a running search, because onExit() removed the handler. A map
    // that re-enters in the middle of a search still has to hear the reply, but must not get a
    // second animation and button.
    net->addNetMsgFunc(kSearchReplyMsg.id(), this, &ZExploreResourceMap::getServerMsgCallBack);
    if (search_.running())
        return;
    // The search request is sent from the animation's callback. The magnifier button only passes
    // its press on to search_.
    search_.animate = ZExploreAnimate::create({this, &ZExploreResourceMap::sendExploreEnter});
    addChild(search_.animate, 4);
    search_.animate->playFirstStep();
    auto* glass = ZSpriteManager::instance()->spriteFromPlistFile("eplMagnifier.png");
    search_.button = ZButton::create(ui::point(kMagnifier), ui::size(kMagnifier), glass, nullptr,
                                     {this, &ZExploreResourceMap::magnifierCallBack}, ui::kScreenPriority);
    search_.button->setName("magnifier");
    addChild(search_.button, 4);
}

// Undoes the touch, timer and message registrations. Both handlers are removed whichever one
// onEnter() or the search reply had added.
void ZExploreResourceMap::onExit()
{
    unregisterTouch();
    unschedule(&ZExploreResourceMap::refreshResourceInfo);
    auto* net = ZNetManager::instance();
    net->removeNetMsgFunc(kSearchReplyMsg.id());
    net->removeNetMsgFunc(kRefreshReplyMsg.id());
    engine::Node::onExit();
}

void ZExploreResourceMap::magnifierCallBack(engine::Node*)
{
    search_.pressed();
}

void ZExploreResourceMap::sendExploreEnter(engine::Node*)
{
    net::send(kSearchMsg);
}

void ZExploreResourceMap::getServerMsgCallBack(ZByteBuffer* reply)
{
    // The map stays bare unless search_ accepts the reply. The refresh handler is added only after
    // the points are laid out, as on the other path in onEnter().
    if (!search_.replied(*reply))
        return;
    showSrcPoint();
    ZNetManager::instance()->addNetMsgFunc(kRefreshReplyMsg.id(), this, &ZExploreResourceMap::refreshServerMsgFunc);
}

// Builds the fixed parts once and then the points. Layers from bottom to top: map picture 0,
// refresh background and tap highlight 1, points and labels 2, buttons 3, search animation and
// magnifier 4.
void ZExploreResourceMap::showSrcPoint()
{
    furnished_ = true;
    schedule(&ZExploreResourceMap::refreshResourceInfo, kRedrawSeconds);
    auto* sprites = ZSpriteManager::instance();
    sprites->addPlistFile("pic/exploreUI.plist", false);
    if (auto* picture = sprites->spriteFromPlistFile("eplExploreMap.png"))
        addChild(picture, 0);
    auto* rules = sprites->spriteFromPlistFile("piWenHao.png");
    // The button takes the picture's own size, and the layout size only when the picture is
    // missing.
    const engine::Size rulesSize = rules ? rules->contentSize() : ui::size(kRules);
    auto* help = ZButton::create(ui::point(kRules), rulesSize, rules, nullptr,
                                 {this, &ZExploreResourceMap::helpCallBack}, ui::kScreenPriority);
    help->setName("exploreRules");
    addChild(help, 3);
    ui::addSprite(*this, kRefreshBg, "eplRefreshBg.png", ui::Fit::Natural, 1);
    refreshPrice_ = model() ? model()->resourceRefreshPrice : 0;
    ui::addSprite(*this, kDiamond, "piDiamond.png", ui::Fit::Stretch, 2);
    price_ = ui::addLabel(*this, kDiamond, ui::format("X%d", refreshPrice_),
                          {.size = 22, .color = kYellow, .anchor = {0, 0.5f}}, 2);
    // The label is anchored at its left edge, so it starts right after the icon however long the
    // price is. With the icon at x 100, 40 wide, and a gap of 5, it starts at 125.
    price_->setPosition(ui::point(kDiamond).x + ui::size(kDiamond).width / 2 + ui::size(kPriceGap).width,
                        ui::point(kDiamond).y);
    auto* refresh =
        ZButton::create(ui::point(kRefresh), ui::size(kRefresh), sprites->spriteFromPlistFile("eplRefreshBtn.png"),
                        nullptr, {this, &ZExploreResourceMap::refreshCallBack}, ui::kScreenPriority);
    refresh->setName("exploreRefresh");
    addChild(refresh, 3);
    ui::addLabel(*this, kRefreshTime, ui::text("zidongshuaxin") + ui::textf("lingchen?dian", 4),
                 {.size = 22, .color = kYellow, .anchor = {0, 0.5f}}, 2);
    addResourceInfo();
}

// Rebuilds all points from the model. The old nodes are removed first, so without a model or a
// position row for the current map id the map is left with no points.
void ZExploreResourceMap::addResourceInfo()
{
    for (const auto& point : points_)
        point->removeFromParent();
    points_.clear();
    ids_.clear();
    ZExplore* explore = model();
    if (!explore)
        return;
    const auto* positions =
        ZStaticTableManager::instance()->getRecord<ZExplorePosTable>(static_cast<unsigned>(explore->resourceMapId));
    if (!positions)
        return;
    std::vector<int> ids;
    for (const auto& [id, record] : explore->getResourceMap())
        ids.push_back(id);
    const engine::Point origin = ui::point(kMap);
    // More records than the map has places: the rest are not shown.
    for (size_t i = 0; i < ids.size() && i < positions->points.size(); ++i) {
        const std::vector<std::string> xy = ZUtility::parseString(positions->points[i], ',');
        if (xy.size() < 2)
            continue;
        // from_chars leaves its target untouched on failure and does not skip leading blanks, so
        // the zeros are the fallback. In "320, 240" the blank before 240 would leave y at 0.
        float x = 0;
        float y = 0;
        std::from_chars(xy[0].data(), xy[0].data() + xy[0].size(), x);
        std::from_chars(xy[1].data(), xy[1].data() + xy[1].size(), y);
        auto* point = engine::Node::create();
        // Table positions are relative to the same origin as the layout, so the map's own place is
        // subtracted. With the map at 100,50 an entry "320,240" puts the point at 220,190.
        point->setPosition(x - origin.x, y - origin.y);
        point->setName("point" + std::to_string(ids[i]));
        // Both lists grow together, so one index names a point and its record. The id has to be
        // stored before decorate() runs, since decorate() finds the record through ids_.
        points_.emplace_back(point);
        ids_.push_back(ids[i]);
        decorate(*point, static_cast<int>(i));
        addChild(point, 2);
    }
}

// Fills an empty point according to its record's state: an open one gets marker and kind picture,
// one under way also a bar and a percentage, a finished one a result text. Callers redrawing a
// point must remove its children first, or the pieces double up.
void ZExploreResourceMap::decorate(engine::Node& point, int index)
{
    const auto* record = recordOf(ids_[static_cast<size_t>(index)]);
    if (!record)
        return;
    auto* kind = ZSpriteManager::instance()->spriteFromPlistFile(kindPicture(record->kind));
    if (!kind)
        return;
    kind->setTag(kKindTag);
    const float ph = kind->contentSize().height;
    if (auto* marker = ZSpriteManager::instance()->parseAndAddRoleArmatureRes(kMarkerAnimation, 1, engine::kWhite)) {
        marker->animation().play("tansuo_ditudian");
        // A random start frame keeps the markers from all moving in step.
        marker->animation().gotoAndPlay(ZUtility::getRand(4));
        marker->setPosition(-ui::size(kMarker).width, -ui::size(kMarker).height);
        point.addChild(marker);
    }
    point.addChild(kind, 2);
    // This size is also the tap area that pointAt() tests.
    point.setContentSize(kind->contentSize());
    if (record->state == ZExplore::UnderWay) {
        const float f = progressOf(record->elapsedTime, record->totalTime);
        if (auto* bar =
                ZScrollBarManager::instance()->createScrollBar(ZScrollBarManager::Explore, f, ui::size(kBarSize))) {
            bar->setPosition(0, -ph / 2 + ui::size(kBarRaise).height);
            bar->setTag(kBarTag);
            point.addChild(bar, 3);
        }
        // The cast truncates, so 0.996 shows 99%.
        auto* label = ui::addLabel(point, kMap, ui::format("%d%%", static_cast<int>(f * 100)), {.size = 24}, 3);
        // Offsets count from the point's middle. With a picture 80 high, a drop of 20 and a raise
        // of 6, the label sits at -40 - 10 + 6 = -44, near the lower edge.
        label->setPosition(0, -ph / 2 - ui::size(kLabelDrop).height / 2 + ui::size(kLabelRaise).height);
        label->setTag(kLabelTag);
    } else if (record->state == ZExplore::Finished) {
        if (record->kind == kDiamondPoint) {
            point.setVisible(false);
            return;
        }
        kind->setColor(kGrey);
        // A result of 2 or more shows the success text, 0 and 1 the failure text.
        if (auto* result = ZSpriteManager::instance()->spriteFromPlistFile(record->result >= 2 ? "eplSucText.png"
                                                                                               : "eplFailText.png")) {
            result->setPosition(0, ph / 2 + result->contentSize().height / 2 - ui::size(kResultDrop).height);
            result->setTag(kResultTag);
            point.addChild(result, 3);
        }
    }
}

void ZExploreResourceMap::refreshResourceInfoForOb(engine::Node*)
{
    refreshResourceInfo(0);
}

// Brings the shown points up to date without a new layout. Progress is changed in place, and a
// point is rebuilt only when the tagged piece of its new state is missing, meaning that it was
// drawn in an earlier state.
void ZExploreResourceMap::refreshResourceInfo(float)
{
    for (size_t i = 0; i < points_.size(); ++i) {
        engine::Node& point = *points_[i];
        // A record the server took away is skipped: its point stays as it was until the next layout.
        const auto* record = recordOf(ids_[i]);
        if (!record)
            continue;
        if (record->state == ZExplore::UnderWay) {
            const float f = progressOf(record->elapsedTime, record->totalTime);
            if (auto* bar = dynamic_cast<ZScrollBarBase*>(child(point, kBarTag)))
                bar->percentValue(f);
            if (auto* label = dynamic_cast<engine::Label*>(child(point, kLabelTag)))
                label->setString(ui::format("%d%%", static_cast<int>(f * 100)));
            // No bar means the point was drawn before its exploration started, so its children are
            // replaced.
            if (!child(point, kBarTag)) {
                point.removeAllChildren();
                decorate(point, static_cast<int>(i));
            }
        } else if (record->state == ZExplore::Finished) {
            if (record->kind == kDiamondPoint) {
                point.setVisible(false);
                continue;
            }
            // The result text marks a point already drawn as finished. Without it the old bar and
            // percentage have to go first.
            if (!child(point, kResultTag)) {
                point.removeAllChildren();
                decorate(point, static_cast<int>(i));
            }
        }
    }
}

// Returns the index of the first tappable point under the position, or -1. Finished, hidden and
// vanished ones are passed over. The position must be in the map's own space, which is why touch
// handlers convert it first.
int ZExploreResourceMap::pointAt(engine::Point inMap) const
{
    for (size_t i = 0; i < points_.size(); ++i) {
        const auto* record = recordOf(ids_[i]);
        if (!record || record->state == ZExplore::Finished || !points_[i]->isVisible())
            continue;
        if (engine::Rect::around(points_[i]->position(), points_[i]->contentSize()).contains(inMap))
            return static_cast<int>(i);
    }
    return -1;
}

bool ZExploreResourceMap::onTouchBegan(engine::Touch& touch)
{
    if (!isVisible())
        return false;
    // Returning false when no point is hit leaves the touch unclaimed by the map.
    const engine::Point inMap = convertToNodeSpace(touch.location);
    pressed_ = pointAt(inMap);
    if (pressed_ < 0)
        return false;
    engine::Node& point = *points_[static_cast<size_t>(pressed_)];
    highlight_ = ZSpriteManager::instance()->spriteFromPlistFile("eplSrcL.png");
    if (highlight_) {
        highlight_->setPosition(point.position());
        highlight_->setScale(1.2f);
        addChild(highlight_, 1);
    }
    point.setScale(1.2f);
    return true;
}

void ZExploreResourceMap::release(bool keepPressed)
{
    // The bound is checked because a refresh reply can rebuild points_ while a finger is down,
    // leaving fewer points than the pressed index expects.
    if (pressed_ >= 0 && static_cast<size_t>(pressed_) < points_.size())
        points_[static_cast<size_t>(pressed_)]->setScale(1);
    if (highlight_)
        highlight_->removeFromParent();
    highlight_ = nullptr;
    if (!keepPressed)
        pressed_ = -1;
}

void ZExploreResourceMap::onTouchMoved(engine::Touch& touch)
{
    if (pressed_ < 0)
        return;
    const engine::Point inMap = convertToNodeSpace(touch.location);
    // Sliding off the point cancels the press for good: pressed_ becomes -1, so sliding back does
    // not pick it up again.
    if (pointAt(inMap) != pressed_)
        release(false);
}

void ZExploreResourceMap::onTouchEnded(engine::Touch&)
{
    if (pressed_ < 0 || static_cast<size_t>(pressed_) >= points_.size())
        return;
    // The id is read before release(), which resets pressed_ to -1.
    const int id = ids_[static_cast<size_t>(pressed_)];
    release(false);
    ZExplore::SEResourceInfo* record = mutableRecordOf(id);
    if (!record)
        return;
    // A diamond point needs no heroes. It is marked finished before the server answers, which
    // hides it at once and makes pointAt() skip it, so a second tap cannot send the message again.
    // The fields after the id go out as zeros.
    if (record->kind == kDiamondPoint && record->state == ZExplore::Open) {
        record->state = ZExplore::Finished;
        refreshResourceInfo(0);
        net::send(kStartMsg, int32_t{id}, int64_t{0}, int64_t{0}, int64_t{0}, int32_t{0});
        return;
    }
    if (record->state == ZExplore::Open) {
        const auto* level =
            ZStaticTableManager::instance()->getRecord<ZPlayerTable>(static_cast<unsigned>(player().level));
        // The player's level sets how many explorations may run at once. With a limit of 2 and 2
        // under way, a third is refused, as is one for a level without a table row.
        if (!level || model()->getNowExploreResourceNum() >= level->explorations) {
            toast(ui::text("3050jitongshitansuo"));
            return;
        }
        if (engine::Node* screen = parent()) {
            auto* choice = ZExploreResourceShowUI::create(id, this);
            ui::place(*choice, kChoice);
            screen->addChild(choice, 100);
        }
        return;
    }
    // The progress dialog gets refreshResourceInfoForOb() as its callback, so the points can be
    // redrawn without waiting for the timer.
    if (record->state == ZExplore::UnderWay)
        if (engine::Node* screen = parent())
            screen->addChild(ZExploreProgress::create(id, this, {this, &ZExploreResourceMap::refreshResourceInfoForOb}),
                             100);
}

void ZExploreResourceMap::refreshCallBack(engine::Node*)
{
    ZExplore* explore = model();
    if (!explore)
        return;
    // New points would replace those being explored, so a single exploration under way blocks the
    // refresh.
    if (explore->getNowExploreResourceNum() > 0) {
        toast(ui::text("youziyuandianzhengzaitansuo"));
        return;
    }
    ZPromptUI::showPromptUIByType(explore->resourceRefreshPrice, {this, &ZExploreResourceMap::buttonCallBack},
                                  ZPromptUI::ResourceExploration);
}

// Runs from the price prompt and reads refreshes, diamonds and price afresh, as they may have
// changed while it was open. Used-up refreshes are tested first, so a player short of both is told
// about those. With 15 diamonds and a price of 20, the diamond prompt appears.
void ZExploreResourceMap::buttonCallBack(engine::Node*)
{
    ZExplore* explore = model();
    if (!explore)
        return;
    int kind = -1;
    if (explore->resourceRefreshes >= player().vipLevel)
        kind = ZPBPUpPrompt::RefreshesUsedUp;
    else if (player().diamonds < explore->resourceRefreshPrice)
        kind = ZPBPUpPrompt::DiamondsShort;
    // -1 means neither limit was hit. Otherwise nothing is sent and the matching prompt opens.
    if (kind < 0) {
        sendRereshCmd();
        return;
    }
    ZPBPUpPrompt::showOnScene(static_cast<ZPBPUpPrompt::EZPBPUPType>(kind),
                              static_cast<int32_t>(ZUtility::EZU_BackType::Exploration), {"0"}, {}, 2);
}

void ZExploreResourceMap::sendRereshCmd()
{
    net::send(kRefreshMsg);
}

void ZExploreResourceMap::refreshServerMsgFunc(ZByteBuffer* reply)
{
    // After a refusal the present points and price stay as they are.
    if (net::showRefusal<int32_t>(*reply, net::Refusal::RedToast))
        return;
    addResourceInfo();
    refreshDiamond();
    ZAnySdkManager::instance()->diamondSub("000012 ", 1, refreshPrice_, "no reason");
}

void ZExploreResourceMap::refreshDiamond()
{
    // The label exists only once showSrcPoint() has run.
    if (price_ && model())
        price_->setString(ui::format("x%d", model()->resourceRefreshPrice));
}

void ZExploreResourceMap::helpCallBack(engine::Node*)
{
    // The rules go on the main scene and not on the map, so without one nothing opens.
    auto* main = ZMainScene::getMainScene();
    if (!main)
        return;
    auto* rules = ZArenaRaceExplain::create(ZUtility::getRulesStringToType(kRulesType));
    ui::place(*rules, kRulesPlace);
    main->addChild(rules, 100);
}
