/*
 * Follows one exploration point in a popup and lets the player pay diamonds to finish it at once.
 * The popup keeps the point's id and looks the record up again whenever it needs it. init draws
 * the three parts in order, and a timer then renews the percentage and the bar. The finish button
 * sends the request, and an accepted reply tells the owner through onFinished_ and closes the
 * popup. Closing in any way leads through onExit, which undoes the registrations and removes an
 * open diamond prompt.
 */
#include "explore/ZExploreProgress.h"

#include "ZData/explore/ZExplore.h"
#include "ZData/net/ZNetManager.h"
#include "ZData/objects/ZHero.h"
#include "ZData/rows/ZItemRows.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZData/tables/ZStaticTableManager.h"
#include "ZFB/ZFBCommon.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/bars/ZScrollBarBase.h"
#include "ZUtility/bars/ZScrollBarManager.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/dialogs/overlays/ZWaitUI.h"
#include "ZUtility/dialogs/quickbuy/ZPBPUpPrompt.h"
#include "ZUtility/ui/ZNet.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/button/ZButtonType.h"
#include "ZUtility/widgets/numbers/ZNMNumBase.h"
#include "ZUtility/widgets/numbers/ZNumberManager.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "explore/ZExploreHeads.h"
#include "explore/ZExploreResourceMap.h"
#include "explore/ZExploreRules.h"
#include "login/sdk/ZAnySdkManager.h"
#include "mainscene/ZMainScene.h"

namespace {

constexpr ElementId kScreen{206000};
constexpr ElementId kPanel{206001};
constexpr ElementId kClose{206002};
constexpr ElementId kLeft{206003};
constexpr ElementId kHead{206004};
constexpr ElementId kLevel{206005};
constexpr ElementId kMiddle{206006};
constexpr ElementId kRight{206007};
constexpr ElementId kLeader{206008};
constexpr ElementId kPower{206009};
constexpr ElementId kRecommended{206010};
constexpr ElementId kSuccess{206011};
constexpr ElementId kReward{206012};
constexpr ElementId kRewardLine{206013};
constexpr ElementId kAmountRow{206017};
constexpr ElementId kBadges{206018};
constexpr ElementId kTime{206019};
constexpr ElementId kProgress{206020};
constexpr ElementId kBar{206021};
constexpr ElementId kDiamond{206022};
constexpr ElementId kFinish{206023};
constexpr ElementId kGap{206024};
constexpr ElementId kWideGap{206025};
constexpr ZNetMsg kFinishMsg{13, 9};
constexpr ZNetMsg kFinishReplyMsg{13, 10};
constexpr engine::Color kYellow{255, 255, 0};
constexpr engine::Color kGreen{0, 255, 0};
constexpr engine::Color kBadgeColour{255, 162, 0};
constexpr float kRedrawSeconds = 10;

ZPlayer& player()
{
    return *ZPlayerManager::instance()->player;
}

}

ZExploreProgress* ZExploreProgress::create(int pointId, ZExploreResourceMap* map, ZSenderCallback onFinished)
{
    auto* popup = engine::make<ZExploreProgress>();
    popup->init(pointId, map, std::move(onFinished));
    return popup;
}

namespace {

/// The live record: a push may replace or drop it while the popup is open.
const ZExplore::SEResourceInfo* recordOf(int id)
{
    // Missing exploration data, an unknown id and an empty entry all give null, and each caller
    // tests for it. The result should be used at once and not stored.
    const ZExplore* explore = player().explore.get();
    const auto* entry = explore ? explore->resources.find(id) : nullptr;
    return entry && *entry ? entry->get() : nullptr;
}

}

void ZExploreProgress::init(int pointId, ZExploreResourceMap* map, ZSenderCallback onFinished)
{
    pointId_ = pointId;
    map_ = map;
    onFinished_ = std::move(onFinished);
    setName("exploreProgress");
    ZSpriteManager::instance()->addPlistFile("pic/exploreUI.plist", false);
    auto* cover = fb::blackCover(ui::size(kScreen), 200);
    ui::place(*cover, kScreen);
    addChild(cover);
    panel_ = ui::addPanel(*this, kPanel, "eplJdBk.png", 1);
    auto* closeButton = ZButton::create(ui::point(kClose), ui::size(kClose),
                                        ZSpriteManager::instance()->spriteFromPlistFile("piCloseBtn.png"), nullptr,
                                        {this, &ZExploreProgress::closeBtn}, ui::kScreenPriority);
    closeButton->setName("exploreProgressClose");
    panel_->addChild(closeButton, 5);
    // The price is worked out once, at opening. The same figure is shown, compared with the
    // balance, sent and reported, even though the exploration moves on meanwhile.
    if (const auto* record = recordOf(pointId_))
        cost_ = explore::finishCost(record->totalTime, record->elapsedTime);
    // The order matters: topUI adds up power_, and centerUI uses it when it has to estimate the
    // reward.
    topUI();
    centerUI();
    downUI();
}

void ZExploreProgress::onEnter()
{
    // Registered before the children enter: its buttons and list, at the same priority, are asked first.
    registerTouch(ui::kScreenPriority, true);
    engine::Node::onEnter();
    ZNetManager::instance()->addNetMsgFunc(kFinishReplyMsg.id(), this, &ZExploreProgress::finishExploreMsgFunc);
    // Redraws every ten seconds; the first picture comes from init, so nothing is missing until
    // then.
    schedule(&ZExploreProgress::refreshBar, kRedrawSeconds);
}

void ZExploreProgress::onExit()
{
    // The dialog stands on the running scene: it goes with this popup.
    if (engine::Node* prompt = prompt_.get())
        prompt->removeFromParent();
    unregisterTouch();
    unschedule(&ZExploreProgress::refreshBar);
    ZNetManager::instance()->removeNetMsgFunc(kFinishReplyMsg.id());
    engine::Node::onExit();
}

// Claims any touch that reaches the popup itself, so that it does not pass through to the screen
// behind.
bool ZExploreProgress::onTouchBegan(engine::Touch&)
{
    return true;
}

void ZExploreProgress::topUI()
{
    auto* sprites = ZSpriteManager::instance();
    sprites->addPlistFile("pic/heroCenter.plist", false);
    sprites->addPlistFile("pic/main.plist", false);
    const auto* record = recordOf(pointId_);
    if (!record)
        return;
    const ElementId places[] = {kLeft, kMiddle, kRight};
    // Starts from zero and adds the heroes' present power, for the reward estimates. The number
    // drawn below is a different one: the power stored in the record at the start.
    power_ = 0;
    for (size_t i = 0; i < 3; ++i) {
        // An id of 0 is an empty slot. A hero that the player no longer has is passed over too,
        // and in both cases the place stays bare and adds no power.
        const ZHero* hero = record->heroIds[i] != 0 ? player().getHeroByHeroId(record->heroIds[i]) : nullptr;
        if (!hero)
            continue;
        explore::addHeroHead(*panel_, {places[i], kHead, kLevel}, hero->grade, hero->headIcon, hero->level, 2);
        // Added as unsigned, because overflow of a signed sum is undefined. Past the largest
        // int32_t the sum wraps: 2147483647 + 1 becomes -2147483648.
        power_ = static_cast<int32_t>(static_cast<uint32_t>(power_) + static_cast<uint32_t>(hero->combatPower));
    }
    auto* number = ZNumberManager::createNumber(ZNMNumBase::ENMNBType::CombatPower,
                                                ui::format("%lld", static_cast<long long>(record->startPower)), 22,
                                                ZNMNumBase::ENMNBDirection::FromLeft);
    ui::place(*number, kPower);
    panel_->addChild(number, 2);
    // Drawn at depth 4 so that it lies over the heads, which are added at depth 2.
    ui::addSprite(*panel_, kLeader, "leaderIcon.png", ui::Fit::Stretch, 4);
}

void ZExploreProgress::centerUI()
{
    const auto* record = recordOf(pointId_);
    if (!record)
        return;
    const ui::TextStyle white{.size = 22, .anchor = {0, 0.5f}};
    auto* recommended = ui::addLabel(*panel_, kRecommended, ui::text("tuijianzhandouli"),
                                     {.size = 22, .color = kYellow, .anchor = {0, 0.5f}}, 2);
    explore::addLabelAfter(*panel_, *recommended, kGap,
                           ui::format("%lld", static_cast<long long>(record->recommendedPower)), kYellow);
    auto* success = ui::addLabel(*panel_, kSuccess, ui::text("dangqianchenggonglv"), white, 2);
    const explore::Success band = explore::successOfBand(record->successBand);
    // Most band texts are keys that ui::text turns into words. An empty text and "100%" are shown
    // as they stand, since they are not keys.
    explore::addLabelAfter(*panel_, *success, kWideGap,
                           band.text.empty() || band.text == "100%" ? std::string(band.text) : ui::text(band.text),
                           band.color);
    ui::addLabel(*panel_, kReward, ui::text("yujishouyi"), white, 2);
    std::string name;
    engine::Color colour = engine::kWhite;
    // An amount of 0 in the record means that none was given, and the branches below then estimate
    // it. For kind 1 with amount 0 that is getGoldNum(); with amount 500 the line reads x500.
    int32_t amount = record->rewardAmount;
    if (record->kind == 1) {
        name = ui::text("jinbi");
        colour = kYellow;
        if (amount == 0)
            amount = getGoldNum();
    } else if (record->kind == 2) {
        name = ui::text("nengliang");
        colour = ZUtility::getColorValue(2);
        if (amount == 0)
            amount = getPowerNum();
    } else if (record->rewardKind == 2) {
        if (const auto* item =
                ZStaticTableManager::instance()->getRecord<ZItemTable>(static_cast<unsigned>(record->rewardItemCode))) {
            name = item->name;
            colour = ZUtility::getColorValue(item->quality);
            if (amount == 0)
                amount = getElseNum();
        }
    }
    // Without a name both the name and the amount are left out, and only the caption stands there.
    if (!name.empty()) {
        auto* line = ui::addLabel(*panel_, kRewardLine, name, {.size = 20, .color = colour, .anchor = {0, 0.5f}}, 2);
        auto* count =
            ui::addLabel(*panel_, kAmountRow, ui::format("x%d", amount), {.size = 20, .anchor = {0, 0.5f}}, 2);
        // The amount follows the end of the name, whose length varies. A name at x 100 that is 60
        // wide, with a gap of 10, puts it at 170. No anchor term is needed because the name is
        // anchored at its left edge.
        count->setPosition(line->position().x + line->contentSize().width + ui::size(kGap).width,
                           ui::point(kAmountRow).y);
        count->setName("exploreProgressAmount");
    }
    ui::addLabel(*panel_, kBadges, ui::text("zhengyihuizhang"),
                 {.size = 20, .color = kBadgeColour, .anchor = {0, 0.5f}}, 2);
    auto* time = ui::addLabel(*panel_, kTime, ui::text("xuyaoshijian"), white, 2);
    // The duration is shortened by the saving before it is turned into minutes, so the time shown
    // already includes the percentage printed after it.
    const int32_t minutes = getMinute(explore::savedSeconds(record->baseDurationSecs, record->savingPercent));
    auto* shown = ui::addLabel(*panel_, kTime, ui::format("%d%s", minutes, ui::text("fenzhongonly")),
                               {.size = 22, .color = kGreen, .anchor = {0, 0.5f}}, 2);
    // Set to the reward line's x, so that the time and the reward name start in the same column,
    // at the height of its own caption.
    shown->setPosition(ui::point(kRewardLine).x, time->position().y);
    // A saving of 15 prints as (-15%); with no saving the note is left out.
    if (record->savingPercent != 0)
        explore::addLabelAfter(*panel_, *shown, kGap, ui::format("(-%d%%)", record->savingPercent), kGreen);
}

// The state decides before the times do: a finished point is full and one neither finished nor
// under way is empty, whatever its times say. A vanished record also counts as empty.
float ZExploreProgress::fraction() const
{
    const auto* record = recordOf(pointId_);
    if (!record)
        return 0;
    if (record->state == ZExplore::Finished)
        return 1;
    if (record->state != ZExplore::UnderWay)
        return 0;
    return ZExploreResourceMap::progressOf(record->elapsedTime, record->totalTime);
}

std::string ZExploreProgress::percentText() const
{
    // The cast cuts off the decimals, so 0.996 shows as 99% and not as 100%.
    return ui::format("%d%%", static_cast<int>(fraction() * 100));
}

void ZExploreProgress::downUI()
{
    auto* progress =
        ui::addLabel(*panel_, kProgress, ui::text("dangqiantanshuojindu"), {.size = 22, .anchor = {0, 0.5f}}, 2);
    // percent_ and bar_ are kept as members because refreshBar renews them later.
    percent_ = explore::addLabelAfter(*panel_, *progress, kGap, percentText(), kYellow);
    percent_->setName("explorePercent");
    bar_ = ZScrollBarManager::instance()->createScrollBar(ZScrollBarManager::Update, fraction(), ui::size(kBar));
    if (bar_) {
        ui::place(*bar_, kBar);
        panel_->addChild(bar_, 2);
    }
    auto* diamond = ui::addSprite(*panel_, kDiamond, "piDiamond.png", ui::Fit::Stretch, 2);
    auto* price = ui::addLabel(*panel_, kDiamond, ui::format("X%d", cost_),
                               {.size = 22, .color = kYellow, .anchor = {0, 0.5f}}, 2);
    // The price moves to the right of the picture: with its middle at 200, a width of 40 and a gap
    // of 10 it starts at 230. Without the picture it keeps the place where it was made.
    if (diamond)
        price->setPosition(diamond->position().x + ui::size(kDiamond).width / 2 + ui::size(kGap).width,
                           diamond->position().y);
    price->setName("exploreFinishCost");
    auto* finish = ui::addButton(*panel_, kFinish, ButtonType::FinishNow, {this, &ZExploreProgress::finishBtn},
                                 ui::kScreenPriority, 3);
    finish->setName("exploreFinish");
}

// The three estimates work from power_, so topUI must have run before them. Gold and energy also
// depend on the player's level.
int32_t ZExploreProgress::getGoldNum() const
{
    const auto* record = recordOf(pointId_);
    return record ? explore::goldReward(power_, player().level, record->recommendedPower) : 0;
}

int32_t ZExploreProgress::getPowerNum() const
{
    const auto* record = recordOf(pointId_);
    return record ? explore::energyReward(power_, player().level, record->recommendedPower) : 0;
}

int32_t ZExploreProgress::getElseNum() const
{
    const auto* record = recordOf(pointId_);
    // Without a record this gives 1, where the gold and energy estimates give 0.
    return record ? explore::itemReward(power_, record->recommendedPower) : 1;
}

int32_t ZExploreProgress::getMinute(int32_t seconds)
{
    return explore::getMinute(seconds);
}

void ZExploreProgress::refreshBar(float)
{
    if (!recordOf(pointId_)) {
        // The server took the point away: there is nothing left to follow.
        closeBtn(nullptr);
        return;
    }
    // The new text may be wider or narrower; the label is anchored at its left edge, so it keeps
    // its distance from the caption.
    if (percent_)
        percent_->setString(percentText());
    // The bar is replaced by a new one made for the present fraction. If none can be made, bar_ is
    // empty and the next tick tries again.
    if (bar_)
        bar_->removeFromParent();
    bar_ = ZScrollBarManager::instance()->createScrollBar(ZScrollBarManager::Update, fraction(), ui::size(kBar));
    if (bar_) {
        ui::place(*bar_, kBar);
        panel_->addChild(bar_, 2);
    }
}

void ZExploreProgress::finishBtn(engine::Node*)
{
    // Having exactly the price is enough. With less, no request is sent and the prompt is
    // remembered so that onExit can take it off the scene.
    if (player().diamonds < cost_) {
        prompt_ = ZPBPUpPrompt::showOnScene(ZPBPUpPrompt::DiamondsShort,
                                            static_cast<int32_t>(ZUtility::EZU_BackType::Exploration), {"0"});
        return;
    }
    // Opened before the request leaves; finishExploreMsgFunc closes it when the reply comes.
    ZWaitUI::openWait();
    // Two int32_t values go out, the point first and then the price shown, so a change of type or
    // order here changes the message.
    net::send(kFinishMsg, int32_t{pointId_}, int32_t{cost_});
}

void ZExploreProgress::finishExploreMsgFunc(ZByteBuffer* reply)
{
    // Comes before the test for a refusal, as the wait has to end with either answer. After a
    // refusal the popup stays open and the button can be pressed again.
    ZWaitUI::closeWait();
    if (net::showRefusal<int32_t>(*reply, net::Refusal::RedToast))
        return;
    if (auto* main = ZMainScene::getMainScene())
        main->refreshMainHeroInfo();
    ZAnySdkManager::instance()->diamondSub("000015 ", 1, cost_, "no reason");
    // The owner's callback may remove this popup, so a reference keeps it alive for the call to
    // closeBtn that follows.
    const engine::Ref<engine::Node> keep(this);
    // The callback is skipped when the map is gone, as it is meant for the map's side; the popup
    // closes all the same.
    if (onFinished_ && map_.get())
        onFinished_(this);
    closeBtn(nullptr);
}

// The sender is not used, which lets refreshBar and finishExploreMsgFunc call this with null.
void ZExploreProgress::closeBtn(engine::Node*)
{
    // Removal may drop the last other reference, so this one holds the popup until the method
    // ends.
    const engine::Ref<engine::Node> keep(this);
    removeFromParent();
}
