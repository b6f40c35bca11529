/*
 * Covers the screen with a popup for one friend visit and, on a timer while a bar exists, redraws
 * the percent, the bar and the diamond cost from the player's data. The popup keeps just the
 * record's id and looks the record up at each use, since it can vanish while the popup is open.
 * The finish button checks the diamonds and sends the request; the reply handler then notifies the
 * opener through onFinished_ and closes the popup. A visit that has run out closes it too, by the
 * same closeBtn as the corner button.
 */
#include "explore/ZVisitProgress.h"

#include "ZData/explore/ZExplore.h"
#include "ZData/net/ZNetManager.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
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
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "explore/ZExploreHeads.h"
#include "explore/ZExploreRules.h"
#include "explore/ZVisitFriendMap.h"
#include "login/sdk/ZAnySdkManager.h"
#include "mainscene/ZMainScene.h"

#include <algorithm>

namespace {

constexpr ElementId kScreen{208000};
constexpr ElementId kPanel{208001};
constexpr ElementId kClose{208002};
constexpr ElementId kProgress{208018};
constexpr ElementId kBar{208019};
constexpr ElementId kDiamond{208020};
constexpr ElementId kFinish{208021};
constexpr ElementId kGap{206024};
constexpr ElementId kWideGap{206026};
constexpr ZNetMsg kFinishMsg{13, 17};
constexpr ZNetMsg kFinishReplyMsg{13, 18};
constexpr engine::Color kYellow{255, 255, 0};

ZPlayer& player()
{
    return *ZPlayerManager::instance()->player;
}

// Gives null when there is no exploration data, no visit under this id or an empty entry, so
// callers need just one test. The pointer belongs to the player's data and is not kept beyond the
// calling method.
const ZExplore::SEFriendInfo* visitOf(int id)
{
    const ZExplore* explore = player().explore.get();
    const auto* entry = explore ? explore->friendVisits.find(id) : nullptr;
    return entry && *entry ? entry->get() : nullptr;
}

}

ZVisitProgress* ZVisitProgress::create(int recordId, ZVisitFriendMap* map, ZSenderCallback onFinished)
{
    auto* popup = engine::make<ZVisitProgress>();
    popup->init(recordId, map, std::move(onFinished));
    return popup;
}

// The order matters: panel_ must exist before the three parts are added to it, and topUI sets
// soulStone_, which centerUI hands on to the gains. downUI sets bar_, which onEnter tests later.
void ZVisitProgress::init(int recordId, ZVisitFriendMap* map, ZSenderCallback onFinished)
{
    recordId_ = recordId;
    map_ = map;
    onFinished_ = std::move(onFinished);
    setName("visitProgress");
    ZSpriteManager::instance()->addPlistFile("pic/exploreUI.plist", false);
    auto* cover = fb::blackCover(ui::size(kScreen), 200);
    ui::place(*cover, kScreen);
    addChild(cover);
    panel_ = ui::addPanel(*this, kPanel, "eplVisitBg.png", 1);
    topUI();
    centerUI();
    downUI();
}

void ZVisitProgress::onEnter()
{
    // Registered before the children enter: its buttons and list, at the same priority, are asked first.
    registerTouch(ui::kScreenPriority, true);
    engine::Node::onEnter();
    ZNetManager::instance()->addNetMsgFunc(kFinishReplyMsg.id(), this, &ZVisitProgress::finishFriendVisitMsgFunc);
    // Without a bar there is no tick: the percent and cost stay as downUI built them, and the
    // popup does not close by itself when the visit ends.
    if (bar_)
        schedule(&ZVisitProgress::updateScrollPercentage, 1);
}

void ZVisitProgress::onExit()
{
    // The dialog stands on the running scene: it goes with this popup.
    if (engine::Node* prompt = prompt_.get())
        prompt->removeFromParent();
    unregisterTouch();
    unschedule(&ZVisitProgress::updateScrollPercentage);
    ZNetManager::instance()->removeNetMsgFunc(kFinishReplyMsg.id());
    engine::Node::onExit();
}

// Claims each touch offered to the popup wherever it lands; a tap outside the panel does not close
// it.
bool ZVisitProgress::onTouchBegan(engine::Touch&)
{
    return true;
}

void ZVisitProgress::topUI()
{
    soulStone_ = explore::addVisitTop(*panel_,
                                      {ElementId{208003}, ElementId{208004}, ElementId{208007}, ElementId{208008},
                                       ElementId{208005}, ElementId{208006}, ElementId{208009}},
                                      recordId_);
    auto* close = ZButton::create(ui::point(kClose), ui::size(kClose),
                                  ZSpriteManager::instance()->spriteFromPlistFile("piCloseBtn.png"), nullptr,
                                  {this, &ZVisitProgress::closeBtn}, ui::kScreenPriority);
    close->setName("visitProgressClose");
    panel_->addChild(close, 5);
}

void ZVisitProgress::centerUI()
{
    const auto* record = visitOf(recordId_);
    explore::addVisitGains(*panel_,
                           {ElementId{208010}, ElementId{208011}, ElementId{208014}, ElementId{208015},
                            ElementId{208016}, ElementId{208017}},
                           soulStone_, record ? record->durationMinutes : 0);
}

// With no record the fraction is 0 and cost_ keeps its initial 1, so the labels still have
// something to show.
void ZVisitProgress::downUI()
{
    const auto* record = visitOf(recordId_);
    const float f = record ? explore::visitFraction(record->elapsedTime, record->totalTime) : 0;
    if (record)
        cost_ = explore::finishCost(record->totalTime, record->elapsedTime);
    auto* progress =
        ui::addLabel(*panel_, kProgress, ui::text("dangqiantanshuojindu"), {.size = 22, .anchor = {0, 0.5f}}, 2);
    percent_ = explore::addLabelAfter(*panel_, *progress, kGap, ui::format("%d%%", explore::visitPercent(f)), kYellow);
    percent_->setName("visitPercent");
    // The bar's starting value is capped at full: an f of 1.2 would go in as 1. The percent text
    // is made from f without that cap.
    bar_ = ZScrollBarManager::instance()->createScrollBar(ZScrollBarManager::Update, std::min(f, 1.f), ui::size(kBar));
    if (bar_) {
        ui::place(*bar_, kBar);
        panel_->addChild(bar_, 2);
    }
    auto* diamond = ui::addSprite(*panel_, kDiamond, "piDiamond.png", ui::Fit::Stretch, 2);
    costLabel_ = ui::addLabel(*panel_, kDiamond, costText(), {.size = 22, .color = kYellow, .anchor = {0, 0.5f}}, 2);
    costLabel_->setName("visitCost");
    // Moves the cost to the right of the icon: with the icon's centre at x 100, a width of 40 and
    // a gap of 10, the text starts at 100 + 20 + 10 = 130. Without the sprite the label stays at
    // the icon's own place.
    if (diamond)
        costLabel_->setPosition(diamond->position().x + ui::size(kDiamond).width / 2 + ui::size(kWideGap).width,
                                diamond->position().y);
    auto* finish = ui::addButton(*panel_, kFinish, ButtonType::FinishNow, {this, &ZVisitProgress::finishBtn},
                                 ui::kScreenPriority, 3);
    finish->setName("visitFinish");
}

std::string ZVisitProgress::percentText() const
{
    return percent_ ? percent_->string() : std::string();
}

std::string ZVisitProgress::costText() const
{
    return ui::format("X%d", cost_);
}

void ZVisitProgress::updateScrollPercentage(float)
{
    const auto* record = visitOf(recordId_);
    // Gone, past its end, or without a length: nothing more to follow.
    if (!record || !explore::visitRunning(record->elapsedTime, record->totalTime)) {
        unschedule(&ZVisitProgress::updateScrollPercentage);
        // Closing can release the last reference to this popup, so no member may be used after
        // this call; hence the return.
        closeBtn(nullptr);
        return;
    }
    const float f = explore::visitFraction(record->elapsedTime, record->totalTime);
    cost_ = explore::finishCost(record->totalTime, record->elapsedTime);
    if (percent_)
        percent_->setString(ui::format("%d%%", explore::visitPercent(f)));
    if (bar_)
        bar_->percentValue(f);
    if (costLabel_)
        costLabel_->setString(costText());
}

void ZVisitProgress::finishBtn(engine::Node*)
{
    // When diamonds are short nothing is sent. The dialog is remembered in prompt_ so that onExit
    // can take it down with the popup.
    if (player().diamonds < cost_) {
        prompt_ = ZPBPUpPrompt::showOnScene(ZPBPUpPrompt::DiamondsShort,
                                            static_cast<int32_t>(ZUtility::EZU_BackType::Exploration), {"1"});
        return;
    }
    // The request names at least one diamond: a cost of 0 goes out as 1, while 7 stays 7.
    cost_ = std::max(cost_, 1);
    ZWaitUI::openWait();
    net::send(kFinishMsg, int32_t{recordId_}, int32_t{cost_});
}

// The wait overlay opened by finishBtn is closed first, so that a refusal does not leave it up. A
// refused request ends here with the popup still open.
void ZVisitProgress::finishFriendVisitMsgFunc(ZByteBuffer* reply)
{
    ZWaitUI::closeWait();
    if (net::showRefusal<int32_t>(*reply, net::Refusal::RedToast))
        return;
    if (auto* main = ZMainScene::getMainScene())
        main->refreshMainHeroInfo();
    ZAnySdkManager::instance()->diamondSub("000016 ", 1, cost_, "no reason");
    // The callback may take this popup off the scene; the extra reference keeps it alive until
    // closeBtn has run.
    const engine::Ref<engine::Node> keep(this);
    // map_ is a weak reference, so once the map is gone the callback is skipped, though the popup
    // still closes.
    if (onFinished_ && map_.get())
        onFinished_(this);
    closeBtn(nullptr);
}

// Both the button and the code above call this, so the sender may be null. The local reference
// stops the popup from being destroyed while removeFromParent is still running on it.
void ZVisitProgress::closeBtn(engine::Node*)
{
    const engine::Ref<engine::Node> keep(this);
    removeFromParent();
}
