/*
 * Draws the player's panel: name, level, arena badge, experience and stamina bars, VIP badge and
 * three currency amounts. Entering the stage builds the children and then fills them through
 * refreshInfo, which reads the current player and hands each value to its own setter. The setters
 * skip widgets that do not exist, so they can also be called singly with a new value. The stamina
 * countdown is apart from this: update rewrites it from the player on each tick.
 */
#include "mainscene/info/ZMainHeroInf.h"

#include "ZData/state/ZPlayer.h"
#include "ZData/state/ZPlayerManager.h"
#include "ZUtility/ZUtility.h"
#include "ZUtility/bars/ZScrollBarBase.h"
#include "ZUtility/bars/ZScrollBarManager.h"
#include "ZUtility/caches/ZSpriteManager.h"
#include "ZUtility/ui/ZCountdown.h"
#include "ZUtility/ui/ZPlace.h"
#include "ZUtility/ui/ZText.h"
#include "ZUtility/widgets/button/ZButton.h"
#include "ZUtility/widgets/numbers/ZNumberManager.h"
#include "ZUtility/widgets/text/ZStrokeLabelTTF.h"
#include "engine/animation/Armature.h"
#include "engine/file/Files.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "mainscene/ZMainScene.h"
#include "mainscene/ZMainSceneHooks.h"

namespace {

constexpr const char* kSheet = "pic/heroUI.plist";
constexpr const char* kArenaSheet = "pic/arenaUI.plist";
constexpr ElementId kBackground{113001};
constexpr ElementId kLevelCaption{113002};
constexpr ElementId kLevelPlate{113003};
constexpr ElementId kLevel{113004};
constexpr ElementId kNamePlate{113005};
constexpr ElementId kName{113006};
constexpr ElementId kArenaBadge{113007};
constexpr ElementId kVipButton{113008};
constexpr ElementId kVipCaption{113009};
constexpr ElementId kExpCaption{113010};
constexpr ElementId kExpBar{113011};
constexpr ElementId kExpText{113012};
constexpr ElementId kStaminaCaption{113013};
constexpr ElementId kStaminaBar{113014};
constexpr ElementId kStaminaText{113015};
constexpr ElementId kTimerIcon{113016};
constexpr ElementId kStaminaCountdown{113017};
constexpr ElementId kDivider{113018};
constexpr ElementId kVipNumber{113028};
constexpr ElementId kVipRedPoint{113029};

/// Icon, plate and amount of one currency.
struct PurseRow {
    ElementId icon;
    // A bare frame name, so the sheet that holds it has to be loaded before the row is added.
    const char* iconFrame;
    ElementId plate;
    ElementId amount;
};
constexpr PurseRow kDiamondRow{ElementId{113019}, "piDiamond.png", ElementId{113020}, ElementId{113021}};
constexpr PurseRow kGoldRow{ElementId{113022}, "piMoney.png", ElementId{113023}, ElementId{113024}};
constexpr PurseRow kEnergyRow{ElementId{113025}, "piEnergy.png", ElementId{113026}, ElementId{113027}};

constexpr const char* kVipArmature = "ea/VIP.ExportJson,100";

// Building, refreshing and ticking all read the player through here, so the player must be there
// before the view enters the stage.
const ZPlayer& player()
{
    return *ZPlayerManager::instance()->player;
}

/// A value bar of the home view's kind, fitted to its element.
ZScrollBarBase* addBar(engine::Node& parent, ElementId element, ZScrollBarManager::EZSBRMScrollType kind)
{
    auto* bar = ZScrollBarManager::instance()->createScrollBar(kind, 0, ui::size(element));
    // Null leaves the view without this bar; the value setters test for it and still update the
    // text.
    if (!bar)
        return nullptr;
    ui::place(*bar, element);
    parent.addChild(bar);
    return bar;
}

/// A need of 0 (the last level) shows a full bar rather than dividing by it.
float fractionOf(int64_t part, int64_t whole)
{
    if (whole <= 0)
        return 1;
    // Divided as double and narrowed only at the end, because a float cannot hold large whole
    // numbers exactly. 150 of 600 gives 0.25; a part above the whole gives more than 1.
    return static_cast<float>(static_cast<double>(part) / static_cast<double>(whole));
}

}

ZMainHeroInf* ZMainHeroInf::create()
{
    return engine::make<ZMainHeroInf>();
}

void ZMainHeroInf::onEnter()
{
    engine::Node::onEnter();
    build();
    scheduleUpdate();
}

void ZMainHeroInf::build()
{
    // Each entry to the stage makes the labels and bars anew, so those of an earlier entry go
    // first and do not stay underneath.
    removeAllChildren(true);
    ZSpriteManager::instance()->addPlistFile(kSheet, false);
    // The arena grade badge comes from the arena's sheet.
    ZSpriteManager::instance()->addPlistFile(kArenaSheet, false);
    buildProfile();
    buildVip();
    buildPurse();
    // Comes last because the bars, the amounts and several labels are created without a value and
    // get their first one here.
    refreshInfo();
}

void ZMainHeroInf::buildProfile()
{
    const auto& me = player();
    ui::addSprite(*this, kBackground, "bg.png", ui::Fit::Stretch);
    ui::addSprite(*this, kNamePlate, "nameBg.png", ui::Fit::Stretch);
    ui::addSprite(*this, kLevelCaption, "lv.png", ui::Fit::Stretch);
    ui::addSprite(*this, kLevelPlate, "lvBg.png", ui::Fit::Stretch);
    lvLabel_ = ui::addLabel(*this, kLevel, ui::format("%d", me.level), {.size = 24});
    std::string name = me.name;
    ZUtility::GBKToUTF8(name);
    // Anchored at the middle of its left edge, so names of different lengths start at the same
    // point and grow to the right.
    nameLabel_ = ui::addLabel(*this, kName, name, {.size = 24, .anchor = {0, 0.5f}});
    nameLabel_->setName("playerName");

    // The score is kept in hundredths, and the cast before the division keeps the fraction: 12550
    // becomes 125.5. A rank of 0 shows no badge, even when the score has a grade picture.
    const std::string grade = mainhooks::arenaGradePicture(static_cast<double>(me.arenaScore) / 100);
    if (!grade.empty() && me.arenaRank != 0)
        ui::addSprite(*this, kArenaBadge, grade, ui::Fit::Stretch);

    ui::addSprite(*this, kExpCaption, "expName.png", ui::Fit::Stretch);
    ui::addSprite(*this, kStaminaCaption, "hpPng.png", ui::Fit::Stretch);
    expBar_ = addBar(*this, kExpBar, ZScrollBarManager::Exp);
    expLabel_ = ui::addLabel(*this, kExpText, "", {.size = 15});
    tiLiBar_ = addBar(*this, kStaminaBar, ZScrollBarManager::TiLi);
    tiLiLabel_ = ui::addLabel(*this, kStaminaText, "", {.size = 15});
    ui::addSprite(*this, kTimerIcon, "timer.png", ui::Fit::Stretch);
    // The time is placed from the clock, as the stamina countdown's layout has it.
    tiLiTimeLabel_ = ui::addLabel(*this, kStaminaCountdown, "", {.size = 14});
    tiLiTimeLabel_->setPosition(ui::point(kTimerIcon) + ui::point(kStaminaCountdown));
}

void ZMainHeroInf::buildVip()
{
    // Found by frame name alone, so this relies on build having loaded the sheets before calling
    // here.
    auto* badge = ZSpriteManager::instance()->spriteFromPlistFile("vipBg.png");
    auto* button =
        ZButton::create(ui::point(kVipButton), ui::size(kVipButton), badge, static_cast<engine::Node*>(nullptr),
                        {this, &ZMainHeroInf::vipButtonCallFunc}, ui::kScreenPriority);
    button->setName("vip");
    addChild(button);
    ui::addSprite(*this, kVipCaption, "huVip.png", ui::Fit::Stretch);
    vipNumber_ = ZNumberManager::createNumber(ZNMNumBase::ENMNBType::VipBadge, int64_t{player().vipLevel}, 20,
                                              ZNMNumBase::ENMNBDirection::Centred);
    if (vipNumber_) {
        ui::place(*vipNumber_, kVipNumber);
        addChild(vipNumber_);
    }
    // The badge's sparkle stands on the badge. The pack may leave it out; the badge reads the same without it.
    if (engine::files::find("ea/VIP.ExportJson")) {
        // Even with the file present the animation may not be made, so the sparkle stays optional.
        if (auto* sparkle = ZSpriteManager::instance()->parseAndAddRoleArmatureRes(kVipArmature, 1, engine::kWhite)) {
            vipArmature_ = sparkle;
            ui::place(*sparkle, kVipButton);
            addChild(sparkle);
            sparkle->animation().play("VIP");
        }
    }
}

void ZMainHeroInf::buildPurse()
{
    ui::addSprite(*this, kDivider, "bar.png", ui::Fit::Stretch);
    // The plate is added before the icon and the amount so that both lie on top of it. The label
    // is returned for the caller to keep, as the setters write to it later.
    auto addRow = [this](const PurseRow& row) {
        ui::addSprite(*this, row.plate, "valueBg.png", ui::Fit::Stretch);
        ui::addSprite(*this, row.icon, row.iconFrame, ui::Fit::Stretch);
        auto* label = ZStrokeLabelTTF::create("", ui::kFont, 20, 1, engine::kBlack, engine::TextAlign::Right,
                                              engine::VerticalAlign::Center);
        // Anchored at its right edge, so the last digit stays in place and a longer amount grows
        // to the left.
        label->setAnchorPoint({1, 0.5f});
        ui::place(*label, row.amount);
        addChild(label);
        return label;
    };
    diamondLabel_ = addRow(kDiamondRow);
    moneyLabel_ = addRow(kGoldRow);
    energyLabel_ = addRow(kEnergyRow);
}

void ZMainHeroInf::refreshInfo()
{
    // The level label stands for the whole view: until buildProfile has made it, a refresh does
    // nothing, and the build reads the current values anyway.
    if (!lvLabel_)
        return;
    const auto& me = player();
    setMoneyValue(me.gold);
    setDiaValue(me.diamonds);
    setEnergyValue(me.energy);
    setLvValue(me.level);
    setExpValue(me.exp, me.expNeed);
    setTiLiValue(me.stamina, me.maxStamina);
    setVipValue(me.vipLevel);
    setNameColor(me.vipLevel);
    refreshVIPRedPoint();
}

void ZMainHeroInf::setMoneyValue(int64_t gold)
{
    // The cast matches %lld, since int64_t is not long long on every platform.
    if (moneyLabel_)
        moneyLabel_->setString(ui::format("%lld", static_cast<long long>(gold)));
}

void ZMainHeroInf::setDiaValue(int64_t diamonds)
{
    if (diamondLabel_)
        diamondLabel_->setString(ui::format("%lld", static_cast<long long>(diamonds)));
}

void ZMainHeroInf::setEnergyValue(int64_t energy)
{
    if (energyLabel_)
        energyLabel_->setString(ui::format("%lld", static_cast<long long>(energy)));
}

void ZMainHeroInf::setLvValue(int level)
{
    if (lvLabel_)
        lvLabel_->setString(ui::format("%d", level));
}

void ZMainHeroInf::setExpValue(int64_t current, int64_t needed)
{
    // Text and bar can differ in what they tell: with 1200 gathered and a need of 0 the text reads
    // "1200/0" while the bar is full.
    if (expLabel_)
        expLabel_->setString(ui::format("%lld/%lld", static_cast<long long>(current), static_cast<long long>(needed)));
    if (expBar_)
        expBar_->percentValue(fractionOf(current, needed), true);
}

void ZMainHeroInf::setTiLiValue(int current, int maximum)
{
    if (tiLiLabel_)
        tiLiLabel_->setString(ui::format("%d/%d", current, maximum));
    // With 30 of 120 stamina the bar is set to 0.25.
    if (tiLiBar_)
        tiLiBar_->percentValue(fractionOf(current, maximum), true);
}

void ZMainHeroInf::setVipValue(int vipLevel)
{
    if (vipNumber_)
        vipNumber_->setNumber(int64_t{vipLevel});
}

void ZMainHeroInf::setNameColor(int vipLevel)
{
    if (!nameLabel_)
        return;
    nameLabel_->setColor(ZUtility::getColorFromVipLevel(vipLevel));
    nameLabel_->enableShadow(ui::kShadowOffset);
}

void ZMainHeroInf::refreshVIPRedPoint()
{
    const auto& me = player();
    const int level = me.vipLevel;
    // Counts the entries that lie between 1 and the player's level; zeros and higher levels are
    // ignored. At level 3, {1, 3, 0} counts 2 and the dot shows, while {1, 2, 3} counts 3 and it
    // goes. The count takes each entry as a different level, so a level listed twice would count
    // twice.
    const auto taken = std::ranges::count_if(me.vipItemsGot, [level](int32_t got) { return got >= 1 && got <= level; });
    // Below level 1 there is nothing to take, so no dot is shown whatever the list holds.
    if (level < 1 || taken >= level) {
        if (vipRedPoint_)
            vipRedPoint_->removeFromParent(true);
        // Cleared so that a later refresh, for example after a rise in level, sees no dot and can
        // add one again.
        vipRedPoint_ = nullptr;
    } else if (!vipRedPoint_) {
        vipRedPoint_ = ui::addSprite(*this, kVipRedPoint, "piRedInfo.png", ui::Fit::Stretch);
    }
    // An open shop is brought up to date along with the dot; with another screen open this step
    // does nothing.
    auto* main = ZMainScene::getMainScene();
    if (main && mainhooks::kindOf(main->curShowNode()) == mainhooks::ScreenKind::Shop)
        mainhooks::refreshShopVip(main->curShowNode());
}

void ZMainHeroInf::vipButtonCallFunc(engine::Node* /*sender*/)
{
    mainhooks::showVip(1);
}

void ZMainHeroInf::update(float /*dt*/)
{
    // Only displays the time left, which is not counted down here; the tick's length is therefore
    // unused.
    if (tiLiTimeLabel_)
        tiLiTimeLabel_->setString(ui::minutesSeconds(player().staminaTimeLeft));
}
