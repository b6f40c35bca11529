/*
 * Shows the result of an arena battle and, when a win lifted the score into a higher band, a
 * second popup for that promotion. Both popups come from a static show, which builds the nodes
 * first and then hangs the popup on the running scene, where onEnter lets the panel grow. The
 * result popup passes its first value on as the score gain, and the promotion popup subtracts it
 * from the player's stored score, so that score must already be the new one when the delayed step
 * runs.
 */
#include "ZArena/ZArenaSettlement.h"

#include "ZArena/ZArenaLinks.h"
#include "ZArena/ZArenaRace.h"
#include "ZData/rows/ZVipArenaRows.h"
#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZData/state/ZRows.h"
#include "ZData/tables/ZStaticTableManager.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "engine/action/Action.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"

#include <algorithm>

namespace {

constexpr ElementId kPanel{222001};
constexpr ElementId kFirstCaption{222002};
constexpr ElementId kSecondCaption{222003};
constexpr ElementId kFirstValue{222004};
constexpr ElementId kSecondValue{222005};

constexpr ElementId kPromotionPanel{223001};
constexpr ElementId kReward{223002};
constexpr ElementId kRewardAmount{223003};
constexpr ElementId kOldBandBg{223004};
constexpr ElementId kOldBand{223005};
constexpr ElementId kNewBandBg{223006};
constexpr ElementId kNewBand{223007};
constexpr ElementId kClose{223008};

constexpr int kPopupZ = 104;
constexpr float kGrowSeconds = 0.3f;

engine::Sprite* cover()
{
    const engine::Size screen = engine::Director::instance().winSize();
    return ZUtility::createSprite(0, 0, 0, 200, static_cast<int>(screen.width), static_cast<int>(screen.height));
}

void addToRunningScene(engine::Node& popup)
{
    auto& director = engine::Director::instance();
    popup.setPosition(director.winSizeInPixels().center());
    // Without a running scene the popup is not attached, so it never enters and nothing is seen.
    if (auto* scene = director.runningScene())
        scene->addChild(&popup, kPopupZ);
}

engine::Node* addPanel(engine::Node& parent, ElementId element)
{
    auto* panel = engine::Node::create();
    panel->setContentSize(ui::size(element));
    ui::place(*panel, element);
    parent.addChild(panel);
    return panel;
}

void grow(engine::Node* panel)
{
    // A missing panel is accepted and left alone.
    if (!panel)
        return;
    panel->setScale(0);
    panel->runAction(engine::ScaleTo::create(kGrowSeconds, 1));
}

/// A band picture stretched over its element, inside a panel that stands on the panel element's centre.
void addBandPicture(engine::Node& panel, ElementId element, const std::string& picture)
{
    if (picture.empty())
        return;
    auto* sprites = ZSpriteManager::instance();
    // A name with a comma goes through the parsing loader; one without is taken as a plain frame
    // name.
    auto* sprite = picture.find(',') != std::string::npos ? sprites->parseSpriteFormPlistFile(picture)
                                                          : sprites->spriteFromPlistFile(picture);
    if (!sprite)
        return;
    const engine::Size box = ui::size(element);
    // The two directions scale separately, so the picture fills the box and may lose its
    // proportions: 50 by 100 in a box of 100 by 100 gets the factors 2 and 1.
    sprite->setScaleX(box.width / sprite->contentSize().width);
    sprite->setScaleY(box.height / sprite->contentSize().height);
    ui::place(*sprite, element);
    panel.addChild(sprite);
}

}

ZArenaSettlement* ZArenaSettlement::show(ZASType type, float value, int intValue, ZSenderCallback callback,
                                         EZASEnterType enter)
{
    auto* popup = engine::make<ZArenaSettlement>();
    popup->callback_ = std::move(callback);
    popup->init(type, value, intValue, enter);
    addToRunningScene(*popup);
    return popup;
}

void ZArenaSettlement::init(ZASType type, float value, int intValue, EZASEnterType enter)
{
    type_ = type;
    value_ = value;
    setName("arenaResult");
    ZSpriteManager::instance()->addPlistFile("pic/settelementUI.plist", false);
    addChild(cover());
    panel_ = addPanel(*this, kPanel);
    const engine::Size size = ui::size(kPanel);
    // A frame that cannot be loaded leaves the panel without a plate, and the rest of the popup is
    // still built.
    auto stretch = [&](const char* frame) {
        if (auto* sprite = ZSpriteManager::instance()->spriteFromPlistFile(frame)) {
            sprite->setScaleX(size.width / sprite->contentSize().width);
            sprite->setScaleY(size.height / sprite->contentSize().height);
            panel_->addChild(sprite);
        }
    };
    if (type == Victory) {
        stretch("suWinBg.png");
        arena::addAnimation(*panel_, "ea/zhandoushenli.ExportJson,100", "zhandoushengli", {0, size.height / 2}, 1);
    } else if (type == Defeat) {
        stretch("suLoseBg.png");
        arena::addAnimation(*panel_, "ea/zhandoushibai.ExportJson,100", "zhandoushibai", {0, size.height / 2}, 1);
    }
    if (enter == ScoreAndHonour || enter == PrestigeAndMoney) {
        // The entry kind picks the captions only; the two numbers are written the same way for
        // both kinds.
        const bool score = enter == ScoreAndHonour;
        ui::addSprite(*panel_, kFirstCaption, score ? "suScoreText.png" : "suPresText.png", ui::Fit::Stretch);
        ui::addSprite(*panel_, kSecondCaption, score ? "suHonorText.png" : "suMoneyText.png", ui::Fit::Stretch);
    }
    // A loss of nothing arrives as minus zero; it reads as a plain 0.00.
    const double shown = value == 0 ? 0.0 : static_cast<double>(value);
    ui::addLabel(*panel_, kFirstValue, ui::format("%0.2f", shown), {.size = 30, .anchor = {1, 0.5f}});
    ui::addLabel(*panel_, kSecondValue, ui::format("%d", intValue), {.size = 30, .anchor = {1, 0.5f}});
    arena::addAnimation(*panel_, "ea/continue.ExportJson,100", "Animation1", {0, 0}, 2);
    // Only a win that counts for score can lead to a promotion. The delay has the same length as
    // kGrowSeconds but is written separately, so a change to one does not move the other.
    if (enter == ScoreAndHonour && type == Victory)
        scheduleOnce(&ZArenaSettlement::loadingPromotionUI, 0.3f);
}

void ZArenaSettlement::onEnter()
{
    engine::Node::onEnter();
    registerTouch(ui::kDialogPriority, true);
    grow(panel_);
}

void ZArenaSettlement::onExit()
{
    unregisterTouch();
    engine::Node::onExit();
}

bool ZArenaSettlement::onTouchBegan(engine::Touch& /*touch*/)
{
    // Claims a touch wherever it lands, so that its end reaches onTouchEnded and closes the popup.
    return true;
}

void ZArenaSettlement::onTouchEnded(engine::Touch& /*touch*/)
{
    removeThisUI();
}

void ZArenaSettlement::removeThisUI()
{
    // The callback or the removal may drop the last other reference to this popup; this one keeps
    // it alive until the function returns.
    const engine::Ref<engine::Node> keep(this);
    // Runs before the children are removed, so the callback still gets the complete popup as its
    // sender.
    if (callback_)
        callback_(this);
    removeAllChildren();
    removeFromParent();
}

void ZArenaSettlement::loadingPromotionUI(float /*dt*/)
{
    // The gain is in points, while the player's stored score is in hundredths of a point;
    // findPromotion brings the two together.
    ZSortPromotion::show(value_);
}

ZSortPromotion::Promotion ZSortPromotion::findPromotion(int64_t scoreHundredths, float gain)
{
    // The division drops the fraction: 150075 becomes 1500. With a gain of 20 the score before was
    // 1480, which lies below a band from 1500 to 1599, so entering that band counts as a
    // promotion.
    const int64_t s = scoreHundredths / 100;
    Promotion result;
    for (const ZAreanTable* band : zstate::rowsByKey<ZAreanTable>()) {
        int64_t low = 0;
        int64_t high = 0;
        // A band without a usable range, or one that does not hold the score, is passed over and
        // leaves the result as it was.
        if (!ZArenaRaceContainer::bandRange(*band, low, high) || s < low || s > high)
            continue;
        const float before = static_cast<float>(s) - gain;
        // The score before the battle must also be above zero: a score of 20 after a gain of 20
        // gives 0 and is no promotion.
        if (before <= static_cast<float>(low) && before > 0) {
            result.band = band;
            result.promoted = true;
        } else {
            // Only the flag is cleared. The band may still point to an earlier match, so a caller
            // has to check promoted as well as band.
            result.promoted = false;
        }
    }
    return result;
}

ZSortPromotion* ZSortPromotion::show(float gain)
{
    auto* popup = engine::make<ZSortPromotion>();
    popup->init(gain);
    addToRunningScene(*popup);
    return popup;
}

void ZSortPromotion::init(float gain)
{
    auto* sprites = ZSpriteManager::instance();
    sprites->addPlistFile("pic/arenaUI.plist", false);
    sprites->addPlistFile("pic/battleImage.plist", false);
    const Promotion promotion = findPromotion(ZPlayerManager::instance()->player->arenaScore, gain);
    // Id 2 is the lowest that passes, since build shows the row with the id one lower as the old
    // band. When the test fails, panel_ stays null, which is how onEnter knows that there is
    // nothing to show.
    if (promotion.band && promotion.band->id > 1 && promotion.promoted)
        build(*promotion.band);
}

void ZSortPromotion::build(const ZAreanTable& band)
{
    setName("arenaPromotion");
    registerTouch(ui::kDialogPriority, true);
    addChild(cover());
    panel_ = addPanel(*this, kPromotionPanel);
    const engine::Size size = ui::size(kPromotionPanel);
    // The burst stands behind the plate, so that it frames the title instead of covering it.
    arena::addAnimation(*panel_, "ea/UI_renwushenji.ExportJson,100", "UI_renwushengji", {0, size.height / 2}, -1);
    if (auto* bg = ZSpriteManager::instance()->spriteFromPlistFile("arnPromotionBg.png")) {
        bg->setScaleX(size.width / bg->contentSize().width);
        bg->setScaleY(size.height / bg->contentSize().height);
        panel_->addChild(bg, 0);
    }
    const auto& player = *ZPlayerManager::instance()->player;
    // The amount appears only while the player's recorded kind is below the new band: kind 3 with
    // band 4 shows it, kind 4 with band 4 gets the other plate and no number.
    if (player.promotionRewardKind < band.id) {
        ui::addSprite(*panel_, kReward, "armRewardBg1.png", ui::Fit::Stretch, 1);
        ui::addLabel(*panel_, kRewardAmount, ui::format("x%d", player.promotionRewardAmount),
                     {.size = 30, .anchor = {0, 0.5f}}, 2);
    } else {
        ui::addSprite(*panel_, kReward, "armRewardBg2.png", ui::Fit::Stretch, 1);
    }
    // A band table without the row below the new band shows the new band alone.
    if (const auto* old = ZStaticTableManager::instance()->getRecord<ZAreanTable>(static_cast<unsigned>(band.id - 1))) {
        addBandPicture(*panel_, kOldBandBg, old->gridBackground);
        addBandPicture(*panel_, kOldBand, old->gridPicture);
    }
    addBandPicture(*panel_, kNewBandBg, band.gridBackground);
    addBandPicture(*panel_, kNewBand, band.gridPicture);
    auto* close = ZButton::create(ui::point(kClose), ui::size(kClose),
                                  ZSpriteManager::instance()->spriteFromPlistFile("biClose.png"), nullptr,
                                  {this, &ZSortPromotion::closeBtnCallFunc}, ui::kDialogPriority);
    close->setName("arenaPromotionClose");
    // Layer 3 keeps the button above the reward plate on 1 and the amount on 2.
    panel_->addChild(close, 3);
}

void ZSortPromotion::onEnter()
{
    engine::Node::onEnter();
    if (!panel_) {
        // The removal waits until here because init runs before the popup has a parent to leave.
        removeFromParent();
        return;
    }
    grow(panel_);
}

void ZSortPromotion::onExit()
{
    // Also reached by a popup that never registered for touches because it had no promotion to
    // show.
    unregisterTouch();
    engine::Node::onExit();
}

bool ZSortPromotion::onTouchBegan(engine::Touch& /*touch*/)
{
    // Claims the touch but does nothing with it, so this popup closes through its button and not,
    // like the result popup, by a touch anywhere.
    return true;
}

void ZSortPromotion::closeBtnCallFunc(engine::Node* /*sender*/)
{
    removeAllChildren();
    removeFromParent();
}
